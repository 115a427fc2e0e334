/*
 * Checks both directions between numbers and text: reading a leading decimal number out of free
 * text, and showing floats and doubles in a short form or with a fixed count of decimals. Tables
 * pin the edge cases; after them, generated values are shown, read back through ReadNumber and
 * compared with the expected rounding. The random engines have constant seeds, so a failure
 * repeats on the next run. The locale test changes state of the whole process and must put it back
 * before other tests run.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <random>
#include <regex>
#include <string>
#include <vector>

#include "common/NumberText.h"

namespace {

using common::ReadNumber;

const double kInf = std::numeric_limits<double>::infinity();

TEST(ReadNumber, TakesTheLeadingDecimalNumber) {
  // Text without a digit reads as 0 instead of failing. An exponent counts only if a digit follows
  // it, so "1.5e" gives 1.5 and "1e+" gives 1, and one that is too large gives infinity.
  const struct {
    const char* text;
    double value;
  } cases[] = {
      {"12abc", 12},     {"1.2.3", 1.2},   {".", 0},         {"", 0},          {"abc", 0},
      {"3.5", 3.5},      {".5", 0.5},      {"5.", 5},        {"007", 7},       {"  3.5", 3.5},
      {"-2.5", -2.5},    {"+4", 4},        {"-", 0},         {"-.", 0},        {"1,5", 1},
      {"1 000", 1},      {"0.000", 0},     {"1e3", 1000},    {"2E-3x", 0.002}, {"1.5E+07", 1.5e7},
      {"1.5e", 1.5},     {"1e+", 1},       {"1e-", 1},       {"e5", 0},        {".e5", 0},
      {"1e400", kInf},   {"-1e400", -kInf}, {"1e-400", 0},   {"0.1", 0.1},     {"12.5 A", 12.5},
      {"99999999999999999999", 1e20},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ReadNumber(c.text), c.value) << '"' << c.text << '"';
  }
  // EXPECT_EQ holds 0.0 and -0.0 to be equal, so the sign of the underflowed zero needs a check of
  // its own.
  EXPECT_FALSE(std::signbit(ReadNumber("1e-400")));
}

TEST(ReadNumber, TextAfterTheNumberOrAnEmbeddedNulIsIgnored) {
  // The explicit length 5 keeps the text behind the NUL. The literal is split because "\07" would
  // be read as a single octal escape.
  const std::string withNul("2.5\0" "7", 5);
  EXPECT_EQ(ReadNumber(withNul), 2.5);
  EXPECT_EQ(ReadNumber(std::string_view("123", 2)), 12);  // only the view is read
}

TEST(IsNumericText, WholeTextMustBeOneNumber) {
  // Stricter than ReadNumber: spaces around the number are allowed, but anything left over is not.
  // "1e" fails here although ReadNumber takes 1 from it.
  const struct {
    const char* text;
    bool numeric;
  } cases[] = {{"1.5", true},  {" 1.5 ", true}, {"-3", true},  {"1e5", true},  {".5", true},   {"5.", true},
               {"1.5a", false}, {"", false},    {".", false},  {"1.2.3", false}, {"1e", false}, {"-", false},
               {"1 5", false}, {"abc", false}, {"1,5", false}};
  for (const auto& c : cases) {
    EXPECT_EQ(common::IsNumericText(c.text), c.numeric) << '"' << c.text << '"';
  }
}

// A user whose locale writes a decimal comma still types and sees "." in the boxes.
TEST(NumberText, DecimalPointIsTheSameInACommaLocale) {
  // The name is copied because a later setlocale call may overwrite the storage the returned
  // pointer refers to.
  const std::string previous = std::setlocale(LC_ALL, nullptr);
  const char* chosen = nullptr;
  for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "fr_FR.utf8", "de_DE", "nl_NL.UTF-8"}) {
    // A successful setlocale does not prove that the locale writes a comma, so the decimal point
    // is looked up as well.
    if (std::setlocale(LC_ALL, name) != nullptr && std::strcmp(std::localeconv()->decimal_point, ",") == 0) {
      chosen = name;
      break;
    }
  }
  if (chosen == nullptr) {
    // The loop may have switched to a locale that then failed the comma check, so this path has to
    // restore the old one too.
    std::setlocale(LC_ALL, previous.c_str());
    GTEST_SKIP() << "no locale with a decimal comma is installed";
  }
  // EXPECT goes on after a failure. An ASSERT here would return before the locale is restored and
  // leave the comma in force for later tests.
  EXPECT_EQ(ReadNumber("1.5"), 1.5);
  EXPECT_EQ(ReadNumber("1,5"), 1);
  EXPECT_EQ(ReadNumber("2.5E-03"), 0.0025);
  EXPECT_EQ(common::ShowSingle(1.5f), "1.5");
  EXPECT_EQ(common::ShowSingle(1.234e-6f), "1.234E-06");
  EXPECT_EQ(common::ShowDouble(3.141592653589793), "3.14159265358979");
  EXPECT_EQ(common::ShowFixedDouble(3.2480604, 2), "3.25");
  EXPECT_EQ(common::ShowFixedSingle(0.5f, 3), "0.500");
  EXPECT_TRUE(common::IsNumericText("1.5"));
  std::setlocale(LC_ALL, previous.c_str());
}

struct ShowCase {
  double value;
  const char* text;
};

TEST(ShowSingle, PlainBetweenTenToTheMinusFiveAndTenMillion) {
  // The form is chosen after rounding to seven digits: 9.9999999e-6 becomes 0.00001 and is shown
  // plain, while 9.999999e-6 keeps its digits and takes the exponent form. Trailing zeros are
  // dropped, and negative zero loses its sign.
  const ShowCase cases[] = {
      {0, "0"},                      {-0.0, "0"},                  {1, "1"},
      {-1, "-1"},                    {8.110001, "8.110001"},       {9.849999, "9.849999"},
      {0.1, "0.1"},                  {123.456, "123.456"},         {9999999, "9999999"},
      {10000000, "1E+07"},           {12345678, "1.234568E+07"},   {-12345678, "-1.234568E+07"},
      {1e-5, "0.00001"},             {1.234567e-5, "0.00001234567"}, {9.999999e-6, "9.999999E-06"},
      {9.9999999e-6, "0.00001"},     {1.234e-6, "1.234E-06"},      {3.4028234663852886e38, "3.402823E+38"},
      {1.17549435e-38, "1.175494E-38"}, {1.4e-45, "1.401298E-45"},
      {0.000012345678, "0.00001234568"}, {1234567.8, "1234568"}, {9999999.4, "9999999"},
  };
  for (const ShowCase& c : cases) {
    EXPECT_EQ(common::ShowSingle(static_cast<float>(c.value)), c.text) << c.value;
  }
}

TEST(ShowDouble, PlainBetweenTenToTheMinusFiveAndTenToTheFifteen) {
  // The same rule with fifteen digits: 999999999999999.5 rounds up to 1E+15 and so leaves the
  // plain range. The exponent has at least two digits and grows to three when needed.
  const ShowCase cases[] = {
      {0, "0"},
      {-0.0, "0"},
      {0.1, "0.1"},
      {1.0 / 3, "0.333333333333333"},
      {3.141592653589793, "3.14159265358979"},
      {999999999999999.0, "999999999999999"},
      {999999999999999.5, "1E+15"},
      {1e15, "1E+15"},
      {1.5e15, "1.5E+15"},
      {123456789012345678.0, "1.23456789012346E+17"},
      {1e-5, "0.00001"},
      {9.99999999999999e-6, "9.99999999999999E-06"},
      {9.999999999999999e-6, "0.00001"},
      {-2.5e-7, "-2.5E-07"},
      {1e100, "1E+100"},
      {1e-300, "1E-300"},
      {4.9406564584124654e-324, "4.94065645841247E-324"},
      // Rounded up, the largest double would name a number beyond the range: its digits are cut.
      {std::numeric_limits<double>::max(), "1.79769313486231E+308"},
      {-std::numeric_limits<double>::max(), "-1.79769313486231E+308"},
      {1.797693134862315e308, "1.79769313486231E+308"},
      {1.79769313486231e308, "1.79769313486231E+308"},
      {1.7976931348623e308, "1.7976931348623E+308"},
  };
  for (const ShowCase& c : cases) {
    EXPECT_EQ(common::ShowDouble(c.value), c.text) << c.value;
  }
}

struct FixedCase {
  double value;
  // Digits kept after the point, zeros included; with 0 the point goes too, as in 2.5 giving "3".
  int decimals;
  const char* text;
};

// The fixed patterns round the value as its short form shows it, half away from zero.
TEST(ShowFixed, RoundsTheShownDigitsHalfAwayFromZero) {
  // The float nearest 1.005 lies just below it, so rounding the stored value would give 1.00; its
  // seven-digit form is 1.005, which gives 1.01. For the same reason 12345678 comes out as
  // 12345680.0. A negative value that rounds to zero shows no minus sign.
  const FixedCase singles[] = {
      {1.005, 2, "1.01"},   {0.125, 2, "0.13"},      {-0.125, 2, "-0.13"},   {2.5, 0, "3"},
      {0.05, 1, "0.1"},     {0.25, 1, "0.3"},        {9.995, 2, "10.00"},    {0.0049999, 2, "0.00"},
      {0.005, 2, "0.01"},   {0, 3, "0.000"},         {-0.0, 2, "0.00"},      {-0.001, 2, "0.00"},
      {1.4, 1, "1.4"},      {3.2480604, 2, "3.25"},  {12345678, 1, "12345680.0"}, {1e-7, 3, "0.000"},
      {999.9996, 3, "1000.000"}, {5e-4, 3, "0.001"}, {0.3, 1, "0.3"},        {1.9, 1, "1.9"},
  };
  for (const FixedCase& c : singles) {
    EXPECT_EQ(common::ShowFixedSingle(static_cast<float>(c.value), c.decimals), c.text)
        << c.value << " to " << c.decimals;
  }
  const FixedCase doubles[] = {
      {1.005, 2, "1.01"},         {0.125, 2, "0.13"},        {2.675, 2, "2.68"},
      {3.2480604, 2, "3.25"},     {7.0735530, 2, "7.07"},    {-1.5, 0, "-2"},
      {1e20, 1, "100000000000000000000.0"}, {-0.004, 2, "0.00"}, {0.0005, 3, "0.001"},
      {1.2345, 3, "1.235"},       {1.9999999999999998, 1, "2.0"},
  };
  // The full text has 309 digits before the point, so only its start is compared: the fifteen
  // digits 179769313486231, then the first filling zero.
  const std::string largest = common::ShowFixedDouble(std::numeric_limits<double>::max(), 1).value_or("");
  EXPECT_EQ(largest.substr(0, 16), "1797693134862310");
  // Rounded up to end in 232, the fifteen digits would read back as infinity.
  EXPECT_TRUE(std::isfinite(ReadNumber(largest)));
  for (const FixedCase& c : doubles) {
    EXPECT_EQ(common::ShowFixedDouble(c.value, c.decimals), c.text) << c.value << " to " << c.decimals;
  }
}

TEST(NumberText, NonFiniteValuesHaveNoText) {
  const double values[] = {std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
                           std::numeric_limits<double>::quiet_NaN()};
  // Infinity and NaN stay what they are when narrowed to float, so the same three values serve the
  // float functions.
  for (double v : values) {
    EXPECT_FALSE(common::ShowSingle(static_cast<float>(v))) << v;
    EXPECT_FALSE(common::ShowDouble(v)) << v;
    for (int decimals : {1, 2, 3}) {
      EXPECT_FALSE(common::ShowFixedSingle(static_cast<float>(v), decimals)) << v;
      EXPECT_FALSE(common::ShowFixedDouble(v, decimals)) << v;
    }
  }
}

// What a value rounds to at `significant` digits, by the C library in the C locale: the oracle
// for the round trip. Where rounding up would leave the 64-bit range (only next to the largest
// double), the digits are cut instead, so that the text still names a number.
double Rounded(double value, int significant) {
  char buf[64];
  // %e puts one digit before the point, so a precision of significant - 1 prints that many digits
  // in all.
  std::snprintf(buf, sizeof buf, "%.*e", significant - 1, value);
  const double rounded = std::strtod(buf, nullptr);
  if (!std::isinf(rounded)) return rounded;
  // Six more digits are printed so that the rounding of this print falls behind the place of the
  // cut. At fifteen digits the largest double gives 1.79769313486231570815e+308.
  std::snprintf(buf, sizeof buf, "%.*e", significant + 5, value);
  std::string text(buf);
  const std::size_t e = text.find('e');
  // With the point at index 1, keep is 1 + 15 = 16: the first digit, the point and fourteen
  // decimals. A minus sign moves both by one. The exponent is then joined on again, giving
  // 1.79769313486231e+308.
  const std::size_t keep = text.find('.') + static_cast<std::size_t>(significant);
  return std::strtod((text.substr(0, keep) + text.substr(e)).c_str(), nullptr);
}

// A fraction must end in a nonzero digit, so "1.50" and "5." do not match, nor does a leading zero
// as in "007".
const std::regex kPlain(R"(-?(0|[1-9][0-9]*)(\.[0-9]*[1-9])?)");
// The sign of the exponent and at least two digits are required: "1E+07" matches, "1E+7" does not.
const std::regex kExponent(R"(-?[1-9](\.[0-9]*[1-9])?E[+-][0-9]{2,3})");

// Random bit patterns over the whole range, ordinary magnitudes where the boxes' values live, the
// given special values, and all of them negated.
template <typename T, typename Bits, typename Engine>
std::vector<T> Samples(std::vector<T> values, int largestExponent) {
  Engine random(20261227);
  std::uniform_int_distribution<Bits> bits;
  while (values.size() < 40000) {
    const Bits b = bits(random);
    T v;
    // Reusing the bytes spreads the values over all exponents, subnormals included. Bits must be
    // at least as large as T, since sizeof v bytes are read from b. Patterns of NaN or infinity
    // are dropped on the next line.
    std::memcpy(&v, &b, sizeof v);
    if (std::isfinite(v)) values.push_back(v);
  }
  std::uniform_real_distribution<double> mantissa(1, 10);
  std::uniform_int_distribution<int> exponent(-8, largestExponent);
  for (int i = 0; i < 20000; ++i) values.push_back(static_cast<T>(mantissa(random) * std::pow(10.0, exponent(random))));
  // The size is taken before the loop because push_back keeps growing the vector; reading it in
  // the condition would never end.
  const std::size_t n = values.size();
  for (std::size_t i = 0; i < n; ++i) values.push_back(-values[i]);
  return values;
}

// Each text reads back as the value rounded to `significant` digits, has the plain form exactly
// while that lies in [1E-05, plainBelow), and shows again as the same text.
template <typename T, typename Show>
void ExpectRoundTrips(const std::vector<T>& values, Show show, int significant, double plainBelow) {
  int failures = 0;
  for (T v : values) {
    const std::optional<std::string> text = show(v);
    // A fatal failure leaves this helper at once, so the text is not dereferenced when it is
    // empty.
    ASSERT_TRUE(text) << v;
    const double expected = Rounded(v, significant);
    const double read = ReadNumber(*text);
    // The rounded value decides, not v: 999999999999999.5 lies below 1e15 but rounds to it, and so
    // must have the exponent form.
    const bool plain = std::fabs(expected) >= 1e-5 && std::fabs(expected) < plainBelow;
    const bool formOk = expected == 0 ? *text == "0" : std::regex_match(*text, plain ? kPlain : kExponent);
    const bool again = show(static_cast<T>(read)) == text;
    // Each failing value is counted but only the first ten are reported, so that a broad failure
    // does not flood the log.
    if ((read != expected || !formOk || !again) && ++failures <= 10) {
      ADD_FAILURE() << v << " shows \"" << *text << "\", reads back " << read << ", expected " << expected;
    }
  }
  EXPECT_EQ(failures, 0);
}

TEST(NumberText, ShortFormsReadBackAsTheNumberTheyShow) {
  const std::vector<float> floats = Samples<float, std::uint32_t, std::mt19937>(
      {std::numeric_limits<float>::max(), std::numeric_limits<float>::min(), std::numeric_limits<float>::denorm_min(),
       std::numeric_limits<float>::epsilon(), 1e-5f, std::nextafter(1e-5f, 0.0f), 9.9999995e-6f, 1e7f,
       std::nextafter(1e7f, 0.0f), 9999999.0f, 0.1f, 1.005f, 8.110001f, 16777216.0f, 16777217.0f, 3.0e38f, 1e-38f,
       123456.7f},
      9);
  // Seven digits and 1e7 are the limits of the float form. The exponent of 9 passed above takes
  // the ordinary samples past that switch.
  ExpectRoundTrips(floats, [](float v) { return common::ShowSingle(v); }, 7, 1e7);
  const std::vector<double> doubles = Samples<double, std::uint64_t, std::mt19937_64>(
      {std::numeric_limits<double>::min(), std::numeric_limits<double>::denorm_min(), 1e-5, std::nextafter(1e-5, 0.0),
       1e15, std::nextafter(1e15, 0.0), 999999999999999.4, 0.1, 1.005, 2.675, std::numeric_limits<double>::max(),
       1.7976931348623e308, 1e308, 2.2250738585072014e-308, 1e-320, 0.3, 123456789.123456789},
      17);
  ExpectRoundTrips(doubles, [](double v) { return common::ShowDouble(v); }, 15, 1e15);
}

// The fixed patterns too: their text reads back as the rounded value.
TEST(NumberText, FixedFormsReadBackAsTheirRoundedValue) {
  std::mt19937 random(7);
  std::uniform_real_distribution<double> value(-2000, 2000);
  int failures = 0;
  for (int i = 0; i < 30000; ++i) {
    const double v = value(random);
    for (int decimals : {1, 2, 3}) {
      const std::optional<std::string> text = common::ShowFixedDouble(v, decimals);
      ASSERT_TRUE(text);
      const double read = ReadNumber(*text);
      const double scale = std::pow(10.0, decimals);
      // Rounding may move a value by half a unit of the last decimal, 0.005 for two decimals. The
      // extra 1e-9 allows for the earlier rounding to fifteen digits.
      const bool close = std::fabs(read - v) <= 0.5 / scale + 1e-9;
      const std::size_t point = text->find('.');
      // Trailing zeros count here, unlike in the short forms: three decimals means exactly three
      // characters after the point.
      const bool shape = point != std::string::npos && text->size() - point - 1 == static_cast<std::size_t>(decimals);
      // A value already rounded must stay put when it is shown again with the same decimals.
      if ((!close || !shape || ReadNumber(*common::ShowFixedDouble(read, decimals)) != read) && ++failures <= 10) {
        ADD_FAILURE() << v << " to " << decimals << " shows \"" << *text << '"';
      }
    }
  }
  EXPECT_EQ(failures, 0);
}

}  // namespace
