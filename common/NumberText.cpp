#include "NumberText.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>
#include <system_error>

namespace common {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// The extent of the leading number of `text` starting at `pos` (after blanks and sign).
struct NumberSpan {
  std::size_t begin = 0;      // first character of the unsigned mantissa
  std::size_t end = 0;        // one past the last character taken
  bool negative = false;
  int mantissaDigits = 0;     // digits in the mantissa
  int integerMagnitude = 0;   // significant integer digits (for telling overflow from underflow)
  int firstFractionNonZero = 0;  // position of the first non-zero fraction digit, 1-based; 0: none
  long exponent = 0;
  int decimalPoints = 0;
};

NumberSpan ScanNumber(std::string_view text) {
  NumberSpan s;
  std::size_t i = 0;
  while (i < text.size() && IsBlank(text[i])) ++i;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
    s.negative = text[i] == '-';
    ++i;
  }
  s.begin = i;
  bool seenNonZero = false;
  for (; i < text.size() && IsDigit(text[i]); ++i) {
    ++s.mantissaDigits;
    if (text[i] != '0') seenNonZero = true;
    if (seenNonZero) ++s.integerMagnitude;
  }
  if (i < text.size() && text[i] == '.') {
    ++s.decimalPoints;
    ++i;
    int position = 0;
    for (; i < text.size() && IsDigit(text[i]); ++i) {
      ++s.mantissaDigits;
      ++position;
      if (text[i] != '0' && s.firstFractionNonZero == 0) s.firstFractionNonZero = position;
    }
  }
  s.end = i;
  if (s.mantissaDigits == 0) return s;
  // An exponent counts only when at least one digit follows the letter (and its sign).
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    std::size_t j = i + 1;
    bool expNegative = false;
    if (j < text.size() && (text[j] == '+' || text[j] == '-')) {
      expNegative = text[j] == '-';
      ++j;
    }
    if (j < text.size() && IsDigit(text[j])) {
      long e = 0;
      for (; j < text.size() && IsDigit(text[j]); ++j) {
        if (e < 100000) e = e * 10 + (text[j] - '0');
      }
      s.exponent = expNegative ? -e : e;
      s.end = j;
    }
  }
  return s;
}

}  // namespace

double ReadNumber(std::string_view text) {
  const NumberSpan s = ScanNumber(text);
  if (s.mantissaDigits == 0) return 0.0;
  double value = 0.0;
  const char* first = text.data() + s.begin;
  const char* last = text.data() + s.end;
  const auto [ptr, ec] = std::from_chars(first, last, value, std::chars_format::general);
  if (ec == std::errc::result_out_of_range) {
    // from_chars leaves the value alone when it cannot be held: tell a huge number from a tiny one.
    const long magnitude = s.integerMagnitude > 0 ? s.integerMagnitude - 1 + s.exponent
                                                  : -static_cast<long>(s.firstFractionNonZero) + s.exponent;
    value = magnitude > 0 ? std::numeric_limits<double>::infinity() : 0.0;
  } else if (ec != std::errc() || ptr == first) {
    value = 0.0;
  }
  return s.negative ? -value : value;
}

bool IsNumericText(std::string_view text) {
  const NumberSpan s = ScanNumber(text);
  if (s.mantissaDigits == 0) return false;
  std::size_t i = s.end;
  while (i < text.size() && IsBlank(text[i])) ++i;
  return i == text.size();
}

