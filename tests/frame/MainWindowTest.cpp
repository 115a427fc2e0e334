// The main window: start-up, menus, one instance per child window, help, web page, About, exit.
#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QScrollBar>
#include <QtTest>

#include "../QueuedClicks.h"
#include "FrameTests.h"
#include "catalogue/Module1.h"
#include "design/frmDiangan.h"
#include "frame/frmAbout.h"

namespace {

QMdiSubWindow* SubWindowOf(const MDIMain& main, const char* className) {
  QMdiSubWindow* found = nullptr;
  int count = 0;
  for (QMdiSubWindow* sub : main.mdiArea()->subWindowList()) {
    if (sub->widget() && QByteArray(sub->widget()->metaObject()->className()) == className) {
      found = sub;
      ++count;
    }
  }
  return count == 1 ? found : nullptr;
}

int CountOf(const MDIMain& main, const char* className) {
  int count = 0;
  for (QMdiSubWindow* sub : main.mdiArea()->subWindowList()) {
    if (sub->widget() && QByteArray(sub->widget()->metaObject()->className()) == className) ++count;
  }
  return count;
}

const char* ActiveClass(const MDIMain& main) {
  QMdiSubWindow* active = main.mdiArea()->activeSubWindow();
  return active && active->widget() ? active->widget()->metaObject()->className() : "";
}

}  // namespace

QAction* MainWindowTest::action(const char* name) const {
  auto* found = main_->findChild<QAction*>(QString::fromLatin1(name));
  if (!found) qFatal("no menu entry %s", name);
  return found;
}

void MainWindowTest::startUpBuildsCatalogueThenAdvancedWindow() {
  QCOMPARE(CatalogueCount(), std::int16_t{0});
  {
    // A design window does not build the catalogue itself: only the start-up does.
    frmDiangan early;
    QCOMPARE(early.findChild<QListWidget*>(QStringLiteral("lstCoreList"))->count(), 0);
    QCOMPARE(CatalogueCount(), std::int16_t{0});
  }
  MDIMain main;
  QCOMPARE(CatalogueCount(), std::int16_t{754});
  // The Advanced window is there from the start, and it found the whole catalogue when it loaded.
  QCOMPARE(main.mdiArea()->subWindowList().size(), 1);
  QMdiSubWindow* advanced = SubWindowOf(main, "frmDiangan");
  QVERIFY(advanced);
  QCOMPARE(advanced->widget()->findChild<QListWidget*>(QStringLiteral("lstCoreList"))->count(), 754);

  main.show();
  QVERIFY(QTest::qWaitForWindowExposed(&main));
  QCOMPARE(main.windowTitle(), QStringLiteral("VEXA Inductor Design Tool 3.0(Beta)"));
  QVERIFY(!main.windowIcon().isNull());
  QCOMPARE(main.mdiArea()->size(), QSize(984, 620));
  QVERIFY(!main.isMaximized());
  QCOMPARE(QByteArray(ActiveClass(main)), QByteArray("frmDiangan"));

  // Once the main window is active, the RMS box has the focus and its entering rule has run.
  main.activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(&main));
  QWidget* form = advanced->widget();
  auto* rms = form->findChild<QLineEdit*>(QStringLiteral("txtIrms"));
  QTRY_VERIFY(rms->hasFocus());
  QCOMPARE(rms->text(), QString());
  QCOMPARE(form->findChild<QLabel*>(QStringLiteral("labCurrentDensity"))->text(),
           QStringLiteral("Current Density=0.00 A/mm^2"));
  QVERIFY(form->findChild<QLabel*>(QStringLiteral("labMsg"))->isHidden());
}

void MainWindowTest::init() {
  if (QByteArray(QTest::currentTestFunction()) == "startUpBuildsCatalogueThenAdvancedWindow") return;
  desktop_ = std::make_unique<platform::RecordingDesktop>();
  main_ = std::make_unique<MDIMain>();
  main_->show();
  main_->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(main_.get()));
}

void MainWindowTest::cleanup() {
  main_.reset();
  desktop_.reset();
  QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty());
}

