// The Easy Inductor Design window driven through its widgets: typing, option buttons, the combo
// boxes, the Easy Design button and the result list; message boxes and web pages are seen through
// the recording desktop.
//
// txtShow holds the detail as the window wrote it, lines joined by CR LF; the text box turns each
// CR LF into a line break, so these tests compare toPlainText() with the expected lines joined by
// LF (the exact CR LF string is pinned in EasySearchTest).
#include <QAction>
#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QTextBlock>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>
#include <memory>

#include "catalogue/Module1.h"
#include "design/EasySearch.h"
#include "design/EasyText.h"
#include "design/frmCoreChoise.h"
#include "frame/MDIMain.h"
#include "platform/Desktop.h"
#include "../QueuedClicks.h"
#include "EasyReference.h"
#include "../InputMethod.h"

using platform::RecordingDesktop;

namespace {

using Message = QPair<QString, QString>;  // title, text
using Messages = QList<Message>;

const QString kError = QStringLiteral("Error");
const QString kWarning = QStringLiteral("Warning");

QString U(const char* s) { return QString::fromUtf8(s); }

Messages MessagesOf(const RecordingDesktop& desk) {
  Messages out;
  for (const auto& call : desk.messages()) out.append({call.title, call.text});
  return out;
}

// Empties a box with keys that type no character (so no key rule stands in the way), then types.
void Retype(QWidget* box, const QString& text) {
  box->setFocus(Qt::OtherFocusReason);
  QTest::keyClick(box, Qt::Key_Home);
  QTest::keyClick(box, Qt::Key_End, Qt::ShiftModifier);
  QTest::keyClick(box, Qt::Key_Delete);
  QTest::keyClicks(box, text);
}

QStringList LinesOf(const std::vector<DesignInput>& candidates) {
  QStringList lines;
  for (const DesignInput& c : candidates) lines << QString::fromStdString(design::EasyCandidateLine(c));
  return lines;
}

// The lines the bare scan gives for the same inputs, as the window's lines should read.
QStringList ScanLines(float current, bool peak, float inductance, bool atZero, int count, int density = 3) {
  return LinesOf(design::RunEasySearch(easytest::Request(current, peak, inductance, atZero, count, density)).candidates);
}

// The lines of the plain search of EasyReference.h, which shares no code with the window's.
QStringList ReferenceLines(float current, bool peak, float inductance, bool atZero, int count, int density = 3) {
  return LinesOf(easytest::ReferenceSearch(current, peak, inductance, atZero, count, density).candidates);
}

// No box of the window shows a number that is not one.
void VerifyNoInfNan(const QWidget* window) {
  QStringList texts;
  for (const auto* box : window->findChildren<QLineEdit*>()) texts << box->text();
  for (const auto* box : window->findChildren<QPlainTextEdit*>()) texts << box->toPlainText();
  for (const auto* list : window->findChildren<QListWidget*>()) {
    for (int i = 0; i < list->count(); ++i) texts << list->item(i)->text();
  }
  for (const QString& t : texts) {
    QVERIFY2(!t.contains(QLatin1String("inf"), Qt::CaseInsensitive), qPrintable(t));
    QVERIFY2(!t.contains(QLatin1String("nan"), Qt::CaseInsensitive), qPrintable(t));
  }
}

// The first line of the list that does not stand whole in its visible width, or nothing; the
// list must not scroll sideways either.
QString FirstCutLine(QListWidget* list) {
  list->doItemsLayout();
  if (list->horizontalScrollBar()->maximum() > 0) return QStringLiteral("(the list scrolls sideways)");
  const int room = list->viewport()->width();
  for (int i = 0; i < list->count(); ++i) {
    const QListWidgetItem* item = list->item(i);
    if (list->visualItemRect(item).width() > room || list->fontMetrics().horizontalAdvance(item->text()) >= room) {
      return item->text();
    }
  }
  return {};
}

// Counts the events of the given types that reach the widgets it watches.
class EventCounter : public QObject {
 public:
  EventCounter(QList<QEvent::Type> types, int& count) : types_(std::move(types)), count_(count) {}

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (types_.contains(event->type())) ++count_;
    return false;
  }

 private:
  QList<QEvent::Type> types_;
  int& count_;
};

QStringList Items(const QListWidget* list) {
  QStringList out;
  for (int i = 0; i < list->count(); ++i) out << list->item(i)->text();
  return out;
}

}  // namespace

class EasyWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { BuildCatalogue(); }
  void init();
  void cleanup();

  void initialState();
  void arrangement_data();
  void arrangement();
  void fixedTexts_data();
  void fixedTexts();
  void keyRules_data();
  void keyRules();
  void inputMethodTextFollowsKeyRules_data();
  void inputMethodTextFollowsKeyRules();
  void currentBoxEmptiesZeroOnFocus();

  void checks_data();
  void checks();
  void workedExamples_data();
  void workedExamples();
  void messagesFollowTheirMoment_data();
  void messagesFollowTheirMoment();
  void detailTexts_data();
  void detailTexts();
  void detailStaysUntilNextSelection();
  void clickWithoutLineShowsNothing();
  void tabbingIntoListSelectsNothing();
  void coreCountBeyondSixteenBits();
  void densityPastedOutOfRangeEndsQuietly();

  void resultLinesFitTheList();

  void searchBlocksInputAndKeepsProgramResponsive();
  void stopMidSearch_data();
  void stopMidSearch();

  void links();
  void reopensFreshFromTheMenu();
  void closedAndChosenDuringSearchOpensFresh();
  void searchLeavesTheFocusWhereTheUserPutIt();

 private:
  void Search(const QString& current, const QString& inductance, bool peak = false, bool atZero = false,
              const QString& count = QStringLiteral("1"));
  void SelectLine(int row);
  void PickDensity(const QString& value);
  void PasteInto(QComboBox* box, const QString& text);

  template <typename T>
  T* Get(const char* name) {
    T* w = win_->findChild<T*>(QString::fromLatin1(name));
    if (!w) qFatal("no control %s", name);
    return w;
  }

  std::unique_ptr<RecordingDesktop> desk_;
  QPointer<frmCoreChoise> win_;
};

void EasyWindowTest::init() {
  desk_ = std::make_unique<RecordingDesktop>();
  win_ = new frmCoreChoise();
  win_->show();
  QApplication::setActiveWindow(win_);
  QVERIFY(QTest::qWaitForWindowActive(win_));
}

void EasyWindowTest::cleanup() {
  delete win_.data();
  desk_.reset();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  // No window of a test may outlive it.
  for (QWidget* w : QApplication::topLevelWidgets()) QVERIFY2(!w->isVisible(), qPrintable(w->objectName()));
}

