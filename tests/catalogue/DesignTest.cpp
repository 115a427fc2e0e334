/*
 * Checks the design formulas against worked numbers: CalcDesign evaluates a whole winding, while
 * CalcH and CalcInductance give the quick trial values. The catalogue must be built before a core
 * is looked up, so each suite calls BuildCatalogue first, and the cores are then read by one-based
 * number or found by part number. Figures are compared in two ways, as shown decimal text for the
 * readable example and as exact 32-bit values where rounding and operation order matter. Result
 * figures are picked through member pointers, so one loop can walk a table of expected values. The
 * later tests cover zero ripple, arguments that lead to no result, and values beyond the 32-bit
 * range.
 */
#include <gtest/gtest.h>

#include <iterator>
#include <limits>
#include <string>

#include "catalogue/Module1.h"
#include "catalogue/Module2.h"
#include "common/NumberText.h"

namespace {

std::string Shown(float value) { return common::ShowSingle(value).value_or("<none>"); }
std::string Shown(std::optional<float> value) { return value ? Shown(*value) : "<none>"; }

// Searches linearly from 1 to CatalogueCount() inclusive, because catalogue numbers start at 1. An
// unknown part number gives the empty record rather than an error, so a caller that depends on the
// core has to check what it got. Before BuildCatalogue has run the search has nothing useful to
// find.
const CoreRecord& FindCore(const std::string& partNo) {
  // Static because the function returns a reference: a local record would be gone when the caller
  // reads it.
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
  // GoogleTest runs this once, before it constructs the first fixture object. That order matters
  // because the member core is looked up during construction, which is earlier than SetUp.
  static void SetUpTestSuite() { BuildCatalogue(); }
  // A fatal failure in SetUp keeps the test body from running, so a missing part shows up here as
  // one clear mismatch and not as a series of wrong figures from the empty record.
  void SetUp() override { ASSERT_EQ(core.PartNo, "ZEM130075"); }

  // Fixes the electrical values and the winding and leaves open what the tests vary. The order
  // differs from CalcDesign: here the first core's count comes before the second core, there both
  // cores come before both counts.
  std::optional<DesignResult> Evaluate(float cores, const CoreRecord& core2, float core2Count, float dI = 4) const {
    return CalcDesign(core, core2, cores, core2Count, 100, 10, 12, dI, 1.4f, 2, 41);
  }
  // Passes the same core as second core with count 0, so that the second position adds nothing of
  // its own.
  std::optional<DesignResult> Evaluate(float cores) const { return Evaluate(cores, core, 0); }

  const CoreRecord& core = FindCore("ZEM130075");
};

using ResultField = float DesignResult::*;

// One row per result figure. The name serves only the failure trace; the member pointer selects
// the figure in both results, and the texts are compared with the output of Shown.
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
  // Both results are dereferenced in the loop, so the test has to stop here if either is absent.
  ASSERT_TRUE(one && two);
  for (const Figure& f : figures) {
    SCOPED_TRACE(f.name);
    // The dot binds tighter than the member pointer operator, so f.field is read first and then
    // applied to the result; the parentheses around *one are needed for the same reason.
    EXPECT_EQ(Shown((*one).*f.field), f.oneCore);
    if (f.twoCores) {
      EXPECT_EQ(Shown((*two).*f.field), f.twoCores);
    } else {
      // Exact equality is justified here: doubling a binary floating-point number changes only its
      // exponent, so the rounding of the later steps falls the same way for one core and for two.
      EXPECT_EQ((*two).*f.field, 2 * ((*one).*f.field));
    }
  }
}

// The numeric arguments all differ from one another and the two cores are different records, so
// two swapped fields cannot pass unnoticed. The count of 1.5 also shows that a fractional number
// of cores is kept and not cut to a whole one.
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
  // Seven pieces of a much larger core make any leak into the figures obvious: at 84.495 each they
  // would add about 591 to a total volume of 5.4768.
  const std::optional<DesignResult> withSecond = Evaluate(1, Catalogue(754), 7);
  ASSERT_TRUE(plain && withSecond);
  // The expectation is the plain result with just the second core and its count replaced, so every
  // other compared field must match the evaluation without a second core.
  DesignResult expected = *plain;
  expected.Core2 = Catalogue(754);
  expected.Core2Count = 7;
  // Compares the seventeen computed figures exactly, plus both cores and the second count. A
  // figure added to DesignResult has to be added to this list too, or a change in it goes unseen.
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
  // Equal RMS and peak currents make both forces take the same value, and zero frequency and
  // ripple keep the core loss out of the way. Near 87288 neighbouring 32-bit values lie 0.0078125
  // apart, so a single step is enough to change the second decimal shown.
  const std::optional<DesignResult> r = CalcDesign(core, core, 1, 0, 0, 61.541f, 61.541f, 0, 1.4f, 2, 9199);
  ASSERT_TRUE(r);
  EXPECT_EQ(Shown(r->Hrms), "87288.59");  // the literal would give 87288.58
  EXPECT_EQ(Shown(r->Hpeak), "87288.59");
}

