#include <QApplication>
#include <QtTest>

#include "AdvancedTests.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  int failed = 0;
  {
    AdvancedTextTest texts;
    failed += QTest::qExec(&texts, argc, argv);
  }
  {
    AdvancedWindowTest window;
    failed += QTest::qExec(&window, argc, argv);
  }
  return failed == 0 ? 0 : 1;
}