void EasyWindowTest::Search(const QString& current, const QString& inductance, bool peak, bool atZero,
                            const QString& count) {
  Retype(Get<QLineEdit>("txtDianliu"), current);
  Retype(Get<QLineEdit>("txtDianganliang"), inductance);
  QTest::mouseClick(Get<QRadioButton>(peak ? "optIpeak" : "optIrms"), Qt::LeftButton);
  QTest::mouseClick(Get<QRadioButton>(atZero ? "optStatic" : "optAtCurrent"), Qt::LeftButton);
  Retype(Get<QComboBox>("cmbCoreCount"), count);
  QTest::mouseClick(Get<QPushButton>("cmdJiSuan"), Qt::LeftButton);
}

void EasyWindowTest::SelectLine(int row) {
  auto* list = Get<QListWidget>("lstResut");
  QVERIFY(row < list->count());
  list->scrollToItem(list->item(row));
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
  QCOMPARE(list->currentRow(), row);
}

void EasyWindowTest::initialState() {
  QCOMPARE(win_->windowTitle(), QStringLiteral("Easy Design"));
  QVERIFY(!win_->windowIcon().isNull());
  QCOMPARE(win_->size(), QSize(874, 689));
  QCOMPARE(win_->minimumSize(), win_->maximumSize());
  QCOMPARE(Get<QLineEdit>("txtDianliu")->text(), QString());
  QCOMPARE(Get<QLineEdit>("txtDianganliang")->text(), QString());
  QVERIFY(Get<QRadioButton>("optIrms")->isChecked());
  QVERIFY(!Get<QRadioButton>("optIpeak")->isChecked());
  QVERIFY(Get<QRadioButton>("optAtCurrent")->isChecked());
  QVERIFY(!Get<QRadioButton>("optStatic")->isChecked());
  auto* count = Get<QComboBox>("cmbCoreCount");
  auto* density = Get<QComboBox>("cmbCurrentDensity");
  QVERIFY(count->isEditable());
  QVERIFY(density->isEditable());
  QCOMPARE(count->currentText(), QStringLiteral("1"));
  QCOMPARE(density->currentText(), QStringLiteral("3"));
  QStringList counts, densities;
  for (int i = 0; i < count->count(); ++i) counts << count->itemText(i);
  for (int i = 0; i < density->count(); ++i) densities << density->itemText(i);
  QCOMPARE(counts, (QStringList{"1", "2", "3", "4", "5", "6"}));
  QCOMPARE(densities, (QStringList{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}));
  QCOMPARE(Get<QListWidget>("lstResut")->count(), 0);
  auto* show = Get<QPlainTextEdit>("txtShow");
  QCOMPARE(show->toPlainText(), QString());
  QVERIFY(!show->isReadOnly());
  QCOMPARE(show->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
  QCOMPARE(show->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
  // The two option pairs are independent: choosing one of a pair leaves the other pair alone.
  QTest::mouseClick(Get<QRadioButton>("optIpeak"), Qt::LeftButton);
  QVERIFY(Get<QRadioButton>("optIpeak")->isChecked());
  QVERIFY(!Get<QRadioButton>("optIrms")->isChecked());
  QVERIFY(Get<QRadioButton>("optAtCurrent")->isChecked());
  QTest::mouseClick(Get<QRadioButton>("optStatic"), Qt::LeftButton);
  QVERIFY(Get<QRadioButton>("optStatic")->isChecked());
  QVERIFY(Get<QRadioButton>("optIpeak")->isChecked());
  // labURL's own pointer: the stored hand picture with its hot spot at the finger tip.
  const QCursor cursor = Get<QLabel>("labURL")->cursor();
  QCOMPARE(cursor.shape(), Qt::BitmapCursor);
  QCOMPARE(cursor.hotSpot(), QPoint(10, 2));
  QVERIFY(Get<QLabel>("labURL")->text().contains(QString::fromLatin1(platform::kMakerHost)));
  // The two upper frames run across the window; the guide is the wider of the bottom frames; the
  // logo stands in the top right corner.
  for (const char* frame : {"Frame2", "Frame1"}) QVERIFY(Get<QWidget>(frame)->width() >= win_->width() * 95 / 100);
  QVERIFY(Get<QWidget>("Frame6")->width() > Get<QWidget>("frmCoreNote")->width());
  const QRect logo(Get<QWidget>("picLogo")->mapTo(win_, QPoint(0, 0)), Get<QWidget>("picLogo")->size());
  QVERIFY(win_->width() - logo.right() < 40);
  QVERIFY(logo.top() < 40);
}

void EasyWindowTest::arrangement_data() {
  // "first" lies wholly left of, or wholly above, "second" (in window coordinates).
  QTest::addColumn<QString>("first");
  QTest::addColumn<QString>("second");
  QTest::addColumn<bool>("leftOf");
  const auto row = [](const char* a, const char* b, bool left) {
    QTest::addRow("%s %s %s", a, left ? "left of" : "above", b) << QString::fromLatin1(a) << QString::fromLatin1(b) << left;
  };
  row("Frame2", "Frame1", false);
  row("Frame1", "cmdJiSuan", false);
  row("cmdJiSuan", "Frame6", false);
  row("cmdJiSuan", "cmdRequestSample", true);
  row("Frame6", "frmCoreNote", true);
  row("Frame3", "Frame4", false);
  row("Frame4", "Frame5", false);
  row("labDianliu", "txtDianliu", true);
  row("txtDianliu", "optIrms", true);
  row("optIrms", "optIpeak", true);
  row("labDianganliang", "txtDianganliang", true);
  row("txtDianganliang", "optAtCurrent", true);
  row("optAtCurrent", "optStatic", true);
  row("Label7", "cmbCoreCount", true);
  row("cmbCoreCount", "Label3", true);
  row("Label3", "cmbCurrentDensity", true);
  row("Frame3", "Picture1", true);
  row("picLogo", "Picture1", false);
  row("Label13", "lstResut", false);
  row("lstResut", "txtShow", true);
  row("Label1", "Label2", false);
  row("Label2", "Label4", false);
  row("Label4", "Label5", false);
  row("Label5", "Label6", false);
  row("Label6", "Label10", false);
  row("Label10", "labURL", false);
  row("labCoreNote", "labCoreNote01", false);
  row("labCoreNote01", "labNote_01_01", false);
  row("labNote_01_01", "Label9", true);
  row("labNote_01_01", "Label8", false);
  row("Label8", "Label11", true);
  row("Label8", "labCoreNote02", false);
  row("labCoreNote02", "labCoreNote03", false);
}

void EasyWindowTest::arrangement() {
  QFETCH(QString, first);
  QFETCH(QString, second);
  QFETCH(bool, leftOf);
  const auto place = [this](const QString& name) {
    const QWidget* w = win_->findChild<QWidget*>(name);
    if (!w) qFatal("no control %s", qPrintable(name));
    return QRect(w->mapTo(win_, QPoint(0, 0)), w->size());
  };
  const QRect a = place(first);
  const QRect b = place(second);
  if (leftOf) {
    QVERIFY2(a.right() < b.left(), qPrintable(QStringLiteral("%1 %2").arg(a.right()).arg(b.left())));
  } else {
    QVERIFY2(a.bottom() < b.top(), qPrintable(QStringLiteral("%1 %2").arg(a.bottom()).arg(b.top())));
  }
}

void EasyWindowTest::fixedTexts_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<QString>("text");
  const char* rows[][2] = {
      {"Frame2", "Please input parameters"},
      {"labDianliu", "Curent(A)"},
      {"optIrms", "Rms Curent"},
      {"optIpeak", "Peak Curent"},
      {"labDianganliang", "Inductance(\xCE\xBCH)"},
      {"optAtCurrent", "@Curent"},
      {"optStatic", "@0A"},
      {"Label7", "Core Number(Pcs)"},
      {"Label3", "Current Density(A/mm^2)"},
      {"Frame1", "Result\xEF\xBC\x9A"},
      {"Label13", "Please click the left list item to show"},
      {"cmdJiSuan", "Easy Design(&C)"},
      {"cmdRequestSample", "Request Samples(&R)"},
      {"Frame6", "VEXA's core Selection Guide"},
      {"Label1", "1、The best selection is the ones that work well for you."},
      {"Label2", "2、Core Loss:ZAR<ZUK\xEF\xBC\x9CZEM\xEF\xBC\x9CYAT\xEF\xBC\x9B"
                 "DC: ZEM\xEF\xBC\x9EYAT\xEF\xBC\x9EZAR>ZUK"},
      {"Label4", "3、Cost(Same size):YAT＜ZUK＜ZEM<ZAR"},
      {"Label5", "4、You can use more than one core(Recommended no more than four cores superimposed)"},
      {"Label6", "5、If it can not choose a solution,please connect us."},
      {"Label10", "6、Default Ipk=1.414\xC3\x97Irms"},
      {"frmCoreNote", "About the part number of core"},
      {"labCoreNote", "Part number consists of three parts"},
      {"labCoreNote01", "1\xE3\x80\x81The first three letters is the core of the series"},
      {"labNote_01_01", "ZEM Core:FeSi alloy"},
      {"Label9", "ZUK Core:FeSiAl alloy"},
      {"Label8", "ZAR Core:FeSi 2.0 alloy"},
      {"Label11", "YAT Core:FeSi alloy"},
      {"labCoreNote02", "2、The second three letters is OD of core,inch"},
      {"labCoreNote03", "3、The last three letters is permeability"},
  };
  for (const auto& r : rows) QTest::newRow(r[0]) << QString::fromLatin1(r[0]) << U(r[1]);
}

void EasyWindowTest::fixedTexts() {
  QFETCH(QString, name);
  QFETCH(QString, text);
  QWidget* w = win_->findChild<QWidget*>(name);
  QVERIFY2(w, qPrintable(name));
  QString shown;
  if (auto* label = qobject_cast<QLabel*>(w)) {
    shown = label->text();
    // Nothing cut off: the label is as wide as its text needs, or as tall as its wrapped lines.
    if (label->wordWrap()) {
      QVERIFY2(label->height() >= label->heightForWidth(label->width()), qPrintable(name));
    } else {
      QVERIFY2(label->width() >= label->sizeHint().width(), qPrintable(name));
      QVERIFY2(label->height() >= label->sizeHint().height(), qPrintable(name));
    }
  } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
    shown = button->text();
    QVERIFY2(button->width() >= button->sizeHint().width(), qPrintable(name));
  } else if (auto* box = qobject_cast<QGroupBox*>(w)) {
    shown = box->title();
  }
  QCOMPARE(shown, text);
}

