#include <QtTest>
class CircuitWindowsTest : public QObject { Q_OBJECT };
QTEST_MAIN(CircuitWindowsTest)
#include "CircuitWindowsTest.moc"
