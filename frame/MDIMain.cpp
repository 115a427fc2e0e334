#include "MDIMain.h"

#include <QAction>
#include <QCoreApplication>
#include <QIcon>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>

#include "catalogue/Module1.h"
#include "circuits/CircuitWindows.h"
#include "design/frmCoreChoise.h"
#include "design/frmDiangan.h"
#include "frame/frmAbout.h"
#include "platform/Desktop.h"
#include "platform/Named.h"

namespace {

// Client area 14760 x 9300 twips at 15 twips a pixel.
constexpr int kClientWidth = 984;
constexpr int kClientHeight = 620;

QAction* AddEntry(QMenu* menu, const char* name, const char* caption) {
  return platform::Named(menu->addAction(QString::fromUtf8(caption)), name);
}

}  // namespace

MDIMain::MDIMain(QWidget* parent) : QMainWindow(parent) {
  setObjectName(QStringLiteral("MDIMain"));
  setWindowTitle(QStringLiteral("VEXA Inductor Design Tool 3.0(Beta)"));
  setWindowIcon(QIcon(QStringLiteral(":/icons/program.svg")));

  mdiArea_ = new QMdiArea(this);
  mdiArea_->setObjectName(QStringLiteral("mdiArea"));
  // The workspace colour of the desktop wherever no child window covers it.
  mdiArea_->setBackground(palette().brush(QPalette::Dark));
  // The Easy window is taller than the workspace at its opening size: let the workspace scroll
  // so that every child window can be reached whole.
  mdiArea_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  mdiArea_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  setCentralWidget(mdiArea_);

  BuildMenus();
  resize(kClientWidth, kClientHeight + menuBar()->sizeHint().height());

  // Load: the catalogue first, then the Advanced window.
  BuildCatalogue();
  ShowChild<frmDiangan>(advanced_, true);
}

void MDIMain::BuildMenus() {
  const auto addMenu = [this](const char* name, const char* caption) {
    return platform::Named(menuBar()->addMenu(QString::fromUtf8(caption)), name);
  };

  meuFile = addMenu("meuFile", "File(&F)");
  meuRequestSample = AddEntry(meuFile, "meuRequestSample", "Request Sample(&S)");
  meuExit = AddEntry(meuFile, "meuExit", "Exit(&X)");

  meuTools = addMenu("meuTools", "Design Tools(&D)");
  menToroidalL = AddEntry(meuTools, "menToroidalL", "Advanced Inductor Calculate(&L)");
  meuChoise = AddEntry(meuTools, "meuChoise", "Easy Inductor Design(&C)");

  menuTop = addMenu("menuTop", "Circuit Inductance Calculate(&T)");
  menuPFC = AddEntry(menuTop, "menuPFC", "PFC Circuit(&P)");
  menuBoost = AddEntry(menuTop, "menuBoost", "BOOST Circuit(&B)");
  menuBuck = AddEntry(menuTop, "menuBuck", "BUCK Circuit(&U)");
  menuBuckBoost = AddEntry(menuTop, "menuBuckBoost", "BUCK-BOOST Circuit(&K)");
  menuNibianLC = AddEntry(menuTop, "menuNibianLC", "Inverter Circuit LC(&N)");
  menuQuanqiao = AddEntry(menuTop, "menuQuanqiao", "Full-bridge Circuit(&H)");
  // The access character of this entry is the parenthesis, not the J.
  menuZhengji = AddEntry(menuTop, "menuZhengji", "Forward Converter&(J)");
  menuTuiwan = AddEntry(menuTop, "menuTuiwan", "Push-pull Circuit(&W)");

  meuHelp = addMenu("meuHelp", "Help(&H)");
  meuHelpMain = AddEntry(meuHelp, "meuHelpMain", "Contents(&M)");
  meuAbout = AddEntry(meuHelp, "meuAbout", "About(&A)");

  connect(meuRequestSample, &QAction::triggered, this, &MDIMain::meuRequestSample_Click);
  connect(meuExit, &QAction::triggered, this, &QWidget::close);
  connect(menToroidalL, &QAction::triggered, this, [this] { ShowChild<frmDiangan>(advanced_, true); });
  connect(meuChoise, &QAction::triggered, this, [this] { ShowChild<frmCoreChoise>(easy_, false); });
  connect(menuPFC, &QAction::triggered, this, [this] { ShowChild<frmTOPPFC>(pfc_, true); });
  connect(menuBoost, &QAction::triggered, this, [this] { ShowChild<frmTOPBOOST>(boost_, true); });
  connect(menuBuck, &QAction::triggered, this, [this] { ShowChild<frmTOPBUCK>(buck_, true); });
  connect(menuBuckBoost, &QAction::triggered, this, [this] { ShowChild<frmTOPBUCKBOOST>(buckBoost_, true); });
  connect(menuNibianLC, &QAction::triggered, this, [this] { ShowChild<frmTOPNibianLC>(inverterLc_, true); });
  connect(menuQuanqiao, &QAction::triggered, this, [this] { ShowChild<frmTOPQuanqiao>(fullBridge_, true); });
  connect(menuZhengji, &QAction::triggered, this, [this] { ShowChild<frmTOPZhengji>(forward_, true); });
  connect(menuTuiwan, &QAction::triggered, this, [this] { ShowChild<frmTOPTuiwan>(pushPull_, true); });
  connect(meuHelpMain, &QAction::triggered, this, &MDIMain::meuHelpMain_Click);
  connect(meuAbout, &QAction::triggered, this, &MDIMain::meuAbout_Click);
}

template <class Window>
void MDIMain::ShowChild(QPointer<QMdiSubWindow>& slot, bool minimizeButton) {
  // A closed window is deleted only when the program next handles deferred deletes, and its
  // entry can be chosen before that (two clicks handled in one round of messages, while the
  // Easy search processes them). The workspace stops listing a window the moment its close is
  // accepted, and keeps one whose close was refused: a window it no longer lists is closed and
  // left alone to its deletion.
  if (!slot || !mdiArea_->subWindowList().contains(slot)) {
    auto* window = new Window();
    auto* sub = new QMdiSubWindow;
    sub->setAttribute(Qt::WA_DeleteOnClose);
    // A fixed border: the title, the system menu and close, minimise where the window has it,
    // never maximise.
    Qt::WindowFlags flags = Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                            Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (minimizeButton) flags |= Qt::WindowMinimizeButtonHint;
    sub->setWindowFlags(flags);
    sub->setWidget(window);
    sub->setWindowTitle(window->windowTitle());
    sub->setWindowIcon(window->windowIcon());
    mdiArea_->addSubWindow(sub);
    // The window's own fixed client size, plus the frame around it, and no resizing.
    sub->adjustSize();
    sub->setFixedSize(sub->sizeHint());
    slot = sub;
  }
  slot->show();
  if (slot->isMinimized()) slot->showNormal();
  mdiArea_->setActiveSubWindow(slot);
  slot->raise();
}

void MDIMain::meuRequestSample_Click() { platform::desktop().OpenWebPage(this, platform::MakerPage("/en/apply.html")); }

void MDIMain::meuHelpMain_Click() {
  platform::desktop().OpenHelpContents(this, QCoreApplication::applicationDirPath() + QStringLiteral("/ZIZIRIZU.HLP"));
}

void MDIMain::meuAbout_Click() {
  frmAbout about(this);
  about.exec();
}
