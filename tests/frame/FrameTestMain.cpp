#include <QApplication>
#include <QtTest>

#include "FrameTests.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  int failed = 0;
  {
    MainWindowTest mainWindow;
    failed += QTest::qExec(&mainWindow, argc, argv);
  }
  {
    AboutBoxTest about;
    failed += QTest::qExec(&about, argc, argv);
  }
  return failed == 0 ? 0 : 1;
}
