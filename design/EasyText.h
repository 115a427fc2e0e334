#pragma once
// The texts of the Easy window's result area: one list line per candidate, and the detail of a
// candidate's winding (14 lines joined by CR LF, no line end after the last). UTF-8.
#include <optional>
#include <string>

#include "catalogue/Module2.h"

namespace design {

// "ZEM130075  Current density=3.25；Winding=1.4；Wire pieces=2；Turns=41"
std::string EasyCandidateLine(const DesignInput& candidate);

// Evaluates the candidate's winding (the same core as second core, no second stack, the stored
// frequency and ripple, which a search leaves at 0) and builds its detail text. Nothing when the
// evaluation or one of its values cannot be held.
std::optional<std::string> EasyDetailText(const DesignInput& candidate);

}  // namespace design
