#include <QtTest>
class EasyWindowTest : public QObject { Q_OBJECT };
QTEST_MAIN(EasyWindowTest)
#include "EasyWindowTest.moc"