void EasyWindowTest::keyRules_data() {
  QTest::addColumn<QString>("box");
  QTest::addColumn<QString>("typed");
  QTest::addColumn<QString>("expected");
  QTest::newRow("current: digits and point only") << "txtDianliu" << "1a2.-5 e" << "12.5";
  QTest::newRow("inductance: digits and point only") << "txtDianganliang" << "x10e3,5" << "1035";
  QTest::newRow("core count: digits and point only") << "cmbCoreCount" << "2x.5" << "2.5";
  QTest::newRow("density: nothing typed gets in") << "cmbCurrentDensity" << "7\b\r" << "3";
}

void EasyWindowTest::keyRules() {
  QFETCH(QString, box);
  QFETCH(QString, typed);
  QFETCH(QString, expected);
  QWidget* target = win_->findChild<QWidget*>(box);
  QVERIFY(target);
  if (auto* combo = qobject_cast<QComboBox*>(target)) {
    // Keys reach a combo box first, as the keyboard delivers them.
    if (box == QLatin1String("cmbCoreCount")) Retype(combo, QString());
    combo->setFocus();
    for (const QChar ch : typed) {
      if (ch == u'\b') QTest::keyClick(combo, Qt::Key_Backspace);
      else if (ch == u'\r') QTest::keyClick(combo, Qt::Key_Return);
      else QTest::keyClicks(combo, QString(ch));
    }
    QCOMPARE(combo->currentText(), expected);
    // Ctrl+V is a typed control character: discarded too.
    QTest::keyClick(combo, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(combo->currentText(), expected);
  } else {
    Retype(target, typed);
    QCOMPARE(qobject_cast<QLineEdit*>(target)->text(), expected);
  }
}

void EasyWindowTest::inputMethodTextFollowsKeyRules_data() {
  QTest::addColumn<QString>("box");
  QTest::addColumn<QString>("committed");
  QTest::addColumn<QString>("expected");
  QTest::newRow("current: full-width digits") << "txtDianliu" << "１２" << "";
  QTest::newRow("inductance: digits and point only") << "txtDianganliang" << "1０.5μ" << "1.5";
  QTest::newRow("core count: digits and point only") << "cmbCoreCount" << "2x.5" << "2.5";
  QTest::newRow("density: nothing committed gets in") << "cmbCurrentDensity" << "49.76" << "3";
}

void EasyWindowTest::inputMethodTextFollowsKeyRules() {
  QFETCH(QString, box);
  QFETCH(QString, committed);
  QFETCH(QString, expected);
  QWidget* target = win_->findChild<QWidget*>(box);
  QVERIFY(target);
  if (box != QLatin1String("cmbCurrentDensity")) Retype(target, QString());
  target->setFocus();
  QCOMPARE(QGuiApplication::focusObject(), target);
  CommitFromInputMethod(committed);
  auto* combo = qobject_cast<QComboBox*>(target);
  QCOMPARE(combo ? combo->currentText() : qobject_cast<QLineEdit*>(target)->text(), expected);
}

void EasyWindowTest::currentBoxEmptiesZeroOnFocus() {
  auto* current = Get<QLineEdit>("txtDianliu");
  auto* inductance = Get<QLineEdit>("txtDianganliang");
  for (const auto& [typed, after] : {std::pair{"0", ""}, std::pair{"0.0", "0.0"}, std::pair{"10", "10"}}) {
    Retype(current, U(typed));
    QTest::mouseClick(inductance, Qt::LeftButton);
    QVERIFY(inductance->hasFocus());
    QCOMPARE(current->text(), U(typed));
    QTest::mouseClick(current, Qt::LeftButton);
    QVERIFY(current->hasFocus());
    QCOMPARE(current->text(), U(after));
  }
}

void EasyWindowTest::checks_data() {
  QTest::addColumn<QString>("current");
  QTest::addColumn<QString>("inductance");
  QTest::addColumn<QStringList>("texts");
  const QString a = U(design::kMsgNoCurrent), b = U(design::kMsgCurrentNotNumeric),
                c = U(design::kMsgCurrentTooSmall), d = U(design::kMsgCurrentTooHigh),
                e = U(design::kMsgNoInductance), f = U(design::kMsgInductanceNotNumeric),
                g = U(design::kMsgInductanceWrong);
  const QString huge = QStringLiteral("1") + QString(40, u'0');
  QTest::newRow("both empty: only the current") << "" << "" << QStringList{a};
  QTest::newRow("two points") << "1.2.3" << "10" << QStringList{b};
  QTest::newRow("too high") << "300.5" << "10" << QStringList{d};
  QTest::newRow("too small, then no inductance") << "0.05" << "" << QStringList{c, e};
  QTest::newRow("zero, then inductance not numeric") << "0" << "1.2.3" << QStringList{c, f};
  QTest::newRow("inductance zero") << "10" << "0" << QStringList{g};
  QTest::newRow("inductance above 70000") << "10" << "70001" << QStringList{g};
  QTest::newRow("current beyond the float range is too high") << huge << "10" << QStringList{d};
  QTest::newRow("inductance beyond the float range is not right") << "10" << huge << QStringList{g};
}

void EasyWindowTest::checks() {
  QFETCH(QString, current);
  QFETCH(QString, inductance);
  QFETCH(QStringList, texts);
  auto* show = Get<QPlainTextEdit>("txtShow");
  Retype(show, QStringLiteral("kept"));
  Search(current, inductance);
  Messages expected;
  for (const QString& t : texts) expected.append({kError, t});
  QCOMPARE(MessagesOf(*desk_), expected);
  for (const auto& call : desk_->messages()) QCOMPARE(call.owner, win_.data());
  QCOMPARE(Get<QListWidget>("lstResut")->count(), 0);
  QVERIFY(win_->isEnabled());
  QCOMPARE(show->toPlainText(), QStringLiteral("kept"));
  QCOMPARE(Get<QLineEdit>("txtDianliu")->text(), current);  // the box keeps what was typed
  VerifyNoInfNan(win_);
}

void EasyWindowTest::workedExamples_data() {
  QTest::addColumn<QString>("current");
  QTest::addColumn<bool>("peak");
  QTest::addColumn<QString>("inductance");
  QTest::addColumn<bool>("atZero");
  QTest::addColumn<QString>("count");
  QTest::addColumn<Messages>("messages");
  QTest::addColumn<QStringList>("lines");
  QTest::addColumn<QStringList>("pinned");  // lines the list must hold in this order

  QStringList first;
  const char* parts[][2] = {
      {"ZEM130075", "41"}, {"ZEM130090", "38"},  {"ZEM135060", "57"},   {"ZEM157026", "55"}, {"ZEM157040", "45"},
      {"YOM130075", "41"}, {"YOM130090", "38"},  {"YOM135060", "57"},   {"YOM157026", "55"}, {"YOM157040", "44"},
      {"ZUK141075", "51"}, {"ZUK141090", "52"},  {"ZUK157026", "61"},   {"ZUK157060", "40"}, {"ZUK157125", "35"},
      {"ZEM141060C", "49"}, {"ZUK157060-L", "42"}, {"YAT157040", "46"},
  };
  for (const auto& p : parts) {
    first << U(p[0]) + U("  Current density=3.25；Winding=1.4；Wire pieces=2；Turns=") + U(p[1]);
  }
  // The plain reference search agrees with every line given by hand.
  QCOMPARE(ReferenceLines(10, false, 100, false, 1), first);
  QTest::newRow("10 A rms, 100 uH at the current")
      << "10" << false << "100" << false << "1" << Messages{} << first << first;

  // For these two only some lines are given by hand; the others must be what both the search and
  // the plain reference search list.
  QStringList second = ScanLines(10, true, 100, true, 1);
  QCOMPARE(second, ReferenceLines(10, true, 100, true, 1));
  QCOMPARE(second.size(), 18);
  for (const QString& line : second) QVERIFY(line.contains(U("  Current density=3.27；Winding=0.5；Wire pieces=11；Turns=")));
  QTest::newRow("10 A peak, 100 uH at 0 A")
      << "10" << true << "100" << true << "1" << Messages{} << second
      << QStringList{U("ZEM130026  Current density=3.27；Winding=0.5；Wire pieces=11；Turns=60"),
                     U("ZUK106125  Current density=3.27；Winding=0.5；Wire pieces=11；Turns=26"),
                     U("ZUK130026  Current density=3.27；Winding=0.5；Wire pieces=11；Turns=60")};

  QStringList third = ScanLines(0.1f, false, 10, false, 5);
  QCOMPARE(third, ReferenceLines(0.1f, false, 10, false, 5));
  QCOMPARE(third.size(), 18);
  for (const QString& line : third) QVERIFY(line.contains(U("  Current density=1.41；Winding=0.3；Wire pieces=1；Turns=")));
  QTest::newRow("0.05 A raised to 0.1 A, five cores")
      << "0.05" << false << "10" << false << "5"
      << Messages{{kError, U(design::kMsgCurrentTooSmall)}, {kWarning, U(design::kMsgNoWire)}} << third
      << QStringList{U("ZEM038026  Current density=1.41；Winding=0.3；Wire pieces=1；Turns=12")};

  QTest::newRow("300 A, 70000 uH: nothing") << "300" << false << "70000" << false << "1"
                                           << Messages{{kError, U(design::kMsgNoCore)}} << QStringList{}
                                           << QStringList{};
  QTest::newRow("no core stacked: nothing") << "10" << false << "100" << false << "0"
                                           << Messages{{kError, U(design::kMsgNoCore)}} << QStringList{}
                                           << QStringList{};
  // Both closing messages, the wire warning first.
  QTest::newRow("wire warning, then no core") << "0.1" << false << "10" << false << "0"
                                             << Messages{{kWarning, U(design::kMsgNoWire)},
                                                         {kError, U(design::kMsgNoCore)}}
                                             << QStringList{} << QStringList{};
  // The stack size is rounded to a whole count, halves to the even neighbour.
  QVERIFY(ReferenceLines(10, false, 100, false, 2) != ReferenceLines(10, false, 100, false, 3));
  QVERIFY(ReferenceLines(10, false, 100, false, 4) != ReferenceLines(10, false, 100, false, 3));
  QTest::newRow("count 2.5 reads as 2") << "10" << false << "100" << false << "2.5" << Messages{}
                                       << ReferenceLines(10, false, 100, false, 2) << QStringList{};
  QTest::newRow("count 3.5 reads as 4") << "10" << false << "100" << false << "3.5" << Messages{}
                                       << ReferenceLines(10, false, 100, false, 4) << QStringList{};
}

void EasyWindowTest::workedExamples() {
  QFETCH(QString, current);
  QFETCH(bool, peak);
  QFETCH(QString, inductance);
  QFETCH(bool, atZero);
  QFETCH(QString, count);
  QFETCH(Messages, messages);
  QFETCH(QStringList, lines);
  QFETCH(QStringList, pinned);
  Search(current, inductance, peak, atZero, count);
  QCOMPARE(MessagesOf(*desk_), messages);
  auto* list = Get<QListWidget>("lstResut");
  QCOMPARE(Items(list), lines);
  qsizetype at = -1;
  for (const QString& line : pinned) {
    const qsizetype found = Items(list).indexOf(line);
    QVERIFY2(found > at, qPrintable(line));
    at = found;
  }
  if (!pinned.isEmpty()) QCOMPARE(list->item(0)->text(), pinned.front());
  QCOMPARE(list->currentRow(), -1);  // filling the list selects nothing
  QVERIFY(win_->isEnabled());
  QVERIFY(!win_->IsSearching());
}

void EasyWindowTest::messagesFollowTheirMoment_data() {
  QTest::addColumn<QString>("current");
  QTest::addColumn<QString>("inductance");
  QTest::addColumn<QString>("count");
  QTest::addColumn<QList<int>>("linesAtMessage");
  // The too-small message comes before the search (list still empty), the wire warning after the
  // list is filled, the no-core message last.
  QTest::newRow("too small, then wire warning") << "0.05" << "10" << "5" << QList<int>{0, 18};
  QTest::newRow("wire warning, then no core") << "0.1" << "10" << "0" << QList<int>{0, 0};
  QTest::newRow("no core") << "300" << "70000" << "1" << QList<int>{0};
}

void EasyWindowTest::messagesFollowTheirMoment() {
  QFETCH(QString, current);
  QFETCH(QString, inductance);
  QFETCH(QString, count);
  QFETCH(QList<int>, linesAtMessage);
  // Every message is shown with the window enabled and no search running.
  QList<int> lines;
  QList<bool> enabled;
  desk_->onInformation = [&](const RecordingDesktop::Call&) {
    lines << Get<QListWidget>("lstResut")->count();
    enabled << (win_->isEnabled() && !win_->IsSearching());
  };
  Search(current, inductance, false, false, count);
  QCOMPARE(lines, linesAtMessage);
  QCOMPARE(enabled, QList<bool>(linesAtMessage.size(), true));
}

void EasyWindowTest::detailTexts_data() {
  QTest::addColumn<bool>("peak");
  QTest::addColumn<bool>("atZero");
  QTest::addColumn<QStringList>("tail");
  QTest::newRow("first candidate, 10 A rms at the current")
      << false << false
      << QStringList{U("Core PN：ZEM130075"),
                     U("Size：OD×ID×HT=33.83×19.3×11.61 mm"),
                     U("AL Value：76 nH/N*N"),
                     U("Path length：8.15 cm"),
                     U("Ae：0.672 c㎡"),
                     QString(),
                     U("Winding：1.4mm×2Pcs"),
                     U("Turns：41"),
                     U("Current density：3.25 A/m㎡"),
                     U("DCR：9.52mΩ"),
                     U("Copper Loss：0.952W"),
                     U("L@0A：127.756μH"),
                     U("L@10.00A：101.32μH （H=63.22Oe）"),
                     U("L@14.14A：86.66μH （H=89.40Oe）")};
  QTest::newRow("first candidate, 10 A peak at 0 A")
      << true << true
      << QStringList{U("L@0A：100.8μH"), U("L@7.07A：97.56μH （H=65.42Oe）"), U("L@10.00A：95.53μH （H=92.51Oe）")};
}

void EasyWindowTest::detailTexts() {
  QFETCH(bool, peak);
  QFETCH(bool, atZero);
  QFETCH(QStringList, tail);
  Search(QStringLiteral("10"), QStringLiteral("100"), peak, atZero);
  SelectLine(0);
  auto* show = Get<QPlainTextEdit>("txtShow");
  const QStringList shown = show->toPlainText().split(u'\n');
  QCOMPARE(shown.size(), 14);
  // The box has no scroll bars: all 14 lines must fit, none wrapped.
  QTextCursor end(show->document());
  end.movePosition(QTextCursor::End);
  QVERIFY(show->cursorRect(end).bottom() <= show->viewport()->height());
  QCOMPARE(show->document()->blockCount(), 14);
  for (QTextBlock b = show->document()->begin(); b.isValid(); b = b.next()) QCOMPARE(b.layout()->lineCount(), 1);
  QCOMPARE(shown.mid(14 - tail.size()), tail);
  if (!atZero) QCOMPARE(shown.front(), U("Core PN：ZEM130075"));
}

void EasyWindowTest::detailStaysUntilNextSelection() {
  auto* show = Get<QPlainTextEdit>("txtShow");
  auto* list = Get<QListWidget>("lstResut");
  Search(QStringLiteral("10"), QStringLiteral("100"));
  SelectLine(1);
  const QString second = show->toPlainText();
  QVERIFY(second.startsWith(U("Core PN：ZEM130090")));
  // Keys move the selection too.
  QTest::keyClick(list, Qt::Key_Down);
  QVERIFY(show->toPlainText().startsWith(U("Core PN：ZEM135060")));
  SelectLine(1);
  // A new search keeps the old detail until a line is selected; then the new candidate shows.
  Search(QStringLiteral("10"), QStringLiteral("100"), true, true);
  QCOMPARE(show->toPlainText(), second);
  SelectLine(1);
  QVERIFY(show->toPlainText() != second);
  QVERIFY(show->toPlainText().contains(U("Winding：0.5mm×11Pcs")));
  // A failing check after a search: the old lines go, the detail stays.
  const QString shownNow = show->toPlainText();
  Search(QString(), QStringLiteral("100"));
  QCOMPARE(list->count(), 0);
  QCOMPARE(show->toPlainText(), shownNow);
}

void EasyWindowTest::clickWithoutLineShowsNothing() {
  auto* show = Get<QPlainTextEdit>("txtShow");
  auto* list = Get<QListWidget>("lstResut");
  Retype(show, QStringLiteral("kept"));
  // An empty list: a click lands on no line.
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, QPoint(10, 10));
  QCOMPARE(list->currentRow(), -1);
  QCOMPARE(show->toPlainText(), QStringLiteral("kept"));
  // A short list (one line per group found): a click below the lines selects nothing either.
  Search(QStringLiteral("250"), QStringLiteral("10"));
  QCOMPARE(list->count(), 3);
  const QRect last = list->visualItemRect(list->item(list->count() - 1));
  QVERIFY(last.bottom() + 10 < list->viewport()->height());
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, QPoint(10, last.bottom() + 8));
  QCOMPARE(list->currentRow(), -1);
  QCOMPARE(show->toPlainText(), QStringLiteral("kept"));
  QVERIFY(win_->isEnabled());
  VerifyNoInfNan(win_);
}

