/*
 * Checks the two material functions, CalcPermPercent for the permeability left under a magnetizing
 * force and CalcCoreLossDensity for the loss at a frequency and flux density. Both are called
 * directly with a series name and a permeability, so the tests need no fixture and no order.
 * Tables of expected digits pin down the fitted curves, and further tests cover clamping, unknown
 * materials, zeros and results that cannot be represented. The two functions fail differently: an
 * unknown material gives the number zero in both, while a loss that cannot be computed gives an
 * empty optional.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <iterator>
#include <limits>
#include <string>

#include "catalogue/Module2.h"
#include "common/NumberText.h"

namespace {

// Expected values are compared as displayed text, which makes an exact match on the digits shown
// without spelling out binary floats.
std::string Shown(float value) { return common::ShowSingle(value).value_or("<none>"); }
std::string Shown(std::optional<float> value) { return value ? Shown(*value) : "<none>"; }

// One point of a curve, with H in oersted and the expected percentage as displayed text.
struct RollOffCase {
  const char* series;
  std::int16_t permeability;
  float H;
  const char* percent;
};

// Samples curves at the lower bound, in the middle and at the upper bound of the force range. A
// result above 100, such as 100.0323 for "ZAR" 26 at 3 Oe, is expected.
TEST(PermPercent, CurvesGiveTheirListedValues) {
  const RollOffCase cases[] = {
      {"ZEM", 26, 3, "99.93228"},     {"ZEM", 26, 100, "94.10601"},   {"ZEM", 26, 800, "22.72149"},
      {"ZUK", 60, 3, "99.28278"},     {"ZUK", 60, 100, "51.53661"},   {"ZUK", 60, 800, "3.333616"},
      {"ZAR", 125, 3, "98.85371"},    {"ZAR", 125, 100, "27.46294"},  {"ZAR", 125, 800, "2.542523"},
      {"ZAR", 60, 100, "60.92987"},   {"ZAR", 90, 100, "38.39004"},   {"ZAR", 75, 100, "49.65995"},
      {"ZUK", 173, 100, "11.20759"},  {"ZEMC", 60, 100, "58.41438"},  {"YAT", 40, 100, "78.62961"},
      {"ZUK-L", 60, 100, "45.66785"}, {"YOM", 90, 50, "82.4185"},     {"ZEM", 90, 12.5f, "97.72689"},
      {"ZUK", 90, 25, "78.73393"},    {"ZAR", 26, 3, "100.0323"},     {"ZAR", 60, 3, "98.1361"},
      {"ZUK", 75, 800, "4.547307"},   {"ZAR", 90, 800, "3.617056"},
  };
  for (const RollOffCase& c : cases) {
    SCOPED_TRACE(std::string(c.series) + " " + std::to_string(c.permeability) + " at " + std::to_string(c.H));
    EXPECT_EQ(Shown(CalcPermPercent(c.permeability, c.series, c.H)), c.percent);
  }
}

// Every curve across the clamp range, worked out from the fits' coefficients outside this code:
// a wrong coefficient or sign in any term shows in the seventh digit at some of these forces.
TEST(PermPercent, EveryCurveFollowsItsFitAcrossTheRange) {
  // 3 and 800 are the clamp bounds and the rest lie between them. The position in this list
  // selects the column of `percent` below, so an added force needs a wider array and a new figure
  // in all 26 rows.
  const float forces[] = {3, 7.5f, 30, 150, 420, 800};
  const struct {
    const char* series;
    std::int16_t permeability;
    const char* percent[6];
  } curves[] = {
      {"ZEM", 26, {"99.93228", "99.72478", "98.70403", "88.45556", "48.06608", "22.72149"}},
      {"ZEM", 40, {"99.71059", "99.42776", "97.4812", "75.8975", "29.5759", "11.13444"}},
      {"ZEM", 60, {"99.13179", "98.62437", "95.03357", "55.8316", "15.13804", "7.987404"}},
      {"ZEM", 75, {"99.2439", "98.15924", "91.78882", "43.76146", "12.55551", "7.135591"}},
      {"ZEM", 90, {"98.8468", "98.41183", "92.5923", "35.48464", "10.02568", "6.138404"}},
      {"YOM", 26, {"99.93228", "99.72478", "98.70403", "88.45556", "48.06608", "22.72149"}},
      {"YOM", 40, {"99.78825", "99.54132", "98.23631", "82.55582", "34.85413", "18.17478"}},
      {"YOM", 60, {"99.41178", "99.26411", "96.91132", "56.52872", "14.73056", "7.347442"}},
      {"YOM", 75, {"99.52555", "98.69897", "92.33435", "43.52551", "12.17284", "7.641648"}},
      {"YOM", 90, {"99.12075", "99.03322", "93.36812", "35.06145", "10.42946", "6.712089"}},
      {"ZUK", 26, {"99.69245", "99.20735", "92.85592", "61.01552", "24.81711", "13.08121"}},
      {"ZUK", 60, {"99.28278", "97.9855", "88.26617", "32.99387", "7.512988", "3.333616"}},
      {"ZUK", 75, {"97.72311", "95.70885", "82.06229", "26.95916", "6.505863", "4.547307"}},
      {"ZUK", 90, {"96.6838", "92.72006", "74.65517", "19.13623", "5.479969", "3.810327"}},
      {"ZUK", 125, {"96.24377", "90.46073", "63.58303", "11.23156", "3.672704", "3.394633"}},
      {"ZUK", 147, {"95.07412", "88.53828", "59.67163", "8.720795", "2.602563", "2.135587"}},
      {"ZUK", 160, {"93.28741", "86.07864", "56.13792", "6.582005", "1.965922", "1.668141"}},
      {"ZUK", 173, {"91.99709", "84.23182", "50.52959", "5.436072", "0.7408056", "0.2056775"}},
      {"ZEMC", 60, {"99.45604", "98.19814", "92.26808", "38.76612", "10.35706", "4.561407"}},
      {"ZUK-L", 60, {"98.85174", "97.08188", "85.33733", "29.09337", "6.883767", "3.482395"}},
      {"YAT", 40, {"99.83196", "99.28148", "95.91834", "62.64293", "21.13551", "8.255951"}},
      {"ZAR", 26, {"100.0323", "100.021", "98.10757", "75.79539", "32.92542", "13.87802"}},
      {"ZAR", 60, {"98.1361", "98.05842", "94.51867", "42.5683", "10.03323", "5.162227"}},
      {"ZAR", 75, {"98.62797", "97.51096", "87.12021", "33.39479", "8.086608", "4.389641"}},
      {"ZAR", 90, {"99.11983", "96.96352", "79.72176", "24.22129", "6.139987", "3.617056"}},
      {"ZAR", 125, {"98.85371", "95.36136", "73.25825", "16.02747", "4.164645", "2.542523"}},
  };
  for (const auto& c : curves) {
    for (std::size_t i = 0; i < std::size(forces); ++i) {
      EXPECT_EQ(Shown(CalcPermPercent(c.permeability, c.series, forces[i])), c.percent[i])
          << c.series << " " << c.permeability << " at " << forces[i] << " Oe";
    }
  }
}

// Forces beyond a bound must give exactly the digits found at that bound: 99.93228 at 3 Oe and
// 22.72149 at 800 Oe.
TEST(PermPercent, ForceIsClampedToThreeAndEightHundredOersted) {
  // NaN compares false with any bound, so where it ends up depends on how the clamp is written. It
  // is expected to give the result for 3 Oe, and a reordered comparison could let it through.
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  for (float low : {0.0f, 1.0f, 2.999f, -5.0f, -inf, nan}) {
    EXPECT_EQ(Shown(CalcPermPercent(26, "ZEM", low)), "99.93228") << low;
  }
  for (float high : {800.001f, 1000.0f, 1e30f, inf}) {
    EXPECT_EQ(Shown(CalcPermPercent(26, "ZEM", high)), "22.72149") << high;
  }
  // Just inside the clamp the curve is read there, not at the bound.
  EXPECT_NE(CalcPermPercent(26, "ZEM", 3.5f), CalcPermPercent(26, "ZEM", 3.0f));
  EXPECT_NE(CalcPermPercent(26, "ZEM", 799.0f), CalcPermPercent(26, "ZEM", 800.0f));
}

TEST(PermPercent, YomTwentySixFollowsZemTwentySix) {
  // The scan runs past both clamp bounds. A step of 0.75 is exact in binary, so the forces carry
  // no accumulated rounding error. The assertion stops at the first difference instead of
  // reporting hundreds.
  for (float H = 0; H <= 900; H += 0.75f) {
    ASSERT_EQ(CalcPermPercent(26, "YOM", H), CalcPermPercent(26, "ZEM", H)) << H;
  }
  // The sharing is limited to permeability 26; at 40 the two series must have curves of their own.
  EXPECT_NE(CalcPermPercent(40, "YOM", 100), CalcPermPercent(40, "ZEM", 100));
}

// The series name has to match exactly: another case, a blank at either end or a missing hyphen
// finds nothing. Other rows pair a known series with a permeability that it lacks, or one with the
// wrong sign.
TEST(PermPercent, PairsWithoutACurveGiveZero) {
  const struct {
    const char* series;
    std::int16_t permeability;
  } cases[] = {{"zem", 26}, {"ZEM ", 26}, {" ZEM", 26}, {"ZUKL", 60}, {"ZEM", 125}, {"ZEMC", 40},
               {"YAT", 26}, {"", 0},      {"ZUK", 40},  {"ZAR", 40}, {"ZUK-L", 26}, {"ZEM", -26}};
  for (const auto& c : cases) {
    EXPECT_EQ(CalcPermPercent(c.permeability, c.series, 100), 0.0f) << '"' << c.series << "\" " << c.permeability;
  }
}

// The fits are used as they stand: no cap at 100, no smoothing of their bumps.
TEST(PermPercent, FitsKeepTheirBumps) {
  // A local high or low point that a curve must show within a range of forces. `maximum` tells
  // which of the two is sought.
  struct Extremum {
    const char* series;
    std::int16_t permeability;
    float from, to;  // Oe, the range searched
    bool maximum;
    float at;        // Oe, about
    double value;    // %, about
  };
  // Two rows may search neighbouring parts of one curve: "ZAR" 90 dips to 3.8483 near 636 Oe and
  // rises again to 3.8813 near 707 Oe.
  const Extremum cases[] = {
      {"ZAR", 26, 3, 10, true, 4.9f, 100.055},   {"ZAR", 60, 3, 8, false, 4.8f, 97.890},
      {"ZAR", 60, 8, 20, true, 12.0f, 98.294},   {"ZUK", 75, 600, 800, false, 721, 4.4788},
      {"ZAR", 90, 550, 680, false, 636, 3.8483}, {"ZAR", 90, 680, 760, true, 707, 3.8813},
  };
  for (const Extremum& c : cases) {
    SCOPED_TRACE(std::string(c.series) + " " + std::to_string(c.permeability) + " near " + std::to_string(c.at));
    float bestH = c.from;
    float best = CalcPermPercent(c.permeability, c.series, c.from);
    // About two thousand steps a range, which for 3 to 10 Oe means 0.0035 Oe each, far finer than
    // the tolerance on the position.
    const float step = (c.to - c.from) / 2000;
    for (float H = c.from; H <= c.to; H += step) {
      const float v = CalcPermPercent(c.permeability, c.series, H);
      // The strict comparison keeps the first of equal values, which matters on the flat top or
      // bottom of a bump, where neighbouring forces can give the same float.
      if (c.maximum ? v > best : v < best) {
        best = v;
        bestH = H;
      }
    }
    // The position is allowed more room than the value because a curve is flat around its
    // extremum: 0.198 Oe at 4.9 and 14.52 Oe at 721. The ends of the ranges lie outside these
    // margins, so a curve without the bump would leave bestH at an end and fail.
    EXPECT_NEAR(bestH, c.at, 0.02 * c.at + 0.1);
    EXPECT_NEAR(best, c.value, 0.0006);
  }
}

// One loss calculation, with the frequency in kHz, the flux density in gauss and the expected
// density as displayed text.
struct LossCase {
  const char* series;
  std::int16_t permeability;
  float frequency;
  float fluxDensity;
  const char* density;
};

// Covers the usual 100 kHz and 1000 G as well as other points. Negative figures in the table are
// expected results; limiting them to zero would fail here.
TEST(CoreLossDensity, TableGivesItsListedValues) {
  const LossCase cases[] = {
      {"ZEM", 26, 100, 1000, "1599.281"},   {"ZEM", 60, 100, 1000, "1291.806"}, {"YOM", 26, 100, 1000, "1611.789"},
      {"YOM", 60, 100, 1000, "1673.329"},   {"ZUK", 26, 100, 1000, "1800.857"}, {"ZUK", 60, 100, 1000, "567.0203"},
      {"ZEMC", 60, 100, 1000, "654.9606"},  {"ZUK-L", 60, 100, 1000, "506.3909"},
      {"YAT", 40, 100, 1000, "2027.351"},   {"ZAR", 26, 100, 1000, "411.6159"}, {"ZAR", 60, 100, 1000, "416.7566"},
      {"ZAR", 75, 50, 500, "40.74195"},     {"ZUK", 147, 20, 2500, "524.1042"},
      // Bk is held as a 32-bit value before it is raised to its power.
      {"ZUK", 60, 100, 300, "62.17375"},    {"ZEM", 60, 100, 100, "7.100077"},
      // The ZAR frequency polynomial turns negative at both ends and is returned as computed.
      {"ZAR", 60, 0, 1000, "-13.94868"},    {"ZAR", 60, 0.3f, 1000, "-2.739408"}, {"ZAR", 60, 1, 1000, "8.248109"},
      {"ZAR", 90, 200, 1000, "1478.161"},   {"ZAR", 125, 300, 1000, "946.4438"}, {"ZAR", 60, 400, 1000, "-14217.85"},
  };
  for (const LossCase& c : cases) {
    SCOPED_TRACE(std::string(c.series) + " " + std::to_string(c.permeability) + " at " + std::to_string(c.frequency) +
                 " kHz, " + std::to_string(c.fluxDensity) + " G");
    EXPECT_EQ(Shown(CalcCoreLossDensity(c.permeability, c.series, c.frequency, c.fluxDensity)), c.density);
  }
}

// Every material's power law away from 1 kG and 100 kHz, so that the exponent of the flux density
// counts as much as k and the exponent of the frequency; worked out outside this code.
TEST(CoreLossDensity, EveryMaterialFollowsItsPowerLaw) {
  // Flux and frequency both vary, so a wrong exponent cannot hide. For "ZEM" 26 at 100 kHz the
  // density rises from 1599.281 at 1000 G to 13240.3 at 2600 G, a factor of 8.28 for 2.6 times the
  // flux, which means an exponent of about 2.21.
  const struct {
    float frequency;
    float fluxDensity;
  } points[] = {{25, 200}, {100, 2600}, {250, 60}};
  // The three figures of a row follow the order of `points`. Equal rows within a series are
  // intended: such permeabilities share one loss formula, as "ZUK" does from 60 to 173.
  const struct {
    const char* series;
    std::int16_t permeability;
    const char* density[3];
  } materials[] = {
      {"ZEM", 26, {"10.83458", "13240.3", "8.18011"}},
      {"ZEM", 40, {"10.83458", "13240.3", "8.18011"}},
      {"ZEM", 60, {"4.334675", "11194.63", "8.733885"}},
      {"ZEM", 75, {"4.334675", "11194.63", "8.733885"}},
      {"ZEM", 90, {"4.334675", "11194.63", "8.733885"}},
      {"YOM", 26, {"13.92166", "11695.25", "11.98964"}},
      {"YOM", 40, {"13.92166", "11695.25", "11.98964"}},
      {"YOM", 60, {"7.620808", "13540.95", "12.20684"}},
      {"YOM", 75, {"7.620808", "13540.95", "12.20684"}},
      {"YOM", 90, {"7.620808", "13540.95", "12.20684"}},
      {"ZUK", 26, {"6.650838", "11904.95", "34.27749"}},
      {"ZUK", 60, {"6.479708", "3277.017", "8.825278"}},
      {"ZUK", 75, {"6.479708", "3277.017", "8.825278"}},
      {"ZUK", 90, {"6.479708", "3277.017", "8.825278"}},
      {"ZUK", 125, {"6.479708", "3277.017", "8.825278"}},
      {"ZUK", 147, {"6.479708", "3277.017", "8.825278"}},
      {"ZUK", 160, {"6.479708", "3277.017", "8.825278"}},
      {"ZUK", 173, {"6.479708", "3277.017", "8.825278"}},
      {"ZEMC", 60, {"8.434416", "3640.76", "11.03165"}},
      {"ZUK-L", 60, {"4.548508", "3104.779", "7.271019"}},
      {"YAT", 40, {"15.28366", "13342", "24.52247"}},
      {"ZAR", 26, {"2.090092", "3508.203", "2.26403"}},
      {"ZAR", 60, {"2.289315", "3681.473", "3.15906"}},
      {"ZAR", 75, {"2.289315", "3681.473", "3.15906"}},
      {"ZAR", 90, {"2.289315", "3681.473", "3.15906"}},
      {"ZAR", 125, {"2.289315", "3681.473", "3.15906"}},
  };
  for (const auto& m : materials) {
    for (std::size_t i = 0; i < std::size(points); ++i) {
      EXPECT_EQ(Shown(CalcCoreLossDensity(m.permeability, m.series, points[i].frequency, points[i].fluxDensity)),
                m.density[i])
          << m.series << " " << m.permeability << " at " << points[i].frequency << " kHz, " << points[i].fluxDensity
          << " G";
    }
  }
}

// The ZAR frequency polynomial changes sign near 0.4359 kHz and near 316.31 kHz.
TEST(CoreLossDensity, ZarPolynomialChangesSignAtBothEnds) {
  // The four permeabilities share the polynomial and are tried just below and just above each
  // zero: 0.43 and 0.44 kHz, then 316.0 and 316.6 kHz.
  for (std::int16_t permeability : {60, 75, 90, 125}) {
    SCOPED_TRACE(permeability);
    // An empty result is turned into 0, which fails the strict comparisons here and below, so a
    // missing value cannot pass as either sign.
    EXPECT_LT(CalcCoreLossDensity(permeability, "ZAR", 0.43f, 1000).value_or(0), 0.0f);
    EXPECT_GT(CalcCoreLossDensity(permeability, "ZAR", 0.44f, 1000).value_or(0), 0.0f);
    EXPECT_GT(CalcCoreLossDensity(permeability, "ZAR", 316.0f, 1000).value_or(0), 0.0f);
    EXPECT_LT(CalcCoreLossDensity(permeability, "ZAR", 316.6f, 1000).value_or(0), 0.0f);
  }
}

// Compares the results exactly, without tolerance, since the materials of a group are expected to
// use the same formula and not merely similar ones.
TEST(CoreLossDensity, MaterialsOfOneGroupGiveEqualResults) {
  const struct {
    const char* series;
    std::int16_t a, b;
  } pairs[] = {{"ZEM", 26, 40}, {"ZEM", 60, 90}, {"YOM", 26, 40}, {"YOM", 75, 90},
               {"ZUK", 173, 60}, {"ZUK", 125, 147}, {"ZAR", 125, 60}, {"ZAR", 75, 90}};
  for (const auto& p : pairs) {
    // Several frequencies are tried, and with 777 G the flux differs from 1 kG, so a difference in
    // either exponent would show.
    for (float f : {1.0f, 47.5f, 100.0f, 250.0f}) {
      EXPECT_EQ(CalcCoreLossDensity(p.a, p.series, f, 777), CalcCoreLossDensity(p.b, p.series, f, 777))
          << p.series << " " << p.a << "/" << p.b << " at " << f;
    }
  }
  // Different groups of one series do differ.
  EXPECT_NE(CalcCoreLossDensity(26, "ZUK", 100, 777), CalcCoreLossDensity(60, "ZUK", 100, 777));
  // "ZAR" 26 follows a power law in the frequency, whereas 60 and above use the polynomial.
  EXPECT_NE(CalcCoreLossDensity(26, "ZAR", 100, 777), CalcCoreLossDensity(60, "ZAR", 100, 777));
}

// Zero flux must give zero for all the listed materials, even together with zero frequency. Zero
// frequency alone does so just for those with a power law.
TEST(CoreLossDensity, ZeroFrequencyOrFluxGivesZero) {
  const struct {
    const char* series;
    std::int16_t permeability;
  } materials[] = {{"ZEM", 26},  {"ZEM", 75},  {"YOM", 40},    {"YOM", 90}, {"ZUK", 26}, {"ZUK", 160},
                   {"ZEMC", 60}, {"ZUK-L", 60}, {"YAT", 40},   {"ZAR", 26}, {"ZAR", 60}, {"ZAR", 125}};
  for (const auto& m : materials) {
    SCOPED_TRACE(std::string(m.series) + " " + std::to_string(m.permeability));
    EXPECT_EQ(CalcCoreLossDensity(m.permeability, m.series, 100, 0), 0.0f);
    EXPECT_EQ(CalcCoreLossDensity(m.permeability, m.series, 0, 0), 0.0f);
    // The frequency polynomial has a constant term that does not vanish at 0 kHz: "ZAR" 60 gives
    // -13.94868 there at 1000 G. These materials are therefore left out of the zero-frequency
    // check.
    const bool polynomial = std::string(m.series) == "ZAR" && m.permeability != 26;
    if (!polynomial) {
      EXPECT_EQ(CalcCoreLossDensity(m.permeability, m.series, 0, 1000), 0.0f);
    }
  }
}

// The result has to be an actual 0 and not an empty optional, because an empty optional does not
// compare equal to 0.0f. Callers can thus tell an unknown material from a calculation without a
// result.
TEST(CoreLossDensity, PairsWithoutAnEntryGiveZero) {
  const struct {
    const char* series;
    std::int16_t permeability;
  } cases[] = {{"ZEM", 125}, {"ZAR", 40}, {"ZUKL", 60}, {"zuk", 60}, {"", 0}, {"YAT", 60}, {"ZEMC", 26}};
  for (const auto& c : cases) {
    EXPECT_EQ(CalcCoreLossDensity(c.permeability, c.series, 100, 1000), 0.0f) << c.series << " " << c.permeability;
    // Nothing is raised to a power for them, so no argument can make them fail.
    EXPECT_EQ(CalcCoreLossDensity(c.permeability, c.series, -100, -1000), 0.0f) << c.series << " " << c.permeability;
    // NaN would carry through any arithmetic, so a plain 0 shows that the unknown material is
    // settled before the flux density is used.
    EXPECT_EQ(CalcCoreLossDensity(c.permeability, c.series, 100, std::nanf("")), 0.0f) << c.series;
  }
}

// A fractional power of a negative base, and a density beyond the 32-bit range, have no value.
TEST(CoreLossDensity, UnheldValuesGiveNothing) {
  const float inf = std::numeric_limits<float>::infinity();
  const LossCase cases[] = {
      {"ZEM", 26, -100, 1000, ""},  {"ZEM", 26, 100, -1000, ""},  {"ZAR", 60, -1, 1000, ""},
      {"ZAR", 60, 100, -1000, ""},  {"ZUK", 60, -100, 0, ""},     {"ZEM", 26, 3e38f, 3e38f, ""},
      {"ZAR", 60, 1e20f, 1000, ""}, {"ZUK", 26, 100, inf, ""},    {"YAT", 40, std::nanf(""), 1000, ""},
  };
  for (const LossCase& c : cases) {
    // Asks just whether a value is present; the `density` column of LossCase is not read in this
    // test.
    EXPECT_FALSE(CalcCoreLossDensity(c.permeability, c.series, c.frequency, c.fluxDensity).has_value())
        << c.series << " " << c.permeability << " at " << c.frequency << " kHz, " << c.fluxDensity << " G";
  }
}

}  // namespace