void MainWindowTest::menuBar() {
  struct Menu {
    const char* name;
    const char* caption;
    std::vector<std::pair<const char*, const char*>> entries;
  };
  const Menu menus[] = {
      {"meuFile", "File(&F)", {{"meuRequestSample", "Request Sample(&S)"}, {"meuExit", "Exit(&X)"}}},
      {"meuTools",
       "Design Tools(&D)",
       {{"menToroidalL", "Advanced Inductor Calculate(&L)"}, {"meuChoise", "Easy Inductor Design(&C)"}}},
      {"menuTop",
       "Circuit Inductance Calculate(&T)",
       {{"menuPFC", "PFC Circuit(&P)"},
        {"menuBoost", "BOOST Circuit(&B)"},
        {"menuBuck", "BUCK Circuit(&U)"},
        {"menuBuckBoost", "BUCK-BOOST Circuit(&K)"},
        {"menuNibianLC", "Inverter Circuit LC(&N)"},
        {"menuQuanqiao", "Full-bridge Circuit(&H)"},
        {"menuZhengji", "Forward Converter&(J)"},
        {"menuTuiwan", "Push-pull Circuit(&W)"}}},
      {"meuHelp", "Help(&H)", {{"meuHelpMain", "Contents(&M)"}, {"meuAbout", "About(&A)"}}},
  };
  const QList<QAction*> top = main_->menuBar()->actions();
  QCOMPARE(top.size(), int(std::size(menus)));
  for (int m = 0; m < top.size(); ++m) {
    QMenu* menu = top[m]->menu();
    QVERIFY(menu);
    QCOMPARE(menu->objectName(), QString::fromLatin1(menus[m].name));
    QCOMPARE(menu->title(), QString::fromUtf8(menus[m].caption));
    const QList<QAction*> entries = menu->actions();
    QCOMPARE(entries.size(), int(menus[m].entries.size()));
    for (int e = 0; e < entries.size(); ++e) {
      QAction* entry = entries[e];
      QCOMPARE(entry->objectName(), QString::fromLatin1(menus[m].entries[e].first));
      QCOMPARE(entry->text(), QString::fromUtf8(menus[m].entries[e].second));
      QVERIFY(!entry->isSeparator());
      QVERIFY(entry->isEnabled());
      QVERIFY(entry->isVisible());
      QVERIFY(!entry->isCheckable());
      QVERIFY(entry->shortcut().isEmpty());
    }
  }
}

void MainWindowTest::accessCharacters() {
  QCOMPARE(QKeySequence::mnemonic(action("menuZhengji")->text()), QKeySequence(Qt::ALT | Qt::Key_ParenLeft));
  QCOMPARE(QKeySequence::mnemonic(action("menuPFC")->text()), QKeySequence(Qt::ALT | Qt::Key_P));

  // Alt+T opens the circuit menu; P in it opens the PFC window.
  auto* menu = main_->findChild<QMenu*>(QStringLiteral("menuTop"));
  QTest::keyClick(main_.get(), Qt::Key_T, Qt::AltModifier);
  QTRY_VERIFY(menu->isVisible());
  QTest::keyClick(menu, Qt::Key_P);
  QTRY_COMPARE(QByteArray(ActiveClass(*main_)), QByteArray("frmTOPPFC"));

  // In the same menu the forward converter answers to "(", not to J.
  QTest::keyClick(main_.get(), Qt::Key_T, Qt::AltModifier);
  QTRY_VERIFY(menu->isVisible());
  QTest::keyClick(menu, Qt::Key_J);
  QVERIFY(!SubWindowOf(*main_, "frmTOPZhengji"));
  QTRY_VERIFY(menu->isVisible());
  QTest::keyClick(menu, Qt::Key_ParenLeft, Qt::ShiftModifier);
  QTRY_COMPARE(QByteArray(ActiveClass(*main_)), QByteArray("frmTOPZhengji"));
}

void MainWindowTest::everyEntryOpensItsWindow_data() {
  QTest::addColumn<QByteArray>("menu");
  QTest::addColumn<int>("menuKey");   // with Alt
  QTest::addColumn<int>("entryKey");  // the entry's access character in its open menu
  QTest::addColumn<QByteArray>("window");
  QTest::addColumn<bool>("minimizeButton");
  const QByteArray tools("meuTools");
  const QByteArray circuits("menuTop");
  QTest::newRow("advanced") << tools << int(Qt::Key_D) << int(Qt::Key_L) << QByteArray("frmDiangan") << true;
  QTest::newRow("easy") << tools << int(Qt::Key_D) << int(Qt::Key_C) << QByteArray("frmCoreChoise") << false;
  QTest::newRow("pfc") << circuits << int(Qt::Key_T) << int(Qt::Key_P) << QByteArray("frmTOPPFC") << true;
  QTest::newRow("boost") << circuits << int(Qt::Key_T) << int(Qt::Key_B) << QByteArray("frmTOPBOOST") << true;
  QTest::newRow("buck") << circuits << int(Qt::Key_T) << int(Qt::Key_U) << QByteArray("frmTOPBUCK") << true;
  QTest::newRow("buck-boost") << circuits << int(Qt::Key_T) << int(Qt::Key_K) << QByteArray("frmTOPBUCKBOOST")
                              << true;
  QTest::newRow("inverter") << circuits << int(Qt::Key_T) << int(Qt::Key_N) << QByteArray("frmTOPNibianLC") << true;
  QTest::newRow("full bridge") << circuits << int(Qt::Key_T) << int(Qt::Key_H) << QByteArray("frmTOPQuanqiao")
                               << true;
  QTest::newRow("forward") << circuits << int(Qt::Key_T) << int(Qt::Key_ParenLeft) << QByteArray("frmTOPZhengji")
                           << true;
  QTest::newRow("push-pull") << circuits << int(Qt::Key_T) << int(Qt::Key_W) << QByteArray("frmTOPTuiwan") << true;
}

