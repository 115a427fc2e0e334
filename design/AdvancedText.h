#pragma once
// The two texts of the Advanced Inductor Calculate window, built from plain records so that they
// can be checked without a window: the core data box (seven lines, joined by CR LF, no break after
// the last) and the solution box (nineteen lines, each ended by CR LF, the last one too).
//
// A value that has no text (not finite) leaves the whole text without a value: the window then
// writes nothing, as when a silent check fails.
#include <optional>
#include <string>

#include "catalogue/CoreRecord.h"
#include "catalogue/Module2.h"

namespace design {

inline constexpr char kLineBreak[] = "\r\n";

// The core data box's text before any core is chosen.
inline constexpr char kNoCoreText[] = "Please choose the core PN at middle list \r\n";

// "Core PN：…" down to "Core Volume：…CC".
std::optional<std::string> BuildCoreText(const CoreRecord& core);

// "Core PN：…" down to "Total Loss：… W", from the evaluated winding.
std::optional<std::string> BuildSolutionText(const DesignResult& result);

}  // namespace design
