// The desktop layer as the running program uses it: the Qt message box, the help file and the
// mapping of Qt's key and input method events onto typed characters.
#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QTemporaryDir>
#include <QTimer>
#include <QVBoxLayout>
#include <QtTest>
#include <optional>

#include "../InputMethod.h"
#include "common/KeyRules.h"
#include "platform/ControlEvents.h"
#include "platform/Desktop.h"

namespace {

// A line edit that notes the preedit of each input method event that reaches it.
class NotingLineEdit : public QLineEdit {
 public:
  // Kept in arrival order, so the last entry is the composition the box was left with.
  QStringList preedits;

 protected:
  // The event is noted and then handed on, so the edit still commits, replaces and composes as a
  // plain QLineEdit would.
  void inputMethodEvent(QInputMethodEvent* event) override {
    preedits.append(event->preeditString());
    QLineEdit::inputMethodEvent(event);
  }
};

// Shows `window` active with the focus in `control`, the object an input context sends to.
bool ShowWithFocusIn(QWidget& window, QWidget* control) {
  // The window must be active before the focus is set, as the application's focus object follows
  // the active window. False means that activation timed out or that the focus went to some other
  // object, and a commit sent then would miss `control`.
  window.show();
  if (!QTest::qWaitForWindowActive(&window)) return false;
  control->setFocus();
  return QGuiApplication::focusObject() == control;
}

}  // namespace

// Qt Test runs each private slot as a test, except that a slot named with `_data` supplies the
// rows for its namesake, which then runs once per row.
class PlatformTest : public QObject {
  Q_OBJECT
 private slots:
  void informationBoxIsModalWithIconAndOk();
  void missingHelpFileShowsNothing();
  void typedCharacters_data();
  void typedCharacters();
  void cancelledCharacterNeverReachesTheBox();
  void inputMethodTextFollowsTheKeyRule_data();
  void inputMethodTextFollowsTheKeyRule();
  void boxDeletedByItsRuleTakesNoMoreText();
};

void PlatformTest::informationBoxIsModalWithIconAndOk() {
  QWidget owner;
  owner.show();
  QVERIFY(QTest::qWaitForWindowExposed(&owner));
  // These start at values the checks below would reject, so a box that was never seen cannot pass.
  // The lambda copies the properties out because the checks run after the call has returned.
  bool seen = false;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  QMessageBox::StandardButtons buttons;
  QString title, text;
  Qt::WindowModality modality = Qt::NonModal;
  // The box runs its own event loop; look at it from inside that loop and answer OK.
  QTimer::singleShot(0, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box) return;
    seen = true;
    icon = box->icon();
    buttons = box->standardButtons();
    title = box->windowTitle();
    text = box->text();
    modality = box->windowModality();
    // The click ends the box's event loop; without it ShowInformation would go on waiting and the
    // test would hang.
    box->button(QMessageBox::Ok)->click();
  });
  // The timer has to be queued before this call, which blocks until the box is answered.
  platform::desktop().ShowInformation(&owner, QStringLiteral("Error(VEXA Zedededo)"),
                                      QStringLiteral("Please input the Frquency！"));
  QVERIFY(seen);
  QCOMPARE(icon, QMessageBox::Information);
  QCOMPARE(buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
  QCOMPARE(title, QStringLiteral("Error(VEXA Zedededo)"));
  QCOMPARE(text, QStringLiteral("Please input the Frquency！"));
  // Window and application modality are both accepted.
  QVERIFY(modality != Qt::NonModal);
}

void PlatformTest::missingHelpFileShowsNothing() {
  // A fresh, empty directory guarantees that the help file named below does not exist.
  QTemporaryDir dir;
  QWidget owner;
  // Counted with `owner` already created, so the owner is in both counts and cancels out.
  const int before = QApplication::topLevelWidgets().size();
  bool boxShown = false;
  QTimer::singleShot(0, [&] {  // a box of our own would block here: note it and close it
    if (QWidget* modal = QApplication::activeModalWidget()) {
      boxShown = true;
      modal->close();
    }
  });
  platform::desktop().OpenHelpContents(&owner, dir.path() + QStringLiteral("/ZIZIRIZU.HLP"));
  QVERIFY(!boxShown);
  QCoreApplication::processEvents();
  // The list includes hidden top-level widgets too, so a window created and left behind unseen
  // would also change the count.
  QCOMPARE(QApplication::topLevelWidgets().size(), before);
  QVERIFY(QApplication::activeModalWidget() == nullptr);
}

