// The Advanced Inductor Calculate window, driven through its real controls: key presses, focus
// changes, double-clicks, list clicks and scroll-bar moves.
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QtTest>

#include "../InputMethod.h"
#include "AdvancedTests.h"
#include "catalogue/Module1.h"
#include "design/AdvancedText.h"
#include "design/frmDiangan.h"
#include "platform/Desktop.h"

namespace {

// The window's texts hold CR LF between lines; the text boxes give each back as "\n".
QString Lines(const QString& crlfText) {
  QString text = crlfText;
  return text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

QString Line(const QString& text, int number) { return text.split(QLatin1Char('\n')).value(number - 1); }

const QString kTitle = QStringLiteral("Error(VEXA Zedededo)");

}  // namespace

// Looks a control up in window_ by object name and type. A missing name or a wrong type ends the
// whole run through qFatal(), so callers may use the result without a null check.
template <class T>
T* AdvancedWindowTest::control(const char* name) const {
  T* found = window_->findChild<T*>(QString::fromLatin1(name));
  if (!found) qFatal("no control %s", name);
  return found;
}

// Moves the focus as the Tab key would, which runs the leaving rule of the box left behind and the
// entering rule of this one. Calling it for the control that already has the focus changes
// nothing. A failed check here marks the test as failed but by default returns from this helper
// only, so the calling test goes on.
void AdvancedWindowTest::focusOn(const char* name) {
  auto* w = control<QWidget>(name);
  w->setFocus(Qt::TabFocusReason);
  QVERIFY2(w->hasFocus(), name);
}

// Selects the whole text with keys that type nothing, then deletes it.
void AdvancedWindowTest::clearBox(const char* name) {
  focusOn(name);
  QWidget* w = control<QWidget>(name);
  // End first drops any selection that entering the box left, so that Shift+Home then spans the
  // text from its end to its start.
  QTest::keyClick(w, Qt::Key_End);
  QTest::keyClick(w, Qt::Key_Home, Qt::ShiftModifier);
  // Delete and not Backspace, because the turns box and the wire box ignore Backspace, as
  // keyRules() shows.
  QTest::keyClick(w, Qt::Key_Delete);
}

void AdvancedWindowTest::appendTo(const char* name, const QString& keys) {
  focusOn(name);
  // End drops the selection and puts the cursor behind the text, so the keys extend it: "0" turns
  // 100 into 1000, and "\b" takes that zero off again.
  QTest::keyClick(control<QWidget>(name), Qt::Key_End);
  QTest::keyClicks(control<QWidget>(name), keys);
}

// Entering by Tab selects the whole text, so the keys replace it.
void AdvancedWindowTest::typeInto(const char* name, const QString& keys) {
  focusOn(name);
  QTest::keyClicks(control<QWidget>(name), keys);
}

// Pastes through the box's own context menu: the clipboard's text replaces the selection.
void AdvancedWindowTest::pasteInto(const char* name, const QString& text) {
  focusOn(name);
  QWidget* w = control<QWidget>(name);
  QLineEdit* edit = qobject_cast<QLineEdit*>(w);
  // An editable combo box shows its text in a line edit of its own, and that is the widget whose
  // context menu has the Paste entry.
  if (auto* combo = qobject_cast<QComboBox*>(w)) edit = combo->lineEdit();
  QVERIFY(edit);
  // The clipboard is filled before the menu is opened, because Qt decides whether Paste is enabled
  // when it builds the menu. The clipboard belongs to the whole process, so this text stays there
  // after the test.
  QGuiApplication::clipboard()->setText(text);
  QTest::keyClick(w, Qt::Key_End);
  QTest::keyClick(w, Qt::Key_Home, Qt::ShiftModifier);
  const QPoint at = edit->rect().center();
  QContextMenuEvent menuEvent(QContextMenuEvent::Mouse, at, edit->mapToGlobal(at));
  // Returns while the menu is still open, which is why the next line can find it as the active
  // popup.
  QApplication::sendEvent(edit, &menuEvent);
  auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  QVERIFY(menu);
  QAction* paste = nullptr;
  for (QAction* entry : menu->actions()) {
    // Compares the beginning only, since Qt can add the shortcut's name after the entry's text.
    if (entry->text().startsWith(QLatin1String("&Paste"))) paste = entry;
  }
  QVERIFY(paste);
  QVERIFY(paste->isEnabled());
  // Chooses the entry by keyboard, so the paste runs through the menu itself and not through a
  // direct call of the line edit's paste().
  menu->setActiveAction(paste);
  QTest::keyClick(menu, Qt::Key_Return);
  // Waits for the popup to go before the caller sends further keys, which an open menu would
  // swallow.
  QTRY_VERIFY(!QApplication::activePopupWidget());
  // For a combo box either the box or its inner line edit may be the one that reports the focus.
  QVERIFY(edit->hasFocus() || w->hasFocus());
}

// Chooses a core as a user does, by a click in the list. The part number must be in the list at
// that moment: after a search that filters it out, the size check fails.
void AdvancedWindowTest::pickCore(const QString& partNo) {
  auto* list = control<QListWidget>("lstCoreList");
  const QList<QListWidgetItem*> items = list->findItems(partNo, Qt::MatchExactly);
  QCOMPARE(items.size(), 1);
  // visualItemRect() is measured in the viewport, so a row scrolled out of sight would put the
  // click outside the list.
  list->scrollToItem(items.front());
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(items.front()).center());
  QVERIFY(items.front()->isSelected());
}

QString AdvancedWindowTest::solution() const { return control<QPlainTextEdit>("txtShow")->toPlainText(); }
QString AdvancedWindowTest::coreText() const { return control<QPlainTextEdit>("txtShowCore")->toPlainText(); }

// Core ZUK050026, 100 kHz, 10 A RMS, wire 1.0 x 1, 20 turns (set with the scroll bar's keys).
void AdvancedWindowTest::fillExample() {
  // Expects a window fresh from init(), with the scroll bar at 1. Peak and ripple need no typing,
  // because the RMS entry fills them: 10 x 1.414 = 14.14 and 14.14 x 0.2 = 2.828.
  pickCore(QStringLiteral("ZUK050026"));
  typeInto("txtF", QStringLiteral("100"));
  typeInto("txtIrms", QStringLiteral("10"));
  // The focus stays on the scroll bar afterwards; several tests rely on this and send it more keys
  // without focusing it again.
  focusOn("hcrollTurns");
  auto* bar = control<QScrollBar>("hcrollTurns");
  // Three page steps of five and four single steps lead from 1 over 16 to 20.
  for (int i = 0; i < 3; ++i) QTest::keyClick(bar, Qt::Key_PageUp);
  for (int i = 0; i < 4; ++i) QTest::keyClick(bar, Qt::Key_Right);
  QCOMPARE(bar->value(), 20);
  QCOMPARE(control<QLineEdit>("txtTurns")->text(), QStringLiteral("20"));
}

// Everything in the window that typing can change, control by control.
QStringList AdvancedWindowTest::shownTexts() const {
  // Plain strings, so that the picture of one window can still be compared after that window has
  // been destroyed.
  QStringList shown;
  for (auto* w : window_->findChildren<QLineEdit*>()) {
    // A combo box's own line edit goes by the combo box's name.
    const QString name = w->objectName().isEmpty() ? w->parentWidget()->objectName() : w->objectName();
    shown << name + QLatin1Char('=') + w->text();
  }
  for (auto* w : window_->findChildren<QLabel*>()) {
    // The hidden mark is needed because the warning label keeps its text while hidden; without it,
    // shown and hidden would look alike.
    shown << w->objectName() + QLatin1Char('=') + w->text() + (w->isHidden() ? QStringLiteral(" (hidden)") : QString());
  }
  for (auto* w : window_->findChildren<QPlainTextEdit*>()) {
    shown << w->objectName() + QLatin1Char('=') + w->toPlainText();
  }
  shown << QStringLiteral("hcrollTurns=%1").arg(control<QScrollBar>("hcrollTurns")->value());
  auto* list = control<QListWidget>("lstCoreList");
  shown << QStringLiteral("lstCoreList=%1 parts").arg(list->count());
  for (const QListWidgetItem* item : list->selectedItems()) shown << QStringLiteral("selected=") + item->text();
  // The number of desktop calls is part of the picture, so an extra message box counts as a
  // difference as well.
  shown << QStringLiteral("%1 desktop calls").arg(desktop_->calls.size());
  return shown;
}

// Searches line edits, labels and plain text boxes for "inf" and "nan" in any case. It matches
// parts of words too, so a caption containing either sequence would fail every test that calls
// this.
void AdvancedWindowTest::verifyNoNonFiniteText() const {
  QStringList texts;
  for (auto* w : window_->findChildren<QLineEdit*>()) texts << w->text();
  for (auto* w : window_->findChildren<QLabel*>()) texts << w->text();
  for (auto* w : window_->findChildren<QPlainTextEdit*>()) texts << w->toPlainText();
  for (const QString& text : texts) {
    QVERIFY2(!text.contains(QLatin1String("inf"), Qt::CaseInsensitive), qPrintable(text));
    QVERIFY2(!text.contains(QLatin1String("nan"), Qt::CaseInsensitive), qPrintable(text));
  }
}

void AdvancedWindowTest::initTestCase() { BuildCatalogue(); }

// Runs before each data row and returns with the window active and the RMS box focused. Tests
// count on that starting point, and inputMethodTextFollowsKeyRules() also calls it by hand for its
// second window.
void AdvancedWindowTest::init() {
  // The recorder is made before the window, so it is in place for anything the window asks of the
  // desktop, even while opening.
  desktop_ = std::make_unique<platform::RecordingDesktop>();
  window_ = std::make_unique<frmDiangan>();
  window_->show();
  window_->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(window_.get()));
  // The focus can arrive a little after the activation, so this check keeps trying instead of
  // testing once.
  QTRY_VERIFY(control<QLineEdit>("txtIrms")->hasFocus());
}