void EasyWindowTest::tabbingIntoListSelectsNothing() {
  // Tab from the density box into the list: the list makes a row current but selects none, and
  // only a selected line shows its detail. An arrow key then selects one.
  auto* show = Get<QPlainTextEdit>("txtShow");
  auto* list = Get<QListWidget>("lstResut");
  Search(QStringLiteral("10"), QStringLiteral("100"));
  QCOMPARE(list->count(), 18);
  Retype(show, QStringLiteral("kept"));
  auto* density = Get<QComboBox>("cmbCurrentDensity");
  density->setFocus(Qt::MouseFocusReason);
  QTest::keyClick(density, Qt::Key_Tab);
  QVERIFY(list->hasFocus());
  QVERIFY(list->selectedItems().isEmpty());
  QCOMPARE(show->toPlainText(), QStringLiteral("kept"));
  QTest::keyClick(list, Qt::Key_Down);
  QCOMPARE(list->selectedItems().size(), 1);
  const int row = list->row(list->selectedItems().front());
  const std::string part = list->item(row)->text().section(QLatin1Char(' '), 0, 0).toStdString();
  QVERIFY(show->toPlainText().startsWith(U("Core PN：") + QString::fromStdString(part) + u'\n'));
}

void EasyWindowTest::coreCountBeyondSixteenBits() {
  // No stack of 99999 cores exists: the search finds no core and says so; the window stays usable.
  Search(QStringLiteral("10"), QStringLiteral("100"), false, false, QStringLiteral("99999"));
  QCOMPARE(MessagesOf(*desk_), (Messages{{kError, U(design::kMsgNoCore)}}));
  QCOMPARE(Get<QListWidget>("lstResut")->count(), 0);
  QVERIFY(win_->isEnabled());
  desk_->clear();
  VerifyNoInfNan(win_);
  Search(QStringLiteral("10"), QStringLiteral("100"));
  QCOMPARE(Get<QListWidget>("lstResut")->count(), 18);
  QCOMPARE(MessagesOf(*desk_), Messages{});
}