// Each entry chosen through the menu bar with its access characters opens its own window.
void MainWindowTest::everyEntryOpensItsWindow() {
  QFETCH(QByteArray, menu);
  QFETCH(int, menuKey);
  QFETCH(int, entryKey);
  QFETCH(QByteArray, window);
  QFETCH(bool, minimizeButton);
  // The Advanced window of the start-up is closed first, so that its entry has to open it.
  if (QPointer<QMdiSubWindow> open = SubWindowOf(*main_, window.constData())) {
    open->close();
    QTRY_VERIFY(!open);
  }
  auto* opened = main_->findChild<QMenu*>(QString::fromLatin1(menu));
  QTest::keyClick(main_.get(), Qt::Key(menuKey), Qt::AltModifier);
  QTRY_VERIFY(opened->isVisible());
  QTest::keyClick(opened, Qt::Key(entryKey), entryKey == Qt::Key_ParenLeft ? Qt::ShiftModifier : Qt::NoModifier);
  QTRY_COMPARE(QByteArray(ActiveClass(*main_)), window);
  QVERIFY(!opened->isVisible());
  QMdiSubWindow* sub = SubWindowOf(*main_, window.constData());
  QVERIFY(sub);
  QCOMPARE(main_->mdiArea()->activeSubWindow(), sub);
  QVERIFY(sub->isVisible());
  QWidget* child = sub->widget();
  QVERIFY(!child->windowTitle().isEmpty());
  QCOMPARE(sub->windowTitle(), child->windowTitle());
  // The child's own fixed client size, inside a frame that cannot be resized or maximised.
  QCOMPARE(child->minimumSize(), child->maximumSize());
  QCOMPARE(child->size(), child->minimumSize());
  QCOMPARE(sub->minimumSize(), sub->maximumSize());
  QVERIFY(!(sub->windowFlags() & Qt::WindowMaximizeButtonHint));
  QCOMPARE(bool(sub->windowFlags() & Qt::WindowMinimizeButtonHint), minimizeButton);
  QVERIFY(sub->windowFlags() & Qt::WindowCloseButtonHint);
}

void MainWindowTest::choosingAgainBringsTheOpenWindowForward() {
  QMdiSubWindow* advanced = SubWindowOf(*main_, "frmDiangan");
  auto* rms = advanced->widget()->findChild<QLineEdit*>(QStringLiteral("txtIrms"));
  QTRY_VERIFY(rms->hasFocus());
  QTest::keyClicks(rms, QStringLiteral("10"));

  action("menuBuck")->trigger();
  QMdiSubWindow* buck = SubWindowOf(*main_, "frmTOPBUCK");
  QVERIFY(buck);
  auto* buckBox = buck->widget()->findChild<QLineEdit*>();
  QVERIFY(buckBox);
  buckBox->setFocus();
  QTest::keyClick(buckBox, Qt::Key_End);
  QTest::keyClicks(buckBox, QStringLiteral("7"));
  const QString buckText = buckBox->text();

  action("menuBuck")->trigger();
  QCOMPARE(CountOf(*main_, "frmTOPBUCK"), 1);
  QCOMPARE(SubWindowOf(*main_, "frmTOPBUCK"), buck);
  QCOMPARE(buckBox->text(), buckText);

  action("menToroidalL")->trigger();
  QCOMPARE(CountOf(*main_, "frmDiangan"), 1);
  QCOMPARE(main_->mdiArea()->activeSubWindow(), advanced);
  QCOMPARE(rms->text(), QStringLiteral("10"));
  QCOMPARE(advanced->widget()->findChild<QLineEdit*>(QStringLiteral("txtIpeak"))->text(), QStringLiteral("14.14"));

  action("menuBuck")->trigger();
  QCOMPARE(main_->mdiArea()->activeSubWindow(), buck);
  QCOMPARE(buckBox->text(), buckText);
  QCOMPARE(main_->mdiArea()->subWindowList().size(), 2);

  // A minimised window comes back at its size, in front.
  advanced->showMinimized();
  QVERIFY(advanced->isMinimized());
  action("menToroidalL")->trigger();
  QVERIFY(!advanced->isMinimized());
  QCOMPARE(main_->mdiArea()->activeSubWindow(), advanced);
  QCOMPARE(advanced->widget()->size(), QSize(897, 513));
  QCOMPARE(rms->text(), QStringLiteral("10"));
}

