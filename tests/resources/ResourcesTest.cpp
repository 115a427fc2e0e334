#include <QtTest>
class ResourcesTest : public QObject { Q_OBJECT };
QTEST_MAIN(ResourcesTest)
#include "ResourcesTest.moc"