void AdvancedWindowTest::cleanup() {
  // The window goes before the recorder, so that a call made while it closes still finds one.
  window_.reset();
  desktop_.reset();
  // Catches a window or popup menu that a test has left open, before it can disturb the next row.
  QVERIFY(QApplication::topLevelWidgets().isEmpty());
}

// Checks the state init() leaves behind. Compare initialTextsBeforeActivation(): the differences
// between the two are what the first activation does.
void AdvancedWindowTest::firstOpening() {
  // The RMS box took the focus and emptied its "0"; its rule then ran once.
  QCOMPARE(control<QLineEdit>("txtIrms")->text(), QString());
  QCOMPARE(control<QLineEdit>("txtIpeak")->text(), QStringLiteral("0"));
  QCOMPARE(control<QLineEdit>("txtdI")->text(), QStringLiteral("0"));
  QCOMPARE(control<QLineEdit>("txtF")->text(), QStringLiteral("0"));
  // The wording shows that the rule has run: before the activation the label reads "Current
  // density=0", without decimals or unit.
  QCOMPARE(control<QLabel>("labCurrentDensity")->text(), QStringLiteral("Current Density=0.00 A/mm^2"));
  QVERIFY(control<QLabel>("labMsg")->isHidden());
  QCOMPARE(control<QLabel>("labMsg")->text(), QStringLiteral("Show Msage"));
  QCOMPARE(coreText(), QStringLiteral("Please choose the core PN at middle list \n"));
  QCOMPARE(solution(), QString());

  auto* list = control<QListWidget>("lstCoreList");
  QCOMPARE(list->count(), 754);
  // The catalogue counts from 1 and the list from 0, hence i - 1. The list must keep the
  // catalogue's order.
  for (int i = 1; i <= 754; ++i) QCOMPARE(list->item(i - 1)->text(), QString::fromStdString(Catalogue(i).PartNo));
  QVERIFY(list->selectedItems().isEmpty());
  QVERIFY(desktop_->calls.empty());
}

// Before the window first becomes active nothing has run: every control holds its initial text.
void AdvancedWindowTest::initialTextsBeforeActivation() {
  // A second window beside window_, never shown, so no activation or focus rule can run in it. It
  // is destroyed at the end of the test, before cleanup() looks for leftover windows.
  frmDiangan fresh;
  // control() searches window_, so this window needs a lookup of its own.
  const auto text = [&](const char* name) { return fresh.findChild<QLineEdit*>(QString::fromLatin1(name))->text(); };
  for (const char* name : {"txtIrms", "txtIpeak", "txtdI", "txtF"}) QCOMPARE(text(name), QStringLiteral("0"));
  QCOMPARE(text("txtCopperPcs"), QStringLiteral("1"));
  QCOMPARE(text("txtTurns"), QStringLiteral("1"));
  QCOMPARE(text("txtSearch"), QString());
  QCOMPARE(fresh.findChild<QComboBox*>(QStringLiteral("cmbWinding"))->currentText(), QStringLiteral("1.0"));
  QCOMPARE(fresh.findChild<QComboBox*>(QStringLiteral("cmbCoreCount"))->currentText(), QStringLiteral("1"));
  QCOMPARE(fresh.findChild<QLabel*>(QStringLiteral("labCurrentDensity"))->text(), QStringLiteral("Current density=0"));
  auto* warning = fresh.findChild<QLabel*>(QStringLiteral("labMsg"));
  // isHidden() reports an explicit hide, not whether the label is on the screen. It is therefore
  // false here although the window was never shown, and the first activation turns it to true.
  QVERIFY(!warning->isHidden());
  QCOMPARE(warning->text(), QStringLiteral("Show Msage"));
  QCOMPARE(fresh.findChild<QPlainTextEdit*>(QStringLiteral("txtShowCore"))->toPlainText(),
           QStringLiteral("Please choose the core PN at middle list \n"));
  QCOMPARE(fresh.findChild<QPlainTextEdit*>(QStringLiteral("txtShow"))->toPlainText(), QString());
}

void AdvancedWindowTest::controlsAndCaptions() {
  QCOMPARE(window_->windowTitle(), QStringLiteral("Advanced Inductor Calculate"));
  QCOMPARE(window_->size(), QSize(897, 513));
  // Equal minimum and maximum sizes are what keeps the window from being resized.
  QCOMPARE(window_->minimumSize(), window_->maximumSize());
  QVERIFY(!window_->windowIcon().isNull());

  const std::pair<const char*, const char*> captions[] = {
      {"Frame2", "Parameter"},           {"Frame1", "Please choose core"},     {"Frame3", "Show Solution "},
      {"Label2", "RMS Curent(A)"},       {"Label4", "Peak Current(A)"},        {"Label6", "Ripple Current(A)"},
      {"Label1", "Frequency(kHz)"},      {"Label3", "Wire(mm)"},               {"Label5", "Wire Number(Pcs)"},
      {"labRaoxian", "Turns"},           {"Label8", "Core Number(Pcs)"},       {"cmdJiSuan", "Calculate"},
  };
  for (const auto& [name, text] : captions) {
    QObject* o = window_->findChild<QObject*>(QString::fromLatin1(name));
    QVERIFY2(o, name);
    // A group box carries its caption in the "title" property, labels and buttons in "text".
    // Asking for "title" first lets one loop check all of them.
    const QString shown = o->property("title").isValid() ? o->property("title").toString() : o->property("text").toString();
    QCOMPARE(shown, QString::fromUtf8(text));
  }

  auto* wires = control<QComboBox>("cmbWinding");
  QVERIFY(wires->isEditable());
  QCOMPARE(wires->currentText(), QStringLiteral("1.0"));
  // The list runs downwards from 3.0 to 0.1 in steps of 0.1, so index 20 is 3.0 - 2.0 = 1.0. The
  // Down key therefore picks a thinner wire and Up a thicker one.
  QCOMPARE(wires->count(), 30);
  QCOMPARE(wires->itemText(0), QStringLiteral("3.0"));
  QCOMPARE(wires->itemText(20), QStringLiteral("1.0"));
  QCOMPARE(wires->itemText(29), QStringLiteral("0.1"));
  auto* cores = control<QComboBox>("cmbCoreCount");
  QVERIFY(cores->isEditable());
  QCOMPARE(cores->count(), 6);
  QCOMPARE(cores->currentText(), QStringLiteral("1"));
  QCOMPARE(cores->itemText(5), QStringLiteral("6"));

  auto* bar = control<QScrollBar>("hcrollTurns");
  QCOMPARE(bar->minimum(), 1);
  QCOMPARE(bar->maximum(), 400);
  QCOMPARE(bar->singleStep(), 1);
  QCOMPARE(bar->pageStep(), 5);
  QCOMPARE(bar->value(), 1);
  QCOMPARE(control<QLineEdit>("txtTurns")->text(), QStringLiteral("1"));
  QCOMPARE(control<QLineEdit>("txtCopperPcs")->text(), QStringLiteral("1"));

  auto* calculate = control<QPushButton>("cmdJiSuan");
  // In a Qt dialog a default button answers the Return key, and Return is a shortcut inside the
  // ripple box.
  QVERIFY(!calculate->autoDefault());
  QVERIFY(!calculate->isDefault());
}

// Starts from the RMS box, where init() left the focus, and ends there again, so the whole circle
// is checked. It also shows that the two large text boxes pass Tab on and do not keep it as input.
void AdvancedWindowTest::tabOrder() {
  const char* order[] = {"txtIpeak", "txtdI",       "txtF",    "cmbWinding", "txtCopperPcs",
                         "txtTurns", "hcrollTurns", "cmbCoreCount", "txtSearch",  "lstCoreList",
                         "txtShow",  "cmdJiSuan",   "txtShowCore",  "txtIrms"};
  for (const char* next : order) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QVERIFY(QApplication::focusWidget());
    QCOMPARE(QApplication::focusWidget()->objectName(), QString::fromLatin1(next));
  }
}

// Peak is RMS x 1.414 and ripple is peak x 0.2. The label divides the RMS current by the wires'
// cross-section: 10 A over one 1.0 mm wire of 0.7854 mm^2 gives 12.73, two wires halve it to 6.37,
// and 2.5 A gives 3.18.
void AdvancedWindowTest::rmsCascade_data() {
  QTest::addColumn<QString>("wires");
  QTest::addColumn<QString>("rms");
  QTest::addColumn<QString>("peak");
  QTest::addColumn<QString>("ripple");
  QTest::addColumn<QString>("label");
  QTest::newRow("one wire") << "1" << "10" << "14.14" << "2.828" << "Current Density=12.73 A/mm^2";
  QTest::newRow("two wires") << "2" << "10" << "14.14" << "2.828" << "Current Density=6.37 A/mm^2";
  QTest::newRow("fraction") << "1" << "2.5" << "3.535" << "0.707" << "Current Density=3.18 A/mm^2";
}

void AdvancedWindowTest::rmsCascade() {
  QFETCH(QString, wires);
  QFETCH(QString, rms);
  QFETCH(QString, peak);
  QFETCH(QString, ripple);
  QFETCH(QString, label);
  // The wire count is set first, because the label written by the RMS edit divides by the count
  // present at that time.
  clearBox("txtCopperPcs");
  QTest::keyClicks(control<QWidget>("txtCopperPcs"), wires);
  // Values the user typed earlier are overwritten.
  typeInto("txtIpeak", QStringLiteral("99"));
  typeInto("txtdI", QStringLiteral("7"));
  clearBox("txtIrms");
  // The cascade runs while typing, without leaving the box. For "10" the first key already gives
  // values for 1 A, and the second replaces them.
  QTest::keyClicks(control<QWidget>("txtIrms"), rms);
  QCOMPARE(control<QLineEdit>("txtIpeak")->text(), peak);
  QCOMPARE(control<QLineEdit>("txtdI")->text(), ripple);
  QCOMPARE(control<QLabel>("labCurrentDensity")->text(), label);
}