void MainWindowTest::closedWindowReopensFresh_data() {
  QTest::addColumn<QByteArray>("entry");
  QTest::addColumn<QByteArray>("window");
  // At once: the close and the choice wait together and come in one message processing, while
  // the closed window is not deleted yet.
  QTest::addColumn<bool>("atOnce");
  const struct {
    const char* name;
    const char* entry;
    const char* window;
  } windows[] = {{"advanced", "menToroidalL", "frmDiangan"},
                 {"easy", "meuChoise", "frmCoreChoise"},
                 {"buck", "menuBuck", "frmTOPBUCK"}};
  for (const auto& w : windows) {
    for (const bool atOnce : {false, true}) {
      QTest::addRow("%s%s", w.name, atOnce ? ", at once" : "") << QByteArray(w.entry) << QByteArray(w.window) << atOnce;
    }
  }
}

void MainWindowTest::closedWindowReopensFresh() {
  QFETCH(QByteArray, entry);
  QFETCH(QByteArray, window);
  QFETCH(bool, atOnce);
  action(entry.constData())->trigger();
  QPointer<QMdiSubWindow> first = SubWindowOf(*main_, window.constData());
  QVERIFY(first);
  QPointer<QWidget> firstChild = first->widget();
  auto* box = firstChild->findChild<QLineEdit*>();
  QVERIFY(box);
  const QString initial = box->text();
  box->setFocus();
  QTest::keyClick(box, Qt::Key_End);
  QTest::keyClicks(box, QStringLiteral("9"));
  QVERIFY(box->text() != initial);

  if (atOnce) {
    CloseThenChooseAtOnce(first, action(entry.constData()));
    QVERIFY(!firstChild);
    QVERIFY(!first);
  } else {
    first->close();
    QTRY_VERIFY(!firstChild);
    QTRY_VERIFY(!first);
    QCOMPARE(CountOf(*main_, window.constData()), 0);
    action(entry.constData())->trigger();
  }
  QMdiSubWindow* second = SubWindowOf(*main_, window.constData());
  QVERIFY(second);
  QVERIFY(second->isVisible());
  QCOMPARE(main_->mdiArea()->activeSubWindow(), second);
  QCOMPARE(second->widget()->findChild<QLineEdit*>()->text(), initial);
  QCOMPARE(CatalogueCount(), std::int16_t{754});
  if (window == "frmDiangan") {
    QCOMPARE(second->widget()->findChild<QListWidget*>(QStringLiteral("lstCoreList"))->count(), 754);
    QCOMPARE(second->widget()->findChild<QLineEdit*>(QStringLiteral("txtIpeak"))->text(), QStringLiteral("0"));
    // The fresh window is active: its RMS box has the focus and has emptied its "0".
    auto* rms = second->widget()->findChild<QLineEdit*>(QStringLiteral("txtIrms"));
    QTRY_VERIFY(rms->hasFocus());
    QCOMPARE(rms->text(), QString());
  }
}

void MainWindowTest::helpContents() {
  action("meuHelpMain")->trigger();
  QCOMPARE(desktop_->calls.size(), std::size_t{1});
  const auto& call = desktop_->calls.front();
  QCOMPARE(call.kind, platform::RecordingDesktop::Kind::HelpContents);
  QCOMPARE(call.text, QCoreApplication::applicationDirPath() + QStringLiteral("/ZIZIRIZU.HLP"));
  QCOMPARE(call.owner, main_.get());
  QVERIFY(desktop_->messages().empty());
}