void EasyWindowTest::densityPastedOutOfRangeEndsQuietly() {
  // The density box takes no typed character, but a paste goes in. A density that gives no wire
  // (negative) or none at all (beyond 16 bits) ends the search without a result or a message.
  auto* density = Get<QComboBox>("cmbCurrentDensity");
  for (const char* pasted : {"-5", "99999"}) {
    desk_->clear();
    PasteInto(density, QString::fromLatin1(pasted));
    QCOMPARE(density->currentText(), QString::fromLatin1(pasted));
    Search(QStringLiteral("10"), QStringLiteral("100"));
    QCOMPARE(MessagesOf(*desk_), Messages{});
    QCOMPARE(Get<QListWidget>("lstResut")->count(), 0);
    QVERIFY(win_->isEnabled());
  }
  // Picked from the list again, a density serves the search.
  PickDensity(QStringLiteral("1"));
  Search(QStringLiteral("10"), QStringLiteral("100"));
  const QStringList atOne = ReferenceLines(10, false, 100, false, 1, 1);
  QVERIFY(!atOne.isEmpty());
  QCOMPARE(Items(Get<QListWidget>("lstResut")), atOne);
  PickDensity(QStringLiteral("3"));
  Search(QStringLiteral("10"), QStringLiteral("100"));
  QCOMPARE(Get<QListWidget>("lstResut")->item(0)->text(),
           U("ZEM130075  Current density=3.25；Winding=1.4；Wire pieces=2；Turns=41"));
}

