// The eight circuit windows, driven through their real controls: keys typed into the boxes,
// double-clicks, Tab presses and the Calculate button. Message boxes are recorded, never shown.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QtTest>
#include <memory>

#include "../InputMethod.h"
#include "circuits/CircuitWindows.h"
#include "platform/Desktop.h"

namespace {

// What each window is expected to have, written out independently of the window's description.
struct ExpectedInput {
  // Object name of the line edit, which BoxOf looks up; a wrong name aborts the run instead of
  // failing one row.
  const char* box;
  // Text the box holds when the window opens, and again when it is opened a second time.
  const char* initial;
  // Text a double-click on the box puts back. Where there is none, a double-click must leave the
  // typed text and the results alone.
  const char* byDefault;  // nullptr: none
  // Message the Calculate button must show, letter for letter, when this is the first input that
  // fails.
  const char* prompt;
  const char* valid;      // a value the input accepts, used to fill the other boxes
};

// One window's expectations. The order inside the lists matters: several tests read meaning from
// positions, not just from names.
struct ExpectedWindow {
  // Key shared by Expected, Make and ExpectedLayoutOf. A window added under a new name needs an
  // entry in all three, because each ends the run on a name it does not know.
  const char* name;
  const char* caption;
  // Title of the message box the loud check shows, as opposed to the caption of the window itself.
  const char* title;
  // The window cannot be resized: initialTexts expects this as its current, minimum and maximum
  // size alike.
  QSize size;
  QSize picture;
  // In the order the loud check goes through them. loudCheckNamesFirstFailingInput breaks one
  // entry and empties those after it, so reordering the entries changes which prompt is expected.
  std::vector<ExpectedInput> inputs;
  // Names of the result boxes. Results returns their texts in this order, so two lists taken from
  // the same window can be compared entry by entry.
  QStringList results;
  // Order in which Tab visits the controls, from the one focused at opening; after the last it
  // wraps round to the first.
  QStringList focusOrder;
};

// Shared by seven of the windows. BOOST writes its own title, which has a space before the
// parenthesis.
const char* const kTitle = "Error Message(VEXA Zedededo)";

// The forward, push-pull and full-bridge windows share their inputs but for two prompts.
std::vector<ExpectedInput> IsolatedInputs(const char* frequencyPrompt, const char* currentPrompt) {
  // The duty ratio sits at index 3, and the rows for duty 1 and 1.5 in
  // loudCheckNamesFirstFailingInput_data refer to it by that number.
  return {
      {"txtVout", "", nullptr, "Please Input“Output Voltage Vout”！Unit is Volt（V）", "12"},
      {"txtF", "", nullptr, frequencyPrompt, "100"},
      {"txtIout", "", nullptr, currentPrompt, "5"},
      {"txtD", "0.4", "0.4", "Please Input“Duty Ratio D”！", "0.4"},
      {"txtWenbolv", "0.2", "0.2", "Please Input“Ripple ratio γ”！", "0.2"},
  };
}

// The table is built once and lives until the program ends, so the references handed out by
// Expected stay valid throughout a test.
const std::vector<ExpectedWindow>& Windows() {
  // Used for the push-pull and full-bridge windows. The forward window places the unit after the
  // closing quotation mark in both prompts, so it builds its own list.
  static const std::vector<ExpectedInput> kBridgedInputs =
      IsolatedInputs("Please Input“Switching Frequency f (kHz)”！", "Please Input“Output Current Iout(A)”！");
  static const QStringList kIsolatedResults{"txtL", "txtILpk", "txtdI"};
  // The duty ratio box comes last, after the Calculate button, although it is the fourth input in
  // its frame. Tab order and row order are therefore separate expectations.
  static const QStringList kIsolatedFocus{"txtVout", "txtIout", "txtF",    "txtWenbolv", "txtL",
                                          "txtILpk", "txtdI",   "picLogo", "cmdCal",     "txtD"};
  static const std::vector<ExpectedWindow> windows{
      {"BUCK", "BUCK Circuit", kTitle, {764, 588}, {610, 298},
       {
           {"txtIout", "", nullptr, "Please input “Output Current Iout (A)”！", "5"},
           {"txtVin", "", nullptr, "Please Input“Input Voltage Vin (V)”！", "12"},
           {"txtVout", "", nullptr, "Please Input“Output Voltage Vout (V)”！", "5"},
           {"txtF", "", nullptr, "Please Input“Switching Frequency f (kHz)”！", "100"},
           {"txtWenbolv", "0.2", "0.2", "Please Input“Ripple ratio γ”！", "0.2"},
       },
       {"txtL", "txtILpk", "txtP", "txtdI", "txtD"},
       {"txtIout", "txtVin", "txtVout", "txtF", "txtWenbolv", "txtL", "txtILpk", "txtP", "txtD", "txtdI", "picLogo",
        "cmdCal"}},
      {"BOOST", "Boost Circuit", "Error Message (VEXA Zedededo)", {764, 588}, {610, 298},
       {
           {"txtP", "", nullptr, "Please input “Power”！Unit is Watt（W）", "100"},
           {"txtVin", "", nullptr, "Please input “Input Votage Vin”！Unit is Volt（V）", "12"},
           {"txtVout", "", nullptr, "Please input“Output Votage Vout”！Unit is Volt（V）", "48"},
           {"txtF", "", nullptr, "Please input “Frequency f”！Unit is kilohertz（kHz）", "100"},
           {"txtWenbolv", "0.2", "0.2", "Please input “Ripple ratio γ”！", "0.2"},
       },
       {"txtL", "txtILpk", "txtILrms", "txtIo", "txtdI", "txtD"},
       {"txtP", "txtVin", "txtVout", "txtF", "txtWenbolv", "txtL", "txtILpk", "txtILrms", "txtD", "txtdI", "txtIo",
        "picLogo", "cmdCal"}},
      {"BUCK-BOOST", "BUCK-BOOST Circuit", kTitle, {764, 588}, {610, 298},
       {
           {"txtP", "", nullptr, "Please Input“Power P (W)”！", "100"},
           {"txtVin", "", nullptr, "Please Input“Input Voltage Vin (V)”！", "12"},
           {"txtVout", "", nullptr, "Please Input“Output Voltage Vout (V)”！", "24"},
           {"txtF", "", nullptr, "Please Input“Switching Frequency f (kHz)”！", "100"},
           {"txtWenbolv", "0.2", "0.2", "Please Input“Ripple ratio γ”！", "0.2"},
       },
       {"txtL", "txtILpk", "txtIin", "txtIout", "txtdI", "txtD"},
       {"txtP", "txtVin", "txtVout", "txtF", "txtWenbolv", "txtL", "txtILpk", "txtIin", "txtD", "txtdI", "txtIout",
        "picLogo", "cmdCal"}},
      {"PFC", "PFC Circuit", kTitle, {769, 561}, {611, 261},
       {
           {"txtP", "", nullptr, "Please Input“Power P (W)”！", "500"},
           {"txtVin", "", nullptr, "Please Input“Input VoltageAC Vin (V)”！", "220"},
           {"txtVout", "", nullptr, "Please Input“Output VoltageDC Vout (V)”！", "400"},
           {"txtF", "", nullptr, "Please Input“Switching Frequency f (kHz)”！", "65"},
           {"txtXiaolv", "0.98", "0.98", "Please Input“Efficiency η”！Add 0<η<1", "0.98"},
           {"txtWenbolv", "0.2", "0.2", "Please Input“Ripple ratio γ”！", "0.2"},
       },
       {"txtL", "txtILpk", "txtILrms", "txtD", "txtdI", "txtIo"},
       {"txtP", "txtVin", "txtVout", "txtF", "txtXiaolv", "txtWenbolv", "txtL", "txtILpk", "txtILrms", "txtD", "txtdI",
        "txtIo", "picLogo", "cmdCal"}},
      {"InverterLC", "Inverter Circuit", kTitle, {767, 668}, {610, 380},
       {
           {"txtP", "", nullptr, "Please Input“Power P (W)”！", "1000"},
           {"txtVin", "", nullptr, "Please Input“Input Voltage Vdc (V)”！Unit is Volt（V）", "400"},
           {"txtVout", "", nullptr, "Please Input“Output Voltage Vout (V)”！Unit is Volt（V）", "220"},
           {"txtF", "", nullptr, "Please Input“Switching Frequency f (kHz)”！", "20"},
           {"txtWenbolv", "0.2", "0.2", "Please Input“Ripple ratio γ”！", "0.2"},
       },
       {"txtL", "txtILpk", "txtIL", "txtIout", "txtdI", "txtD"},
       {"txtP", "txtVin", "txtVout", "txtF", "txtWenbolv", "txtL", "txtILpk", "txtIL", "txtD", "txtdI", "txtIout",
        "picLogo", "cmdCal"}},
      {"Forward", "Forward converter Circuit", kTitle, {773, 623}, {610, 320},
       IsolatedInputs("Please Input“Switching Frequency f”（kHz）！", "Please Input“Output Current Iout”（A）！"),
       kIsolatedResults, kIsolatedFocus},
      {"PushPull", "Push-pul Circuit", kTitle, {772, 679}, {610, 440}, kBridgedInputs, kIsolatedResults,
       kIsolatedFocus},
      {"FullBridge", "Full-bridge Circuit", kTitle, {773, 623}, {610, 320}, kBridgedInputs, kIsolatedResults,
       kIsolatedFocus},
  };
  return windows;
}

// Looks the window up by name. The tests pass the name through their data rows and fetch the full
// expectations here.
const ExpectedWindow& Expected(const QString& name) {
  for (const ExpectedWindow& w : Windows()) {
    if (name == QLatin1String(w.name)) return w;
  }
  // qFatal does not return, so the function needs no return value here. A misspelt name in a data
  // row stops the whole run at once.
  qFatal("unknown window %s", qPrintable(name));
}

// Builds the window without showing it, so a test can look at it before it is shown or use it
// hidden as a reference. The caller owns it, and it is destroyed when the pointer goes out of
// scope, as cleanup requires.
std::unique_ptr<TopologyWindow> Make(const QString& name) {
  if (name == "BUCK") return std::make_unique<frmTOPBUCK>();
  if (name == "BOOST") return std::make_unique<frmTOPBOOST>();
  if (name == "BUCK-BOOST") return std::make_unique<frmTOPBUCKBOOST>();
  if (name == "PFC") return std::make_unique<frmTOPPFC>();
  if (name == "InverterLC") return std::make_unique<frmTOPNibianLC>();
  if (name == "Forward") return std::make_unique<frmTOPZhengji>();
  if (name == "PushPull") return std::make_unique<frmTOPTuiwan>();
  if (name == "FullBridge") return std::make_unique<frmTOPQuanqiao>();
  qFatal("unknown window %s", qPrintable(name));
}

// Searches all descendants, because the boxes sit inside the group boxes and not directly under
// the window. It never returns null, so callers use the result unchecked.
QLineEdit* BoxOf(QWidget* w, const QString& name) {
  auto* box = w->findChild<QLineEdit*>(name);
  if (!box) qFatal("no box %s", qPrintable(name));
  return box;
}

// Replaces the box's text by typing, one key at a time, as a user would.
void TypeInto(QLineEdit* box, const QString& text) {
  // End followed by Shift+Home selects the whole text wherever the cursor was, and Delete then
  // empties the box. With an empty text the function stops there and leaves the box blank.
  QTest::keyClick(box, Qt::Key_End);
  QTest::keyClick(box, Qt::Key_Home, Qt::ShiftModifier);
  QTest::keyClick(box, Qt::Key_Delete);
  // Each key is a separate edit, so the live calculation sees every intermediate text. Typing 0.3
  // passes through 0 and 0. before the final value; use PasteInto where such a step would disturb
  // the results.
  QTest::keyClicks(box, text);
}

// Replaces the box's text in one change, as the context menu's Paste does over a selection.
void PasteInto(QLineEdit* box, const QString& text) {
  // With an empty text the paste replaces the selection by nothing, which is how the rows with an
  // empty input clear their box.
  QApplication::clipboard()->setText(text);
  box->selectAll();
  box->paste();
}

// Replaces the box's text through the Paste entry of its own context menu; false when it has none.
bool PasteFromContextMenu(QLineEdit* box, const QString& text) {
  // Must come before the menu is created: Qt enables the Paste entry at that moment according to
  // whether the clipboard holds text, and triggering a disabled action does nothing.
  QApplication::clipboard()->setText(text);
  // The menu belongs to the caller, so the smart pointer deletes it on both ways out. One left
  // behind would be a top-level widget and fail cleanup.
  std::unique_ptr<QMenu> menu(box->createStandardContextMenu());
  for (QAction* a : menu->actions()) {
    // Compared by its beginning because Qt may append a tab and the shortcut to the entry's text.
    if (a->text().startsWith("&Paste")) {
      box->selectAll();
      a->trigger();
      return true;
    }
  }
  return false;
}

// "box=text" pairs.
void TypeAll(QWidget* w, const QStringList& assignments) {
  // The pairs are typed in the order given, and inputs that are not listed keep what they hold. A
  // row without txtWenbolv thus runs with the initial ripple ratio of 0.2.
  for (const QString& a : assignments) {
    // For txtVin=12 the sign is at index 6, so the first 6 characters are the box name and the
    // text from index 7 on is typed.
    const qsizetype eq = a.indexOf('=');
    TypeInto(BoxOf(w, a.left(eq)), a.mid(eq + 1));
  }
}

// Fills from the first input to the last. Boxes that open with a default are retyped too, so the
// outcome does not depend on what they held before.
void TypeValid(QWidget* w, const ExpectedWindow& e) {
  for (const ExpectedInput& in : e.inputs) TypeInto(BoxOf(w, in.box), in.valid);
}

// The window shown, with every input typed in valid.
std::unique_ptr<TopologyWindow> OpenFilled(const QString& name) {
  // Make leaves the window hidden; it is shown before typing so that the keys reach it as they
  // would in use.
  auto w = Make(name);
  w->show();
  TypeValid(w.get(), Expected(name));
  return w;
}

// Returns the texts as shown, not numbers, so comparisons also cover the number of digits and the
// notation.
QStringList Results(QWidget* w, const ExpectedWindow& e) {
  QStringList out;
  for (const QString& r : e.results) out << BoxOf(w, r)->text();
  return out;
}

// Tells whether a box, input or result, shows an infinity or a NaN. The text is lowered first so
// that the spelling INF is found as well as inf.
bool ShowsNonFinite(QWidget* w) {
  for (const QLineEdit* box : w->findChildren<QLineEdit*>()) {
    const QString t = box->text().toLower();
    if (t.contains("inf") || t.contains("nan")) return true;
  }
  return false;
}

// Tiny(3) asks for 2 zeros and gives 0.001; Huge(3) gives 1000. Tiny needs n of at least 1, since
// the digit 1 already takes one decimal place.
QString Zeros(int n) { return QString(n, '0'); }
// 10^-n written out in plain digits, as the key rule lets a user type it.
QString Tiny(int n) { return "0." + Zeros(n - 1) + "1"; }
// 10^n in plain digits.
QString Huge(int n) { return "1" + Zeros(n); }

// The texts of each window's frames and rows, and the frame sizes where the window fixes them.
struct ExpectedRow {
  // The box must be found inside the frame its row is listed for, not merely somewhere in the
  // window.
  const char* box;
  // When a name is given it is checked twice: as the label's object name, and through the window's
  // member of that name.
  const char* labelName;  // nullptr: the window names no label
  const char* label;
};

// Kept apart from ExpectedWindow because only framesAndRows needs it. Its row order is what is
// seen on screen; for the inputs it matches the order of the checks.
struct ExpectedLayout {
  const char* parameterFrame;
  const char* resultFrame;
  const char* pictureFrame;
  std::vector<ExpectedRow> inputs;   // top to bottom in Frame2
  std::vector<ExpectedRow> results;  // top to bottom in Frame3
  int frameHeight;                   // Frame2 and Frame3, pixels; 0: not fixed
  QSize pictureFrameSize;            // Frame1, pixels; empty: not fixed
};

// Builds the expectations anew on each call and returns them by value, so the caller holds its own
// copy.
ExpectedLayout ExpectedLayoutOf(const QString& name) {
  // The forward, push-pull and full-bridge windows show the same five input rows with the same
  // label names.
  const std::vector<ExpectedRow> isolatedInputs{
      {"txtVout", "labDianganliang", "Output Voltage Vout (V)"},
      {"txtF", "Label2", "Switching Frequency f (kHz)"},
      {"txtIout", "Label1", "Output Current Iout(A)"},
      {"txtD", "labDianliu", "Duty Ratio D"},
      {"txtWenbolv", "Label4", "Ripple ratio γ"},
  };
  // The three windows differ in one result label, the peak current, and labels are compared letter
  // for letter. The caller therefore passes that text, and the other two rows are shared.
  auto isolatedResults = [](const char* peak) {
    return std::vector<ExpectedRow>{{"txtL", "Label16", "Inductance L@Ipk (μH)"},
                                    {"txtILpk", "Label13", peak},
                                    {"txtdI", "Label14", "Ripple Current ΔI (A)"}};
  };
  // The labels of this window have no names to check, so its rows are recognised by text and by
  // the box each label belongs to. The closing 0 and empty size switch off the checks on fixed
  // frame sizes.
  if (name == "BUCK") {
    return {"BUCK Circuit Parameter", "BUCK Circuit Inductance Calculate", "Typical circuit diagram：BUCK TOP",
            {{"txtIout", nullptr, "Output Current Iout (A)"},
             {"txtVin", nullptr, "Input Voltage Vin (V)"},
             {"txtVout", nullptr, "Output Voltage Vout (V)"},
             {"txtF", nullptr, "Switching Frequency f (kHz)"},
             {"txtWenbolv", nullptr, "Ripple ratio γ"}},
            {{"txtL", nullptr, "Inductance L@IL (μH)"},
             {"txtILpk", nullptr, "Inductor Current ILpk (A)"},
             {"txtP", nullptr, "Output Power Po(W)"},
             {"txtdI", nullptr, "Ripple Current ΔI (A)"},
             {"txtD", nullptr, "Duty Ratio D"}},
            0, {}};
  }
  if (name == "BOOST") {
    return {"BOOST Circuit Parameter", "BOOST Circuit Inductance Calculate", "Typical circuit diagram：BOOST TOP",
            {{"txtP", nullptr, "Power P (W)"},
             {"txtVin", nullptr, "Input Voltage Vin (V)"},
             {"txtVout", nullptr, "Output Voltage Vout (V)"},
             {"txtF", nullptr, "Switching Frequency f (kHz)"},
             {"txtWenbolv", nullptr, "Ripple ratio γ"}},
            {{"txtL", nullptr, "Inductance L@IL (μH)"},
             {"txtILpk", nullptr, "Inductor Peak Current ILpk (A)"},
             {"txtILrms", nullptr, "Input Current Iin (A)"},
             {"txtIo", nullptr, "Rated Output curren Iout (A)"},
             {"txtdI", nullptr, "Ripple current ΔI (A)"},
             {"txtD", nullptr, "Duty Ratio D"}},
            0, {}};
  }
  if (name == "BUCK-BOOST") {
    return {"BUCK-BOOST Circuit Parameter", "BUCK-BOOST Circuit Inductance Calculate",
            "Typical circuit diagram：BUCK-BOOST TOP",
            {{"txtP", "labDianliu", "Power P (W)"},
             {"txtVin", "labDianganliang", "Input Voltage Vin (V)"},
             {"txtVout", "Label1", "Output Voltage Vout (V)"},
             {"txtF", "Label2", "Switching Frequency f (kHz)"},
             {"txtWenbolv", "Label4", "Ripple ratio γ"}},
            {{"txtL", "Label16", "Inductance L@IL (μH)"},
             {"txtILpk", "Label13", "Inductor Current ILpk (A)"},
             {"txtIin", "Label12", "Input Current Iin (A)"},
             {"txtIout", "Label11", "Output Current Iout (A)"},
             {"txtdI", "Label14", "Ripple Current ΔI (A)"},
             {"txtD", "Label15", "Duty Ratio D"}},
            0, {}};
  }
  // The only window with six inputs: the efficiency row stands between frequency and ripple ratio.
  // Its result rows also run in their own order, with the duty ratio fourth instead of last.
  if (name == "PFC") {
    return {"PFC Circuit Parameter", "PFC Circuit Inductance Calculate", "Typical circuit diagram：PFC TOP",
            {{"txtP", "labDianliu", "Power P (W)"},
             {"txtVin", "labDianganliang", "Input VoltageAC Vin (V)"},
             {"txtVout", "Label1", "Output VoltageDC Vout (V)"},
             {"txtF", "Label2", "Switching Frequency f (kHz)"},
             {"txtXiaolv", "Label3", "Efficiency η"},
             {"txtWenbolv", "Label4", "Ripple ratio γ"}},
            {{"txtL", "Label16", "Inductance L@Ipk (μH)"},
             {"txtILpk", "Label13", "Inductor Peak Current ILpk (A)"},
             {"txtILrms", "Label12", "Inductor RMS Current ILrms (A)"},
             {"txtD", "Label15", "Duty Ratio D"},
             {"txtdI", "Label14", "Ripple Current ΔI (A)"},
             {"txtIo", "Label11", "Output Curent Io (A)"}},
            0, {}};
  }
  if (name == "InverterLC") {
    return {"INV Circuit Parameter", "Circuit Inductance Calculate", "Typical circuit diagram：Inverter LC TOP",
            {{"txtP", "labDianliu", "Power P (W)"},
             {"txtVin", "labDianganliang", "Input Voltage Vdc (V)"},
             {"txtVout", "Label1", "Output Voltage Vout (V)"},
             {"txtF", "Label2", "Switching Frequency f (kHz)"},
             {"txtWenbolv", "Label4", "Ripple ratio γ"}},
            {{"txtL", "Label16", "Inductance L@IL (μH)"},
             {"txtILpk", "Label13", "Inductor Peak Current ILpk (A)"},
             {"txtIL", "Label12", "Inductor Peak Current IL (A)"},
             {"txtIout", "Label11", "Output RMS Current Iout (A)"},
             {"txtdI", "Label14", "Ripple Current ΔI (A)"},
             {"txtD", "Label15", "Duty Ratio D"}},
            0, {}};
  }
  if (name == "Forward") {
    return {"Circuit Parameter", "Circuit Inductance Calculate", "Typical circuit diagram：Forward converter TOP",
            isolatedInputs, isolatedResults("Inductor Peak Current ILpk (A)"), 0, {}};
  }
  // The sizes are divided by 15 to give pixels: 2805 / 15 is a frame height of 187, and 10815 by
  // 6945 gives a picture frame of 721 by 463. All the divisions come out whole.
  if (name == "PushPull") {
    // Two blanks before TOP.
    return {"Circuit Parameter", "Circuit Inductance Calculate", "Typical circuit diagram：Push-pul  TOP",
            isolatedInputs, isolatedResults("Inductor Peak Curent ILpk (A)"), 2805 / 15, QSize(10815, 6945) / 15};
  }
  // Here 3405 / 15 gives frames 227 pixels high, and 10815 by 5385 gives a picture frame of 721 by
  // 359.
  if (name == "FullBridge") {
    return {"Circuit Parameter", "Circuit Inductance Calculate", "Typical circuit diagram：Full-bridge TOP",
            isolatedInputs, isolatedResults("Inductor peak Current ILpk (A)"), 3405 / 15, QSize(10815, 5385) / 15};
  }
  qFatal("unknown window %s", qPrintable(name));
}

// Rectangle of the child in the window's own coordinates. Controls in different group boxes have
// geometries relative to different parents and could not be compared without this.
QRect RectIn(QWidget* w, QWidget* child) { return QRect(child->mapTo(w, QPoint(0, 0)), child->size()); }

// Data for tests that need nothing but the window's name: one row per window, labelled with that
// name so a failure says which window it was.
void AddRowsPerWindow() {
  QTest::addColumn<QString>("window");
  for (const ExpectedWindow& w : Windows()) QTest::newRow(w.name) << QString(w.name);
}

}  // namespace

