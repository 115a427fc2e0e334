// The two texts of the Advanced window, built without a window.
#include "AdvancedTests.h"

#include <QtTest>
#include <limits>

#include "catalogue/Module1.h"
#include "design/AdvancedText.h"

namespace {

// Searches the catalogue, which counts from 1, and returns a copy, so a test may change the record
// without touching the catalogue. An unknown part number gives a default record, not an error.
CoreRecord CatalogueRecord(const std::string& partNo) {
  for (int i = 1; i <= CatalogueCount(); ++i) {
    if (Catalogue(i).PartNo == partNo) return Catalogue(i);
  }
  return {};
}

// The worked example of the winding evaluation (core ZEM130075, 41 turns of 2 x 1.4 mm).
DesignResult WorkedExample() {
  // The results are written in by hand instead of being calculated, so the test that uses them
  // checks formatting alone.
  DesignResult r;
  r.Core1 = CatalogueRecord("ZEM130075");
  r.Core2 = r.Core1;
  r.Core1Count = 1;
  r.Frequency = 100;
  r.Irms = 10;
  r.Ipeak = 12;
  r.dI = 4;
  r.WireDia = 1.4f;
  r.WirePieces = 2;
  r.Turns = 41;
  r.WindowFill = 43.08163f;
  r.CurrentDensity = 3.24806f;
  r.DCR = 9.51978f;
  r.Hpeak = 75.86079f;
  r.Hrms = 63.21733f;
  r.L0 = 127.756f;
  r.Lpeak = 94.34394f;
  r.Lrms = 101.3232f;
  r.CoreLoss = 14.40384f;
  r.CopperLoss = 0.951978f;
  return r;
}

}  // namespace

// Has to run before any test body, since CatalogueRecord() searches the catalogue.
void AdvancedTextTest::initTestCase() { BuildCatalogue(); }

void AdvancedTextTest::coreTextOfTheCatalogueRecord() {
  const std::optional<std::string> text = design::BuildCoreText(CatalogueRecord("ZUK050026"));
  // Stops the test here if there is no text, because dereferencing an empty optional is undefined.
  QVERIFY(text);
  QCOMPARE(QString::fromStdString(*text),
           QStringLiteral("Core PN：ZUK050026\r\n"
                          "Before Coating：OD×ID×HT=12.7×7.62×4.75 mm\r\n"
                          "After Coating：OD×ID×HT=13.46×6.99×5.51 mm\r\n"
                          "AL Value：12 nH \r\n"
                          "Path Length：3.120 cm\r\n"
                          "Ae：0.1114 cm×cm\r\n"
                          "Core Volume：0.355568CC"));
}

void AdvancedTextTest::solutionTextLinesAndPatterns() {
  // The total comes from the two losses: 14.40384 + 0.951978 = 15.355818, shown with seven
  // significant digits as 15.35582, while the copper loss on its own line is cut to three
  // decimals, 0.952.
  const std::optional<std::string> text = design::BuildSolutionText(WorkedExample());
  QVERIFY(text);
  // Currents in the inductance lines always carry two decimals; the total is the 32-bit sum.
  QCOMPARE(QString::fromStdString(*text),
           QStringLiteral("Core PN：ZEM130075\r\n"
                          "Core Number：1\r\n"
                          "Frequency：100 kHz\r\n"
                          "RMS Current：10 A\r\n"
                          "Peak Current：12 A\r\n"
                          "Ripple Current：4A\r\n"
                          "Wire：1.4mm×2Pcs\r\n"
                          "Turns：41\r\n"
                          "Availabe Core Window Area：：43.08163%\r\n"
                          "Current Density：3.25 A/mm^2\r\n"
                          "DCR：9.52mΩ\r\n"
                          "================================================\r\n"
                          "L@0A：127.756μH\r\n"
                          "L@10.00A：101.32μH （H=63.22Oe）\r\n"
                          "L@12.00A：94.34μH （H=75.86Oe）\r\n"
                          "================================================\r\n"
                          "Core Loss：14.40384 W\r\n"
                          "Copper Loss：0.952W\r\n"
                          "Total Loss：15.35582 W\r\n"));
}

void AdvancedTextTest::solutionTextWithoutAValue_data() {
  // A pointer to member names the field to spoil, so one test body serves a different field in
  // each row.
  QTest::addColumn<float DesignResult::*>("field");
  QTest::addColumn<float>("value");
  QTest::addColumn<float>("coreLoss");
  const float inf = std::numeric_limits<float>::infinity();
  const float largest = std::numeric_limits<float>::max();
  const float coreLoss = WorkedExample().CoreLoss;
  QTest::newRow("infinite core loss") << &DesignResult::CoreLoss << inf << coreLoss;
  QTest::newRow("nan window fill") << &DesignResult::WindowFill << std::numeric_limits<float>::quiet_NaN() << coreLoss;
  QTest::newRow("infinite current density") << &DesignResult::CurrentDensity << inf << coreLoss;
  QTest::newRow("infinite inductance") << &DesignResult::L0 << inf << coreLoss;
  // Both losses finite, their sum beyond the 32-bit range.
  QTest::newRow("total loss overflows") << &DesignResult::CopperLoss << largest << largest;
}

void AdvancedTextTest::solutionTextWithoutAValue() {
  QFETCH(float DesignResult::*, field);
  QFETCH(float, value);
  QFETCH(float, coreLoss);
  DesignResult r = WorkedExample();
  // Set before the first check, so that the overflow row proves its large core loss harmless by
  // itself: the largest float plus 0.951978 rounds back to the largest float and stays finite.
  r.CoreLoss = coreLoss;
  // The largest loss alone still has its text; only the overflowing sum has none.
  QVERIFY(design::BuildSolutionText(r));
  // Spoils one field of a result that had a text a moment ago, so the missing text can only come
  // from this field. In the overflow row the sum of two largest floats becomes infinite.
  r.*field = value;
  QVERIFY(!design::BuildSolutionText(r));
}

void AdvancedTextTest::coreTextWithoutAValue() {
  CoreRecord core = CatalogueRecord("ZUK050026");
  // Changes the local copy only; the catalogue's own record keeps its path length.
  core.PathLength = std::numeric_limits<float>::infinity();
  QVERIFY(!design::BuildCoreText(core));
}
