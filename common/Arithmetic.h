#pragma once
// The two conversions every calculation step ends with. A step whose value cannot be held
// (not finite, beyond the 32-bit float range, or beyond the 16-bit integer range) has no value:
// callers end their run there, as a failed silent check would.
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

namespace common {

// The nearest 32-bit float to `value`; nothing when `value` is not finite or its magnitude
// exceeds the largest 32-bit float.
inline std::optional<float> ToSingle(double value) {
  if (!std::isfinite(value) || std::fabs(value) > static_cast<double>(std::numeric_limits<float>::max())) {
    return std::nullopt;
  }
  return static_cast<float>(value);
}

// `value` rounded to the nearest integer, a half to the even neighbour (2.5 gives 2, 3.5 gives 4);
// nothing when the rounded value lies outside -32768..32767 or `value` is not finite.
inline std::optional<std::int16_t> RoundToInt16(double value) {
  if (!std::isfinite(value)) return std::nullopt;
  const double rounded = std::nearbyint(value);  // default rounding mode: ties to even
  if (rounded < -32768.0 || rounded > 32767.0) return std::nullopt;
  return static_cast<std::int16_t>(rounded);
}

}  // namespace common