// Qt Test runs the private slots in the order declared. A slot ending in _data fills the rows for
// the slot of the same name, which then runs once per row with fresh windows.
class CircuitWindowsTest : public QObject {
  Q_OBJECT

 private slots:
  // Runs after each row and demands that no top-level widget is left. Every test must therefore
  // own its windows locally, so that nothing from one row can take the focus or stay open in the
  // next.
  void cleanup() { QVERIFY(QApplication::topLevelWidgets().isEmpty()); }

  void examples_data();
  void examples();
  void initialTexts_data() { AddRowsPerWindow(); }
  void initialTexts();
  void framesAndRows_data() { AddRowsPerWindow(); }
  void framesAndRows();
  void loudCheckNamesFirstFailingInput_data();
  void loudCheckNamesFirstFailingInput();
  void loudAndSilentChecksDisagree_data();
  void loudAndSilentChecksDisagree();
  void keyRule_data() { AddRowsPerWindow(); }
  void keyRule();
  void inputMethodTextFollowsKeyRule_data() { AddRowsPerWindow(); }
  void inputMethodTextFollowsKeyRule();
  void contextMenuPasteReadsLeadingNumber_data();
  void contextMenuPasteReadsLeadingNumber();
  void doubleClickDefaults_data() { AddRowsPerWindow(); }
  void doubleClickDefaults();
  void focusOrder_data() { AddRowsPerWindow(); }
  void focusOrder();
  void focusAtOpenInsideMdiArea_data() { AddRowsPerWindow(); }
  void focusAtOpenInsideMdiArea();
  void arithmeticLimits_data();
  void arithmeticLimits();
  // Has no data slot and so runs once.
  void forwardNearUnitDutyStillComputes();
  void checksAgreeNextToTheirLimits_data();
  void checksAgreeNextToTheirLimits();
  void eachInputChangesItsResults_data();
  void eachInputChangesItsResults();
  void nextRecalculationOverwritesTypedResults_data() { AddRowsPerWindow(); }
  void nextRecalculationOverwritesTypedResults();
  void contextMenuPasteRecalculates_data() { AddRowsPerWindow(); }
  void contextMenuPasteRecalculates();
  void resultsWrittenInComputingOrder_data();
  void resultsWrittenInComputingOrder();
  void layoutFits_data() { AddRowsPerWindow(); }
  void layoutFits();
};