TEST_F(WorkedExample, MagnetisingForceAndTrialInductance) {
  EXPECT_EQ(Shown(CalcH(41, 10, core)), "63.21748");  // 1.25664, against Hrms 63.21733 of CalcDesign
  // At 0 A no roll-off applies, so this equals L0 of the one-core example.
  EXPECT_EQ(Shown(CalcInductance(41, core, 0)), "127.756");
  EXPECT_EQ(Shown(CalcInductance(41, core, 0.001f)), "126.79");  // below the clamp: the value at 3 Oe
  EXPECT_EQ(Shown(CalcInductance(41, core, 10)), "101.3231");
  // Negative zero compares equal to zero, so it takes the same path as 0 A and not the clamped
  // one, which would give 126.79.
  EXPECT_EQ(Shown(CalcInductance(41, core, -0.0f)), "127.756");
}

// Exact 32-bit results of windings on cores of every kind of fit, worked out step by step outside
// this code with the same operation order and a rounding to 32 bits after each step: a reordered
// product, a missing or extra rounding, or another constant changes the last bits.
TEST(CalcDesign, EveryStepRoundsOnceInItsOrder) {
  BuildCatalogue();
  // The core is a one-based catalogue number. The figures are matched to the fields array purely
  // by position, so the two must be kept in the same order and length.
  struct Winding {
    int core;
    float count, frequency, irms, ipeak, dI, wireDia;
    std::int16_t pieces, turns;
    float figures[17];
  };
  const ResultField fields[] = {
      &DesignResult::WindowFill,      &DesignResult::Hpeak,          &DesignResult::Hrms,
      &DesignResult::CurrentDensity,  &DesignResult::TotalCoreVolume, &DesignResult::PermPercentPeak,
      &DesignResult::PermPercentRms,  &DesignResult::L0,             &DesignResult::Lpeak,
      &DesignResult::Lrms,            &DesignResult::FluxDensity,    &DesignResult::CoreLossDensity,
      &DesignResult::CoreLoss,        &DesignResult::WireLength,     &DesignResult::DCR,
      &DesignResult::CopperWeight,    &DesignResult::CopperLoss};
  // Nine significant digits identify a 32-bit value, hence 1.39999998f for 1.4. The rows reach
  // both ends of the roll-off: at 0.32 and 0.26 Oe both permeabilities are 99.28278 because the
  // force is clamped from below, and at 1579 and 1185 Oe both are 6.138404. Fills above 100, up to
  // 1005 percent, are still evaluated: a winding that does not fit is reported, not refused.
  const Winding windings[] = {
      {59, 1.0f, 100.0f, 10.0f, 12.0f, 4.0f, 1.39999998f, 2, 41,
       {43.0816307f, 75.8607941f, 63.2173271f, 3.24806023f, 5.47679996f, 73.8469772f, 79.309906f, 127.755997f, 94.3439407f, 101.323158f, 1369.68555f, 2629.97437f, 14.4038439f, 1.71800256f, 9.51978016f, 47.0749359f, 0.951978028f}},  // ZEM130075
      {59, 2.0f, 100.0f, 10.0f, 12.0f, 4.0f, 1.39999998f, 2, 41,
       {43.0816307f, 75.8607941f, 63.2173271f, 3.24806023f, 10.9535999f, 73.8469772f, 79.309906f, 255.511993f, 188.687881f, 202.646317f, 1369.68555f, 2629.97437f, 28.8076878f, 2.77474475f, 15.3753901f, 76.0306931f, 1.53753901f}},  // ZEM130075
      {59, 1.5f, 47.5f, 7.30000019f, 9.10000038f, 2.5999999f, 0.899999976f, 3, 57,
       {37.1281548f, 79.9776306f, 64.1578751f, 3.82495856f, 8.21520042f, 72.0270844f, 78.9126282f, 370.385986f, 266.778229f, 292.281311f, 1207.22534f, 654.071655f, 5.37332964f, 3.1230073f, 27.9161739f, 53.0467911f, 1.48765302f}},  // ZEM130075
      {522, 1.0f, 250.0f, 3.29999995f, 4.0999999f, 1.20000005f, 0.699999988f, 1, 120,
       {1.89167285f, 25.4734211f, 20.5029984f, 8.57487869f, 84.4950027f, 56.3888779f, 63.4367142f, 4651.2002f, 2622.75952f, 2950.5686f, 744.552246f, 899.111145f, 75.9703979f, 11.0129766f, 488.200043f, 37.7207794f, 5.31649828f}},  // ZUK401173
      {754, 3.0f, 300.0f, 25.0f, 31.0f, 8.0f, 1.79999995f, 5, 18,
       {9.38115311f, 28.8905888f, 23.2988625f, 1.96487594f, 253.485016f, 74.3837738f, 80.1167984f, 221.615997f, 164.846344f, 177.551636f, 693.285645f, 410.558136f, 104.070335f, 3.07292414f, 4.12027311f, 347.973938f, 2.57517076f}},  // ZAR401125
      {527, 1.0f, 75.0f, 5.0f, 6.0f, 1.5f, 1.10000002f, 2, 33,
       {87.9690018f, 60.5387154f, 50.4489288f, 2.63066006f, 0.789099991f, 78.7987213f, 83.8112717f, 39.2039986f, 30.8922501f, 32.8573685f, 731.350586f, 275.703857f, 0.217557907f, 0.882416725f, 7.92040682f, 14.9268789f, 0.198010176f}},  // ZEM065060C
      {581, 2.0f, 20.0f, 1.20000005f, 1.5f, 0.400000006f, 0.5f, 1, 88,
       {120.915039f, 76.1948013f, 60.9558449f, 6.11155033f, 0.412f, 85.7342072f, 89.6759109f, 325.247986f, 278.848785f, 291.669098f, 670.632019f, 126.054329f, 0.0519343838f, 2.3931601f, 207.931793f, 4.18207312f, 0.299421817f}},  // YAT038040
      {560, 1.0f, 150.0f, 15.0f, 17.0f, 3.0f, 1.60000002f, 4, 22,
       {118.827744f, 79.9289551f, 70.5255432f, 1.86509693f, 2.28139997f, 55.2385635f, 60.3365326f, 24.684f, 13.635087f, 14.8934698f, 479.208771f, 203.607788f, 0.464510798f, 0.730402172f, 1.5493561f, 52.2807617f, 0.348605126f}},  // ZUK092060-L
      {200, 1.0f, 60.0f, 2.20000005f, 2.79999995f, 0.899999976f, 0.600000024f, 1, 150,
       {34.7350578f, 82.2098999f, 64.5934906f, 7.78090811f, 5.7579999f, 62.9590721f, 73.4127274f, 3555.0f, 2238.19507f, 2609.82251f, 1497.12036f, 2031.69983f, 11.6985273f, 6.90475512f, 416.61499f, 17.3752346f, 2.01641655f}},  // YOM107090
      {650, 1.0f, 33.0f, 4.4000001f, 5.5f, 1.10000002f, 0.800000012f, 2, 64,
       {43.2100868f, 75.2272491f, 60.1818008f, 4.37676096f, 2.28139997f, 90.7036667f, 93.4448242f, 90.1119995f, 81.7348862f, 84.2050018f, 362.066589f, 11.0602694f, 0.0252328981f, 2.1248064f, 36.0577431f, 19.0111866f, 0.698077917f}},  // ZAR092026
      {413, 1.0f, 120.0f, 9.0f, 11.0f, 2.0f, 1.20000005f, 3, 45,
       {35.7567711f, 63.2149734f, 51.7213402f, 2.65258217f, 10.5485001f, 60.1055412f, 67.2676392f, 204.524994f, 122.930855f, 137.579132f, 509.663574f, 200.824326f, 2.11839533f, 2.40459299f, 12.0905752f, 72.6114731f, 0.979336619f}},  // ZUK157075
      {455, 2.0f, 90.0f, 40.0f, 46.0f, 6.0f, 1.89999998f, 6, 30,
       {53.8345718f, 121.269867f, 105.452057f, 2.35131955f, 41.2999992f, 15.7541122f, 19.4251747f, 280.799988f, 44.237545f, 54.545887f, 306.354187f, 57.5775108f, 2.37795115f, 2.75524187f, 2.76306081f, 417.155579f, 4.42089748f}},  // ZUK225125
      {300, 1.0f, 100.0f, 0.0500000007f, 0.0599999987f, 0.0199999996f, 0.300000012f, 1, 10,
       {4.310112f, 0.316799223f, 0.263999373f, 0.707355261f, 0.238000005f, 99.2827835f, 99.2827835f, 3.20000005f, 3.17704916f, 3.17704916f, 6.35409832f, 0.0524884351f, 1.24922481e-05f, 0.170607001f, 41.1759338f, 0.10732954f, 0.000102939841f}},  // ZUK040060
      {100, 1.0f, 10.0f, 60.0f, 80.0f, 5.0f, 2.0f, 12, 200,
       {1005.30963f, 1579.43384f, 1184.57544f, 1.59154952f, 15.9289999f, 6.13840389f, 6.13840389f, 4360.0f, 267.634399f, 267.634399f, 534.840881f, 10.2584133f, 0.163406268f, 10.9890003f, 4.97285843f, 3687.05225f, 17.9022903f}},  // ZEM200090
  };
  for (const Winding& w : windings) {
    const CoreRecord& core = Catalogue(w.core);
    SCOPED_TRACE(core.PartNo + " x " + std::to_string(w.count) + ", " + std::to_string(w.turns) + " turns");
    const std::optional<DesignResult> r = CalcDesign(core, core, w.count, 0, w.frequency, w.irms, w.ipeak, w.dI,
                                                     w.wireDia, w.pieces, w.turns);
    ASSERT_TRUE(r);
    // A non-fatal check, so one run lists every figure that differs; since later figures build on
    // earlier ones, the lowest figure number is the place to start looking.
    for (std::size_t f = 0; f < std::size(fields); ++f) EXPECT_EQ((*r).*fields[f], w.figures[f]) << "figure " << f + 1;
  }
}

