#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "catalogue/Module1.h"
#include "catalogue/Module2.h"
#include "common/NumberText.h"

namespace {

std::string Shown(float value) { return common::ShowSingle(value).value_or("<none>"); }
std::string Shown(std::optional<float> value) { return value ? Shown(*value) : "<none>"; }

const CoreRecord& FindCore(const std::string& partNo) {
  static const CoreRecord empty;
  for (int i = 1; i <= CatalogueCount(); ++i) {
    if (Catalogue(i).PartNo == partNo) return Catalogue(i);
  }
  return empty;
}

// The worked example: 41 turns of two 1.4 mm wires on ZEM130075, 10 A RMS, 12 A peak, 4 A ripple,
// 100 kHz.
class WorkedExample : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { BuildCatalogue(); }
  void SetUp() override { ASSERT_EQ(core.PartNo, "ZEM130075"); }

  std::optional<DesignResult> Evaluate(float cores, const CoreRecord& core2, float core2Count, float dI = 4) const {
    return CalcDesign(core, core2, cores, core2Count, 100, 10, 12, dI, 1.4f, 2, 41);
  }
  std::optional<DesignResult> Evaluate(float cores) const { return Evaluate(cores, core, 0); }

  const CoreRecord& core = FindCore("ZEM130075");
};

using ResultField = float DesignResult::*;

struct Figure {
  const char* name;
  ResultField field;
  const char* oneCore;
  const char* twoCores;  // none: exactly twice the one-core value
};

TEST_F(WorkedExample, GivesEveryFigureWithOneAndWithTwoCores) {
  const Figure figures[] = {
      {"WindowFill", &DesignResult::WindowFill, "43.08163", "43.08163"},
      {"Hpeak", &DesignResult::Hpeak, "75.86079", "75.86079"},
      {"Hrms", &DesignResult::Hrms, "63.21733", "63.21733"},
      {"CurrentDensity", &DesignResult::CurrentDensity, "3.24806", "3.24806"},
      {"TotalCoreVolume", &DesignResult::TotalCoreVolume, "5.4768", nullptr},
      {"PermPercentPeak", &DesignResult::PermPercentPeak, "73.84698", "73.84698"},
      {"PermPercentRms", &DesignResult::PermPercentRms, "79.30991", "79.30991"},
      {"L0", &DesignResult::L0, "127.756", nullptr},
      {"Lpeak", &DesignResult::Lpeak, "94.34394", nullptr},
      {"Lrms", &DesignResult::Lrms, "101.3232", nullptr},
      {"FluxDensity", &DesignResult::FluxDensity, "1369.686", "1369.686"},
      {"CoreLossDensity", &DesignResult::CoreLossDensity, "2629.974", "2629.974"},
      {"CoreLoss", &DesignResult::CoreLoss, "14.40384", nullptr},
      {"WireLength", &DesignResult::WireLength, "1.718003", "2.774745"},
      {"DCR", &DesignResult::DCR, "9.51978", "15.37539"},
      {"CopperWeight", &DesignResult::CopperWeight, "47.07494", "76.03069"},
      {"CopperLoss", &DesignResult::CopperLoss, "0.951978", "1.537539"},
  };
  const std::optional<DesignResult> one = Evaluate(1);
  const std::optional<DesignResult> two = Evaluate(2);
  ASSERT_TRUE(one && two);
  for (const Figure& f : figures) {
    SCOPED_TRACE(f.name);
    EXPECT_EQ(Shown((*one).*f.field), f.oneCore);
    if (f.twoCores) {
      EXPECT_EQ(Shown((*two).*f.field), f.twoCores);
    } else {
      EXPECT_EQ((*two).*f.field, 2 * ((*one).*f.field));
    }
  }
}