void AdvancedWindowTest::peakEditOverwritesRipple() {
  fillExample();
  typeInto("txtdI", QStringLiteral("5"));  // "2.8285"
  clearBox("txtIpeak");
  // The ripple is rewritten from the new peak, 20 x 0.2 = 4, whatever was typed into it before.
  // The solution follows in the same step, while the focus is still in the peak box.
  QTest::keyClicks(control<QWidget>("txtIpeak"), QStringLiteral("20"));
  QCOMPARE(control<QLineEdit>("txtdI")->text(), QStringLiteral("4"));
  QCOMPARE(Line(solution(), 5), QStringLiteral("Peak Current：20 A"));
  QCOMPARE(Line(solution(), 6), QStringLiteral("Ripple Current：4A"));
}

// In the ripple box, Space sets 15 % of the peak current and Return 25 %: 14.14 x 0.15 = 2.121 and
// 14.14 x 0.25 = 3.535. Neither key leaves a character in the box, and both recalculate the
// solution.
void AdvancedWindowTest::rippleShortcutKeys() {
  fillExample();
  focusOn("txtdI");
  QTest::keyClick(control<QWidget>("txtdI"), Qt::Key_Space);
  QCOMPARE(control<QLineEdit>("txtdI")->text(), QStringLiteral("2.121"));
  QCOMPARE(Line(solution(), 6), QStringLiteral("Ripple Current：2.121A"));
  QTest::keyClick(control<QWidget>("txtdI"), Qt::Key_Return);
  QCOMPARE(control<QLineEdit>("txtdI")->text(), QStringLiteral("3.535"));
  QCOMPARE(Line(solution(), 6), QStringLiteral("Ripple Current：3.535A"));
  // Pressed again to show that the share is taken from the peak and not from the ripple already
  // shown, so repeated presses do not add up.
  QTest::keyClick(control<QWidget>("txtdI"), Qt::Key_Space);
  QCOMPARE(control<QLineEdit>("txtdI")->text(), QStringLiteral("2.121"));
  // Qt reports the keypad's Enter as a key different from Return, so it needs a check of its own.
  QTest::keyClick(control<QWidget>("txtdI"), Qt::Key_Enter, Qt::KeypadModifier);
  QCOMPARE(control<QLineEdit>("txtdI")->text(), QStringLiteral("3.535"));
  QVERIFY(desktop_->messages().empty());
}

// A double-click puts the suggested value back: for the peak box 1.414 times the RMS current, for
// the ripple box a fifth of the peak.
void AdvancedWindowTest::doubleClickSuggestions() {
  typeInto("txtIrms", QStringLiteral("10"));
  clearBox("txtIpeak");
  QTest::keyClicks(control<QWidget>("txtIpeak"), QStringLiteral("20"));
  QCOMPARE(control<QLineEdit>("txtdI")->text(), QStringLiteral("4"));
  // Replaces the typed 20 with 14.14, and the ripple follows from 4 to 2.828 as it does after a
  // typed peak.
  QTest::mouseDClick(control<QWidget>("txtIpeak"), Qt::LeftButton);
  QCOMPARE(control<QLineEdit>("txtIpeak")->text(), QStringLiteral("14.14"));
  QCOMPARE(control<QLineEdit>("txtdI")->text(), QStringLiteral("2.828"));

  clearBox("txtdI");
  QTest::keyClicks(control<QWidget>("txtdI"), QStringLiteral("9"));
  QTest::mouseDClick(control<QWidget>("txtdI"), Qt::LeftButton);
  QCOMPARE(control<QLineEdit>("txtdI")->text(), QStringLiteral("2.828"));
}

// A peak not above the RMS current is replaced by 1.414 times that current, a ripple of zero by a
// fifth of the peak, an empty or zero RMS or frequency by "0", and an empty or zero wire count by
// "1". Other values stay as typed.
void AdvancedWindowTest::focusRules_data() {
  QTest::addColumn<QString>("rms");  // typed into the RMS box first
  QTest::addColumn<QByteArray>("box");
  QTest::addColumn<QString>("typed");  // typed into the emptied box before leaving it
  QTest::addColumn<QString>("left");   // its text once the focus has left
  QTest::newRow("peak below rms") << "10" << QByteArray("txtIpeak") << "8" << "14.14";
  // Equality counts as too small, so the peak must be strictly above the RMS current to be kept.
  QTest::newRow("peak equal to rms") << "10" << QByteArray("txtIpeak") << "10" << "14.14";
  QTest::newRow("peak above rms") << "10" << QByteArray("txtIpeak") << "20" << "20";
  QTest::newRow("peak emptied") << "10" << QByteArray("txtIpeak") << "" << "14.14";
  // The replacement is calculated from the RMS current, so with 0 A it is 0 as well.
  QTest::newRow("peak and rms zero") << "0" << QByteArray("txtIpeak") << "0" << "0";
  QTest::newRow("ripple 0") << "10" << QByteArray("txtdI") << "0" << "2.828";
  // The value decides and not the spelling: "0.0" is treated like "0".
  QTest::newRow("ripple 0.0") << "10" << QByteArray("txtdI") << "0.0" << "2.828";
  QTest::newRow("ripple emptied") << "10" << QByteArray("txtdI") << "" << "2.828";
  QTest::newRow("ripple kept") << "10" << QByteArray("txtdI") << "3" << "3";
  QTest::newRow("rms emptied") << "" << QByteArray("txtIrms") << "" << "0";
  QTest::newRow("rms 0.0") << "" << QByteArray("txtIrms") << "0.0" << "0";
  QTest::newRow("frequency emptied") << "10" << QByteArray("txtF") << "" << "0";
  QTest::newRow("frequency 0.0") << "10" << QByteArray("txtF") << "0.0" << "0";
  QTest::newRow("frequency kept") << "10" << QByteArray("txtF") << "50" << "50";
  QTest::newRow("wire count emptied") << "10" << QByteArray("txtCopperPcs") << "" << "1";
  // No frequency is set in this test, so no recalculation corrects the zero while it is typed; the
  // leaving rule alone produces the "1". The correction during typing is covered by
  // noWiresCorrectedOnlyPastTheChecks().
  QTest::newRow("wire count 0") << "10" << QByteArray("txtCopperPcs") << "0" << "1";
  QTest::newRow("wire count 00") << "10" << QByteArray("txtCopperPcs") << "00" << "1";
  QTest::newRow("wire count kept") << "10" << QByteArray("txtCopperPcs") << "3" << "3";
}

void AdvancedWindowTest::focusRules() {
  QFETCH(QString, rms);
  QFETCH(QByteArray, box);
  QFETCH(QString, typed);
  QFETCH(QString, left);
  typeInto("txtIrms", rms);
  clearBox(box.constData());
  QTest::keyClicks(control<QWidget>(box.constData()), typed);
  // Any other control would do to take the focus away; the search box has no part in the values
  // compared here.
  focusOn("txtSearch");
  QCOMPARE(control<QLineEdit>(box.constData())->text(), left);
  verifyNoNonFiniteText();
}

// Tabbing through a fresh window: each current box and the frequency box empty their "0" on
// entering, and leaving restores it (the peak from the RMS current, the ripple from the peak).
void AdvancedWindowTest::tabbingThroughAFreshWindow() {
  const struct {
    const char* focused;
    const char* rms;
    const char* peak;
    const char* ripple;
    const char* frequency;
  } steps[] = {
      {"txtIpeak", "0", "", "0", "0"},
      {"txtdI", "0", "0", "", "0"},
      {"txtF", "0", "0", "0", ""},
      {"cmbWinding", "0", "0", "0", "0"},
      {"txtCopperPcs", "0", "0", "0", "0"},
  };
  for (const auto& step : steps) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget()->objectName(), QString::fromLatin1(step.focused));
    QCOMPARE(control<QLineEdit>("txtIrms")->text(), QString::fromLatin1(step.rms));
    QCOMPARE(control<QLineEdit>("txtIpeak")->text(), QString::fromLatin1(step.peak));
    QCOMPARE(control<QLineEdit>("txtdI")->text(), QString::fromLatin1(step.ripple));
    QCOMPARE(control<QLineEdit>("txtF")->text(), QString::fromLatin1(step.frequency));
  }
  QCOMPARE(control<QLineEdit>("txtCopperPcs")->text(), QStringLiteral("1"));
  QCOMPARE(control<QLabel>("labCurrentDensity")->text(), QStringLiteral("Current Density=0.00 A/mm^2"));
  QCOMPARE(solution(), QString());
}

// The current, frequency and core-count boxes take digits and the point, the wire count digits
// alone, the wire and turns boxes no typing at all, and the search box any text.
void AdvancedWindowTest::keyRules_data() {
  QTest::addColumn<QByteArray>("box");
  QTest::addColumn<QString>("keys");  // typed after the box was emptied
  QTest::addColumn<QString>("text");
  QTest::newRow("rms") << QByteArray("txtIrms") << "1a2.5-x " << "12.5";
  // Backspace removes the 3, Return adds nothing, and 4 follows: 123, 12, 124.
  QTest::newRow("rms backspace and enter") << QByteArray("txtIrms") << "123\b\r4" << "124";
  QTest::newRow("peak") << QByteArray("txtIpeak") << "3+4," << "34";
  // The "e" is dropped, so an exponent cannot be typed and the result is 13, not 1000.
  QTest::newRow("ripple") << QByteArray("txtdI") << "1e3" << "13";
  QTest::newRow("frequency") << QByteArray("txtF") << "1E2.5" << "12.5";
  // Traced key by key: 2, the point refused, 25, the x refused, Backspace back to 2, then 27.
  QTest::newRow("wire count") << QByteArray("txtCopperPcs") << "2.5x\b7" << "27";
  QTest::newRow("core count") << QByteArray("cmbCoreCount") << "1.5a\r" << "1.5";
  QTest::newRow("wire") << QByteArray("cmbWinding") << "1.2\b" << "";
  QTest::newRow("turns") << QByteArray("txtTurns") << "12\b" << "";
  QTest::newRow("search") << QByteArray("txtSearch") << "zuk -L" << "zuk -L";
}

