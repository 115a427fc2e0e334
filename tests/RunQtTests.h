#pragma once
// Runs several Qt Test classes in one program, under one QApplication, each in turn.
#include <QApplication>
#include <QtTest>

template <class Test>
int RunQtTest(int argc, char** argv) {
  Test test;
  return QTest::qExec(&test, argc, argv);
}

template <class... Tests>
int RunQtTests(int argc, char** argv) {
  QApplication app(argc, argv);
  int failed = 0;
  ((failed += RunQtTest<Tests>(argc, argv)), ...);  // the comma keeps them in order
  return failed == 0 ? 0 : 1;
}