TEST_F(WorkedExample, CopiesTheArgumentsIntoTheResult) {
  const CoreRecord& other = Catalogue(754);
  const std::optional<DesignResult> r = CalcDesign(core, other, 1.5f, 3, 47.5f, 10, 12, 4, 1.4f, 2, 41);
  ASSERT_TRUE(r);
  EXPECT_EQ(r->Core1, core);
  EXPECT_EQ(r->Core2, other);
  EXPECT_EQ(r->Core1Count, 1.5f);
  EXPECT_EQ(r->Core2Count, 3.0f);
  EXPECT_EQ(r->Frequency, 47.5f);
  EXPECT_EQ(r->Irms, 10.0f);
  EXPECT_EQ(r->Ipeak, 12.0f);
  EXPECT_EQ(r->dI, 4.0f);
  EXPECT_EQ(r->WireDia, 1.4f);
  EXPECT_EQ(r->WirePieces, 2);
  EXPECT_EQ(r->Turns, 41);
}

TEST_F(WorkedExample, SecondCoreChangesOnlyItsOwnCopies) {
  const std::optional<DesignResult> plain = Evaluate(1);
  const std::optional<DesignResult> withSecond = Evaluate(1, Catalogue(754), 7);
  ASSERT_TRUE(plain && withSecond);
  DesignResult expected = *plain;
  expected.Core2 = Catalogue(754);
  expected.Core2Count = 7;
  const auto sameFigures = [](const DesignResult& a, const DesignResult& b) {
    const ResultField all[] = {&DesignResult::TotalCoreVolume, &DesignResult::WindowFill,
                               &DesignResult::CurrentDensity,  &DesignResult::DCR,
                               &DesignResult::Hpeak,           &DesignResult::Hrms,
                               &DesignResult::PermPercentPeak, &DesignResult::PermPercentRms,
                               &DesignResult::L0,              &DesignResult::Lpeak,
                               &DesignResult::Lrms,            &DesignResult::FluxDensity,
                               &DesignResult::CoreLossDensity, &DesignResult::CoreLoss,
                               &DesignResult::CopperLoss,      &DesignResult::CopperWeight,
                               &DesignResult::WireLength};
    for (ResultField f : all) {
      if (a.*f != b.*f) return false;
    }
    return a.Core1 == b.Core1 && a.Core2 == b.Core2 && a.Core2Count == b.Core2Count;
  };
  EXPECT_TRUE(sameFigures(*withSecond, expected));
}

// 0.4 pi is the 64-bit product 0.4 * 3.1415926, one unit in the last place above the literal
// 1.25663704; with this many turns and this current the difference reaches the 32-bit result.
TEST_F(WorkedExample, FourTenthsPiIsTheSixtyFourBitProduct) {
  const std::optional<DesignResult> r = CalcDesign(core, core, 1, 0, 0, 61.541f, 61.541f, 0, 1.4f, 2, 9199);
  ASSERT_TRUE(r);
  EXPECT_EQ(Shown(r->Hrms), "87288.59");  // the literal would give 87288.58
  EXPECT_EQ(Shown(r->Hpeak), "87288.59");
}

TEST_F(WorkedExample, MagnetisingForceAndTrialInductance) {
  EXPECT_EQ(Shown(CalcH(41, 10, core)), "63.21748");  // 1.25664, against Hrms 63.21733 of CalcDesign
  EXPECT_EQ(Shown(CalcInductance(41, core, 0)), "127.756");
  EXPECT_EQ(Shown(CalcInductance(41, core, 0.001f)), "126.79");  // below the clamp: the value at 3 Oe
  EXPECT_EQ(Shown(CalcInductance(41, core, 10)), "101.3231");
  EXPECT_EQ(Shown(CalcInductance(41, core, -0.0f)), "127.756");
}

// Without ripple there is no flux swing and so no core loss, whatever the material.
TEST(CalcDesign, NoRippleGivesNoCoreLoss) {
  BuildCatalogue();
  for (int i = 1; i <= CatalogueCount(); ++i) {
    for (float frequency : {0.0f, 100.0f}) {
      const std::optional<DesignResult> r = CalcDesign(Catalogue(i), Catalogue(i), 1, 0, frequency, 5, 6, 0, 1, 1, 20);
      ASSERT_TRUE(r) << Catalogue(i).PartNo;
      EXPECT_EQ(r->FluxDensity, 0.0f) << Catalogue(i).PartNo;
      EXPECT_EQ(r->CoreLossDensity, 0.0f) << Catalogue(i).PartNo;
      EXPECT_EQ(r->CoreLoss, 0.0f) << Catalogue(i).PartNo;
      EXPECT_GT(r->L0, 0.0f) << Catalogue(i).PartNo;
      EXPECT_GT(r->PermPercentRms, 0.0f) << Catalogue(i).PartNo;
    }
  }
}