namespace {

// The value rounded to `significant` digits: its digits (no trailing zeros, at least one) and the
// decimal exponent of the first digit.
struct Decimal {
  bool negative = false;
  std::string digits;
  int exponent = 0;
  bool zero = false;
};

// Rounding to the shown digits can carry the largest 64-bit values past the range: the largest
// double, 1.7976931348623157E+308, would show as 1.79769313486232E+308, a text that reads back as
// infinity. Such a value keeps its digits cut instead of rounded up, so its text still reads back
// as a number. `d.digits` holds every significant digit here.
void KeepWithinRange(Decimal& d) {
  if (d.exponent < std::numeric_limits<double>::max_exponent10) return;
  const std::string text = d.digits + "e" + std::to_string(d.exponent - static_cast<int>(d.digits.size()) + 1);
  double value = 0;
  const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
  if (result.ec != std::errc::result_out_of_range) return;
  int i = static_cast<int>(d.digits.size()) - 1;
  for (; i >= 0 && d.digits[static_cast<std::size_t>(i)] == '0'; --i) d.digits[static_cast<std::size_t>(i)] = '9';
  if (i >= 0) --d.digits[static_cast<std::size_t>(i)];
}

Decimal ToDecimal(double value, int significant) {
  Decimal d;
  if (value == 0.0) {
    d.zero = true;
    d.digits.assign(1, '0');
    return d;
  }
  // The C library rounds exactly. It writes the locale's decimal separator, but only the digits
  // and the exponent are taken from its text, so the user's locale never reaches a box.
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.*e", significant - 1, value);
  std::string_view text(buf);
  std::size_t i = 0;
  if (text[i] == '-') {
    d.negative = true;
    ++i;
  }
  for (; i < text.size() && text[i] != 'e'; ++i) {
    if (IsDigit(text[i])) d.digits.push_back(text[i]);
  }
  d.exponent = std::atoi(buf + i + 1);
  KeepWithinRange(d);
  while (d.digits.size() > 1 && d.digits.back() == '0') d.digits.pop_back();
  return d;
}

std::string PlainText(const Decimal& d) {
  std::string out = d.negative ? "-" : "";
  const int n = static_cast<int>(d.digits.size());
  if (d.exponent >= 0) {
    for (int i = 0; i <= d.exponent; ++i) out.push_back(i < n ? d.digits[i] : '0');
    if (n > d.exponent + 1) {
      out.push_back('.');
      out.append(d.digits, d.exponent + 1, std::string::npos);
    }
  } else {
    out += "0.";
    out.append(static_cast<std::size_t>(-d.exponent - 1), '0');
    out += d.digits;
  }
  return out;
}

std::string ExponentText(const Decimal& d) {
  std::string out = d.negative ? "-" : "";
  out.push_back(d.digits[0]);
  if (d.digits.size() > 1) {
    out.push_back('.');
    out.append(d.digits, 1, std::string::npos);
  }
  char exp[16];
  std::snprintf(exp, sizeof exp, "E%c%02d", d.exponent < 0 ? '-' : '+', std::abs(d.exponent));
  return out + exp;
}

std::optional<std::string> ShortForm(double value, int significant, int largestPlainExponent) {
  if (!std::isfinite(value)) return std::nullopt;
  const Decimal d = ToDecimal(value, significant);
  if (d.zero) return std::string("0");  // also for a negative zero
  if (d.exponent >= -5 && d.exponent <= largestPlainExponent) return PlainText(d);
  return ExponentText(d);
}

// Rounds the decimal `d` to `decimals` places, half away from zero, and writes it plainly.
std::string FixedText(const Decimal& d, int decimals) {
  const int n = static_cast<int>(d.digits.size());
  const int keep = d.zero ? 0 : d.exponent + decimals + 1;  // digits at or above 10^-decimals
  std::string scaled;  // the value times 10^decimals, as a whole number
  bool roundUp = false;
  if (!d.zero) {
    if (keep <= 0) {
      roundUp = keep == 0 && d.digits[0] >= '5';
    } else {
      for (int i = 0; i < keep; ++i) scaled.push_back(i < n ? d.digits[i] : '0');
      roundUp = keep < n && d.digits[keep] >= '5';
    }
  }
  if (scaled.empty()) scaled.assign(1, '0');
  if (roundUp) {
    int i = static_cast<int>(scaled.size()) - 1;
    for (; i >= 0 && scaled[i] == '9'; --i) scaled[i] = '0';
    if (i < 0) scaled.insert(scaled.begin(), '1');
    else ++scaled[i];
  }
  if (static_cast<int>(scaled.size()) < decimals + 1) {
    scaled.insert(0, static_cast<std::size_t>(decimals + 1 - static_cast<int>(scaled.size())), '0');
  }
  // Strip leading zeros of the integer part, keeping one.
  std::size_t lead = 0;
  while (lead + 1 + decimals < scaled.size() && scaled[lead] == '0') ++lead;
  scaled.erase(0, lead);
  const bool allZero = scaled.find_first_not_of('0') == std::string::npos;
  std::string out = (d.negative && !allZero) ? "-" : "";
  const std::size_t integerLength = scaled.size() - static_cast<std::size_t>(decimals);
  out.append(scaled, 0, integerLength);
  if (decimals > 0) {
    out.push_back('.');
    out.append(scaled, integerLength, std::string::npos);
  }
  return out;
}

std::optional<std::string> Fixed(double value, int significant, int decimals) {
  if (!std::isfinite(value) || decimals < 0) return std::nullopt;
  return FixedText(ToDecimal(value, significant), decimals);
}

}  // namespace

std::optional<std::string> ShowSingle(float value) { return ShortForm(value, 7, 6); }
std::optional<std::string> ShowDouble(double value) { return ShortForm(value, 15, 14); }
std::optional<std::string> ShowFixedSingle(float value, int decimals) { return Fixed(value, 7, decimals); }
std::optional<std::string> ShowFixedDouble(double value, int decimals) { return Fixed(value, 15, decimals); }

}  // namespace common