// Keys and modifiers travel as plain ints to fit the column types; typedCharacters turns them back
// into a key event.
void PlatformTest::typedCharacters_data() {
  QTest::addColumn<int>("key");
  QTest::addColumn<int>("modifiers");
  QTest::addColumn<QString>("text");
  QTest::addColumn<int>("typed");  // -1: the key types no character

  const int none = Qt::NoModifier;
  const int ctrl = Qt::ControlModifier;
  QTest::newRow("digit") << int(Qt::Key_7) << none << "7" << int('7');
  QTest::newRow("point") << int(Qt::Key_Period) << none << "." << int('.');
  QTest::newRow("letter") << int(Qt::Key_A) << none << "a" << int('a');
  QTest::newRow("space") << int(Qt::Key_Space) << none << " " << int(' ');
  QTest::newRow("backspace") << int(Qt::Key_Backspace) << none << "\b" << int('\b');
  // The key alone is enough here: with no text in the event the result is still '\b'.
  QTest::newRow("backspace without text") << int(Qt::Key_Backspace) << none << "" << int('\b');
  QTest::newRow("enter") << int(Qt::Key_Return) << none << "\r" << int('\r');
  QTest::newRow("keypad enter") << int(Qt::Key_Enter) << none << "" << int('\r');
  // X11 puts the control code into the event, Qt's test keys the plain letter: both are Ctrl+V.
  QTest::newRow("ctrl+v as control code") << int(Qt::Key_V) << ctrl << "\x16" << 0x16;
  // The letter is folded to its control code: 'v' is 0x76, and its low five bits give 0x16. In the
  // same way 'c', 0x63, gives 0x03 in the next row.
  QTest::newRow("ctrl+v as letter") << int(Qt::Key_V) << ctrl << "v" << 0x16;
  QTest::newRow("ctrl+c") << int(Qt::Key_C) << ctrl << "c" << 0x03;
  QTest::newRow("delete") << int(Qt::Key_Delete) << none << "" << -1;
  // Text in the event does not by itself make a typed character: Delete with DEL and Tab with "\t"
  // both count as typing nothing.
  QTest::newRow("delete with DEL text") << int(Qt::Key_Delete) << none << "\x7f" << -1;
  QTest::newRow("arrow") << int(Qt::Key_Left) << none << "" << -1;
  QTest::newRow("home") << int(Qt::Key_Home) << none << "" << -1;
  QTest::newRow("tab") << int(Qt::Key_Tab) << none << "\t" << -1;
  QTest::newRow("shift+insert") << int(Qt::Key_Insert) << int(Qt::ShiftModifier) << "" << -1;
}

void PlatformTest::typedCharacters() {
  QFETCH(int, key);
  QFETCH(int, modifiers);
  QFETCH(QString, text);
  QFETCH(int, typed);
  // The event is built and passed straight to the mapping, not sent to a widget, so focus and
  // shortcuts play no part.
  const QKeyEvent event(QEvent::KeyPress, key, Qt::KeyboardModifiers(modifiers), text);
  const std::optional<char32_t> ch = platform::TypedCharacter(event);
  // An empty optional is checked apart, because it must not be dereferenced for the comparison.
  if (typed < 0) {
    QVERIFY(!ch.has_value());
  } else {
    QVERIFY(ch.has_value());
    QCOMPARE(static_cast<int>(*ch), typed);
  }
}

void PlatformTest::cancelledCharacterNeverReachesTheBox() {
  QLineEdit box;
  box.show();
  QVERIFY(QTest::qWaitForWindowExposed(&box));
  box.setFocus();
  std::vector<char32_t> asked;
  // The rule is asked before the box changes, and returning false cancels the character. Here '1'
  // and '2' pass and 'x' is refused, yet all three are recorded.
  platform::ControlEvents::Attach(&box)->keyPress = [&](char32_t ch) {
    asked.push_back(ch);
    return ch != U'x';
  };
  QTest::keyClicks(&box, "1x2");
  QTest::keyClick(&box, Qt::Key_Left);  // types nothing: never asked, still moves the cursor
  QCOMPARE(box.text(), QStringLiteral("12"));
  // After "12" the cursor stands at 2, and the Left key moves it to 1.
  QCOMPARE(box.cursorPosition(), 1);
  QCOMPARE(asked, (std::vector<char32_t>{U'1', U'x', U'2'}));
}