// Arguments outside the callers' range: the step that divides by zero or leaves the 32-bit range
// ends the evaluation with no result.
TEST(CalcDesign, StepsThatCannotBeHeldGiveNothing) {
  BuildCatalogue();
  const CoreRecord& core = FindCore("ZEM130075");
  const CoreRecord empty;
  const float inf = std::numeric_limits<float>::infinity();
  struct Case {
    const char* what;
    const CoreRecord* core1;
    float count, frequency, irms, ipeak, dI, wireDia;
    std::int16_t pieces, turns;
  };
  const Case cases[] = {
      {"empty core", &empty, 1, 100, 10, 12, 4, 1.4f, 2, 41},
      {"wire diameter 0", &core, 1, 100, 10, 12, 4, 0, 2, 41},
      {"no wires", &core, 1, 100, 10, 12, 4, 1.4f, 0, 41},
      {"no turns", &core, 1, 100, 10, 12, 4, 1.4f, 2, 0},
      {"no cores", &core, 0, 100, 10, 12, 4, 1.4f, 2, 41},
      {"negative frequency", &core, 1, -100, 10, 12, 4, 1.4f, 2, 41},
      {"negative ripple", &core, 1, 100, 10, 12, -4, 1.4f, 2, 41},
      {"negative turns", &core, 1, 100, 10, 12, 4, 1.4f, 2, -41},
      {"copper loss beyond 32 bits", &core, 1, 100, 1e30f, 12, 4, 1.4f, 2, 41},
      {"force beyond 32 bits", &core, 1, 100, 3e38f, 12, 4, 1.4f, 2, 41},
      {"infinite current", &core, 1, 100, inf, 12, 4, 1.4f, 2, 41},
      {"core loss beyond 32 bits", &core, 1e30f, 3e38f, 10, 12, 4, 1.4f, 2, 41},
  };
  for (const Case& c : cases) {
    EXPECT_FALSE(CalcDesign(*c.core1, *c.core1, c.count, 0, c.frequency, c.irms, c.ipeak, c.dI, c.wireDia, c.pieces,
                            c.turns)
                     .has_value())
        << c.what;
  }
  // Negative currents are not rejected: the formulas give what they give.
  const std::optional<DesignResult> negative = CalcDesign(core, core, 1, 0, 100, -10, 12, 4, 1.4f, 2, 41);
  ASSERT_TRUE(negative);
  EXPECT_EQ(Shown(negative->Hrms), "-63.21733");
  EXPECT_EQ(Shown(negative->CurrentDensity), "-3.24806");
  EXPECT_EQ(negative->PermPercentRms, CalcPermPercent(75, "ZEM", 3));  // the force clamps at 3 Oe
  EXPECT_EQ(Shown(negative->CopperLoss), "0.951978");
}

TEST(CalcH, ZeroPathLengthGivesNothing) {
  BuildCatalogue();
  const CoreRecord empty;
  EXPECT_FALSE(CalcH(41, 10, empty));
  EXPECT_FALSE(CalcInductance(41, empty, 10));
  EXPECT_EQ(CalcInductance(41, empty, 0), 0.0f);  // no force needed at 0 A
  CoreRecord core = FindCore("ZEM130075");
  EXPECT_FALSE(CalcH(32767, 3e38f, core));      // beyond the 32-bit range
  EXPECT_FALSE(CalcInductance(32767, core, 3e38f));
  core.AL = 3e38f;
  EXPECT_FALSE(CalcInductance(100, core, 0));
  EXPECT_FALSE(CalcInductance(100, core, 1));
}

}  // namespace