// Through the real desktop layer: with no help file beside the program nothing opens and the
// program shows nothing of its own.
void MainWindowTest::helpContentsWithoutTheFile() {
  QVERIFY(!QFileInfo::exists(QCoreApplication::applicationDirPath() + QStringLiteral("/ZIZIRIZU.HLP")));
  desktop_.reset();
  action("meuHelpMain")->trigger();
  // Anything the menu entry posted (a window being shown, a box) is handled before the checks.
  QCoreApplication::sendPostedEvents();
  QCoreApplication::processEvents();
  QCOMPARE(QApplication::activeModalWidget(), nullptr);
  for (QWidget* w : QApplication::topLevelWidgets()) {
    QVERIFY2(w == main_.get() || !w->isVisible(), qPrintable(w->objectName()));
  }
  QVERIFY(QApplication::activeWindow() == main_.get());
}

void MainWindowTest::requestSample() {
  action("meuRequestSample")->trigger();
  QCOMPARE(desktop_->calls.size(), std::size_t{1});
  const auto& call = desktop_->calls.front();
  QCOMPARE(call.kind, platform::RecordingDesktop::Kind::WebPage);
  QCOMPARE(call.text, platform::MakerPage("/en/apply.html"));
  QCOMPARE(call.text, QStringLiteral("https://www.example.com/en/apply.html"));
  QVERIFY(desktop_->messages().empty());
}

void MainWindowTest::aboutBoxFromTheMenu() {
  // Each opening is a new box, modal, of its own (not inside the MDI area); its added lines
  // appear once however often it opens. Esc, Enter and OK close it in turn.
  const Qt::Key closers[] = {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Escape};
  for (Qt::Key closer : closers) {
    bool seen = false;
    QTimer::singleShot(0, this, [&] {
      auto* box = qobject_cast<frmAbout*>(QApplication::activeModalWidget());
      QVERIFY(box);
      seen = true;
      QVERIFY(box->isModal());
      QVERIFY(box->isWindow());
      QVERIFY(!main_->mdiArea()->isAncestorOf(box));
      const QString msg = box->findChild<QLabel*>(QStringLiteral("labMsg"))->text();
      QCOMPARE(msg.count(QStringLiteral("Tel:")), 1);
      QCOMPARE(msg.count(QStringLiteral("Email:")), 1);
      QCOMPARE(box->findChild<QLabel*>(QStringLiteral("lblDisclaimer"))->text().count(QStringLiteral("\r\n")), 1);
      // The main window's menus take no input while the box is open.
      QTest::keyClick(main_.get(), Qt::Key_H, Qt::AltModifier);
      QVERIFY(!main_->findChild<QMenu*>(QStringLiteral("meuHelp"))->isVisible());
      QCOMPARE(QApplication::activeModalWidget(), box);
      QTest::keyClick(box, closer);
    });
    action("meuAbout")->trigger();
    QVERIFY(seen);
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
    QVERIFY(main_->findChildren<frmAbout*>().isEmpty());
  }
  QVERIFY(desktop_->calls.empty());

  // With the box closed, the same keys open the menu again.
  auto* help = main_->findChild<QMenu*>(QStringLiteral("meuHelp"));
  main_->activateWindow();  // what the desktop does when a dialog closes; offscreen does not
  QVERIFY(QTest::qWaitForWindowActive(main_.get()));
  QTest::keyClick(main_.get(), Qt::Key_H, Qt::AltModifier);
  QTRY_VERIFY(help->isVisible());
  QTest::keyClick(help, Qt::Key_Escape);
  QTRY_VERIFY(!help->isVisible());
}

void MainWindowTest::exitClosesTheProgram() {
  action("meuChoise")->trigger();
  action("menuBuck")->trigger();
  action("meuExit")->trigger();
  // No window is left on screen, so the event loop ends (the last window closed).
  QVERIFY(!main_->isVisible());
  QVERIFY(QApplication::quitOnLastWindowClosed());
  for (QWidget* w : QApplication::topLevelWidgets()) QVERIFY2(!w->isVisible(), qPrintable(w->objectName()));
}

void MainWindowTest::tallWindowScrollsIntoView() {
  // The Easy window is taller than the workspace at the main window's opening size: the workspace
  // scrolls, so its lower part (the guide and the part-number note) can be reached.
  main_->findChild<QAction*>(QStringLiteral("meuChoise"))->trigger();
  QMdiSubWindow* easy = SubWindowOf(*main_, "frmCoreChoise");
  QVERIFY(easy);
  QVERIFY(easy->height() > main_->mdiArea()->viewport()->height());
  QScrollBar* bar = main_->mdiArea()->verticalScrollBar();
  QTRY_VERIFY(bar->isVisible());
  bar->setValue(bar->maximum());
  QTRY_VERIFY(easy->geometry().bottom() <= main_->mdiArea()->viewport()->height());
}