void AdvancedWindowTest::keyRules() {
  QFETCH(QByteArray, box);
  QFETCH(QString, keys);
  QFETCH(QString, text);
  clearBox(box.constData());
  QTest::keyClicks(control<QWidget>(box.constData()), keys);
  QWidget* w = control<QWidget>(box.constData());
  const QString shown = qobject_cast<QComboBox*>(w) ? qobject_cast<QComboBox*>(w)->currentText()
                                                   : qobject_cast<QLineEdit*>(w)->text();
  QCOMPARE(shown, text);

  // Backspace does nothing in the two boxes that take no typing at all.
  if (box == "txtTurns" || box == "cmbWinding") {
    // The rows above send Backspace to a box that is already empty, which proves nothing about the
    // key itself. Pasting gives it a text to delete, and "12" must survive.
    pasteInto(box.constData(), QStringLiteral("12"));
    QTest::keyClick(w, Qt::Key_Backspace);
    const QString after = qobject_cast<QComboBox*>(w) ? qobject_cast<QComboBox*>(w)->currentText()
                                                     : qobject_cast<QLineEdit*>(w)->text();
    QCOMPARE(after, QStringLiteral("12"));
  }
}

// Committed text is filtered by the same rules as keys, character by character. Full-width digits
// and the full-width point are not accepted as their ordinary forms: "1a2．5" leaves 125, and
// "2０.5" leaves 2.5.
void AdvancedWindowTest::inputMethodTextFollowsKeyRules_data() {
  QTest::addColumn<QByteArray>("box");
  QTest::addColumn<QString>("committed");
  QTest::addColumn<QString>("keys");  // the keys that type what the box keeps of it
  QTest::newRow("rms full-width digits") << QByteArray("txtIrms") << "１２" << "";
  QTest::newRow("rms digits") << QByteArray("txtIrms") << "12" << "12";
  QTest::newRow("rms mixed") << QByteArray("txtIrms") << "1a2．5" << "125";
  QTest::newRow("peak") << QByteArray("txtIpeak") << "2０.5" << "2.5";
  QTest::newRow("ripple") << QByteArray("txtdI") << "1e3" << "13";
  // A committed blank has to act as the Space shortcut and set 15 % of the peak.
  QTest::newRow("ripple shortcut") << QByteArray("txtdI") << " " << " ";
  QTest::newRow("frequency") << QByteArray("txtF") << "5０0" << "50";
  QTest::newRow("wire count") << QByteArray("txtCopperPcs") << "2.5" << "25";
  QTest::newRow("core count") << QByteArray("cmbCoreCount") << "2a" << "2";
  QTest::newRow("wire") << QByteArray("cmbWinding") << "1.2" << "";
  QTest::newRow("turns") << QByteArray("txtTurns") << "12" << "";
  QTest::newRow("search") << QByteArray("txtSearch") << "zuk" << "zuk";
}

// The same window twice, once with the text committed by an input method, once with the keys
// typed: every box, label and text shows the same, cascades included.
void AdvancedWindowTest::inputMethodTextFollowsKeyRules() {
  QFETCH(QByteArray, box);
  QFETCH(QString, committed);
  QFETCH(QString, keys);
  fillExample();
  // The commit names no target, so the box has to have the focus first.
  focusOn(box.constData());
  CommitFromInputMethod(committed);
  const QStringList afterCommit = shownTexts();

  // The old window must go before init() runs, because init() replaces the recorder first and
  // would otherwise leave the old window without one. The new recorder also starts its call count
  // at zero, so both pictures are counted from the same point.
  window_.reset();
  init();
  // A failed check inside init() returns from init() alone; without this line the test would carry
  // on with a window that is not ready.
  if (QTest::currentTestFailed()) return;
  fillExample();
  typeInto(box.constData(), keys);
  QCOMPARE(afterCommit, shownTexts());
}

void AdvancedWindowTest::shortcutKeysDiscardedContextPasteAccepted() {
  typeInto("txtIrms", QStringLiteral("10"));
  QGuiApplication::clipboard()->setText(QStringLiteral("7"));
  QWidget* rms = control<QWidget>("txtIrms");
  // Selects the "10", so that each of the three shortcuts would have something to replace, copy or
  // cut if it got through.
  QTest::keyClick(rms, Qt::Key_End);
  QTest::keyClick(rms, Qt::Key_Home, Qt::ShiftModifier);
  QTest::keyClick(rms, Qt::Key_V, Qt::ControlModifier);
  QCOMPARE(control<QLineEdit>("txtIrms")->text(), QStringLiteral("10"));
  QTest::keyClick(rms, Qt::Key_C, Qt::ControlModifier);
  // A copy that went through would have put "10" on the clipboard.
  QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("7"));
  QTest::keyClick(rms, Qt::Key_X, Qt::ControlModifier);
  QCOMPARE(control<QLineEdit>("txtIrms")->text(), QStringLiteral("10"));

  // The context menu's Paste is no typed character: it goes through and recalculates.
  pasteInto("txtIrms", QStringLiteral("7"));
  // From here the usual cascade applies: 7 x 1.414 = 9.898, and 7 A over 0.7854 mm^2 is 8.91.
  QCOMPARE(control<QLineEdit>("txtIrms")->text(), QStringLiteral("7"));
  QCOMPARE(control<QLineEdit>("txtIpeak")->text(), QStringLiteral("9.898"));
  QCOMPARE(control<QLabel>("labCurrentDensity")->text(), QStringLiteral("Current Density=8.91 A/mm^2"));
}

void AdvancedWindowTest::contextMenuIsNoLeaving_data() {
  QTest::addColumn<QByteArray>("box");
  QTest::addColumn<QString>("pasted");  // into the emptied box
  QTest::addColumn<QByteArray>("other");
  QTest::addColumn<QString>("otherText");  // the other box once the paste is in
  // The second box shows whether the paste was taken as an edit: a peak of 20 makes the ripple 4,
  // while a new ripple leaves the peak at 14.14.
  QTest::newRow("peak") << QByteArray("txtIpeak") << "20" << QByteArray("txtdI") << "4";
  QTest::newRow("ripple") << QByteArray("txtdI") << "3" << QByteArray("txtIpeak") << "14.14";
  QTest::newRow("frequency") << QByteArray("txtF") << "50" << QByteArray("txtIpeak") << "14.14";
  QTest::newRow("wire count") << QByteArray("txtCopperPcs") << "2" << QByteArray("txtTurns") << "20";
  QTest::newRow("turns") << QByteArray("txtTurns") << "12" << QByteArray("hcrollTurns") << "12";
}

// Opening a box's context menu does not take the focus from it: the box's leaving rule must not
// refill it under the paste, and the paste replaces what was selected.
void AdvancedWindowTest::contextMenuIsNoLeaving() {
  QFETCH(QByteArray, box);
  QFETCH(QString, pasted);
  QFETCH(QByteArray, other);
  QFETCH(QString, otherText);
  fillExample();
  // An emptied box is the sensitive case: if opening the menu counted as leaving, the peak box,
  // for example, would fill itself with 14.14 before the paste arrived.
  clearBox(box.constData());
  pasteInto(box.constData(), pasted);
  QCOMPARE(control<QLineEdit>(box.constData())->text(), pasted);
  QWidget* w = control<QWidget>(other.constData());
  // The turns row compares with the scroll bar, which has a value and no text.
  const QString shown = qobject_cast<QScrollBar*>(w) ? QString::number(qobject_cast<QScrollBar*>(w)->value())
                                                     : qobject_cast<QLineEdit*>(w)->text();
  QCOMPARE(shown, otherText);
  QVERIFY(control<QWidget>(box.constData())->hasFocus());
  verifyNoNonFiniteText();
}

void AdvancedWindowTest::scrollBarAndTurnsInStep() {
  // Leaves the bar at 20, the value from which the steps below are counted.
  fillExample();
  auto* bar = control<QScrollBar>("hcrollTurns");
  auto* turns = control<QLineEdit>("txtTurns");
  const struct {
    Qt::Key key;
    int value;
  } steps[] = {{Qt::Key_Right, 21}, {Qt::Key_PageUp, 26}, {Qt::Key_Left, 25}, {Qt::Key_PageDown, 20},
               {Qt::Key_End, 400},  {Qt::Key_Right, 400},   {Qt::Key_Home, 1},  {Qt::Key_Left, 1}};
  for (const auto& step : steps) {
    QTest::keyClick(bar, step.key);
    QCOMPARE(bar->value(), step.value);
    QCOMPARE(turns->text(), QString::number(step.value));
    QCOMPARE(Line(solution(), 8), QStringLiteral("Turns：") + QString::number(step.value));
  }

  // Dragging the thumb: every position it passes is written, the last one stays.
  QStyleOptionSlider option;
  option.initFrom(bar);
  // The scroll bar's own function for filling such an option is protected, so the fields are set
  // here by hand. The style needs them to tell where thumb and track lie.
  option.subControls = QStyle::SC_All;
  option.orientation = Qt::Horizontal;
  option.state |= QStyle::State_Horizontal;
  option.minimum = bar->minimum();
  option.maximum = bar->maximum();
  option.sliderPosition = bar->sliderPosition();
  option.sliderValue = bar->value();
  option.singleStep = bar->singleStep();
  option.pageStep = bar->pageStep();
  const QRect thumb = bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, bar);
  const QRect groove = bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarGroove, bar);
  QTest::mousePress(bar, Qt::LeftButton, {}, thumb.center());
  // Two moves before the release, so that the bar passes through a position in between and does
  // not jump straight to the last one.
  QTest::mouseMove(bar, thumb.center() + QPoint(groove.width() / 8, 0));
  QTest::mouseMove(bar, thumb.center() + QPoint(groove.width() / 4, 0));
  QTest::mouseRelease(bar, Qt::LeftButton, {}, thumb.center() + QPoint(groove.width() / 4, 0));
  QVERIFY(bar->value() > 20);
  // Leaves room for the page step below: from 396 upwards, five more turns would be cut off at 400
  // and the last comparison would fail.
  QVERIFY(bar->value() < 396);
  QCOMPARE(turns->text(), QString::number(bar->value()));
  QCOMPARE(Line(solution(), 8), QStringLiteral("Turns：") + QString::number(bar->value()));

  // A click on the track right of the thumb moves five turns.
  const int before = bar->value();
  // The drag has moved the thumb, so its rectangle must be worked out again from the new position.
  option.sliderPosition = bar->sliderPosition();
  option.sliderValue = bar->value();
  const QRect moved = bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, bar);
  // Aims halfway between the thumb's right edge and the end of the track, which is certain to miss
  // the thumb.
  QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint((moved.right() + groove.right()) / 2, moved.center().y()));
  QCOMPARE(bar->value(), before + 5);
  QCOMPARE(turns->text(), QString::number(before + 5));
}

