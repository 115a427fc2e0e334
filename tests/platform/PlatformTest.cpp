// The desktop layer as the running program uses it: the Qt message box, the help file and the
// mapping of Qt's key events onto typed characters.
#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <optional>

#include "platform/ControlEvents.h"
#include "platform/Desktop.h"

class PlatformTest : public QObject {
  Q_OBJECT
 private slots:
  void informationBoxIsModalWithIconAndOk();
  void missingHelpFileShowsNothing();
  void typedCharacters_data();
  void typedCharacters();
  void cancelledCharacterNeverReachesTheBox();
};

void PlatformTest::informationBoxIsModalWithIconAndOk() {
  QWidget owner;
  owner.show();
  QVERIFY(QTest::qWaitForWindowExposed(&owner));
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
    box->button(QMessageBox::Ok)->click();
  });
  platform::desktop().ShowInformation(&owner, QStringLiteral("Error(VEXA Zedededo)"),
                                      QStringLiteral("Please input the Frquency！"));
  QVERIFY(seen);
  QCOMPARE(icon, QMessageBox::Information);
  QCOMPARE(buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
  QCOMPARE(title, QStringLiteral("Error(VEXA Zedededo)"));
  QCOMPARE(text, QStringLiteral("Please input the Frquency！"));
  QVERIFY(modality != Qt::NonModal);
}

void PlatformTest::missingHelpFileShowsNothing() {
  QTemporaryDir dir;
  QWidget owner;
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
  QCOMPARE(QApplication::topLevelWidgets().size(), before);
  QVERIFY(QApplication::activeModalWidget() == nullptr);
}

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
  QTest::newRow("backspace without text") << int(Qt::Key_Backspace) << none << "" << int('\b');
  QTest::newRow("enter") << int(Qt::Key_Return) << none << "\r" << int('\r');
  QTest::newRow("keypad enter") << int(Qt::Key_Enter) << none << "" << int('\r');
  // X11 puts the control code into the event, Qt's test keys the plain letter: both are Ctrl+V.
  QTest::newRow("ctrl+v as control code") << int(Qt::Key_V) << ctrl << "\x16" << 0x16;
  QTest::newRow("ctrl+v as letter") << int(Qt::Key_V) << ctrl << "v" << 0x16;
  QTest::newRow("ctrl+c") << int(Qt::Key_C) << ctrl << "c" << 0x03;
  QTest::newRow("delete") << int(Qt::Key_Delete) << none << "" << -1;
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
  const QKeyEvent event(QEvent::KeyPress, key, Qt::KeyboardModifiers(modifiers), text);
  const std::optional<char32_t> ch = platform::TypedCharacter(event);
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
  platform::ControlEvents::Attach(&box)->keyPress = [&](char32_t ch) {
    asked.push_back(ch);
    return ch != U'x';
  };
  QTest::keyClicks(&box, "1x2");
  QTest::keyClick(&box, Qt::Key_Left);  // types nothing: never asked, still moves the cursor
  QCOMPARE(box.text(), QStringLiteral("12"));
  QCOMPARE(box.cursorPosition(), 1);
  QCOMPARE(asked, (std::vector<char32_t>{U'1', U'x', U'2'}));
}

QTEST_MAIN(PlatformTest)
#include "PlatformTest.moc"