// The same for the trial evaluation of the Easy search.
TEST(CalcInductance, ForceAndInductanceRoundOnceInTheirOrder) {
  BuildCatalogue();
  // The expected inductance is for a single core, as CalcInductance takes no count: 18 turns on
  // core 754 at 25 A give 59.18384, about a third of the 177.5516 that CalcDesign gives for three
  // cores.
  struct Trial {
    std::int16_t turns;
    int core;
    float current;
    float H;
    float inductance;
  };
  // The first three rows keep the winding and lower the current, which covers the ordinary
  // roll-off, the clamped force and the path without any force at 0 A.
  const Trial trials[] = {
      {41, 59, 10.0f, 63.2174759f, 101.323082f},  // ZEM130075
      {41, 59, 0.00100000005f, 0.00632174779f, 126.790039f},  // ZEM130075
      {41, 59, 0.0f, 0.0f, 127.755997f},  // ZEM130075
      {120, 522, 3.29999995f, 20.503046f, 2950.56519f},  // ZUK401173
      {18, 754, 25.0f, 23.2989159f, 59.1838417f},  // ZAR401125
      {33, 527, 5.0f, 50.4490509f, 32.8573456f},  // ZEM065060C
      {88, 581, 1.20000005f, 60.9559898f, 145.834488f},  // YAT038040
      {22, 560, 15.0f, 70.5257111f, 14.8934469f},  // ZUK092060-L
      {150, 200, 2.20000005f, 64.5936432f, 2609.81909f},  // YOM107090
      {64, 650, 4.4000001f, 60.181942f, 84.2049789f},  // ZAR092026
      {45, 413, 9.0f, 51.7214622f, 137.578964f},  // ZUK157075
      {30, 455, 40.0f, 105.452309f, 27.2728519f},  // ZUK225125
      {5, 1, 0.300000012f, 0.865852118f, 0.349762976f},  // ZEM038026
      {300, 754, 50.0f, 776.630554f, 529.774048f},  // ZAR401125
      {1000, 116, 80.0f, 6995.9082f, 18858.834f},  // ZEM250026
      {7, 609, 2.5f, 0.906068981f, 3.5660975f},  // YAT401040
      // The roll-off read at the 32-bit force: the 64-bit force would give 13.19209.
      {140, 410, 28.6900005f, 562.073547f, 13.1920948f},  // ZUK141173
  };
  for (const Trial& t : trials) {
    const CoreRecord& core = Catalogue(t.core);
    SCOPED_TRACE(core.PartNo + ", " + std::to_string(t.turns) + " turns at " + std::to_string(t.current) + " A");
    // An optional compared with a plain float is unequal when empty, so a missing result fails the
    // check without being dereferenced.
    EXPECT_EQ(CalcH(t.turns, t.current, core), t.H);
    EXPECT_EQ(CalcInductance(t.turns, core, t.current), t.inductance);
  }
}