// The density box takes no typed character, but a paste goes in.
void EasyWindowTest::PasteInto(QComboBox* box, const QString& text) {
  QGuiApplication::clipboard()->setText(text);
  box->setFocus();
  box->lineEdit()->selectAll();
  box->lineEdit()->paste();
}

void EasyWindowTest::resultLinesFitTheList() {
  // Every line a search can list stands whole in the list's visible width, with no sideways
  // scrolling. First the lines of a real search with the densest wire of all (300 A on one
  // 0.3 mm wire, for a pasted density no wire reaches)...
  auto* list = Get<QListWidget>("lstResut");
  PasteInto(Get<QComboBox>("cmbCurrentDensity"), QStringLiteral("32767"));
  Search(QStringLiteral("300"), QStringLiteral("0.001"));
  QVERIFY(list->count() > 0);
  QVERIFY2(list->item(0)->text().contains(U("  Current density=4244.13；Winding=0.3；Wire pieces=1；")),
           qPrintable(list->item(0)->text()));
  QCOMPARE(FirstCutLine(list), QString());
  // ...then, for every part number of the catalogue, a line with the widest values any search can
  // give: that wire, as many wires in parallel as the roomiest core takes one turn of, 300 turns.
  list->clear();
  for (int i = 1; i <= CatalogueCount(); ++i) {
    DesignInput widest = design::WidestCandidate(Catalogue(i).PartNo);
    list->addItem(QString::fromStdString(design::EasyCandidateLine(widest)));
  }
  QTRY_VERIFY(list->verticalScrollBar()->isVisible());  // 754 lines: the narrowest view
  QCOMPARE(FirstCutLine(list), QString());
}