void AdvancedWindowTest::pastedTurns() {
  fillExample();
  auto* bar = control<QScrollBar>("hcrollTurns");
  auto* turns = control<QLineEdit>("txtTurns");
  // A fraction is rounded at once, and the whole number goes into box, bar and solution alike,
  // while the focus is still in the box.
  pasteInto("txtTurns", QStringLiteral("12.6"));
  QCOMPARE(turns->text(), QStringLiteral("13"));
  QCOMPARE(bar->value(), 13);
  QCOMPARE(Line(solution(), 8), QStringLiteral("Turns：13"));

  // Above the scroll bar's range: the bar stays, the evaluation takes the number.
  pasteInto("txtTurns", QStringLiteral("500"));
  QCOMPARE(bar->value(), 13);
  QCOMPARE(Line(solution(), 8), QStringLiteral("Turns：500"));
  // Leaving cuts the 500 down to the bar's maximum, and that change recalculates, so the solution
  // no longer shows 500.
  focusOn("txtSearch");
  QCOMPARE(turns->text(), QStringLiteral("400"));
  QCOMPARE(bar->value(), 400);
  QCOMPARE(Line(solution(), 8), QStringLiteral("Turns：400"));

  // Emptied: no evaluation; leaving sets one turn.
  const QString before = solution();
  clearBox("txtTurns");
  // An empty box moves nothing: the bar stays at 400 and the old solution stays in view, but the
  // warning is taken down because the recalculation stopped.
  QCOMPARE(bar->value(), 400);
  QCOMPARE(solution(), before);
  QVERIFY(control<QLabel>("labMsg")->isHidden());
  focusOn("txtSearch");
  QCOMPARE(turns->text(), QStringLiteral("1"));
  QCOMPARE(bar->value(), 1);
  QCOMPARE(Line(solution(), 8), QStringLiteral("Turns：1"));
}

// Pairs on both sides show the rule: 12.5 goes down to 12 and 13.5 up to 14, where rounding halves
// upwards would give 13 for the first. The turns box is rewritten with the rounded number; the
// wire box keeps "2.5" while the solution uses 2.
void AdvancedWindowTest::halvesRoundToEven_data() {
  QTest::addColumn<QByteArray>("box");
  QTest::addColumn<QString>("pasted");
  QTest::addColumn<QString>("text");  // the box's text afterwards
  QTest::addColumn<int>("line");
  QTest::addColumn<QString>("shown");
  QTest::newRow("turns 12.5") << QByteArray("txtTurns") << "12.5" << "12" << 8 << "Turns：12";
  QTest::newRow("turns 13.5") << QByteArray("txtTurns") << "13.5" << "14" << 8 << "Turns：14";
  QTest::newRow("wires 2.5") << QByteArray("txtCopperPcs") << "2.5" << "2.5" << 7 << "Wire：1mm×2Pcs";
  QTest::newRow("wires 3.5") << QByteArray("txtCopperPcs") << "3.5" << "3.5" << 7 << "Wire：1mm×4Pcs";
  // 0.5 rounds to 0 wires, which the recalculation then corrects to one and writes back into the
  // box.
  QTest::newRow("wires 0.5") << QByteArray("txtCopperPcs") << "0.5" << "1" << 7 << "Wire：1mm×1Pcs";
}

// Turns and wire counts round to the nearest whole number, a half to the even one.
void AdvancedWindowTest::halvesRoundToEven() {
  QFETCH(QByteArray, box);
  QFETCH(QString, pasted);
  QFETCH(QString, text);
  QFETCH(int, line);
  QFETCH(QString, shown);
  fillExample();
  pasteInto(box.constData(), pasted);
  QCOMPARE(control<QLineEdit>(box.constData())->text(), text);
  QCOMPARE(Line(solution(), line), shown);
}

void AdvancedWindowTest::wireCount() {
  fillExample();
  const QString before = solution();
  const QString label = control<QLabel>("labCurrentDensity")->text();
  clearBox("txtCopperPcs");
  // An emptied wire count changes neither solution nor label; both wait for a usable number.
  QCOMPARE(solution(), before);
  QCOMPARE(control<QLabel>("labCurrentDensity")->text(), label);

  QTest::keyClicks(control<QWidget>("txtCopperPcs"), QStringLiteral("2"));
  QCOMPARE(control<QLabel>("labCurrentDensity")->text(), QStringLiteral("Current Density=6.37 A/mm^2"));
  QCOMPARE(Line(solution(), 7), QStringLiteral("Wire：1mm×2Pcs"));

  // No wires: the recalculation writes one wire back, and label and solution follow it.
  clearBox("txtCopperPcs");
  QTest::keyClicks(control<QWidget>("txtCopperPcs"), QStringLiteral("0"));
  QCOMPARE(control<QLineEdit>("txtCopperPcs")->text(), QStringLiteral("1"));
  QCOMPARE(control<QLabel>("labCurrentDensity")->text(), QStringLiteral("Current Density=12.73 A/mm^2"));
  // Back to one wire, the whole text must equal the first one, so nothing of the two-wire result
  // remains.
  QCOMPARE(solution(), before);
}

// Writing "1" back is part of a recalculation that has passed its input checks. If one fails, the
// typed "0" stays in the box and the label shows the density for no wires as 0.00.
void AdvancedWindowTest::noWiresCorrectedOnlyPastTheChecks_data() {
  QTest::addColumn<int>("failing");  // 0: every check passes; 1: frequency 0; 2: no core chosen
  QTest::addColumn<QString>("box");   // the wire-count box once "0" is typed
  QTest::addColumn<QString>("label");
  QTest::newRow("checks pass") << 0 << "1" << "Current Density=12.73 A/mm^2";
  QTest::newRow("frequency 0") << 1 << "0" << "Current Density=0.00 A/mm^2";
  QTest::newRow("no core") << 2 << "0" << "Current Density=0.00 A/mm^2";
}

void AdvancedWindowTest::noWiresCorrectedOnlyPastTheChecks() {
  QFETCH(int, failing);
  QFETCH(QString, box);
  QFETCH(QString, label);
  fillExample();
  if (failing == 1) clearBox("txtF");
  // Typing a search clears the selection, which is how this row gets to a state without a chosen
  // core.
  if (failing == 2) typeInto("txtSearch", QStringLiteral("ZEM"));
  const QString before = solution();
  clearBox("txtCopperPcs");
  QTest::keyClicks(control<QWidget>("txtCopperPcs"), QStringLiteral("0"));
  QCOMPARE(control<QLineEdit>("txtCopperPcs")->text(), box);
  QCOMPARE(control<QLabel>("labCurrentDensity")->text(), label);
  // Holds in all three rows for different reasons: in the first the count was corrected to one, in
  // the others the earlier solution was left alone.
  QCOMPARE(Line(solution(), 7), QStringLiteral("Wire：1mm×1Pcs"));
  if (failing) QCOMPARE(solution(), before);
}

// The rows are different ways of having no positive number, including a lone point and an empty
// box.
void AdvancedWindowTest::noCoresCorrectedToOne_data() {
  QTest::addColumn<QString>("typed");
  QTest::newRow("0") << "0";
  QTest::newRow("empty") << "";
  QTest::newRow("0.0") << "0.0";
  QTest::newRow("point") << ".";
}

// A core count not above 0 is evaluated as one core and written back as "1".
void AdvancedWindowTest::noCoresCorrectedToOne() {
  QFETCH(QString, typed);
  fillExample();
  clearBox("cmbCoreCount");
  QTest::keyClicks(control<QWidget>("cmbCoreCount"), typed);
  // Typing alone corrects nothing; the text stays until another input causes a recalculation.
  QCOMPARE(control<QComboBox>("cmbCoreCount")->currentText(), typed);
  appendTo("txtF", QStringLiteral("0"));  // 1000 kHz
  QCOMPARE(control<QComboBox>("cmbCoreCount")->currentText(), QStringLiteral("1"));
  QCOMPARE(Line(solution(), 2), QStringLiteral("Core Number：1"));
  QCOMPARE(Line(solution(), 3), QStringLiteral("Frequency：1000 kHz"));
}