// Each expected entry names one box and its exact text. A row may list just some of the results,
// as the rows with equal voltages do.
void CircuitWindowsTest::examples_data() {
  QTest::addColumn<QString>("window");
  QTest::addColumn<QStringList>("inputs");
  QTest::addColumn<QStringList>("expected");

  // Worked through: D = 5 / 12, P = 5 × 5 = 25, ΔI = 0.2 × 5 = 1, peak = 5 + 1 / 2 = 5.5, and L =
  // (12 - 5) × 0.4166667 / (100 kHz × 1 A) = 29.16667 μH.
  QTest::newRow("buck 5A 12V to 5V") << "BUCK"
      << QStringList{"txtIout=5", "txtVin=12", "txtVout=5", "txtF=100", "txtWenbolv=0.2"}
      << QStringList{"txtD=0.4166667", "txtP=25", "txtdI=1", "txtILpk=5.5", "txtL=29.16667"};
  QTest::newRow("buck 10A 48V to 12V") << "BUCK"
      << QStringList{"txtIout=10", "txtVin=48", "txtVout=12", "txtF=200", "txtWenbolv=0.3"}
      << QStringList{"txtD=0.25", "txtP=120", "txtdI=3", "txtILpk=11.5", "txtL=15"};
  // An output above the input is not refused. The duty ratio exceeds 1 and the inductance turns
  // negative: (5 - 12) × 2.4 / (100 kHz × 0.4 A) = -420 μH.
  QTest::newRow("buck Vout above Vin") << "BUCK"
      << QStringList{"txtIout=2", "txtVin=5", "txtVout=12", "txtF=100", "txtWenbolv=0.2"}
      << QStringList{"txtD=2.4", "txtP=24", "txtdI=0.4", "txtILpk=2.2", "txtL=-420"};
  QTest::newRow("buck Vout equal to Vin") << "BUCK"
      << QStringList{"txtIout=3", "txtVin=12", "txtVout=12", "txtF=100", "txtWenbolv=0.2"}
      << QStringList{"txtD=1", "txtL=0"};

  // D = 1 - 12 / 48 = 0.75 and the input current is 100 / 12. Exact arithmetic would round the
  // peak to 9.166667; the expected 9.166666 pins the rounding of the window's own calculation.
  QTest::newRow("boost 12V to 48V") << "BOOST"
      << QStringList{"txtP=100", "txtVin=12", "txtVout=48", "txtF=100", "txtWenbolv=0.2"}
      << QStringList{"txtD=0.75", "txtIo=2.083333", "txtILrms=8.333333", "txtdI=1.666667", "txtILpk=9.166666",
                     "txtL=54"};
  QTest::newRow("boost 200V to 400V") << "BOOST"
      << QStringList{"txtP=300", "txtVin=200", "txtVout=400", "txtF=65", "txtWenbolv=0.3"}
      << QStringList{"txtD=0.5", "txtIo=0.75", "txtILrms=1.5", "txtdI=0.45", "txtILpk=1.725", "txtL=3418.803"};
  // D = 1 - 24 / 12 = -1, and the negative sign carries over to the inductance: 24 × -1 / (100 kHz
  // × 0.5 A) = -480 μH.
  QTest::newRow("boost Vout below Vin") << "BOOST"
      << QStringList{"txtP=60", "txtVin=24", "txtVout=12", "txtF=100", "txtWenbolv=0.2"}
      << QStringList{"txtD=-1", "txtIo=5", "txtILrms=2.5", "txtdI=0.5", "txtILpk=2.75", "txtL=-480"};
  QTest::newRow("boost Vout equal to Vin") << "BOOST"
      << QStringList{"txtP=50", "txtVin=24", "txtVout=24", "txtF=100", "txtWenbolv=0.2"}
      << QStringList{"txtD=0", "txtIo=2.083333", "txtILrms=2.083333", "txtL=0"};

  // The ripple ratio is left at its initial 0.2. D = 12 / (12 + 12) = 0.5 and Iout = 60 / 12 = 5;
  // the expected input current is 5 / (1 - 0.5) = 10, so ΔI = 2 and the peak is 11.
  QTest::newRow("buck-boost 12V to 12V") << "BUCK-BOOST"
      << QStringList{"txtP=60", "txtVin=12", "txtVout=12", "txtF=50"}
      << QStringList{"txtD=0.5", "txtIout=5", "txtIin=10", "txtdI=2", "txtILpk=11", "txtL=60"};
  QTest::newRow("buck-boost 12V to 24V") << "BUCK-BOOST"
      << QStringList{"txtP=100", "txtVin=12", "txtVout=24", "txtF=100", "txtWenbolv=0.2"}
      << QStringList{"txtD=0.6666667", "txtIout=4.166667", "txtIin=12.5", "txtdI=2.5", "txtILpk=13.75", "txtL=32"};
  QTest::newRow("buck-boost 24V to 12V") << "BUCK-BOOST"
      << QStringList{"txtP=48", "txtVin=24", "txtVout=12", "txtF=100", "txtWenbolv=0.3"}
      << QStringList{"txtD=0.3333333", "txtIout=4", "txtIin=6", "txtdI=1.8", "txtILpk=6.9", "txtL=44.44444"};
  // With equal voltages D is v / (v + v), so it must read exactly 0.5 at any level. 0.07 is
  // included because it has no exact binary form.
  for (const char* v : {"3", "1000", "0.07"}) {
    QTest::addRow("buck-boost equal voltages %s", v)
        << "BUCK-BOOST" << QStringList{"txtP=50", QString("txtVin=") + v, QString("txtVout=") + v, "txtF=100"}
        << QStringList{"txtD=0.5"};
  }
  QTest::newRow("buck-boost 24V to 24V") << "BUCK-BOOST"
      << QStringList{"txtP=100", "txtVin=24", "txtVout=24", "txtF=100", "txtWenbolv=0.2"}
      << QStringList{"txtD=0.5", "txtIout=4.166667", "txtIin=8.333333", "txtdI=1.666667", "txtILpk=9.166666",
                     "txtL=72"};

  // D = 1 - √2 × 220 / 400. The RMS current is 500 / (0.98 × 220), and the peak is √2 times that
  // with no ripple added. Exactly computed, the RMS value would begin 2.31910946; the expected
  // 2.31910943 keeps the rounding of the calculation, which this box shows to 15 digits.
  QTest::newRow("pfc 220V defaults") << "PFC"
      << QStringList{"txtP=500", "txtVin=220", "txtVout=400", "txtF=65"}
      << QStringList{"txtD=0.2221825", "txtILpk=3.279716", "txtILrms=2.31910943447508", "txtIo=1.25",
                     "txtdI=0.6559432", "txtL=1621.317"};
  QTest::newRow("pfc 110V") << "PFC"
      << QStringList{"txtP=300", "txtVin=110", "txtVout=400", "txtF=100", "txtXiaolv=0.95", "txtWenbolv=0.3"}
      << QStringList{"txtD=0.6110913", "txtILpk=4.059943", "txtILrms=2.87081336735663", "txtIo=0.75",
                     "txtdI=1.217983", "txtL=780.4993"};
  // √2 × 250 is about 353.6, above the 300 V output, so the duty ratio and the inductance are both
  // expected to be negative.
  QTest::newRow("pfc Vout below peak of Vin") << "PFC"
      << QStringList{"txtP=100", "txtVin=250", "txtVout=300", "txtF=50", "txtXiaolv=0.98", "txtWenbolv=0.2"}
      << QStringList{"txtD=-0.1785113", "txtILpk=0.57723", "txtILrms=0.408163272943082", "txtIo=0.3333333",
                     "txtdI=0.115446", "txtL=-10933.82"};
  // An efficiency of exactly 1 is accepted and computed, although the prompt asks for a value
  // below 1. D and Io equal those of the 0.98 row because they do not depend on the efficiency.
  QTest::newRow("pfc efficiency 1") << "PFC"
      << QStringList{"txtP=500", "txtVin=220", "txtVout=400", "txtF=65", "txtXiaolv=1", "txtWenbolv=0.2"}
      << QStringList{"txtD=0.2221825", "txtILpk=3.214122", "txtILrms=2.27272733345103", "txtIo=1.25",
                     "txtdI=0.6428244", "txtL=1654.405"};
  // D = 220 / 400, Iout = 1000 / 220, and IL is √2 times Iout. The ripple is 0.2 of IL and the
  // peak adds half of it: 6.428244 + 0.6428244 = 7.071068.
  QTest::newRow("inverter 400V to 220V") << "InverterLC"
      << QStringList{"txtP=1000", "txtVin=400", "txtVout=220", "txtF=20"}
      << QStringList{"txtD=0.55", "txtIout=4.545455", "txtIL=6.428244", "txtdI=1.285649", "txtILpk=7.071068",
                     "txtL=3850.196"};
  QTest::newRow("inverter 400V to 200V") << "InverterLC"
      << QStringList{"txtP=200", "txtVin=400", "txtVout=200", "txtF=20", "txtWenbolv=0.2"}
      << QStringList{"txtD=0.5", "txtIout=1", "txtIL=1.414214", "txtdI=0.2828427", "txtILpk=1.555635",
                     "txtL=17677.67"};
  QTest::newRow("inverter 350V to 220V") << "InverterLC"
      << QStringList{"txtP=3000", "txtVin=350", "txtVout=220", "txtF=16", "txtWenbolv=0.25"}
      << QStringList{"txtD=0.6285715", "txtIout=13.63636", "txtIL=19.28473", "txtdI=4.821183", "txtILpk=21.69532",
                     "txtL=1059.313"};
  // The inductance is proportional to Vin - Vout, so equal voltages give 0, and the next row, with
  // the output 10 V higher, gives a negative value.
  QTest::newRow("inverter Vout equal to Vin") << "InverterLC"
      << QStringList{"txtP=100", "txtVin=220", "txtVout=220", "txtF=20", "txtWenbolv=0.2"}
      << QStringList{"txtD=1", "txtIout=0.4545455", "txtIL=0.6428244", "txtdI=0.1285649", "txtILpk=0.7071068",
                     "txtL=0"};
  QTest::newRow("inverter Vout above Vin") << "InverterLC"
      << QStringList{"txtP=100", "txtVin=220", "txtVout=230", "txtF=20", "txtWenbolv=0.2"}
      << QStringList{"txtD=1.045455", "txtIout=0.4347826", "txtIL=0.6148754", "txtdI=0.1229751", "txtILpk=0.676363",
                     "txtL=-4250.676"};

  // With the initial duty ratio 0.4 and ripple 0.2, L = 12 × (1 - 0.4) / (100 kHz × 1 A) = 72 μH.
  QTest::newRow("forward defaults") << "Forward" << QStringList{"txtVout=12", "txtF=100", "txtIout=5"}
                                    << QStringList{"txtdI=1", "txtILpk=5.5", "txtL=72"};
  QTest::newRow("forward 48V") << "Forward"
      << QStringList{"txtVout=48", "txtF=50", "txtIout=2", "txtD=0.3", "txtWenbolv=0.25"}
      << QStringList{"txtdI=0.5", "txtILpk=2.25", "txtL=1344"};
  QTest::newRow("forward 5V") << "Forward"
      << QStringList{"txtVout=5", "txtF=200", "txtIout=10", "txtD=0.45", "txtWenbolv=0.3"}
      << QStringList{"txtdI=3", "txtILpk=11.5", "txtL=4.583333"};
  QTest::newRow("forward 3.3V") << "Forward"
      << QStringList{"txtVout=3.3", "txtF=300", "txtIout=20", "txtD=0.35", "txtWenbolv=0.2"}
      << QStringList{"txtdI=4", "txtILpk=22", "txtL=1.7875"};

  // The push-pull and the full-bridge windows give the same results for the same inputs.
  for (const char* window : {"PushPull", "FullBridge"}) {
    const QString w(window);
    // The same inputs as the forward defaults, but the factor is 0.5 - D instead of 1 - D: 12 ×
    // (0.5 - 0.4) / (100 kHz × 1 A) = 12 μH.
    QTest::addRow("%s defaults", window) << w << QStringList{"txtVout=12", "txtF=100", "txtIout=5"}
                                         << QStringList{"txtdI=1", "txtILpk=5.5", "txtL=12"};
    // Duty ratios on both sides of 0.5, where L passes through 0 and changes sign: 0.25 gives 12 ×
    // 0.25 / 100 kHz = 30 μH and 0.75 gives -30. The 6.000001 at 0.45 is the rounding the window
    // really shows.
    const std::pair<const char*, const char*> duties[] = {{"0.25", "30"}, {"0.45", "6.000001"}, {"0.5", "0"},
                                                          {"0.6", "-12"}, {"0.75", "-30"},      {"0.9", "-48"}};
    for (const auto& [d, l] : duties) {
      QTest::addRow("%s D %s", window, d)
          << w << QStringList{"txtVout=12", "txtF=100", "txtIout=5", QString("txtD=") + d, "txtWenbolv=0.2"}
          << QStringList{"txtdI=1", "txtILpk=5.5", QString("txtL=") + l};
    }
    QTest::addRow("%s 48V", window) << w
        << QStringList{"txtVout=48", "txtF=50", "txtIout=2", "txtD=0.3", "txtWenbolv=0.25"}
        << QStringList{"txtdI=0.5", "txtILpk=2.25", "txtL=384"};
    QTest::addRow("%s 5V", window) << w
        << QStringList{"txtVout=5", "txtF=200", "txtIout=10", "txtD=0.45", "txtWenbolv=0.3"}
        << QStringList{"txtdI=3", "txtILpk=11.5", "txtL=0.4166667"};
    QTest::addRow("%s 3.3V", window) << w
        << QStringList{"txtVout=3.3", "txtF=300", "txtIout=20", "txtD=0.35", "txtWenbolv=0.2"}
        << QStringList{"txtdI=4", "txtILpk=22", "txtL=0.4125"};
  }
}

