// The main window's "Circuit Inductance Calculate" menu: each entry opens its own circuit window
// under that window's caption; closed and chosen again, the window starts from its initial texts,
// also when the close and the choice come in one message processing.
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPointer>
#include <QtTest>
#include <map>
#include <memory>

#include "../QueuedClicks.h"
#include "frame/MDIMain.h"
#include "platform/Desktop.h"

namespace {

std::map<QString, QString> TextsOf(const QWidget* w) {
  std::map<QString, QString> texts;
  for (const QLineEdit* box : w->findChildren<QLineEdit*>()) texts[box->objectName()] = box->text();
  return texts;
}

QMdiSubWindow* OnlySubWindowOf(const MDIMain& main, const QByteArray& className) {
  QMdiSubWindow* found = nullptr;
  for (QMdiSubWindow* sub : main.mdiArea()->subWindowList()) {
    if (sub->widget() && className == sub->widget()->metaObject()->className()) {
      if (found) return nullptr;
      found = sub;
    }
  }
  return found;
}

}  // namespace

class CircuitMenuTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    desktop_ = std::make_unique<platform::RecordingDesktop>();
    main_ = std::make_unique<MDIMain>();
    main_->show();
    main_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(main_.get()));
  }
  void cleanup() {
    main_.reset();
    desktop_.reset();
    QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty());
  }

  void entryOpensItsWindow_data();
  void entryOpensItsWindow();

 private:
  std::unique_ptr<platform::RecordingDesktop> desktop_;
  std::unique_ptr<MDIMain> main_;
};

void CircuitMenuTest::entryOpensItsWindow_data() {
  QTest::addColumn<QString>("entry");
  QTest::addColumn<QByteArray>("window");
  QTest::addColumn<QString>("caption");
  QTest::addColumn<QString>("firstBox");  // the first of the focus order
  QTest::newRow("pfc") << "PFC Circuit(&P)" << QByteArray("frmTOPPFC") << "PFC Circuit" << "txtP";
  QTest::newRow("boost") << "BOOST Circuit(&B)" << QByteArray("frmTOPBOOST") << "Boost Circuit" << "txtP";
  QTest::newRow("buck") << "BUCK Circuit(&U)" << QByteArray("frmTOPBUCK") << "BUCK Circuit" << "txtIout";
  QTest::newRow("buck-boost") << "BUCK-BOOST Circuit(&K)" << QByteArray("frmTOPBUCKBOOST") << "BUCK-BOOST Circuit"
                              << "txtP";
  QTest::newRow("inverter") << "Inverter Circuit LC(&N)" << QByteArray("frmTOPNibianLC") << "Inverter Circuit"
                            << "txtP";
  QTest::newRow("full bridge") << "Full-bridge Circuit(&H)" << QByteArray("frmTOPQuanqiao") << "Full-bridge Circuit"
                               << "txtVout";
  QTest::newRow("forward") << "Forward Converter&(J)" << QByteArray("frmTOPZhengji") << "Forward converter Circuit"
                           << "txtVout";
  QTest::newRow("push-pull") << "Push-pull Circuit(&W)" << QByteArray("frmTOPTuiwan") << "Push-pul Circuit"
                             << "txtVout";
}

void CircuitMenuTest::entryOpensItsWindow() {
  QFETCH(QString, entry);
  QFETCH(QByteArray, window);
  QFETCH(QString, caption);
  QFETCH(QString, firstBox);

  // The entry is found by its text in the menu, as the user sees it.
  QAction* action = nullptr;
  for (QMenu* menu : main_->findChildren<QMenu*>()) {
    if (menu->title() != "Circuit Inductance Calculate(&T)") continue;
    for (QAction* a : menu->actions()) {
      if (a->text() == entry) action = a;
    }
  }
  QVERIFY(action);

  action->trigger();
  QPointer<QMdiSubWindow> sub = OnlySubWindowOf(*main_, window);
  QVERIFY(sub);
  QCOMPARE(main_->mdiArea()->activeSubWindow(), sub.data());
  QCOMPARE(sub->windowTitle(), caption);
  QCOMPARE(sub->widget()->windowTitle(), caption);
  QTRY_VERIFY(QApplication::focusWidget());
  QCOMPARE(QApplication::focusWidget()->objectName(), firstBox);
  QVERIFY(sub->isAncestorOf(QApplication::focusWidget()));
  const auto initial = TextsOf(sub->widget());

  // Edited, then closed: the next opening shows the initial texts again.
  auto* box = qobject_cast<QLineEdit*>(QApplication::focusWidget());
  QVERIFY(box);
  QTest::keyClicks(box, "12");
  QVERIFY(TextsOf(sub->widget()) != initial);
  sub->close();
  QTRY_VERIFY(!sub);
  action->trigger();
  QMdiSubWindow* again = OnlySubWindowOf(*main_, window);
  QVERIFY(again);
  QCOMPARE(again->windowTitle(), caption);
  QCOMPARE(TextsOf(again->widget()), initial);

  // Edited, then closed and chosen in one message processing: the closed window counts as closed
  // before its deletion has run, and the entry opens a fresh one.
  QPointer<QMdiSubWindow> closing = again;
  box = closing->widget()->findChild<QLineEdit*>(firstBox);
  QVERIFY(box);
  QTest::keyClicks(box, "12");
  QVERIFY(TextsOf(closing->widget()) != initial);
  CloseThenChooseAtOnce(closing, action);
  QVERIFY(!closing);
  QMdiSubWindow* fresh = OnlySubWindowOf(*main_, window);
  QVERIFY(fresh);
  QVERIFY(fresh->isVisible());
  QCOMPARE(main_->mdiArea()->activeSubWindow(), fresh);
  QCOMPARE(TextsOf(fresh->widget()), initial);
}

QTEST_MAIN(CircuitMenuTest)
#include "CircuitMenuTest.moc"
