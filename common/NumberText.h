#pragma once
// How numbers travel between the boxes of the windows and the calculations.
//
// Reading: a box holds the leading decimal number of its text ("12abc" is 12, "1.2.3" is 1.2,
// "." and "" are 0). The decimal separator is always "." whatever the user's locale.
//
// Showing: a 32-bit value shows with up to 7 significant digits, a 64-bit value with up to 15.
// The short form is plain decimal while the rounded value lies in [1E-05, 1E+07) for 32-bit
// ([1E-05, 1E+15) for 64-bit) and a mantissa with a signed exponent otherwise ("1.234568E+07").
// Every text the showing functions produce reads back as the same number. A value that is not
// finite has no text: the functions return nothing, so no box can ever show "inf" or "nan".
#include <optional>
#include <string>
#include <string_view>

namespace common {

// The leading decimal number of `text` (optional blanks, optional sign, digits with at most one
// ".", optional exponent). 0 when there is none; +/-infinity when it lies beyond the 64-bit range.
double ReadNumber(std::string_view text);

// True when `text`, taken as a whole (blanks at either end allowed), is one decimal number with at
// least one digit and at most one decimal point, optionally signed and with an exponent.
bool IsNumericText(std::string_view text);

// Short forms.
std::optional<std::string> ShowSingle(float value);
std::optional<std::string> ShowDouble(double value);

// Fixed patterns "0.0", "0.00", "0.000": the value as its short form shows it, rounded to
// `decimals` places, half away from zero. A value that rounds to zero shows without a sign.
std::optional<std::string> ShowFixedSingle(float value, int decimals);
std::optional<std::string> ShowFixedDouble(double value, int decimals);

}  // namespace common