void PlatformTest::inputMethodTextFollowsTheKeyRule_data() {
  QTest::addColumn<QString>("box");     // "edit", "combo" (both numeric), "closed combo", "no rule"
  QTest::addColumn<QString>("before");  // the cursor stands at its end
  QTest::addColumn<QString>("commit");
  QTest::addColumn<int>("replaceFrom");  // counted from the cursor
  QTest::addColumn<int>("replaceLength");
  QTest::addColumn<QString>("preedit");
  QTest::addColumn<QString>("after");
  QTest::addColumn<QString>("asked");        // the characters the rule was asked about, in order
  QTest::addColumn<QStringList>("changes");  // the texts the box went through

  // For rows that leave no composition behind.
  const QString none;
  const QStringList unchanged;
  QTest::newRow("full-width digits")
      << "edit" << "" << "１２" << 0 << 0 << none << "" << "１２" << unchanged;
  // Kept characters go in one at a time, each with its own textChanged, just as if they had been
  // typed.
  QTest::newRow("digits and point")
      << "edit" << "" << "12.5" << 0 << 0 << none << "12.5" << "12.5" << QStringList{"1", "12", "12.", "12.5"};
  QTest::newRow("letter among digits")
      << "edit" << "" << "1a2" << 0 << 0 << none << "12" << "1a2" << QStringList{"1", "12"};
  // The rule is asked about the committed '1' but not about the preedit, which is still being
  // composed.
  QTest::newRow("commit beside a preedit")
      << "edit" << "3" << "1" << 0 << 0 << "ａ" << "31" << "1" << QStringList{"31"};
  QTest::newRow("discarded commit beside a preedit")
      << "edit" << "3" << "ａ" << 0 << 0 << "ｂ" << "3" << "ａ" << unchanged;
  // The cursor is at 2, so -1 with length 1 covers the 'x'. 'a' is refused and '2' takes the place
  // of 'x' in a single change; an intermediate "1" would show up in the list.
  QTest::newRow("replacement with the first kept character")
      << "edit" << "1x" << "a2" << -1 << 1 << none << "12" << "a2" << QStringList{"12"};
  // The '2' would be replaced, but the refused 'a' leaves nothing to put there, so it stays.
  QTest::newRow("replacement dropped when nothing is kept")
      << "edit" << "12" << "a" << -1 << 1 << none << "12" << "a" << unchanged;
  // With an empty commit the replacement range is a plain deletion, and the rule is not consulted.
  QTest::newRow("deletion without a commit")
      << "edit" << "12" << "" << -1 << 1 << none << "1" << "" << QStringList{"1"};
  // The first character takes two UTF-16 units but must reach the rule as one code point, not as
  // two surrogates.
  QTest::newRow("beyond the basic plane")
      << "edit" << "" << "𝟙2" << 0 << 0 << none << "2" << "𝟙2" << QStringList{"2"};
  // '\b' and '\r' inside a commit are neither offered to the rule nor inserted.
  QTest::newRow("control characters are no keys")
      << "edit" << "" << "1\b2\r" << 0 << 0 << none << "12" << "12" << QStringList{"1", "12"};
  QTest::newRow("combo: letter among digits")
      << "combo" << "" << "1a2" << 0 << 0 << none << "12" << "1a2" << QStringList{"1", "12"};
  QTest::newRow("combo: full-width digits")
      << "combo" << "" << "１２" << 0 << 0 << none << "" << "１２" << unchanged;
  QTest::newRow("combo: replacement")
      << "combo" << "1x" << "2" << -1 << 1 << none << "12" << "2" << QStringList{"12"};
  QTest::newRow("combo: beyond the basic plane, with a preedit")
      << "combo" << "1" << "𝟙.5" << 0 << 0 << "ｃ" << "1.5" << "𝟙.5" << QStringList{"1.", "1.5"};
  QTest::newRow("combo taking no typing")
      << "closed combo" << "3" << "49.76" << 0 << 0 << none << "3" << "49.76" << unchanged;
  QTest::newRow("combo taking no typing, with a preedit")
      << "closed combo" << "3" << "4" << 0 << 0 << "5" << "3" << "4" << unchanged;
  // Without a rule the commit goes in whole, as one change, control character included.
  QTest::newRow("box without a rule")
      << "no rule" << "" << "1a２\b" << 0 << 0 << "ｄ" << "1a２\b" << "" << QStringList{"1a２\b"};
}