void AdvancedWindowTest::pickedWireAndCoreCount() {
  fillExample();
  auto* wires = control<QComboBox>("cmbWinding");
  focusOn("cmbWinding");
  // Down moves from 1.0 to the next thinner wire, and picking it recalculates at once: 10 A over
  // 0.6362 mm^2 is 15.72.
  QTest::keyClick(wires, Qt::Key_Down);
  QCOMPARE(wires->currentText(), QStringLiteral("0.9"));
  QCOMPARE(control<QLabel>("labCurrentDensity")->text(), QStringLiteral("Current Density=15.72 A/mm^2"));
  QCOMPARE(Line(solution(), 7), QStringLiteral("Wire：0.9mm×1Pcs"));
  QCOMPARE(Line(solution(), 10), QStringLiteral("Current Density：15.72 A/mm^2"));

  // A typed core count waits for the next recalculation that another input causes.
  clearBox("cmbCoreCount");
  QTest::keyClicks(control<QWidget>("cmbCoreCount"), QStringLiteral("1.5"));
  // Still the old count, since typing into this box is not a pick from its list.
  QCOMPARE(Line(solution(), 2), QStringLiteral("Core Number：1"));
  appendTo("txtF", QStringLiteral("0"));  // 1000 kHz
  QCOMPARE(Line(solution(), 2), QStringLiteral("Core Number：1.5"));
  QCOMPARE(Line(solution(), 3), QStringLiteral("Frequency：1000 kHz"));

  // Not above 0: one core, written back.
  clearBox("cmbCoreCount");
  QTest::keyClicks(control<QWidget>("cmbCoreCount"), QStringLiteral("0"));
  // Backspace shortens 1000 to 100, which serves as the other input that sets off the
  // recalculation.
  appendTo("txtF", QStringLiteral("\b"));  // 100 kHz
  QCOMPARE(control<QComboBox>("cmbCoreCount")->currentText(), QStringLiteral("1"));
  QCOMPARE(Line(solution(), 2), QStringLiteral("Core Number：1"));

  // Picked from the list: at once.
  focusOn("cmbCoreCount");
  QTest::keyClick(control<QWidget>("cmbCoreCount"), Qt::Key_Down);
  // The move starts from the "1" just written back, so the list and the corrected text agree.
  QCOMPARE(control<QComboBox>("cmbCoreCount")->currentText(), QStringLiteral("2"));
  QCOMPARE(Line(solution(), 2), QStringLiteral("Core Number：2"));
}

// The search ignores case and surrounding blanks and matches anywhere in the part number. A lone
// blank therefore leaves an empty key, which every part number contains.
void AdvancedWindowTest::searchBox_data() {
  QTest::addColumn<QString>("typed");
  QTest::addColumn<QString>("key");  // what every listed part number contains
  QTest::addColumn<int>("count");    // -1: count it from the catalogue
  QTest::newRow("lower case") << "zuk05" << "ZUK05" << -1;
  QTest::newRow("upper case") << "ZUK05" << "ZUK05" << -1;
  QTest::newRow("blanks around") << "  ZUK05  " << "ZUK05" << -1;
  QTest::newRow("variant suffix") << "-L" << "-L" << 29;
  QTest::newRow("no such part") << "QQ" << "QQ" << 0;
  QTest::newRow("everything") << " " << "" << 754;
}

void AdvancedWindowTest::searchBox() {
  QFETCH(QString, typed);
  QFETCH(QString, key);
  QFETCH(int, count);
  // The expected list is built here by a plain search of the catalogue, so contents and order are
  // both compared.
  QStringList expected;
  for (int i = 1; i <= CatalogueCount(); ++i) {
    const QString partNo = QString::fromStdString(Catalogue(i).PartNo);
    if (partNo.contains(key)) expected << partNo;
  }
  // The fixed numbers guard the expectation itself: a catalogue that lost its "-L" parts would
  // otherwise agree with an equally short list.
  if (count >= 0) QCOMPARE(expected.size(), count);
  typeInto("txtSearch", typed);
  auto* list = control<QListWidget>("lstCoreList");
  QStringList shown;
  for (int i = 0; i < list->count(); ++i) shown << list->item(i)->text();
  QCOMPARE(shown, expected);
  if (key == QLatin1String("-L")) {
    for (const QString& partNo : shown) QVERIFY(partNo.endsWith(QLatin1String("-L")));
  }
  QVERIFY(list->selectedItems().isEmpty());

  // Emptying the search lists the whole catalogue again.
  clearBox("txtSearch");
  QCOMPARE(list->count(), 754);
}

void AdvancedWindowTest::searchDropsSelectionWithoutRecalculating() {
  fillExample();
  // Needed for the warning: 20 turns fill 41.01 % of the window, so 25 fill about 51 %, which is
  // above the limit of 44 %.
  for (int i = 0; i < 5; ++i) QTest::keyClick(control<QWidget>("hcrollTurns"), Qt::Key_Right);  // 25 turns
  QVERIFY(!control<QLabel>("labMsg")->isHidden());
  const QString core = coreText();
  const QString before = solution();

  typeInto("txtSearch", QStringLiteral("zuk050"));
  auto* list = control<QListWidget>("lstCoreList");
  QVERIFY(list->selectedItems().isEmpty());
  QVERIFY(list->count() > 0);
  // Core text, solution and warning go on describing the core chosen before, although nothing is
  // selected in the list any more.
  QCOMPARE(coreText(), core);
  QCOMPARE(solution(), before);
  QVERIFY(!control<QLabel>("labMsg")->isHidden());

  // The next edit stops at the core check: the warning goes, the texts stay.
  appendTo("txtF", QStringLiteral("0"));
  QVERIFY(control<QLabel>("labMsg")->isHidden());
  QCOMPARE(solution(), before);
  QCOMPARE(coreText(), core);

  // The part is still listed under "zuk050". Choosing it recalculates with the inputs as they now
  // stand, so the frequency entered while no core was selected appears in the solution.
  pickCore(QStringLiteral("ZUK050060"));
  QCOMPARE(Line(coreText(), 1), QStringLiteral("Core PN：ZUK050060"));
  QCOMPARE(Line(solution(), 1), QStringLiteral("Core PN：ZUK050060"));
  QCOMPARE(Line(solution(), 3), QStringLiteral("Frequency：1000 kHz"));
}

void AdvancedWindowTest::listKeysChooseACore() {
  fillExample();
  auto* list = control<QListWidget>("lstCoreList");
  QCOMPARE(list->currentItem()->text(), QStringLiteral("ZUK050026"));
  // Read before the key is sent, because the key changes the current row.
  const int next = list->currentRow() + 1;
  focusOn("lstCoreList");
  QTest::keyClick(list, Qt::Key_Down);
  const QString partNo = list->item(next)->text();
  // Moving through the list by keyboard selects the row, and the selection updates both texts just
  // as a click does.
  QVERIFY(list->item(next)->isSelected());
  QCOMPARE(Line(coreText(), 1), QStringLiteral("Core PN：") + partNo);
  QCOMPARE(Line(solution(), 1), QStringLiteral("Core PN：") + partNo);
  QCOMPARE(Line(solution(), 8), QStringLiteral("Turns：20"));
}

void AdvancedWindowTest::exampleCoreTexts() {
  // The figures can be checked by hand. Without current, 12 nH x 20 x 20 = 4800 nH = 4.8 μH. The
  // field at 10 A is 0.4 x pi x 20 x 10 / 3.12 cm = 80.55 Oe. The copper loss is 10 x 10 x 8.43 mΩ
  // = 0.843 W.
  fillExample();
  QCOMPARE(coreText(), Lines(QStringLiteral("Core PN：ZUK050026\r\n"
                                            "Before Coating：OD×ID×HT=12.7×7.62×4.75 mm\r\n"
                                            "After Coating：OD×ID×HT=13.46×6.99×5.51 mm\r\n"
                                            "AL Value：12 nH \r\n"
                                            "Path Length：3.120 cm\r\n"
                                            "Ae：0.1114 cm×cm\r\n"
                                            "Core Volume：0.355568CC")));
  QCOMPARE(solution(), Lines(QStringLiteral("Core PN：ZUK050026\r\n"
                                            "Core Number：1\r\n"
                                            "Frequency：100 kHz\r\n"
                                            "RMS Current：10 A\r\n"
                                            "Peak Current：14.14 A\r\n"
                                            "Ripple Current：2.828A\r\n"
                                            "Wire：1mm×1Pcs\r\n"
                                            "Turns：20\r\n"
                                            "Availabe Core Window Area：：41.01296%\r\n"
                                            "Current Density：12.73 A/mm^2\r\n"
                                            "DCR：8.43mΩ\r\n"
                                            "================================================\r\n"
                                            "L@0A：4.8μH\r\n"
                                            "L@10.00A：3.73μH （H=80.55Oe）\r\n"
                                            "L@14.14A：3.33μH （H=113.90Oe）\r\n"
                                            "================================================\r\n"
                                            "Core Loss：0.116847 W\r\n"
                                            "Copper Loss：0.843W\r\n"
                                            "Total Loss：0.9602438 W\r\n")));
  // 41.01 % of the window is below the 44 % limit, so this example gives no warning.
  QVERIFY(control<QLabel>("labMsg")->isHidden());
  // Running it again changes nothing.
  QTest::mouseClick(control<QWidget>("cmdJiSuan"), Qt::LeftButton);
  QCOMPARE(Line(solution(), 8), QStringLiteral("Turns：20"));
  QVERIFY(desktop_->messages().empty());
}

