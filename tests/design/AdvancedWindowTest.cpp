#include <QtTest>
class AdvancedWindowTest : public QObject { Q_OBJECT };
QTEST_MAIN(AdvancedWindowTest)
#include "AdvancedWindowTest.moc"