// Checks the live results after typing, then that Calculate reproduces them from the same inputs.
void CircuitWindowsTest::examples() {
  QFETCH(QString, window);
  QFETCH(QStringList, inputs);
  QFETCH(QStringList, expected);
  // Declared before the window, so it is destroyed after it and is there to record messages for as
  // long as the window exists.
  platform::RecordingDesktop desktop;
  auto w = Make(window);
  w->show();

  TypeAll(w.get(), inputs);
  for (const QString& e : expected) {
    const qsizetype eq = e.indexOf('=');
    QCOMPARE(BoxOf(w.get(), e.left(eq))->text(), e.mid(eq + 1));
  }

  // Texts typed into the result boxes by hand feed nothing and are overwritten by Calculate,
  // which writes what the live recalculation showed.
  const ExpectedWindow& want = Expected(window);
  const QStringList live = Results(w.get(), want);
  for (const QString& r : want.results) TypeInto(BoxOf(w.get(), r), "77");
  // Compared before the button is pressed: if typing into one result box set off a calculation, it
  // would already have replaced a 77 in another.
  QCOMPARE(Results(w.get(), want), QStringList(QList<QString>(want.results.size(), "77")));
  QTest::mouseClick(w->cmdCal, Qt::LeftButton);
  QVERIFY(desktop.messages().empty());
  QCOMPARE(Results(w.get(), want), live);
}

// Covers the state at opening, then closes a used window and opens the same kind again to show
// that nothing is carried over.
void CircuitWindowsTest::initialTexts() {
  QFETCH(QString, window);
  const ExpectedWindow& want = Expected(window);
  {
    // The inner block destroys this window before the second is made, so the two never exist
    // together.
    auto w = Make(window);
    QCOMPARE(w->windowTitle(), QString(want.caption));
    QCOMPARE(w->size(), want.size);
    QCOMPARE(w->minimumSize(), want.size);
    QCOMPARE(w->maximumSize(), want.size);
    QVERIFY(!w->windowIcon().pixmap(16, 16).isNull());
    // The same stored icon in all eight windows.
    QCOMPARE(w->windowIcon().pixmap(32, 32).toImage(), frmTOPBUCK().windowIcon().pixmap(32, 32).toImage());
    QCOMPARE(w->picLogo->size(), want.picture);
    QVERIFY(w->picLogo->isLoaded());
    // Enter presses a dialog button that is auto-default or default. Both are off here, in keeping
    // with keyRule, where Enter must not start a calculation.
    QVERIFY(!w->cmdCal->autoDefault());
    QVERIFY(!w->cmdCal->isDefault());
    QVERIFY(w->Frame1->title().startsWith("Typical circuit diagram："));
    QVERIFY(w->Frame1->title().endsWith(" TOP"));
    w->show();
    for (const ExpectedInput& in : want.inputs) QCOMPARE(BoxOf(w.get(), in.box)->text(), QString(in.initial));
    // The boxes that open with defaults are not enough to calculate anything, so the results stay
    // blank until the remaining inputs are typed.
    for (const QString& r : want.results) QCOMPARE(BoxOf(w.get(), r)->text(), QString());
    TypeValid(w.get(), want);
    // Leaves changed inputs behind in every box, among them ones a window refuses, such as a duty
    // ratio of 3.
    for (const ExpectedInput& in : want.inputs) TypeInto(BoxOf(w.get(), in.box), "3");
    // Makes sure the closed window really held a result; otherwise the blank boxes checked below
    // would prove little.
    QVERIFY(!BoxOf(w.get(), want.results.front())->text().isEmpty());
  }
  // A window opened again starts afresh, whatever the closed one held.
  auto again = Make(window);
  again->show();
  for (const ExpectedInput& in : want.inputs) QCOMPARE(BoxOf(again.get(), in.box)->text(), QString(in.initial));
  for (const QString& r : want.results) QCOMPARE(BoxOf(again.get(), r)->text(), QString());
}

