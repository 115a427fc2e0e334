#pragma once
// The main window: an MDI frame whose menus open every other window.
//
// Start-up builds the core catalogue (once, before any other window exists) and opens the
// Advanced Inductor Calculate window. Each of the ten child windows exists at most once: choosing
// its menu entry again brings the open one to the front with its values; a window the user closed
// is gone with its values, and the next choice opens a fresh one, even when that choice comes
// before the closed window has been deleted. The About box is a separate modal dialog, created
// afresh at each opening. The frame reads no child window's values.
#include <QMainWindow>
#include <QPointer>

class QAction;
class QMdiArea;
class QMdiSubWindow;
class QMenu;

class MDIMain : public QMainWindow {
  Q_OBJECT
 public:
  explicit MDIMain(QWidget* parent = nullptr);

  QMdiArea* mdiArea() const { return mdiArea_; }

 private:
  // Shows the single instance held in `slot`, creating a fresh `Window` when there is none or
  // the one held was closed.
  // `minimizeButton`: whether the window's title bar offers minimising (none offers maximising).
  template <class Window>
  void ShowChild(QPointer<QMdiSubWindow>& slot, bool minimizeButton);

  void BuildMenus();

  void meuRequestSample_Click();
  void meuHelpMain_Click();
  void meuAbout_Click();

  QMdiArea* mdiArea_ = nullptr;

  QMenu* meuFile = nullptr;
  QMenu* meuTools = nullptr;
  QMenu* menuTop = nullptr;
  QMenu* meuHelp = nullptr;
  QAction* meuRequestSample = nullptr;
  QAction* meuExit = nullptr;
  QAction* menToroidalL = nullptr;
  QAction* meuChoise = nullptr;
  QAction* menuPFC = nullptr;
  QAction* menuBoost = nullptr;
  QAction* menuBuck = nullptr;
  QAction* menuBuckBoost = nullptr;
  QAction* menuNibianLC = nullptr;
  QAction* menuQuanqiao = nullptr;
  QAction* menuZhengji = nullptr;
  QAction* menuTuiwan = nullptr;
  QAction* meuHelpMain = nullptr;
  QAction* meuAbout = nullptr;

  QPointer<QMdiSubWindow> advanced_;
  QPointer<QMdiSubWindow> easy_;
  QPointer<QMdiSubWindow> pfc_;
  QPointer<QMdiSubWindow> boost_;
  QPointer<QMdiSubWindow> buck_;
  QPointer<QMdiSubWindow> buckBoost_;
  QPointer<QMdiSubWindow> inverterLc_;
  QPointer<QMdiSubWindow> fullBridge_;
  QPointer<QMdiSubWindow> forward_;
  QPointer<QMdiSubWindow> pushPull_;
};