// Nothing the window writes is cut off: the core text of every catalogue core fits its box,
// which has no scroll bars; the solution's lines fit the width of theirs; every caption and
// label shows its whole text, the warning and a large current density included.
void AdvancedWindowTest::textsFitTheirBoxes() {
  // Measures each line in the box's own font against the viewport without the document margin on
  // both sides. The text has to come with CR LF line ends, since the split looks for them; with
  // bare line feeds it would be taken as one long line.
  const auto fits = [](QPlainTextEdit* box, const QString& text, bool wholeHeight) {
    const QFontMetrics metrics(box->font());
    const int room = box->viewport()->width() - 2 * int(box->document()->documentMargin());
    const QStringList lines = text.split(QStringLiteral("\r\n"));
    for (const QString& line : lines) {
      if (metrics.horizontalAdvance(line) > room) return false;
    }
    const int height = box->viewport()->height() - 2 * int(box->document()->documentMargin());
    // The height counts only on request: lines times line spacing must fit as well.
    return !wholeHeight || metrics.lineSpacing() * int(lines.size()) <= height;
  };
  // The frames, side by side, fit inside the window's fixed size.
  QVERIFY(window_->layout()->minimumSize().width() <= window_->width());
  QVERIFY(window_->layout()->minimumSize().height() <= window_->height());
  auto* coreBox = control<QPlainTextEdit>("txtShowCore");
  for (int i = 1; i <= CatalogueCount(); ++i) {
    const std::optional<std::string> text = design::BuildCoreText(Catalogue(i));
    QVERIFY(text);
    QVERIFY2(fits(coreBox, QString::fromStdString(*text), true), Catalogue(i).PartNo.c_str());
  }

  // The first shown label too small for its text, or nothing.
  const auto labelCutOff = [this] {
    for (QLabel* label : window_->findChildren<QLabel*>()) {
      // Hidden labels are passed over, so the warning is measured only while it is up. This is why
      // the check is made in two different states below.
      if (label->isHidden()) continue;
      if (label->width() < label->sizeHint().width() || label->height() < label->sizeHint().height()) {
        return label->objectName();
      }
    }
    return QString();
  };
  fillExample();
  clearBox("txtIrms");
  QTest::keyClicks(control<QWidget>("txtIrms"), QStringLiteral("999.99"));
  focusOn("cmbWinding");
  // Nine steps down from 1.0 reach 0.1, the last entry.
  for (int i = 0; i < 9; ++i) QTest::keyClick(control<QWidget>("cmbWinding"), Qt::Key_Down);
  QCOMPARE(control<QComboBox>("cmbWinding")->currentText(), QStringLiteral("0.1"));  // the highest density
  QCOMPARE(control<QLabel>("labCurrentDensity")->text(), QStringLiteral("Current Density=127322.70 A/mm^2"));
  QCOMPARE(labelCutOff(), QString());

  int largest = 1;  // the core with the largest outside diameter: the longest numbers
  for (int i = 1; i <= CatalogueCount(); ++i) {
    // Compares strictly, so among equal diameters the first core in the catalogue is kept.
    if (Catalogue(i).OD > Catalogue(largest).OD) largest = i;
  }
  pickCore(QString::fromStdString(Catalogue(largest).PartNo));
  focusOn("hcrollTurns");
  QTest::keyClick(control<QWidget>("hcrollTurns"), Qt::Key_End);  // 400 turns
  focusOn("cmbWinding");
  // From the last of the 30 entries, 29 steps up lead back to the first.
  for (int i = 0; i < 29; ++i) QTest::keyClick(control<QWidget>("cmbWinding"), Qt::Key_Up);
  QCOMPARE(control<QComboBox>("cmbWinding")->currentText(), QStringLiteral("3.0"));  // a full window
  QVERIFY(!control<QLabel>("labMsg")->isHidden());
  QTRY_COMPARE(labelCutOff(), QString());  // once the layout has taken in the label shown again
  auto* solutionBox = control<QPlainTextEdit>("txtShow");
  // The box returns its text with plain line feeds, so the CR LF ends are put back for the split.
  // Here the width alone is required.
  QVERIFY2(fits(solutionBox, solution().replace(QLatin1Char('\n'), QStringLiteral("\r\n")), false),
           qPrintable(solution()));

  for (QGroupBox* frame : window_->findChildren<QGroupBox*>()) {
    QVERIFY2(frame->width() >= frame->fontMetrics().horizontalAdvance(frame->title()), qPrintable(frame->title()));
  }
  auto* calculate = control<QPushButton>("cmdJiSuan");
  QVERIFY(calculate->width() >= calculate->sizeHint().width());
  auto* list = control<QListWidget>("lstCoreList");
  for (int i = 0; i < list->count(); ++i) {
    // Two conditions: the row must not be wider than the visible list, and the text itself must be
    // narrower than it.
    QVERIFY2(list->visualItemRect(list->item(i)).width() <= list->viewport()->width(), qPrintable(list->item(i)->text()));
    QVERIFY2(list->fontMetrics().horizontalAdvance(list->item(i)->text()) < list->viewport()->width(),
             qPrintable(list->item(i)->text()));
  }
}

void AdvancedWindowTest::silentStops_data() {
  QTest::addColumn<QByteArray>("box");
  QTest::newRow("rms") << QByteArray("txtIrms");
  QTest::newRow("peak") << QByteArray("txtIpeak");
  QTest::newRow("ripple") << QByteArray("txtdI");
  QTest::newRow("frequency") << QByteArray("txtF");
  QTest::newRow("turns") << QByteArray("txtTurns");
}

// Emptying an input that the calculation needs stops it without a message box. The warning goes,
// while both texts stay as they were. The Calculate button behaves differently and names the
// missing input, as calculateMessages() shows.
void AdvancedWindowTest::silentStops() {
  QFETCH(QByteArray, box);
  fillExample();
  for (int i = 0; i < 5; ++i) QTest::keyClick(control<QWidget>("hcrollTurns"), Qt::Key_Right);  // 25 turns
  QVERIFY(!control<QLabel>("labMsg")->isHidden());
  QCOMPARE(control<QLabel>("labMsg")->text(), QStringLiteral("Warning：Winding difficult！"));
  const QString before = solution();
  const QString core = coreText();
  clearBox(box.constData());
  // Checked while the focus is still in the emptied box, before a leaving rule could refill it and
  // recalculate.
  QVERIFY(control<QLabel>("labMsg")->isHidden());
  QCOMPARE(solution(), before);
  QCOMPARE(coreText(), core);
  QVERIFY(desktop_->messages().empty());
}

void AdvancedWindowTest::windingWarningThreshold() {
  // ZEM038026 with 9 turns of one 0.9431402 mm wire fills exactly 44 % of its window.
  pickCore(QStringLiteral("ZEM038026"));
  typeInto("txtF", QStringLiteral("100"));
  typeInto("txtIrms", QStringLiteral("10"));
  // Home, one page step and three single steps lead from 1 over 6 to 9. The moves are needed the
  // second time too, when the bar is already at 9: a pasted wire diameter is not evaluated until
  // another input changes.
  const auto turnsTo9 = [this] {
    focusOn("hcrollTurns");
    QTest::keyClick(control<QWidget>("hcrollTurns"), Qt::Key_Home);
    QTest::keyClick(control<QWidget>("hcrollTurns"), Qt::Key_PageUp);
    for (int i = 0; i < 3; ++i) QTest::keyClick(control<QWidget>("hcrollTurns"), Qt::Key_Right);
    QCOMPARE(control<QLineEdit>("txtTurns")->text(), QStringLiteral("9"));
  };
  pasteInto("cmbWinding", QStringLiteral("0.9431402"));
  turnsTo9();
  QCOMPARE(Line(solution(), 9), QStringLiteral("Availabe Core Window Area：：44%"));
  // Exactly 44 % still passes; the warning needs more than that.
  QVERIFY(control<QLabel>("labMsg")->isHidden());

  // One unit more in the seventh decimal is enough to lift the fill above 44 % and bring the
  // warning up.
  pasteInto("cmbWinding", QStringLiteral("0.9431403"));
  turnsTo9();
  QVERIFY(Line(solution(), 9).startsWith(QStringLiteral("Availabe Core Window Area：：44.0000")));
  QVERIFY(!control<QLabel>("labMsg")->isHidden());
  QCOMPARE(control<QLabel>("labMsg")->text(), QStringLiteral("Warning：Winding difficult！"));
}

// The stages follow the order of the checks: RMS, peak, ripple, frequency, turns, core. Up to
// stage 4 a later input is missing as well, so the message also proves which check comes first. In
// stage 0, for instance, RMS and frequency are both 0 and the RMS message appears.
void AdvancedWindowTest::calculateMessages_data() {
  QTest::addColumn<int>("stage");
  QTest::addColumn<QString>("message");  // empty: no message, a solution
  QTest::newRow("rms and frequency 0") << 0 << "Please input the RMS Current!";
  QTest::newRow("peak emptied") << 1 << "Please input the Peak Current!";
  QTest::newRow("ripple emptied") << 2 << "Please input the Ripple Current!";
  QTest::newRow("frequency 0") << 3 << "Please input the Frquency！";
  QTest::newRow("turns emptied") << 4 << "Please input the winding turns！";
  QTest::newRow("no core") << 5 << "You have not choose any core PN！";
  QTest::newRow("all given") << 6 << "";
}

void AdvancedWindowTest::calculateMessages() {
  QFETCH(int, stage);
  QFETCH(QString, message);
  // Also fills peak and ripple through the cascade, so that stages 1 and 2 can each empty one of
  // them.
  if (stage >= 1) typeInto("txtIrms", QStringLiteral("10"));
  if (stage == 1) clearBox("txtIpeak");
  if (stage == 2) clearBox("txtdI");
  // Stage 3 goes without this line and keeps the frequency at 0.
  if (stage >= 4) typeInto("txtF", QStringLiteral("100"));
  if (stage == 4) clearBox("txtTurns");
  if (stage == 6) pickCore(QStringLiteral("ZUK050026"));
  const QString before = solution();
  // The button pressed without taking the focus (as its access key would): the box being
  // edited keeps its text, so each check can be reached.
  control<QPushButton>("cmdJiSuan")->click();
  const auto messages = desktop_->messages();
  if (message.isEmpty()) {
    QVERIFY(messages.empty());
    QCOMPARE(Line(solution(), 1), QStringLiteral("Core PN：ZUK050026"));
    return;
  }
  // Also protects the front() calls below, since a failed comparison ends the test before an empty
  // list is read.
  QCOMPARE(messages.size(), std::size_t{1});
  // An information box with its OK button is the only thing asked of the desktop.
  QCOMPARE(desktop_->calls.size(), std::size_t{1});
  QCOMPARE(desktop_->calls.front().kind, platform::RecordingDesktop::Kind::Information);
  QCOMPARE(messages.front().title, kTitle);
  QCOMPARE(messages.front().text, message);
  // The message must belong to this window.
  QCOMPARE(messages.front().owner, window_.get());
  // A refused calculation leaves the earlier text untouched.
  QCOMPARE(solution(), before);
}