// Checks texts and relative positions, with pixel sizes just where the expected layout fixes them.
void CircuitWindowsTest::framesAndRows() {
  QFETCH(QString, window);
  const ExpectedLayout expected = ExpectedLayoutOf(window);
  auto w = Make(window);
  w->show();
  // The layout has to be applied before positions mean anything, so the test waits until the
  // window is on screen.
  QVERIFY(QTest::qWaitForWindowExposed(w.get()));
  QCOMPARE(w->Frame2->title(), QString(expected.parameterFrame));
  QCOMPARE(w->Frame3->title(), QString(expected.resultFrame));
  QCOMPARE(w->Frame1->title(), QString(expected.pictureFrame));
  if (expected.frameHeight > 0) {
    QCOMPARE(w->Frame2->height(), expected.frameHeight);
    QCOMPARE(w->Frame3->height(), expected.frameHeight);
  }
  if (!expected.pictureFrameSize.isEmpty()) QCOMPARE(w->Frame1->size(), expected.pictureFrameSize);

  // Parameters at the top left, results at the top right, both as high; Calculate between their
  // lower ends; the picture's frame below them, holding the picture.
  const QRect parameters = RectIn(w.get(), w->Frame2);
  const QRect results = RectIn(w.get(), w->Frame3);
  const QRect button = RectIn(w.get(), w->cmdCal);
  const QRect picture = RectIn(w.get(), w->Frame1);
  QCOMPARE(parameters.top(), results.top());
  QCOMPARE(parameters.height(), results.height());
  // QRect::right is the last pixel inside the rectangle, so the strict comparison says the frames
  // and the button do not overlap.
  QVERIFY(parameters.right() < button.left() && button.right() < results.left());
  // The button must begin below the middle of the parameter frame and may end level with its lower
  // edge, but not beyond it.
  QVERIFY(button.top() > parameters.center().y() && button.bottom() <= parameters.bottom());
  QVERIFY(picture.top() > parameters.bottom());
  QVERIFY(w->Frame1->isAncestorOf(w->picLogo));

  // One row per quantity, top to bottom in the order given: the label at the left of its box.
  const auto checkRows = [&](const std::vector<ExpectedRow>& rows, QGroupBox* frame) {
    // The counts catch boxes or labels the table does not mention; the loop below would miss them.
    QCOMPARE(frame->findChildren<QLineEdit*>().size(), qsizetype(rows.size()));
    QCOMPARE(frame->findChildren<QLabel*>().size(), qsizetype(rows.size()));
    // Holds the lower edge of the row above, despite its name. Starting at -1 lets the first row
    // begin at 0.
    int previousTop = -1;
    for (const ExpectedRow& row : rows) {
      QLineEdit* box = frame->findChild<QLineEdit*>(row.box);
      QVERIFY2(box, row.box);
      QLabel* label = nullptr;
      // The label is found through its buddy, the box it is linked to, because some windows give
      // their labels no names.
      for (QLabel* l : frame->findChildren<QLabel*>()) {
        if (l->buddy() == box) label = l;
      }
      QVERIFY2(label, row.box);
      QCOMPARE(label->text(), QString(row.label));
      if (row.labelName) QCOMPARE(label->objectName(), QString(row.labelName));
      const QRect boxRect = RectIn(w.get(), box);
      const QRect labelRect = RectIn(w.get(), label);
      QVERIFY2(labelRect.right() < boxRect.left(), row.box);
      // The vertical ranges must overlap, which puts both on one row without requiring equal
      // heights or a common top edge.
      QVERIFY2(labelRect.top() < boxRect.bottom() && boxRect.top() < labelRect.bottom(), row.box);
      QVERIFY2(boxRect.top() > previousTop, row.box);
      previousTop = boxRect.bottom();
    }
  };
  checkRows(expected.inputs, w->Frame2);
  checkRows(expected.results, w->Frame3);

  // The named labels are the window's members under the same names.
  for (const auto* rows : {&expected.inputs, &expected.results}) {
    for (const ExpectedRow& row : *rows) {
      if (!row.labelName) continue;
      // Pairs each name with the window's member. A member may be null in a window that has no
      // such label, which is why the pointer is tested before its text is read.
      const std::pair<const char*, QLabel*> members[] = {
          {"labDianliu", w->labDianliu}, {"labDianganliang", w->labDianganliang}, {"Label1", w->Label1},
          {"Label2", w->Label2},         {"Label3", w->Label3},                   {"Label4", w->Label4},
          {"Label11", w->Label11},       {"Label12", w->Label12},                 {"Label13", w->Label13},
          {"Label14", w->Label14},       {"Label15", w->Label15},                 {"Label16", w->Label16}};
      for (const auto& [memberName, member] : members) {
        if (QLatin1String(memberName) == QLatin1String(row.labelName)) {
          QVERIFY2(member && member->text() == QString(row.label), row.labelName);
        }
      }
    }
  }
}

// Two rows for each input of each window, empty and zero: 41 inputs give 82 rows, followed by
// those for values above the upper limits.
void CircuitWindowsTest::loudCheckNamesFirstFailingInput_data() {
  QTest::addColumn<QString>("window");
  QTest::addColumn<int>("failing");   // index of the first failing input
  QTest::addColumn<QString>("text");  // its text; the inputs below it are emptied
  for (const ExpectedWindow& w : Windows()) {
    for (int i = 0; i < static_cast<int>(w.inputs.size()); ++i) {
      QTest::addRow("%s %s empty", w.name, w.inputs[i].box) << QString(w.name) << i << QString();
      QTest::addRow("%s %s zero", w.name, w.inputs[i].box) << QString(w.name) << i << QString("0");
    }
  }
  // Index 4 is the efficiency, which is refused above 1.
  QTest::newRow("pfc efficiency above 1") << "PFC" << 4 << "1.5";
  // Index 3 is the duty ratio. Unlike the efficiency it must stay below 1, so 1 itself is refused.
  for (const char* w : {"Forward", "PushPull", "FullBridge"}) {
    QTest::addRow("%s duty 1", w) << QString(w) << 3 << "1";
    QTest::addRow("%s duty 1.5", w) << QString(w) << 3 << "1.5";
  }
}

void CircuitWindowsTest::loudCheckNamesFirstFailingInput() {
  QFETCH(QString, window);
  QFETCH(int, failing);
  QFETCH(QString, text);
  const ExpectedWindow& want = Expected(window);
  platform::RecordingDesktop desktop;
  auto w = Make(window);
  w->show();
  TypeValid(w.get(), want);
  const QStringList before = Results(w.get(), want);
  // There must be results to preserve; with blank boxes an unchanged result would say nothing.
  QVERIFY(!before.contains(QString()));

  // The silent check: the invalid inputs change nothing and say nothing. (Pasted in one change,
  // since typing "1.5" passes through a valid "1".)
  PasteInto(BoxOf(w.get(), want.inputs[failing].box), text);
  // With all the later inputs failing as well, the message shows which check comes first and not
  // merely that one failed.
  for (std::size_t j = failing + 1; j < want.inputs.size(); ++j) TypeInto(BoxOf(w.get(), want.inputs[j].box), "");
  QCOMPARE(Results(w.get(), want), before);
  QVERIFY(desktop.messages().empty());

  // The loud check names the first failing input and changes nothing either.
  desktop.onInformation = [&](const platform::RecordingDesktop::Call&) {
    QCOMPARE(Results(w.get(), want), before);
  };
  QTest::mouseClick(w->cmdCal, Qt::LeftButton);
  const auto messages = desktop.messages();
  QCOMPARE(messages.size(), std::size_t{1});
  // The message must belong to the window whose button was pressed.
  QCOMPARE(messages[0].owner, static_cast<QWidget*>(w.get()));
  QCOMPARE(messages[0].title, QString(want.title));
  QCOMPARE(messages[0].text, QString(want.inputs[failing].prompt));
  QCOMPARE(Results(w.get(), want), before);
}

// Values on which the two checks differ because the loud one judges the number at 64 bits and the
// silent one after rounding to 32 bits.
void CircuitWindowsTest::loudAndSilentChecksDisagree_data() {
  QTest::addColumn<QString>("window");
  QTest::addColumn<QString>("box");
  QTest::addColumn<QString>("text");
  QTest::addColumn<QString>("prompt");  // empty: Calculate shows nothing

  for (const char* w : {"Forward", "PushPull", "FullBridge"}) {
    // 0.99999999 is below 1 at 64 bits, so Calculate shows no message, but rounded to 32 bits it
    // is 1 and the calculation is refused. The old results stay without a word.
    QTest::addRow("%s duty 0.99999999 is 1 at 32 bits", w) << QString(w) << "txtD" << "0.99999999" << QString();
  }
  // The opposite case: above 1 at 64 bits, so Calculate complains, yet exactly 1 at 32 bits, so
  // the live calculation accepts it.
  QTest::newRow("pfc efficiency 1.00000001 is 1 at 32 bits")
      << "PFC" << "txtXiaolv" << "1.00000001" << "Please Input“Efficiency η”！Add 0<η<1";
  // Positive at 64 bits, 0 once rounded to 32 bits.
  QTest::newRow("buck frequency 1E-50") << "BUCK" << "txtF" << Tiny(50) << QString();
  QTest::newRow("boost ripple 1E-46") << "BOOST" << "txtWenbolv" << Tiny(46) << QString();
  QTest::newRow("pfc power 1E-50") << "PFC" << "txtP" << Tiny(50) << QString();
}