void EasyWindowTest::PickDensity(const QString& value) {
  auto* density = Get<QComboBox>("cmbCurrentDensity");
  density->showPopup();
  QAbstractItemView* view = density->view();
  QTRY_VERIFY(view->isVisible());
  const QModelIndex index = density->model()->index(density->findText(value), 0);
  view->scrollTo(index);
  QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(index).center());
  QTRY_VERIFY(!view->isVisible());
  QCOMPARE(density->currentText(), value);
}

void EasyWindowTest::searchBlocksInputAndKeepsProgramResponsive() {
  // A timer due at once fires during the scan only if the scan processes pending messages.
  bool fired = false;
  bool searchingDuring = false;
  QStringList greyed;  // controls that looked disabled during the search
  QWidget* focusBefore = nullptr;
  QWidget* focusAfter = nullptr;
  // Nothing of the window changes its look for the search: no control is disabled and enabled.
  int lookChanges = 0;
  const QList<QWidget*> controls = win_->findChildren<QWidget*>();
  EventCounter looks({QEvent::EnabledChange, QEvent::PaletteChange}, lookChanges);
  for (QWidget* w : controls) w->installEventFilter(&looks);
  QSignalSpy pressed(Get<QPushButton>("cmdJiSuan"), &QPushButton::pressed);
  // Another window of the program, which must keep taking input meanwhile.
  QLineEdit other;
  other.setObjectName(QStringLiteral("other"));
  other.show();
  QVERIFY(QTest::qWaitForWindowActive(&other));
  QApplication::setActiveWindow(win_);  // the user is in the Easy window
  QVERIFY(QTest::qWaitForWindowActive(win_));
  QTimer::singleShot(0, win_, [&] {
    fired = true;
    searchingDuring = win_->IsSearching();
    for (QWidget* w : controls) {
      if (!w->isEnabled()) greyed << w->objectName();
    }
    // Real input, through the window as the platform delivers it: a click on a box, a digit,
    // the access character of Easy Design and Space on the focused button are all refused.
    QWindow* handle = win_->windowHandle();
    auto* inductance = Get<QLineEdit>("txtDianganliang");
    focusBefore = QApplication::focusWidget();
    QTest::mouseClick(handle, Qt::LeftButton, {}, inductance->mapTo(win_, inductance->rect().center()));
    QTest::keyClick(handle, Qt::Key_5);
    QTest::keyClick(handle, Qt::Key_C, Qt::AltModifier);
    QTest::keyClick(handle, Qt::Key_Space);
    focusAfter = QApplication::focusWidget();
    // Delivered straight to the controls: a second press, a line click and typing are refused too.
    QTest::mouseClick(Get<QPushButton>("cmdJiSuan"), Qt::LeftButton);
    QTest::mouseClick(Get<QListWidget>("lstResut")->viewport(), Qt::LeftButton, {}, QPoint(10, 5));
    QTest::keyClicks(inductance, QStringLiteral("5"));
    QTest::keyClicks(&other, QStringLiteral("12"));
  });
  Search(QStringLiteral("300"), QStringLiteral("70000"));
  QCOMPARE(other.text(), QStringLiteral("12"));
  QCOMPARE(Get<QLineEdit>("txtDianganliang")->text(), QStringLiteral("70000"));
  other.hide();
  QVERIFY(fired);
  QVERIFY(searchingDuring);
  QCOMPARE(greyed, QStringList());
  QCOMPARE(lookChanges, 0);
  QCOMPARE(focusBefore, Get<QPushButton>("cmdJiSuan"));
  QCOMPARE(focusAfter, focusBefore);
  QCOMPARE(pressed.count(), 1);  // the press that started the search
  QVERIFY(win_->isEnabled());
  QCOMPARE(MessagesOf(*desk_), (Messages{{kError, U(design::kMsgNoCore)}}));  // one search, one message
}

void EasyWindowTest::stopMidSearch_data() {
  QTest::addColumn<QString>("how");
  QTest::newRow("window closed") << "close";
  QTest::newRow("window deleted") << "delete";
  QTest::newRow("MDI child closed") << "closeChild";
  QTest::newRow("File > Exit") << "exit";
  QTest::newRow("main window deleted") << "deleteMain";
}

