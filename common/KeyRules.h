#pragma once
// Key rules of the input boxes, decided on one typed character. Enter arrives as '\r',
// Backspace as '\b', and a key pressed with Ctrl as its control character (Ctrl+V is 0x16).
// Keys that type no character (Delete, arrows, Home, End) never reach these rules.

namespace common {

inline constexpr char32_t kBackspace = U'\b';
inline constexpr char32_t kEnter = U'\r';

// The numeric boxes: digits, the decimal point and Backspace pass; everything else is discarded.
constexpr bool NumericKeyFilter(char32_t ch) {
  return (ch >= U'0' && ch <= U'9') || ch == U'.' || ch == kBackspace;
}

// Boxes that take whole counts: digits and Backspace pass; the decimal point does not.
constexpr bool DigitsKeyFilter(char32_t ch) {
  return (ch >= U'0' && ch <= U'9') || ch == kBackspace;
}

}  // namespace common