void CircuitWindowsTest::loudAndSilentChecksDisagree() {
  QFETCH(QString, window);
  QFETCH(QString, box);
  QFETCH(QString, text);
  QFETCH(QString, prompt);
  const ExpectedWindow& want = Expected(window);
  platform::RecordingDesktop desktop;
  auto w = Make(window);
  w->show();
  TypeValid(w.get(), want);
  // Pasted because typing would pass through texts such as 0.9 that are valid and would change the
  // results on the way.
  PasteInto(BoxOf(w.get(), box), text);
  const QStringList live = Results(w.get(), want);

  QTest::mouseClick(w->cmdCal, Qt::LeftButton);
  const auto messages = desktop.messages();
  if (prompt.isEmpty()) {
    QVERIFY(messages.empty());
  } else {
    QCOMPARE(messages.size(), std::size_t{1});
    QCOMPARE(messages[0].text, prompt);
  }
  // Whether or not a message appeared, the button must leave the results as the live calculation
  // had them.
  QCOMPARE(Results(w.get(), want), live);

  // Where the silent check fails the results of the valid inputs stay; where it passes (the
  // efficiency taken as 1) the live results are those of exactly 1.
  auto reference = Make(window);
  // The reference window is never shown; it only supplies the results for valid inputs to compare
  // with.
  TypeValid(reference.get(), want);
  if (prompt.isEmpty()) {
    QCOMPARE(live, Results(reference.get(), want));
  } else {
    TypeInto(BoxOf(reference.get(), box), "1");
    QCOMPARE(live, Results(reference.get(), want));
  }
}

// Checks which keys the input boxes accept, and that this rule does not apply to the context menu.
void CircuitWindowsTest::keyRule() {
  QFETCH(QString, window);
  const ExpectedWindow& want = Expected(window);
  platform::RecordingDesktop desktop;
  auto w = Make(window);
  w->show();
  for (const ExpectedInput& in : want.inputs) {
    QLineEdit* box = BoxOf(w.get(), in.box);
    // Only the digits and the point get through: of x1-y.2 e,5 there remain 1, ., 2 and 5, hence
    // 1.25.
    TypeInto(box, "x1-y.2 e,5");
    QCOMPARE(box->text(), QString("1.25"));
    QTest::keyClick(box, Qt::Key_Backspace);
    QCOMPARE(box->text(), QString("1.2"));

    // The clipboard holds 9 and the whole text is selected, so a working Ctrl+V would turn 1.2
    // into 9. The unchanged text shows the shortcut is blocked, and that Enter does not replace
    // the selection either.
    QApplication::clipboard()->setText("9");
    box->selectAll();
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_C, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_Return);
    QTest::keyClick(box, Qt::Key_Enter);
    QCOMPARE(box->text(), QString("1.2"));
  }
  // Enter pressed nothing: no message although inputs may be invalid.
  TypeInto(BoxOf(w.get(), want.inputs.front().box), "");
  QTest::keyClick(BoxOf(w.get(), want.inputs.front().box), Qt::Key_Return);
  QVERIFY(desktop.messages().empty());

  // The context menu's Paste goes through the same slot as paste(): it is not filtered.
  QLineEdit* first = BoxOf(w.get(), want.inputs.front().box);
  QVERIFY(PasteFromContextMenu(first, "12abc"));
  QCOMPARE(first->text(), QString("12abc"));
}

// Text committed by an input method arrives without ordinary key presses, so the key rule has to
// hold for it separately.
void CircuitWindowsTest::inputMethodTextFollowsKeyRule() {
  QFETCH(QString, window);
  const ExpectedWindow& want = Expected(window);
  // Reference window in which the same number is typed with keys.
  auto typed = OpenFilled(window);
  TypeInto(BoxOf(typed.get(), want.inputs.front().box), "2.5");
  auto w = OpenFilled(window);
  const QStringList filled = Results(w.get(), want);
  // If 2.5 gave the same results as the valid value, the comparisons below could not tell whether
  // the committed text was used.
  QVERIFY(Results(typed.get(), want) != filled);

  w->activateWindow();
  // Two windows are open, and the committed text goes to the focused object of the active one.
  // Without the wait it could reach the reference window.
  QVERIFY(QTest::qWaitForWindowActive(w.get()));
  QLineEdit* box = BoxOf(w.get(), want.inputs.front().box);
  box->setFocus();
  box->selectAll();
  QCOMPARE(QGuiApplication::focusObject(), box);
  // Full-width digits are no digits: the box and the results stay as they were.
  CommitFromInputMethod("２．５");
  QCOMPARE(box->text(), QString(want.inputs.front().valid));
  QCOMPARE(Results(w.get(), want), filled);
  // The selection is still there: the committed digits replace it as typed keys would.
  CommitFromInputMethod("2.5");
  QCOMPARE(box->text(), QString("2.5"));
  QCOMPARE(Results(w.get(), want), Results(typed.get(), want));
}

// The pasted text stays in the box as it is, while the calculation uses the number at its start,
// up to the first character that cannot belong to it. 1.2.3 counts as 1.2, and a lone point counts
// as 0.
void CircuitWindowsTest::contextMenuPasteReadsLeadingNumber_data() {
  QTest::addColumn<QString>("window");
  QTest::addColumn<QString>("box");
  QTest::addColumn<QString>("pasted");
  QTest::addColumn<QString>("readsAs");
  QTest::newRow("buck 12abc") << "BUCK" << "txtVin" << "12abc" << "12";
  QTest::newRow("buck 1.2.3") << "BUCK" << "txtVout" << "1.2.3" << "1.2";
  QTest::newRow("pfc 65 kHz") << "PFC" << "txtF" << "65 kHz" << "65";
  QTest::newRow("pushpull .3.7") << "PushPull" << "txtD" << ".3.7" << "0.3";
  QTest::newRow("boost lone point") << "BOOST" << "txtVin" << "." << "0";
}

void CircuitWindowsTest::contextMenuPasteReadsLeadingNumber() {
  QFETCH(QString, window);
  QFETCH(QString, box);
  QFETCH(QString, pasted);
  QFETCH(QString, readsAs);
  const ExpectedWindow& want = Expected(window);
  platform::RecordingDesktop desktop;
  auto typed = Make(window);
  auto viaPaste = Make(window);
  TypeValid(typed.get(), want);
  TypeValid(viaPaste.get(), want);
  // Both boxes pass through 7 first. The first row reads as 12, the valid value already typed, so
  // without this step the results would match even if the paste set off no calculation.
  TypeInto(BoxOf(typed.get(), box), "7");
  TypeInto(BoxOf(viaPaste.get(), box), "7");
  TypeInto(BoxOf(typed.get(), box), readsAs);
  PasteInto(BoxOf(viaPaste.get(), box), pasted);
  QCOMPARE(BoxOf(viaPaste.get(), box)->text(), pasted);
  QCOMPARE(Results(viaPaste.get(), want), Results(typed.get(), want));

  QTest::mouseClick(typed->cmdCal, Qt::LeftButton);
  QTest::mouseClick(viaPaste->cmdCal, Qt::LeftButton);
  const auto messages = desktop.messages();
  // Both windows report to the same recorder. When the text reads as 0 each one shows its message,
  // which makes two; otherwise there are none.
  QCOMPARE(messages.size(), readsAs == "0" ? std::size_t{2} : std::size_t{0});
}

// Double-clicks each input and result box and checks that just the inputs with a default react.
void CircuitWindowsTest::doubleClickDefaults() {
  QFETCH(QString, window);
  const ExpectedWindow& want = Expected(window);
  auto w = Make(window);
  w->show();
  TypeValid(w.get(), want);
  const QStringList atValid = Results(w.get(), want);
  for (const ExpectedInput& in : want.inputs) {
    QLineEdit* box = BoxOf(w.get(), in.box);
    // 0.5 passes the checks of every input and differs from all the valid values in the table, so
    // the results must move.
    TypeInto(box, "0.5");
    const QStringList atHalf = Results(w.get(), want);
    QVERIFY2(atHalf != atValid, in.box);
    QTest::mouseDClick(box, Qt::LeftButton);
    if (in.byDefault) {
      // The defaults are the valid values of the table, so the results return to theirs.
      QCOMPARE(box->text(), QString(in.byDefault));
      QCOMPARE(Results(w.get(), want), atValid);
    } else {
      QCOMPARE(box->text(), QString("0.5"));
      QCOMPARE(Results(w.get(), want), atHalf);
      // Inputs without a default are put back by hand, so that each round starts from the same
      // valid inputs.
      TypeInto(box, in.valid);
    }
  }
  // Result boxes have no default.
  for (const QString& r : want.results) {
    QTest::mouseDClick(BoxOf(w.get(), r), Qt::LeftButton);
  }
  QCOMPARE(Results(w.get(), want), atValid);
}

// Checks the focus at opening, a full round of Tab and one step backwards.
void CircuitWindowsTest::focusOrder() {
  QFETCH(QString, window);
  const ExpectedWindow& want = Expected(window);
  auto w = Make(window);
  // A caller that focuses the first control of the window's focus chain finds the same box.
  QWidget* firstInChain = w->nextInFocusChain();
  // The focus chain is a ring that includes the window. The loop skips labels and frames that take
  // no focus, and stops at the window itself if there is no control to find.
  while (firstInChain != w.get() && firstInChain->focusPolicy() == Qt::NoFocus) {
    firstInChain = firstInChain->nextInFocusChain();
  }
  QCOMPARE(firstInChain->objectName(), want.focusOrder.front());
  w->show();
  QVERIFY(QTest::qWaitForWindowActive(w.get()));
  QCOMPARE(QApplication::focusWidget()->objectName(), want.focusOrder.front());
  // Runs one step past the last entry. With 12 controls, the 12th Tab is compared with index 12 %
  // 12 = 0, the box the round started from.
  for (qsizetype i = 1; i <= want.focusOrder.size(); ++i) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget()->objectName(), want.focusOrder[i % want.focusOrder.size()]);
  }
  // The round ended on the first control, so stepping back must lead to the last.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
  QCOMPARE(QApplication::focusWidget()->objectName(), want.focusOrder.back());
}

// Inside an MDI area the circuit window is no longer a top-level window, so opening focus and Tab
// order are checked again there.
void CircuitWindowsTest::focusAtOpenInsideMdiArea() {
  QFETCH(QString, window);
  const ExpectedWindow& want = Expected(window);
  QMdiArea area;
  area.resize(1000, 800);
  area.show();
  QVERIFY(QTest::qWaitForWindowActive(&area));

  // Another window is open already; the new one opens in front with the focus in its first box.
  QMdiSubWindow* other = area.addSubWindow(new frmTOPBUCK);
  other->show();
  // release gives up ownership because the area takes the window over as a child and deletes it
  // together with itself.
  QMdiSubWindow* sub = area.addSubWindow(Make(window).release());
  sub->show();
  // Activation may need events to be processed first, so this retries for a while instead of
  // comparing once.
  QTRY_COMPARE(area.activeSubWindow(), sub);
  QTRY_VERIFY(QApplication::focusWidget());
  QCOMPARE(QApplication::focusWidget()->objectName(), want.focusOrder.front());
  // The top-level window is the area, so the line after it must ask the subwindow itself whether
  // the focus is inside.
  QCOMPARE(QApplication::focusWidget()->window(), static_cast<QWidget*>(&area));
  QVERIFY(sub->isAncestorOf(QApplication::focusWidget()));

  // Tab runs round the window's own order without leaving it.
  for (qsizetype i = 1; i <= want.focusOrder.size(); ++i) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget()->objectName(), want.focusOrder[i % want.focusOrder.size()]);
    QVERIFY(sub->isAncestorOf(QApplication::focusWidget()));
  }
}