void EasyWindowTest::stopMidSearch() {
  QFETCH(QString, how);
  std::unique_ptr<MDIMain> main;
  QPointer<frmCoreChoise> easy = win_;
  if (how != QLatin1String("close") && how != QLatin1String("delete")) {
    delete win_.data();
    main = std::make_unique<MDIMain>();
    main->show();
    QVERIFY(QTest::qWaitForWindowExposed(main.get()));
    main->findChild<QAction*>(QStringLiteral("meuChoise"))->trigger();
    easy = main->findChild<frmCoreChoise*>();
    QVERIFY(easy);
    win_ = easy;
  }
  QPointer<MDIMain> mainGuard(main.get());
  QTimer::singleShot(0, [&] {
    if (how == QLatin1String("close")) easy->close();
    if (how == QLatin1String("delete")) delete easy.data();
    if (how == QLatin1String("closeChild")) main->mdiArea()->closeAllSubWindows();
    if (how == QLatin1String("exit")) main->findChild<QAction*>(QStringLiteral("meuExit"))->trigger();
    if (how == QLatin1String("deleteMain")) main.reset();
  });
  // Inputs that would list 18 lines and take the whole catalogue.
  Search(QStringLiteral("10"), QStringLiteral("100"));
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QCOMPARE(MessagesOf(*desk_), Messages{});
  if (easy) {
    // Still there: no result, usable again.
    QCOMPARE(easy->findChild<QListWidget*>(QStringLiteral("lstResut"))->count(), 0);
    QVERIFY(easy->isEnabled());
    QVERIFY(!easy->IsSearching());
  }
  if (how == QLatin1String("delete") || how == QLatin1String("closeChild") || how == QLatin1String("deleteMain")) {
    QVERIFY(easy.isNull());
  }
  if (how == QLatin1String("close")) {
    // Shown again, it searches as before.
    easy->show();
    QTest::mouseClick(easy->findChild<QPushButton*>(QStringLiteral("cmdJiSuan")), Qt::LeftButton);
    QCOMPARE(easy->findChild<QListWidget*>(QStringLiteral("lstResut"))->count(), 18);
  }
  main.reset();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void EasyWindowTest::links() {
  QTest::mouseClick(Get<QPushButton>("cmdRequestSample"), Qt::LeftButton);
  QWidget* logo = Get<QWidget>("picLogo");
  QTest::mouseClick(logo, Qt::LeftButton, {}, logo->rect().center());
  QCOMPARE(desk_->calls.size(), std::size_t{2});
  QVERIFY(desk_->calls[0].kind == RecordingDesktop::Kind::WebPage);
  QCOMPARE(desk_->calls[0].text, platform::MakerPage("/request-sample.asp"));
  QVERIFY(desk_->calls[0].text.endsWith(QStringLiteral("/request-sample.asp")));
  QCOMPARE(desk_->calls[0].owner, win_.data());
  QVERIFY(desk_->calls[1].kind == RecordingDesktop::Kind::WebPage);
  QCOMPARE(desk_->calls[1].text, QString::fromLatin1(platform::kMakerHost));
  QCOMPARE(desk_->calls[1].owner, win_.data());
  // labURL only shows the address: clicking it opens nothing.
  QTest::mouseClick(Get<QLabel>("labURL"), Qt::LeftButton);
  QCOMPARE(desk_->calls.size(), std::size_t{2});
}

void EasyWindowTest::reopensFreshFromTheMenu() {
  // Opened from "Easy Inductor Design(&C)", used, closed and opened again: the initial values, no
  // lines, no detail.
  delete win_.data();
  MDIMain main;
  main.show();
  QVERIFY(QTest::qWaitForWindowExposed(&main));
  QAction* entry = main.findChild<QAction*>(QStringLiteral("meuChoise"));
  QCOMPARE(entry->text(), QStringLiteral("Easy Inductor Design(&C)"));
  entry->trigger();
  QPointer<frmCoreChoise> first = main.findChild<frmCoreChoise*>();
  QVERIFY(first);
  win_ = first;
  Search(QStringLiteral("10"), QStringLiteral("100"), true, true, QStringLiteral("2"));
  QCOMPARE(Get<QListWidget>("lstResut")->count(), 18);
  SelectLine(0);
  QVERIFY(!Get<QPlainTextEdit>("txtShow")->toPlainText().isEmpty());
  entry->trigger();  // chosen again: the same window, as it is
  QCOMPARE(main.findChildren<frmCoreChoise*>().size(), 1);
  QCOMPARE(Get<QListWidget>("lstResut")->count(), 18);

  main.mdiArea()->closeAllSubWindows();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QVERIFY(!first);
  entry->trigger();
  win_ = main.findChild<frmCoreChoise*>();
  QVERIFY(win_);
  QCOMPARE(Get<QLineEdit>("txtDianliu")->text(), QString());
  QCOMPARE(Get<QLineEdit>("txtDianganliang")->text(), QString());
  QVERIFY(Get<QRadioButton>("optIrms")->isChecked());
  QVERIFY(Get<QRadioButton>("optAtCurrent")->isChecked());
  QCOMPARE(Get<QComboBox>("cmbCoreCount")->currentText(), QStringLiteral("1"));
  QCOMPARE(Get<QComboBox>("cmbCurrentDensity")->currentText(), QStringLiteral("3"));
  QCOMPARE(Get<QListWidget>("lstResut")->count(), 0);
  QCOMPARE(Get<QPlainTextEdit>("txtShow")->toPlainText(), QString());
  main.close();
  delete win_.data();
}

void EasyWindowTest::closedAndChosenDuringSearchOpensFresh() {
  // While a search runs the user closes the Easy window and chooses "Easy Inductor Design(&C)"
  // again: the search's message processing delivers both. The closed window counts as closed
  // though it is not deleted yet: the entry opens a fresh one.
  delete win_.data();
  MDIMain main;
  main.show();
  QApplication::setActiveWindow(&main);
  QVERIFY(QTest::qWaitForWindowActive(&main));
  QAction* entry = main.findChild<QAction*>(QStringLiteral("meuChoise"));
  entry->trigger();
  QPointer<frmCoreChoise> first = main.findChild<frmCoreChoise*>();
  QVERIFY(first);
  win_ = first;
  QPointer<QMdiSubWindow> firstSub = main.mdiArea()->activeSubWindow();
  QCOMPARE(firstSub->widget(), first.data());

  bool searching = false;
  QMetaObject::invokeMethod(first, [&] { searching = first->IsSearching(); }, Qt::QueuedConnection);
  QueueCloseThenChoose(firstSub, entry);
  Search(QStringLiteral("10"), QStringLiteral("100"));
  QVERIFY(searching);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QVERIFY(!first);
  QVERIFY(!firstSub);
  QCOMPARE(MessagesOf(*desk_), Messages{});

  const QList<frmCoreChoise*> open = main.findChildren<frmCoreChoise*>();
  QCOMPARE(open.size(), 1);
  win_ = open.front();
  QMdiSubWindow* sub = main.mdiArea()->activeSubWindow();
  QVERIFY(sub);
  QCOMPARE(sub->widget(), win_.data());
  QVERIFY(sub->isVisible());
  QCOMPARE(Get<QLineEdit>("txtDianliu")->text(), QString());
  QCOMPARE(Get<QListWidget>("lstResut")->count(), 0);
  main.close();
  delete win_.data();
}

void EasyWindowTest::searchLeavesTheFocusWhereTheUserPutIt() {
  // The user starts a search and, while it runs, goes on in the Advanced window: the search's end
  // takes neither the focus nor the front back to the Easy window. Without such a move, the box
  // that had the focus gets it back.
  delete win_.data();
  MDIMain main;
  main.show();
  QApplication::setActiveWindow(&main);
  QVERIFY(QTest::qWaitForWindowActive(&main));
  main.findChild<QAction*>(QStringLiteral("meuChoise"))->trigger();
  win_ = main.findChild<frmCoreChoise*>();
  QVERIFY(win_);
  QMdiSubWindow* easySub = main.mdiArea()->activeSubWindow();
  QCOMPARE(easySub->widget(), win_.data());
  QMdiSubWindow* advancedSub = nullptr;
  for (QMdiSubWindow* sub : main.mdiArea()->subWindowList()) {
    if (sub != easySub) advancedSub = sub;
  }
  QVERIFY(advancedSub);
  auto* advancedBox = advancedSub->widget()->findChild<QLineEdit*>(QStringLiteral("txtIrms"));
  QVERIFY(advancedBox);

  QTimer::singleShot(0, [&] {
    main.mdiArea()->setActiveSubWindow(advancedSub);
    advancedBox->setFocus(Qt::MouseFocusReason);
  });
  Search(QStringLiteral("10"), QStringLiteral("100"));
  QCOMPARE(Get<QListWidget>("lstResut")->count(), 18);
  QCOMPARE(main.mdiArea()->activeSubWindow(), advancedSub);
  QCOMPARE(QApplication::focusWidget(), advancedBox);

  main.mdiArea()->setActiveSubWindow(easySub);
  QTest::mouseClick(Get<QPushButton>("cmdJiSuan"), Qt::LeftButton);
  QCOMPARE(QApplication::focusWidget(), Get<QPushButton>("cmdJiSuan"));
  main.close();
  delete win_.data();
}

QTEST_MAIN(EasyWindowTest)
#include "EasyWindowTest.moc"
