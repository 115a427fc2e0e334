#pragma once
// The test classes of the frame's executable (run one after another by its main).
#include <QObject>
#include <memory>

#include "frame/MDIMain.h"
#include "platform/Desktop.h"

class MainWindowTest : public QObject {
  Q_OBJECT
 private slots:
  // Must run first: nothing has built the catalogue yet.
  void startUpBuildsCatalogueThenAdvancedWindow();
  void init();
  void cleanup();
  void menuBar();
  void accessCharacters();
  void everyEntryOpensItsWindow_data();
  void everyEntryOpensItsWindow();
  void choosingAgainBringsTheOpenWindowForward();
  void closedWindowReopensFresh_data();
  void closedWindowReopensFresh();
  void helpContents();
  void helpContentsWithoutTheFile();
  void requestSample();
  void aboutBoxFromTheMenu();
  void exitClosesTheProgram();
  void tallWindowScrollsIntoView();

 private:
  QAction* action(const char* name) const;
  std::unique_ptr<platform::RecordingDesktop> desktop_;
  std::unique_ptr<MDIMain> main_;
};

class AboutBoxTest : public QObject {
  Q_OBJECT
 private slots:
  void init();
  void cleanup();
  void placedSizedAndCaptioned();
  void texts();
  void closes_data();
  void closes();
  void logoOpensHomePage();

 private:
  std::unique_ptr<platform::RecordingDesktop> desktop_;
};