// Inputs that pass the checks but drive the 32-bit calculation to infinity or to a zero divisor.
// The largest 32-bit value is about 3.4E38 and the smallest positive one about 1.4E-45.
void CircuitWindowsTest::arithmeticLimits_data() {
  QTest::addColumn<QString>("window");
  QTest::addColumn<QStringList>("inputs");  // valid, with results to keep
  QTest::addColumn<QString>("box");
  QTest::addColumn<QString>("limit");    // pasted in one change
  QTest::addColumn<QString>("recover");  // a valid value pasted afterwards

  // Both factors are representable, but their product, 1E-20 × 1E-30 = 1E-50, is too small for 32
  // bits and becomes 0. The inductance would then be divided by it.
  QTest::newRow("buck ripple current rounds to 0")
      << "BUCK" << QStringList{"txtIout=" + Tiny(30), "txtVin=12", "txtVout=5", "txtF=100", "txtWenbolv=0.2"}
      << "txtWenbolv" << Tiny(20) << "0.3";
  QTest::newRow("buck input beyond 32 bits")
      << "BUCK" << QStringList{"txtIout=5", "txtVin=12", "txtVout=5", "txtF=100"} << "txtVin" << Huge(39) << "24";
  // 1E-40 kHz still fits, but dividing by it drives the inductance in μH far above the largest
  // 32-bit value.
  QTest::newRow("buck inductance beyond 32 bits")
      << "BUCK" << QStringList{"txtIout=5", "txtVin=12", "txtVout=5", "txtF=100"} << "txtF" << Tiny(40) << "50";
  // 1 - 1 / 100000000 differs from 1 by less than 32 bits can resolve, so it rounds to 1.
  QTest::newRow("boost duty rounds to 1")
      << "BOOST" << QStringList{"txtP=100", "txtVin=1", "txtVout=48", "txtF=100"} << "txtVout" << "100000000"
      << "24";
  // 100000000 / 100000001 also rounds to 1, which would leave a 1 - D of 0 as a divisor for the
  // input current.
  QTest::newRow("buck-boost duty rounds to 1")
      << "BUCK-BOOST" << QStringList{"txtP=100", "txtVin=1", "txtVout=48", "txtF=100"} << "txtVout" << "100000000"
      << "24";
  QTest::newRow("buck-boost power beyond 32 bits")
      << "BUCK-BOOST" << QStringList{"txtP=100", "txtVin=12", "txtVout=24", "txtF=100"} << "txtP" << Huge(45)
      << "200";
  // The power of 1E37 itself fits. Divided by 0.98 × 0.001 it comes to about 1E40, which does not.
  QTest::newRow("pfc peak current beyond 32 bits")
      << "PFC" << QStringList{"txtP=500", "txtVin=0.001", "txtVout=400", "txtF=65"} << "txtP" << Huge(37) << "1000";
  // 1E-45 rounds to the smallest positive 32-bit value and so passes as an input; the division by
  // the voltage then makes the current 0.
  QTest::newRow("pfc peak current rounds to 0")
      << "PFC" << QStringList{"txtP=500", "txtVin=220", "txtVout=400", "txtF=65"} << "txtP" << Tiny(45) << "1000";
  // The very high output voltage serves to push the current down: 1E-40 / 1E10 = 1E-50 rounds to
  // 0.
  QTest::newRow("inverter inductor current rounds to 0")
      << "InverterLC" << QStringList{"txtP=100", "txtVin=400", "txtVout=10000000000", "txtF=20"} << "txtP"
      << Tiny(40) << "200";
  QTest::newRow("forward inductance beyond 32 bits")
      << "Forward" << QStringList{"txtVout=12", "txtF=100", "txtIout=5"} << "txtF" << Tiny(40) << "50";
  QTest::newRow("push-pull input beyond 32 bits")
      << "PushPull" << QStringList{"txtVout=12", "txtF=100", "txtIout=5"} << "txtIout" << Huge(39) << "10";
  // Here the tiny ripple ratio makes the ripple current 5E-40, still above 0, but the inductance
  // it divides goes past the limit.
  QTest::newRow("full-bridge inductance beyond 32 bits")
      << "FullBridge" << QStringList{"txtVout=12", "txtF=100", "txtIout=5"} << "txtWenbolv" << Tiny(40) << "0.3";
  QTest::newRow("boost output current rounds to 0")
      << "BOOST" << QStringList{"txtP=100", "txtVin=12", "txtVout=48", "txtF=100"} << "txtP" << Tiny(44) << "200";
  QTest::newRow("boost inductance beyond 32 bits")
      << "BOOST" << QStringList{"txtP=100", "txtVin=12", "txtVout=48", "txtF=100"} << "txtF" << Tiny(40) << "50";
  QTest::newRow("buck-boost output current rounds to 0")
      << "BUCK-BOOST" << QStringList{"txtP=100", "txtVin=12", "txtVout=24", "txtF=100"} << "txtP" << Tiny(44)
      << "200";
  QTest::newRow("pfc peak current beyond 32 bits at a tiny efficiency")
      << "PFC" << QStringList{"txtP=500", "txtVin=220", "txtVout=400", "txtF=65"} << "txtXiaolv" << Tiny(40)
      << "0.9";
  QTest::newRow("pfc inductance beyond 32 bits")
      << "PFC" << QStringList{"txtP=500", "txtVin=220", "txtVout=400", "txtF=65"} << "txtF" << Tiny(40) << "50";
  QTest::newRow("inverter inductance beyond 32 bits")
      << "InverterLC" << QStringList{"txtP=1000", "txtVin=400", "txtVout=220", "txtF=20"} << "txtF" << Tiny(40)
      << "50";
  QTest::newRow("forward input beyond 32 bits")
      << "Forward" << QStringList{"txtVout=12", "txtF=100", "txtIout=5"} << "txtVout" << Huge(39) << "24";
}

// Goes from good results to the limiting value and back to a good one, and expects the boxes to
// change only in the last step.
void CircuitWindowsTest::arithmeticLimits() {
  QFETCH(QString, window);
  QFETCH(QStringList, inputs);
  QFETCH(QString, box);
  QFETCH(QString, limit);
  QFETCH(QString, recover);
  const ExpectedWindow& want = Expected(window);
  platform::RecordingDesktop desktop;
  auto w = Make(window);
  w->show();
  TypeAll(w.get(), inputs);
  const QStringList before = Results(w.get(), want);
  QVERIFY(!before.contains(QString()));
  QVERIFY(!ShowsNonFinite(w.get()));

  // The run that reaches the limit writes no box at all: what shows is still one calculation.
  PasteInto(BoxOf(w.get(), box), limit);
  QCOMPARE(Results(w.get(), want), before);
  QTest::mouseClick(w->cmdCal, Qt::LeftButton);
  // The loud check accepts the limiting value because it is positive, so Calculate must keep the
  // old results without a message.
  QVERIFY(desktop.messages().empty());
  QCOMPARE(Results(w.get(), want), before);
  QVERIFY(!ShowsNonFinite(w.get()));

  // The window goes on working.
  PasteInto(BoxOf(w.get(), box), recover);
  const QStringList after = Results(w.get(), want);
  // The recovery value has to give different results; otherwise a window that had stopped
  // calculating would pass.
  QVERIFY(after != before);
  QVERIFY(!ShowsNonFinite(w.get()));
  // A window that never saw the limiting value must show the same, so nothing of the failed run
  // may linger.
  auto reference = Make(window);
  TypeAll(reference.get(), inputs);
  TypeInto(BoxOf(reference.get(), box), recover);
  QCOMPARE(after, Results(reference.get(), want));
}

// Complements the rows where 0.99999999 counts as 1: one digit fewer stays below 1 at 32 bits and
// must be computed.
void CircuitWindowsTest::forwardNearUnitDutyStillComputes() {
  // Made directly instead of through Make, so that the boxes can be used as members.
  frmTOPZhengji w;
  TypeAll(&w, {"txtVout=12", "txtF=100", "txtIout=5"});
  const QString atDefault = w.txtL->text();
  TypeInto(w.txtD, "0.9999999");
  QVERIFY(w.txtL->text() != atDefault);
  bool ok = false;
  const double l = w.txtL->text().toDouble(&ok);
  QVERIFY(ok);
  // 1 - D is about 1.2E-7 at 32 bits, so L is about 12 × 1.2E-7 / (100 kHz × 1 A), or 1.4E-05 μH.
  // It is tiny but must not collapse to 0.
  QVERIFY(l > 0 && l < 1e-3);
}

void CircuitWindowsTest::checksAgreeNextToTheirLimits_data() {
  QTest::addColumn<QString>("window");
  QTest::addColumn<QString>("box");
  QTest::addColumn<QString>("text");
  QTest::addColumn<bool>("passes");  // both checks alike
  QTest::addColumn<QString>("prompt");
  // The largest 32-bit float below 1 is still below 1; the smallest above 1 is above it.
  for (const char* w : {"Forward", "PushPull", "FullBridge"}) {
    QTest::addRow("%s duty 0.9999999", w) << QString(w) << "txtD" << "0.9999999" << true << QString();
  }
  // At 32 bits 1.0000001 becomes about 1.00000012, still above 1, so this time both checks refuse
  // it.
  QTest::newRow("pfc efficiency 1.0000001")
      << "PFC" << "txtXiaolv" << "1.0000001" << false << "Please Input“Efficiency η”！Add 0<η<1";
  QTest::newRow("pfc efficiency 0.9999999") << "PFC" << "txtXiaolv" << "0.9999999" << true << QString();
}

// The counterpart of loudAndSilentChecksDisagree, for values on which rounding to 32 bits does not
// change the verdict.
void CircuitWindowsTest::checksAgreeNextToTheirLimits() {
  QFETCH(QString, window);
  QFETCH(QString, box);
  QFETCH(QString, text);
  QFETCH(bool, passes);
  QFETCH(QString, prompt);
  const ExpectedWindow& want = Expected(window);
  platform::RecordingDesktop desktop;
  auto w = OpenFilled(window);
  const QStringList atValid = Results(w.get(), want);
  PasteInto(BoxOf(w.get(), box), text);
  const QStringList live = Results(w.get(), want);
  // The live results must change exactly when the value is accepted; a refused value leaves those
  // of the valid inputs.
  QCOMPARE(live != atValid, passes);
  QVERIFY(desktop.messages().empty());

  // Marks the result boxes so that the effect of the button shows: an accepted value replaces
  // every 77 with the live results, and a refused one leaves them all.
  for (const QString& r : want.results) TypeInto(BoxOf(w.get(), r), "77");
  QTest::mouseClick(w->cmdCal, Qt::LeftButton);
  const auto messages = desktop.messages();
  if (passes) {
    QVERIFY(messages.empty());
    QCOMPARE(Results(w.get(), want), live);
  } else {
    QCOMPARE(messages.size(), std::size_t{1});
    QCOMPARE(messages[0].text, prompt);
    QCOMPARE(Results(w.get(), want), QStringList(QList<QString>(want.results.size(), "77")));
  }
}

