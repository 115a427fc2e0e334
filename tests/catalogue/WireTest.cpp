#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "catalogue/Module2.h"
#include "common/NumberText.h"

namespace {

std::string Shown(float value) { return common::ShowSingle(value).value_or("<none>"); }

// Exact picks over currents and targets that end on different diameters and counts, worked out
// outside this code by the same trials: the first diameter whose density lands just above the target.
TEST(ChooseWire, PicksTheFirstDiameterJustAboveTheTarget) {
  struct Pick {
    float irms, target;
    float density, diameter;
    std::int16_t pieces;
  };
  const Pick picks[] = {
      {10.0f, 3.20000005f, 3.25f, 1.39999998f, 2},  // 2.0 to 1.5 mm miss, 1.4 mm x 2 lands 0.048 above
      {100.0f, 3.20000005f, 3.21000004f, 1.89999998f, 11},
      {1.0f, 3.20000005f, 3.53999996f, 0.300000012f, 4},  // nothing lands: the 0.3 mm trial is kept
      {0.0f, 3.20000005f, 0.0f, 0.300000012f, 1},         // every trial needs one wire and gives 0
      {0.5f, 10.1999998f, 7.07000017f, 0.300000012f, 1},  // one wire everywhere, below the target even at 0.3 mm
      {3.70000005f, 4.19999981f, 4.21000004f, 0.400000006f, 7},
      {25.0f, 5.19999981f, 5.26000023f, 1.10000002f, 5},
      {55.5f, 3.70000005f, 3.79999995f, 1.29999995f, 11},
      {0.800000012f, 2.20000005f, 2.25999999f, 0.300000012f, 5},
      {150.0f, 6.19999981f, 6.21999979f, 1.60000002f, 12},
      {300.0f, 3.20000005f, 3.21000004f, 1.89999998f, 33},
      {12.3000002f, 8.19999981f, 8.28999996f, 0.300000012f, 21},
      {7.0f, 2.70000005f, 2.75f, 1.79999995f, 1},
      {2.5f, 0.400000006f, 0.439999998f, 1.89999998f, 2},
      {48.0f, 10.1999998f, 10.3199997f, 0.400000006f, 37},
      {0.100000001f, 0.200000003f, 0.25999999f, 0.699999988f, 1},
      // Stepping down from a diameter that has drifted off its decimal gives 9.12 here.
      {190.570007f, 9.10000038f, 9.10999966f, 1.10000002f, 22},
      // With the single-wire diameter not rounded to 32 bits, 0.4 mm x 130 would be taken.
      {185.309998f, 11.3000002f, 11.3000002f, 0.300000012f, 232},
  };
  for (const Pick& p : picks) {
    SCOPED_TRACE(std::to_string(p.irms) + " A at " + std::to_string(p.target) + " A/mm2");
    const std::optional<WireChoice> w = ChooseWire(p.irms, p.target);
    ASSERT_TRUE(w);
    EXPECT_EQ(w->Irms, p.irms);
    EXPECT_EQ(w->CurrentDensity, p.density);
    EXPECT_EQ(w->WireDia, p.diameter);
    EXPECT_EQ(w->WirePieces, p.pieces);
  }
}

// The rounded fields are the shown two- and one-decimal values read back, not just near them.
TEST(ChooseWire, RoundedFieldsAreTheirDecimalValues) {
  const std::optional<WireChoice> w = ChooseWire(10, 3.2f);
  ASSERT_TRUE(w);
  EXPECT_EQ(w->CurrentDensity, 3.25f);
  EXPECT_EQ(w->WireDia, 1.4f);
  // Every diameter of the series is reached without drift: the last one is exactly 0.3.
  const std::optional<WireChoice> last = ChooseWire(1, 3.2f);
  ASSERT_TRUE(last);
  EXPECT_EQ(last->WireDia, 0.3f);
}

// An Irms for which the first trial (2.0 mm) sees a wire ratio of exactly `ratio`. The search
// repeats the first two trial steps to construct such an input; it is not the thing under test.
float IrmsWithFirstRatio(float ratio, float target) {
  const double pi = 3.1415926;
  auto firstRatio = [&](float irms) {
    const float a = static_cast<float>(std::pow(4 * static_cast<double>(irms) / (target * pi), 0.5));
    return static_cast<float>(static_cast<double>(a) * a / 4);
  };
  const float start = static_cast<float>(ratio * 4 * target * pi / 4);
  float up = start;
  float down = start;
  for (int i = 0; i < 10000; ++i) {
    if (firstRatio(up) == ratio) return up;
    if (firstRatio(down) == ratio) return down;
    up = std::nextafter(up, 1e9f);
    down = std::nextafter(down, 0.0f);
  }
  return std::nanf("");
}

TEST(ChooseWire, HalfRatioRoundsToTheEvenCount) {
  // Ratio 2.5 with a target of 0.4: two wires give 0.5 A/mm2 (0.1 above: accepted at 2.0 mm);
  // three wires, a half rounded up, would fall below and move on to thinner wires. (No 32-bit
  // diameter ratio of exactly 3.5 exists at 2.0 mm; the rounding rule itself is tested with the
  // shared arithmetic.)
  const float irms = IrmsWithFirstRatio(2.5f, 0.4f);
  ASSERT_FALSE(std::isnan(irms));
  const std::optional<WireChoice> w = ChooseWire(irms, 0.4f);
  ASSERT_TRUE(w);
  EXPECT_EQ(w->WireDia, 2.0f);
  EXPECT_EQ(w->WirePieces, 2);
  EXPECT_EQ(Shown(w->CurrentDensity), "0.5");
}

TEST(ChooseWire, ArgumentsOutsideTheRangeOrCountsBeyondSixteenBitsGiveNothing) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  const struct {
    const char* what;
    float irms;
    float target;
  } cases[] = {
      {"target 0", 10, 0},
      {"negative target", 10, -3.2f},
      {"negative current and target", -10, -3.2f},
      {"negative current", -10, 3.2f},
      {"current not a number", nan, 3.2f},
      {"target not a number", 10, nan},
      {"infinite current", inf, 3.2f},
      {"more than 32767 wires at 2.0 mm", 1e6f, 3.2f},
      {"more than 32767 wires at 1.9 mm", 3e5f, 3.2f},
      {"density beyond 32 bits", 3e38f, 3e38f},
  };
  for (const auto& c : cases) {
    EXPECT_FALSE(ChooseWire(c.irms, c.target).has_value()) << c.what;
  }
  // The Easy window's largest current stays well inside the count.
  const std::optional<WireChoice> large = ChooseWire(300, 0.2f);
  ASSERT_TRUE(large);
  EXPECT_GT(large->WirePieces, 0);
}

}  // namespace
