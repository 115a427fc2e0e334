/*
 * Pins down two narrowing conversions by exact results: a double to a 16-bit integer, and a double
 * to a float. Both answer with an empty optional when the value does not fit the target, instead
 * of clamping or wrapping it, and NaN and the infinities count as not fitting.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>

#include "common/Arithmetic.h"

namespace {

const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();

TEST(RoundToInt16, HalvesGoToTheEvenNeighbour) {
  // The range applies to the rounded result, not the input: 32767.5 goes to the even 32768 and is
  // refused, while -32768.5 goes to the even -32768 and still fits.
  const struct {
    double value;
    std::optional<std::int16_t> rounded;
  } cases[] = {
      {2.5, 2},          {3.5, 4},          {0.5, 0},          {1.5, 2},           {-2.5, -2},
      {-3.5, -4},        {2.4999, 2},       {2.5001, 3},       {-0.4, 0},          {0, 0},
      {32767, 32767},    {32767.4, 32767},  {32766.5, 32766},  {32767.5, std::nullopt},
      {32768, std::nullopt}, {-32768, -32768}, {-32768.5, -32768}, {-32768.6, std::nullopt},
      {-32769, std::nullopt}, {1e300, std::nullopt}, {kInf, std::nullopt}, {-kInf, std::nullopt},
      {kNaN, std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(common::RoundToInt16(c.value), c.rounded) << c.value;
  }
}

TEST(ToSingle, NearestFloatOrNothingBeyondTheRange) {
  const double fmax = std::numeric_limits<float>::max();
  EXPECT_EQ(common::ToSingle(0.1), 0.1f);
  EXPECT_EQ(common::ToSingle(8.11), 8.11f);
  EXPECT_EQ(common::ToSingle(fmax), std::numeric_limits<float>::max());
  EXPECT_EQ(common::ToSingle(-fmax), -std::numeric_limits<float>::max());
  EXPECT_EQ(common::ToSingle(1e-50), 0.0f);  // below the smallest float: rounds to zero
  EXPECT_EQ(common::ToSingle(1e-40), 1e-40f);
  // This is the first double above the largest float. Rounding to nearest would bring it back to
  // that float, so the range has to be tested on the double.
  EXPECT_FALSE(common::ToSingle(std::nextafter(fmax, kInf)));
  EXPECT_FALSE(common::ToSingle(-1e39));
  EXPECT_FALSE(common::ToSingle(kInf));
  EXPECT_FALSE(common::ToSingle(-kInf));
  EXPECT_FALSE(common::ToSingle(kNaN));
  // Each step rounds once: the 64-bit value, not a twice-rounded one.
  EXPECT_EQ(common::ToSingle(1.0 + 0x1p-24 + 0x1p-50), std::nextafter(1.0f, 2.0f));
}

}  // namespace