void AdvancedWindowTest::calculateLeavesWarningLabel() {
  fillExample();
  for (int i = 0; i < 5; ++i) QTest::keyClick(control<QWidget>("hcrollTurns"), Qt::Key_Right);
  QVERIFY(!control<QLabel>("labMsg")->isHidden());
  // Drops the chosen core without recalculating, so the warning from the 25 turns is still up when
  // the button is clicked.
  typeInto("txtSearch", QStringLiteral("ZEM"));
  QTest::mouseClick(control<QWidget>("cmdJiSuan"), Qt::LeftButton);
  QCOMPARE(desktop_->messages().size(), std::size_t{1});
  QCOMPARE(desktop_->messages().front().text, QStringLiteral("You have not choose any core PN！"));
  // The button reports the missing core but does not take the warning down, unlike a recalculation
  // caused by an edit, which hides it at the same check.
  QVERIFY(!control<QLabel>("labMsg")->isHidden());
  QCOMPARE(control<QLabel>("labMsg")->text(), QStringLiteral("Warning：Winding difficult！"));
}

void AdvancedWindowTest::calculateByMouseRunsFocusRuleFirst() {
  // Clicking the button takes the focus: the emptied peak box is refilled before the checks.
  typeInto("txtIrms", QStringLiteral("10"));
  clearBox("txtIpeak");
  // A real click moves the focus first, so the peak is 14.14 again when the checks run and the
  // next gap, the frequency, is reported. In calculateMessages() click() leaves the focus alone,
  // and the empty peak itself is reported.
  QTest::mouseClick(control<QWidget>("cmdJiSuan"), Qt::LeftButton);
  QCOMPARE(control<QLineEdit>("txtIpeak")->text(), QStringLiteral("14.14"));
  QCOMPARE(desktop_->messages().size(), std::size_t{1});
  QCOMPARE(desktop_->messages().front().text, QStringLiteral("Please input the Frquency！"));
}

// Each row brings one input beyond what the arithmetic can hold. The second column tells whether
// the density label must stay as it was; a wire count that does not fit is the one case that
// rewrites it, to 0.00.
void AdvancedWindowTest::arithmeticLimits_data() {
  QTest::addColumn<int>("limit");
  QTest::addColumn<bool>("labelKept");
  QTest::newRow("wire diameter deleted") << 0 << true;
  QTest::newRow("wire diameter pasted 0") << 1 << true;
  QTest::newRow("turns round to 0") << 2 << true;
  // 40000 is above 32767, the largest signed 16-bit number.
  QTest::newRow("turns beyond 16 bits") << 3 << true;
  QTest::newRow("wire count beyond 16 bits") << 4 << false;
  // 1e39 is above the largest 32-bit float, about 3.4e38, but fits a 64-bit one. The two rows
  // after it use a 1 with 400 zeros, which is beyond about 1.8e308 and fits neither.
  QTest::newRow("rms beyond 32 bits") << 5 << true;
  QTest::newRow("rms beyond 64 bits") << 6 << true;
  QTest::newRow("peak beyond 64 bits") << 7 << true;
}

void AdvancedWindowTest::arithmeticLimits() {
  QFETCH(int, limit);
  QFETCH(bool, labelKept);
  fillExample();
  // 25 turns: the warning is up, so that a stop visibly takes it down.
  for (int i = 0; i < 5; ++i) QTest::keyClick(control<QWidget>("hcrollTurns"), Qt::Key_Right);
  QVERIFY(!control<QLabel>("labMsg")->isHidden());
  const QString before = solution();
  const QString label = control<QLabel>("labCurrentDensity")->text();
  const int barValue = control<QScrollBar>("hcrollTurns")->value();
  // Typing the same count again is a way to force a recalculation, because a change to the wire
  // box's text does not cause one.
  const auto retypeWireCount = [this](const QString& count) {
    clearBox("txtCopperPcs");
    QTest::keyClicks(control<QWidget>("txtCopperPcs"), count);
  };
  switch (limit) {
    case 0:
      clearBox("cmbWinding");
      retypeWireCount(QStringLiteral("1"));
      break;
    case 1:
      pasteInto("cmbWinding", QStringLiteral("0"));
      retypeWireCount(QStringLiteral("1"));
      break;
    case 2:
      pasteInto("txtTurns", QStringLiteral("0.4"));
      break;
    case 3:
      pasteInto("txtTurns", QStringLiteral("40000"));
      break;
    case 4:
      pasteInto("txtCopperPcs", QStringLiteral("40000"));
      QCOMPARE(control<QLabel>("labCurrentDensity")->text(), QStringLiteral("Current Density=0.00 A/mm^2"));
      break;
    case 5:
      // Pasted, because the key rule would drop the "e" from typed input.
      pasteInto("txtIrms", QStringLiteral("1e39"));
      break;
    case 6:
      pasteInto("txtIrms", QStringLiteral("1") + QString(400, QLatin1Char('0')));
      break;
    case 7:
      pasteInto("txtIpeak", QStringLiteral("1") + QString(400, QLatin1Char('0')));
      break;
  }
  // Whatever the limit, the last good solution stays in view, the warning goes and no message box
  // appears.
  QCOMPARE(solution(), before);
  if (labelKept) QCOMPARE(control<QLabel>("labCurrentDensity")->text(), label);
  // A number of turns that cannot be used must not move the scroll bar from its 25.
  if (limit == 2 || limit == 3) QCOMPARE(control<QScrollBar>("hcrollTurns")->value(), barValue);
  QVERIFY(control<QLabel>("labMsg")->isHidden());
  QVERIFY(desktop_->messages().empty());
  verifyNoNonFiniteText();

  // The window stays usable: set the input right and the solution follows again.
  switch (limit) {
    case 0:
    case 1:
      focusOn("cmbWinding");
      // An empty or pasted text does not move the list's own position, which is still at 1.0, so
      // Up picks 1.1.
      QTest::keyClick(control<QWidget>("cmbWinding"), Qt::Key_Up);
      QCOMPARE(Line(solution(), 7), QStringLiteral("Wire：1.1mm×1Pcs"));
      break;
    case 2:
    case 3:
      // Leaving the box keeps "0.4" (not 0) and cuts 40000 down to 400.
      focusOn("hcrollTurns");
      QTest::keyClick(control<QWidget>("hcrollTurns"), Qt::Key_Left);
      // One step left of where the bar stands: it stayed at 25 for "0.4", giving 24, and went to
      // 400 with the cut value, giving 399.
      QCOMPARE(Line(solution(), 8), limit == 2 ? QStringLiteral("Turns：24") : QStringLiteral("Turns：399"));
      break;
    case 4:
      retypeWireCount(QStringLiteral("3"));
      QCOMPARE(Line(solution(), 7), QStringLiteral("Wire：1mm×3Pcs"));
      break;
    default:
      clearBox("txtIrms");
      // The RMS edit rewrites peak and ripple too, so the same line also repairs the row with the
      // oversized peak, and the complete earlier solution returns.
      QTest::keyClicks(control<QWidget>("txtIrms"), QStringLiteral("10"));
      QCOMPARE(solution(), before);
      break;
  }
}

void AdvancedWindowTest::comboTextWaitsForAnotherInput_data() {
  QTest::addColumn<QByteArray>("box");
  QTest::addColumn<bool>("pasted");  // typed otherwise
  QTest::addColumn<QString>("text");  // one of the list's own items
  QTest::addColumn<int>("line");
  QTest::addColumn<QString>("before");
  QTest::addColumn<QString>("after");
  QTest::newRow("core count typed") << QByteArray("cmbCoreCount") << false << "3" << 2 << "Core Number：1"
                                    << "Core Number：3";
  QTest::newRow("core count pasted") << QByteArray("cmbCoreCount") << true << "4" << 2 << "Core Number：1"
                                     << "Core Number：4";
  // There is no typed row for the wire, since that box accepts no typing.
  QTest::newRow("wire pasted") << QByteArray("cmbWinding") << true << "2.0" << 7 << "Wire：1mm×1Pcs"
                               << "Wire：2mm×1Pcs";
}

// Typing or pasting into a combo box's text part, even a value of its own list, and leaving it is
// no pick from the list: nothing is recalculated until another input changes.
void AdvancedWindowTest::comboTextWaitsForAnotherInput() {
  QFETCH(QByteArray, box);
  QFETCH(bool, pasted);
  QFETCH(QString, text);
  QFETCH(int, line);
  QFETCH(QString, before);
  QFETCH(QString, after);
  fillExample();
  // Kept for two comparisons: after leaving the combo box, and at the end, after the frequency
  // edit has brought the solution up to date.
  const QString label = control<QLabel>("labCurrentDensity")->text();
  if (pasted) {
    pasteInto(box.constData(), text);
  } else {
    clearBox(box.constData());
    QTest::keyClicks(control<QWidget>(box.constData()), text);
  }
  // Leaving is part of the test, because an editable combo box could take a text equal to one of
  // its items for a pick at that point.
  focusOn("txtSearch");
  QCOMPARE(control<QComboBox>(box.constData())->currentText(), text);
  QCOMPARE(Line(solution(), line), before);
  QCOMPARE(control<QLabel>("labCurrentDensity")->text(), label);

  // The frequency edit is the other input. The recalculation it causes reads the combo box's
  // present text, so the value that was waiting now appears.
  appendTo("txtF", QStringLiteral("0"));  // 1000 kHz
  QCOMPARE(Line(solution(), line), after);
  QCOMPARE(Line(solution(), 3), QStringLiteral("Frequency：1000 kHz"));
  // Only the wire's own pick and the current and wire-count edits rewrite the label.
  QCOMPARE(control<QLabel>("labCurrentDensity")->text(), label);
}