void PlatformTest::inputMethodTextFollowsTheKeyRule() {
  QFETCH(QString, box);
  QFETCH(QString, before);
  QFETCH(QString, commit);
  QFETCH(int, replaceFrom);
  QFETCH(int, replaceLength);
  QFETCH(QString, preedit);
  QFETCH(QString, after);
  QFETCH(QString, asked);
  QFETCH(QStringList, changes);
  QWidget window;
  auto* layout = new QVBoxLayout(&window);
  auto* edit = new NotingLineEdit;
  QWidget* control = edit;
  // Matches both "combo" and "closed combo". The combo box takes over `edit` as its inner line
  // edit, so the text and preedit checks below serve every row.
  if (box.contains("combo")) {
    auto* combo = new QComboBox;
    combo->setEditable(true);
    combo->setLineEdit(edit);
    control = combo;
  }
  layout->addWidget(control);
  // setText leaves the cursor at the end, from where replaceFrom counts. It runs before the rule
  // and the spy are in place, so neither records it.
  edit->setText(before);
  QVERIFY(ShowWithFocusIn(window, control));

  std::vector<char32_t> rulesAsked;
  // Attached to the combo box itself when there is one, not to its inner edit; that is also where
  // ShowWithFocusIn expects the focus.
  auto* events = platform::ControlEvents::Attach(control);
  // In the "no rule" rows the events object is attached but its keyPress stays unset.
  if (box != "no rule") {
    const bool takesTyping = box != "closed combo";
    // Each character is recorded before it is judged, so refused ones show up in `asked` as well.
    // "closed combo" refuses everything, even digits.
    events->keyPress = [&rulesAsked, takesTyping](char32_t ch) {
      rulesAsked.push_back(ch);
      return takesTyping && common::NumericKeyFilter(ch);
    };
  }
  QSignalSpy changed(edit, &QLineEdit::textChanged);
  CommitFromInputMethod(commit, replaceFrom, replaceLength, preedit);

  QCOMPARE(edit->text(), after);
  // Code points rather than QChars, to match the char32_t values the rule receives.
  const QList<uint> expectedAsked = asked.toUcs4();
  QCOMPARE(rulesAsked, std::vector<char32_t>(expectedAsked.begin(), expectedAsked.end()));
  QStringList seen;
  for (const QList<QVariant>& change : changed) seen << change.value(0).toString();
  QCOMPARE(seen, changes);
  // The composition goes on in the box, whatever became of the commit.
  QVERIFY(!edit->preedits.isEmpty());
  // The last entry is compared, as the edit may receive more than one event for a single commit.
  QCOMPARE(edit->preedits.last(), preedit);
}

// A rule whose cascade deletes the box ends the commit there; nothing touches the box after.
void PlatformTest::boxDeletedByItsRuleTakesNoMoreText() {
  QWidget window;
  auto* layout = new QVBoxLayout(&window);
  // QPointer turns null when the box is destroyed, which the rule relies on to delete it and the
  // check below to see it gone.
  QPointer<QLineEdit> box = new QLineEdit;
  layout->addWidget(box);
  QVERIFY(ShowWithFocusIn(window, box));
  std::vector<char32_t> asked;
  platform::ControlEvents::Attach(box)->keyPress = [&](char32_t ch) {
    asked.push_back(ch);
    // The box dies inside its own callback, so the true returned afterwards must not lead to an
    // insertion.
    if (ch == U'2') delete box.data();
    return true;
  };
  CommitFromInputMethod(QStringLiteral("123"), 0, 0, QStringLiteral("4"));
  QVERIFY(box.isNull());
  // '3' is missing because the commit stops once the box is gone.
  QCOMPARE(asked, (std::vector<char32_t>{U'1', U'2'}));
}

QTEST_MAIN(PlatformTest)
#include "PlatformTest.moc"