// Without ripple there is no flux swing and so no core loss, whatever the material.
TEST(CalcDesign, NoRippleGivesNoCoreLoss) {
  BuildCatalogue();
  for (int i = 1; i <= CatalogueCount(); ++i) {
    // Zero frequency is tried next to an ordinary one, since both the swing and the frequency can
    // then be zero at once and the loss must still come out as 0. A not-a-number result would fail
    // the comparisons below, because it equals nothing.
    for (float frequency : {0.0f, 100.0f}) {
      const std::optional<DesignResult> r = CalcDesign(Catalogue(i), Catalogue(i), 1, 0, frequency, 5, 6, 0, 1, 1, 20);
      ASSERT_TRUE(r) << Catalogue(i).PartNo;
      EXPECT_EQ(r->FluxDensity, 0.0f) << Catalogue(i).PartNo;
      EXPECT_EQ(r->CoreLossDensity, 0.0f) << Catalogue(i).PartNo;
      EXPECT_EQ(r->CoreLoss, 0.0f) << Catalogue(i).PartNo;
      // Shows that the zeros above come from the missing ripple and not from a record or
      // evaluation that is zero throughout.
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
  // The core is held by pointer so that a row can choose between the real record and the empty
  // one.
  struct Case {
    const char* what;
    const CoreRecord* core1;
    float count, frequency, irms, ipeak, dI, wireDia;
    std::int16_t pieces, turns;
  };
  // Each row takes the worked example and changes one argument, except the last, which raises both
  // count and frequency. The two large currents stop at different steps: with 1e30 A the force,
  // about 6.3e30, still fits and the squared current of the copper loss does not, while with 3e38
  // A the force itself would be about 1.9e39, above the 32-bit limit of about 3.4e38.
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
  // Force and current density are proportional to the current and keep its sign.
  EXPECT_EQ(Shown(negative->Hrms), "-63.21733");
  EXPECT_EQ(Shown(negative->CurrentDensity), "-3.24806");
  EXPECT_EQ(negative->PermPercentRms, CalcPermPercent(75, "ZEM", 3));  // the force clamps at 3 Oe
  // The current enters squared, so the loss is the same as at +10 A.
  EXPECT_EQ(Shown(negative->CopperLoss), "0.951978");
}

TEST(CalcH, ZeroPathLengthGivesNothing) {
  BuildCatalogue();
  const CoreRecord empty;
  // This tests whether a value is present, not whether it is zero: a result of 0 would count as
  // true here.
  EXPECT_FALSE(CalcH(41, 10, empty));
  EXPECT_FALSE(CalcInductance(41, empty, 10));
  EXPECT_EQ(CalcInductance(41, empty, 0), 0.0f);  // no force needed at 0 A
  // A copy, because AL is changed below and the shared catalogue record must stay as it is for the
  // other tests.
  CoreRecord core = FindCore("ZEM130075");
  EXPECT_FALSE(CalcH(32767, 3e38f, core));      // beyond the 32-bit range
  EXPECT_FALSE(CalcInductance(32767, core, 3e38f));
  core.AL = 3e38f;
  // 3e38 times 100 squared is 3e42, which stays out of range even after scaling down by a
  // thousand. The next check repeats this with a current, where the roll-off at 1 A is far too
  // small to bring the value back into range.
  EXPECT_FALSE(CalcInductance(100, core, 0));
  EXPECT_FALSE(CalcInductance(100, core, 1));
}

}  // namespace
