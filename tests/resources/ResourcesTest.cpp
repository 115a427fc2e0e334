// Every stored picture must load through QSvgRenderer (the only way the program reads
// them), keep the pixel size its picture box is laid out for, actually draw something,
// and carry the symbols the windows' labels refer to.
#include <QtTest>

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QXmlStreamReader>

namespace {

QImage Render(QSvgRenderer& renderer, QSize size) {
  QImage image(size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  renderer.render(&painter);
  painter.end();
  return image;
}

// Texts of all <text> elements, each with its blanks as written.
QStringList TextsOf(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  QStringList texts;
  QXmlStreamReader xml(&file);
  while (!xml.atEnd()) {
    if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == u"text")
      texts << xml.readElementText(QXmlStreamReader::IncludeChildElements).simplified();
  }
  return xml.hasError() ? QStringList{} : texts;
}

}  // namespace

class ResourcesTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { Q_INIT_RESOURCE(pictures); }

  void loadsAtItsSize_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QSize>("size");
    QTest::newRow("buck") << ":/circuits/buck.svg" << QSize(610, 298);
    QTest::newRow("boost") << ":/circuits/boost.svg" << QSize(610, 298);
    QTest::newRow("buck-boost") << ":/circuits/buckboost.svg" << QSize(610, 298);
    QTest::newRow("pfc") << ":/circuits/pfc.svg" << QSize(611, 261);
    QTest::newRow("inverter lc") << ":/circuits/inverterlc.svg" << QSize(610, 380);
    QTest::newRow("forward") << ":/circuits/forward.svg" << QSize(610, 320);
    QTest::newRow("push-pull") << ":/circuits/pushpull.svg" << QSize(610, 440);
    QTest::newRow("full-bridge") << ":/circuits/fullbridge.svg" << QSize(610, 320);
    QTest::newRow("program icon") << ":/icons/program.svg" << QSize(48, 48);
    QTest::newRow("advanced icon") << ":/icons/advanced.svg" << QSize(48, 48);
    QTest::newRow("easy icon") << ":/icons/easy.svg" << QSize(48, 48);
    QTest::newRow("circuit icon") << ":/icons/circuit.svg" << QSize(48, 48);
    QTest::newRow("maker logo") << ":/logo/maker-logo.svg" << QSize(160, 60);
    QTest::newRow("hand cursor") << ":/cursors/hand.svg" << QSize(32, 32);
    QTest::newRow("easy picture") << ":/pictures/easy-picture.svg" << QSize(200, 120);
  }

  void loadsAtItsSize() {
    QFETCH(QString, path);
    QFETCH(QSize, size);
    QSvgRenderer renderer(path);
    QVERIFY2(renderer.isValid(), qPrintable(path));
    QCOMPARE(renderer.defaultSize(), size);
    // The drawing coordinates are the pixels: a viewBox that differs would scale the
    // picture inside its fixed-size box.
    QCOMPARE(renderer.viewBoxF(), QRectF(QPointF(0, 0), QSizeF(size)));

    // Something dark is drawn (a broken reference to a shared symbol renders nothing
    // yet still loads as valid).
    const QImage image = Render(renderer, size);
    int inked = 0;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x) {
        const QRgb p = image.pixel(x, y);
        if (qAlpha(p) > 200 && qGray(p) < 128) ++inked;
      }
    QVERIFY2(inked > size.width() * size.height() / 200, qPrintable(path));
  }

  void circuitCarriesItsSymbols_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QStringList>("labels");
    const QStringList converter = {"Vin", "D , F", "ΔI , I(L)", "Iout", "Vout+", "Vout−"};
    QTest::newRow("buck") << ":/circuits/buck.svg" << converter;
    QTest::newRow("boost") << ":/circuits/boost.svg" << converter;
    QTest::newRow("buck-boost") << ":/circuits/buckboost.svg"
                                << QStringList{"Vin", "D , F", "ΔI", "I(L)", "Iout", "Vout+", "Vout−"};
    QTest::newRow("pfc") << ":/circuits/pfc.svg"
                         << (converter + QStringList{"AC", "V+", "V−", "1", "2", "3", "4"});
    QTest::newRow("inverter lc") << ":/circuits/inverterlc.svg"
                                 << QStringList{"Vdc", "D , F", "ΔI , I(L)", "Iout", "Vout",
                                                "Drive control circuit"};
    QTest::newRow("forward") << ":/circuits/forward.svg" << (converter + QStringList{"T1"});
    QTest::newRow("push-pull") << ":/circuits/pushpull.svg"
                               << QStringList{"Vin", "D , F", "ΔI , I(L)", "Iout", "Vout+", "T1",
                                              "PWM", "−", "+"};
    QTest::newRow("full-bridge") << ":/circuits/fullbridge.svg" << (converter + QStringList{"T1"});
  }

  void circuitCarriesItsSymbols() {
    QFETCH(QString, path);
    QFETCH(QStringList, labels);
    const QStringList texts = TextsOf(path);
    QVERIFY2(!texts.isEmpty(), qPrintable(path));
    for (const QString& label : labels) QVERIFY2(texts.contains(label), qPrintable(path + ": " + label));
    // The output's minus is the typographic one, never a hyphen.
    QVERIFY(!texts.contains("Vout-"));
  }

  // QCursor takes the hot spot as a number; the picture must put the fingertip there.
  void handFingertipIsAtHotSpot() {
    QSvgRenderer renderer(QStringLiteral(":/cursors/hand.svg"));
    QVERIFY(renderer.isValid());
    const QImage image = Render(renderer, QSize(32, 32));
    int top = -1;
    int left = 32;
    int right = -1;
    for (int y = 0; y < 32 && top < 0; ++y)
      for (int x = 0; x < 32; ++x)
        if (qAlpha(image.pixel(x, y)) > 128) {
          top = y;
          left = std::min(left, x);
          right = std::max(right, x);
        }
    QVERIFY(top >= 0);
    QVERIFY2(top <= 2, "fingertip lower than the hot spot row");
    QVERIFY2(left <= 10 && right >= 10, "fingertip not over the hot spot column");
    QVERIFY(qAlpha(image.pixel(10, 2)) > 128);
  }
};

QTEST_MAIN(ResourcesTest)
#include "ResourcesTest.moc"
