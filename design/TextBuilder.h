#pragma once
// The pieces the result texts of both design windows are glued from. A number that has no text
// (not finite) spoils the whole text, so that a window never shows part of one.
#include <optional>
#include <string>

#include "common/NumberText.h"

namespace design {

// Glues the pieces of one text together; the first piece without a value spoils the whole text.
class TextBuilder {
 public:
  TextBuilder& operator<<(const char* piece) {
    text_ += piece;
    return *this;
  }
  TextBuilder& operator<<(const std::string& piece) {
    text_ += piece;
    return *this;
  }
  TextBuilder& operator<<(const std::optional<std::string>& piece) {
    if (piece) {
      text_ += *piece;
    } else {
      valid_ = false;
    }
    return *this;
  }
  std::optional<std::string> Text() const {
    if (!valid_) return std::nullopt;
    return text_;
  }

 private:
  std::string text_;
  bool valid_ = true;
};

// A 32-bit value in its short form, and in a fixed pattern of `decimals` places.
inline std::optional<std::string> Short(float value) { return common::ShowSingle(value); }
inline std::optional<std::string> Fixed(float value, int decimals) { return common::ShowFixedSingle(value, decimals); }

}  // namespace design