void CircuitWindowsTest::eachInputChangesItsResults_data() {
  QTest::addColumn<QString>("window");
  QTest::addColumn<QString>("change");      // "box=text", after the window's valid inputs
  QTest::addColumn<QStringList>("changed");  // the result boxes that change; the others keep their text
  QTest::newRow("buck-boost f") << "BUCK-BOOST" << "txtF=50" << QStringList{"txtL"};
  // The input current is independent of the ripple ratio; the ripple, the peak that includes half
  // of it, and the inductance are not.
  QTest::newRow("buck-boost ripple") << "BUCK-BOOST" << "txtWenbolv=0.3" << QStringList{"txtdI", "txtILpk", "txtL"};
  // Changing the power leaves just the duty ratio alone, since that depends on the two voltages.
  QTest::newRow("buck-boost P") << "BUCK-BOOST" << "txtP=150"
                                << QStringList{"txtL", "txtILpk", "txtIin", "txtIout", "txtdI"};
  QTest::newRow("pfc f") << "PFC" << "txtF=50" << QStringList{"txtL"};
  // The peak current is missing from the list because this window takes it as √2 times the RMS
  // current, without the ripple.
  QTest::newRow("pfc ripple") << "PFC" << "txtWenbolv=0.3" << QStringList{"txtdI", "txtL"};
  QTest::newRow("pfc efficiency") << "PFC" << "txtXiaolv=0.9"
                                  << QStringList{"txtILpk", "txtILrms", "txtdI", "txtL"};
  QTest::newRow("pfc Vout") << "PFC" << "txtVout=380" << QStringList{"txtD", "txtIo", "txtL"};
  QTest::newRow("inverter f") << "InverterLC" << "txtF=50" << QStringList{"txtL"};
  QTest::newRow("inverter ripple") << "InverterLC" << "txtWenbolv=0.3" << QStringList{"txtdI", "txtILpk", "txtL"};
  QTest::newRow("inverter Vin") << "InverterLC" << "txtVin=380" << QStringList{"txtD", "txtL"};
  QTest::newRow("inverter P") << "InverterLC" << "txtP=1500"
                              << QStringList{"txtL", "txtILpk", "txtIL", "txtIout", "txtdI"};
  for (const char* w : {"Forward", "PushPull", "FullBridge"}) {
    // In these windows the currents come from Iout and the ripple ratio, so the voltage, the
    // frequency and the duty ratio reach the inductance alone.
    QTest::addRow("%s Vout", w) << QString(w) << "txtVout=24" << QStringList{"txtL"};
    QTest::addRow("%s f", w) << QString(w) << "txtF=50" << QStringList{"txtL"};
    QTest::addRow("%s D", w) << QString(w) << "txtD=0.3" << QStringList{"txtL"};
    QTest::addRow("%s Iout", w) << QString(w) << "txtIout=7" << QStringList{"txtL", "txtILpk", "txtdI"};
    QTest::addRow("%s ripple", w) << QString(w) << "txtWenbolv=0.3" << QStringList{"txtL", "txtILpk", "txtdI"};
  }
}

void CircuitWindowsTest::eachInputChangesItsResults() {
  QFETCH(QString, window);
  QFETCH(QString, change);
  QFETCH(QStringList, changed);
  const ExpectedWindow& want = Expected(window);
  auto w = OpenFilled(window);
  const QStringList before = Results(w.get(), want);
  TypeAll(w.get(), {change});
  const QStringList after = Results(w.get(), want);
  for (qsizetype i = 0; i < want.results.size(); ++i) {
    // Works both ways: a listed result must change and an unlisted one must keep its text, so a
    // dependency that is missing and one that is not wanted both fail.
    QVERIFY2((before[i] != after[i]) == changed.contains(want.results[i]), qPrintable(want.results[i]));
  }
}

// Sets off a recalculation without changing an input's value, so the earlier results must come
// back exactly.
void CircuitWindowsTest::nextRecalculationOverwritesTypedResults() {
  QFETCH(QString, window);
  const ExpectedWindow& want = Expected(window);
  auto w = OpenFilled(window);
  const QStringList live = Results(w.get(), want);
  for (const QString& r : want.results) TypeInto(BoxOf(w.get(), r), "77");
  // Typed results feed nothing: the next edit of an input rewrites every result box.
  QLineEdit* last = BoxOf(w.get(), want.inputs.back().box);
  const QString text = last->text();
  // Appends a 0 and removes it again: 0.2 becomes 0.20 and then 0.2. The text changes twice while
  // the number stays the same, and the results must still be rewritten.
  QTest::keyClick(last, Qt::Key_End);
  QTest::keyClick(last, Qt::Key_0);
  QTest::keyClick(last, Qt::Key_Backspace);
  QCOMPARE(last->text(), text);
  QCOMPARE(Results(w.get(), want), live);
}

// Compares a paste through the menu with typing the same digit, so a paste must set off the live
// calculation too.
void CircuitWindowsTest::contextMenuPasteRecalculates() {
  QFETCH(QString, window);
  const ExpectedWindow& want = Expected(window);
  auto w = OpenFilled(window);
  auto typed = OpenFilled(window);
  const ExpectedInput& first = want.inputs.front();
  TypeInto(BoxOf(typed.get(), first.box), "3");
  // Confirms that 3 gives other results than the valid value, so the final comparison fails if the
  // paste is not calculated.
  QVERIFY(Results(typed.get(), want) != Results(w.get(), want));

  QLineEdit* box = BoxOf(w.get(), first.box);
  QVERIFY(PasteFromContextMenu(box, "3"));
  QCOMPARE(box->text(), QString("3"));
  QCOMPARE(Results(w.get(), want), Results(typed.get(), want));
}

// A quantity is written after those it is computed from. The inductance comes last because it
// needs the ripple current, although its box is the top row of the result frame.
void CircuitWindowsTest::resultsWrittenInComputingOrder_data() {
  QTest::addColumn<QString>("window");
  QTest::addColumn<QStringList>("order");
  QTest::newRow("BUCK") << "BUCK" << QStringList{"txtD", "txtP", "txtdI", "txtILpk", "txtL"};
  QTest::newRow("BOOST") << "BOOST" << QStringList{"txtD", "txtIo", "txtILrms", "txtdI", "txtILpk", "txtL"};
  QTest::newRow("BUCK-BOOST") << "BUCK-BOOST" << QStringList{"txtD", "txtIout", "txtIin", "txtdI", "txtILpk", "txtL"};
  QTest::newRow("PFC") << "PFC" << QStringList{"txtD", "txtILpk", "txtILrms", "txtIo", "txtdI", "txtL"};
  QTest::newRow("InverterLC") << "InverterLC" << QStringList{"txtD", "txtIout", "txtIL", "txtdI", "txtILpk", "txtL"};
  for (const char* w : {"Forward", "PushPull", "FullBridge"}) {
    QTest::newRow(w) << QString(w) << QStringList{"txtdI", "txtILpk", "txtL"};
  }
}

void CircuitWindowsTest::resultsWrittenInComputingOrder() {
  QFETCH(QString, window);
  QFETCH(QStringList, order);
  const ExpectedWindow& want = Expected(window);
  QStringList written;  // outlives the window and its connections
  auto w = OpenFilled(window);
  // textChanged is emitted only when the text differs. With 77 in every box each write is sure to
  // be seen, even though the calculation repeats the earlier results.
  for (const QString& r : want.results) TypeInto(BoxOf(w.get(), r), "77");
  for (const QString& r : want.results) {
    connect(BoxOf(w.get(), r), &QLineEdit::textChanged, w.get(), [&written, r] { written << r; });
  }
  QTest::mouseClick(w->cmdCal, Qt::LeftButton);
  // Equality with the whole list also means that each box changed exactly once.
  QCOMPARE(written, order);
}

// Catches text that no longer fits the fixed window size, for instance after a label is reworded.
void CircuitWindowsTest::layoutFits() {
  QFETCH(QString, window);
  auto w = Make(window);
  w->show();
  QVERIFY(QTest::qWaitForWindowExposed(w.get()));
  // Everything the layout needs fits in the fixed size, so nothing is squeezed.
  QVERIFY(w->layout()->minimumSize().width() <= w->width());
  QVERIFY(w->layout()->minimumSize().height() <= w->height());
  const QRect inside = w->rect();
  for (QLabel* label : w->findChildren<QLabel*>()) {
    QVERIFY2(label->width() >= label->sizeHint().width(), qPrintable(label->text()));
    QVERIFY2(label->height() >= label->sizeHint().height(), qPrintable(label->text()));
  }
  for (QGroupBox* frame : w->findChildren<QGroupBox*>()) {
    // The title is measured in the frame's own font, and 16 pixels are added for the space around
    // it.
    const int title = frame->fontMetrics().horizontalAdvance(frame->title());
    QVERIFY2(frame->width() >= title + 16, qPrintable(frame->title()));
    QVERIFY(inside.contains(QRect(frame->mapTo(w.get(), QPoint(0, 0)), frame->size())));
  }
  for (QWidget* child : w->findChildren<QWidget*>()) {
    // Hidden children are skipped, since the layout does not place them.
    if (!child->isVisible()) continue;
    QVERIFY2(inside.contains(QRect(child->mapTo(w.get(), QPoint(0, 0)), child->size())),
             qPrintable(child->objectName()));
    if (auto* box = qobject_cast<QLineEdit*>(child)) {
      QVERIFY(box->height() >= box->minimumSizeHint().height());
    }
  }
  QVERIFY(w->cmdCal->width() >= w->cmdCal->sizeHint().width());

  // The widest results a box shows in ordinary use are seen whole (the PFC window's RMS current
  // has 15 digits).
  for (const QString& r : Expected(window).results) {
    QLineEdit* box = BoxOf(w.get(), r);
    // Set directly, because the key rule would refuse the minus sign and the E. A sign, seven
    // digits and an exponent make up the long form used for the other boxes.
    box->setText(window == "PFC" && r == "txtILrms" ? "-2.31910943447508" : "-1.234568E-05");
    // Keeps 10 pixels of the box's width free of text for its frame and margins.
    QVERIFY2(box->fontMetrics().horizontalAdvance(box->text()) <= box->width() - 10, qPrintable(r));
  }
}

// Supplies main with a QApplication, which the widgets need. The moc file is included after it
// because the class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(CircuitWindowsTest)
#include "CircuitWindowsTest.moc"
