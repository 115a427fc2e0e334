#include "EasySearch.h"

#include <algorithm>
#include <cmath>

#include "catalogue/Module1.h"
#include "common/Arithmetic.h"
#include "common/NumberText.h"

namespace design {
namespace {

constexpr double kMaxForce = 500.0;       // Oe
constexpr double kMaxStackHeight = 18.0;  // mm, for stacks of more than four cores
constexpr int kTurnsCap = 300;
constexpr float kMaxCurrent = 300.0f;     // A, the highest current the checks pass
constexpr std::int16_t kMaxDensity = 32767;  // the highest selected density a box can read

// The bundles of `pieces` wires (of the squared diameter `wireSquare`, mm^2) whose copper fills
// the core's share of its window, rounded down: the most turns the core can take of that wire.
double TurnsRoom(const CoreRecord& core, double wireSquare, std::int16_t pieces) {
  const double fill = core.OD <= 30.0f ? 41.0 : 44.5;
  return std::floor(static_cast<double>(core.WindowArea) * 4.0 * fill / wireSquare / kPi / pieces);
}

std::string_view TrimBlanks(std::string_view s) {
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return s;
}

// The material groups; a search keeps one candidate of each.
struct Group {
  std::string_view series;
  int permeability;  // 0: any
  std::string_view code;
};
constexpr Group kGroups[] = {
    {"ZEM", 26, "ZEM26"},  {"ZEM", 40, "ZEM40"},  {"ZEM", 60, "ZEM60"},   {"ZEM", 75, "ZEM75"},
    {"ZEM", 90, "ZEM90"},  {"YOM", 26, "YOM26"},  {"YOM", 40, "YOM40"},   {"YOM", 60, "YOM60"},
    {"YOM", 75, "YOM75"},  {"YOM", 90, "YOM90"},  {"ZUK", 26, "ZUK26"},   {"ZUK", 60, "ZUK60"},
    {"ZUK", 75, "ZUK75"},  {"ZUK", 90, "ZUK90"},  {"ZUK", 125, "ZUK125"}, {"ZEMC", 0, "ZEMC60"},
    {"ZUK-L", 0, "ZUKL60"}, {"YAT", 0, "YAT40"},
};

// The length of all codes one after another: once the found codes are this long, every group has
// its candidate and the scan ends.
constexpr std::size_t AllCodesLength() {
  std::size_t length = 0;
  for (const Group& g : kGroups) length += g.code.size();
  return length;
}
constexpr std::size_t kAllGroupsLength = AllCodesLength();
static_assert(kAllGroupsLength == 93);

}  // namespace

std::string_view EasyGroupCode(const CoreRecord& core) {
  const std::string_view series = TrimBlanks(core.Series);
  for (const Group& g : kGroups) {
    if (g.series == series && (g.permeability == 0 || g.permeability == core.Permeability)) return g.code;
  }
  return {};
}

EasyCheck CheckEasyInputs(std::string_view currentText, std::string_view inductanceText) {
  EasyCheck out;
  if (currentText.empty()) {
    out.errors.emplace_back(kMsgNoCurrent);
    return out;
  }
  if (!common::IsNumericText(currentText)) {
    out.errors.emplace_back(kMsgCurrentNotNumeric);
    return out;
  }
  const double typed = common::ReadNumber(currentText);
  const std::optional<float> held = common::ToSingle(typed);
  // Beyond the float range: a huge positive number is too high, a huge negative one too small.
  const bool beyondHigh = !held && typed > 0;
  float current = held.value_or(0.0f);
  if (!beyondHigh && current < 0.1f) {
    out.errors.emplace_back(kMsgCurrentTooSmall);
    current = 0.1f;
  }
  if (beyondHigh || current > kMaxCurrent) {
    out.errors.emplace_back(kMsgCurrentTooHigh);
    return out;
  }
  if (inductanceText.empty()) {
    out.errors.emplace_back(kMsgNoInductance);
    return out;
  }
  if (!common::IsNumericText(inductanceText)) {
    out.errors.emplace_back(kMsgInductanceNotNumeric);
    return out;
  }
  const std::optional<float> target = common::ToSingle(common::ReadNumber(inductanceText));
  if (!target || !(*target > 0.0f && *target <= 70000.0f)) {
    out.errors.emplace_back(kMsgInductanceWrong);
    return out;
  }
  out.current = current;
  out.inductance = *target;
  return out;
}

EasyOutcome RunEasySearch(const EasyRequest& request, const EasyPump& pump) {
  EasyOutcome out;
  const float I = request.Current;
  const double root2 = std::sqrt(2.0);
  float Irms = 0;
  float Ipeak = 0;
  if (request.CurrentIsPeak) {
    Ipeak = I;
    Irms = static_cast<float>(static_cast<double>(I) / root2);
  } else {
    Irms = I;
    Ipeak = static_cast<float>(static_cast<double>(I) * root2);
  }

  if (!request.Density) {
    out.end = EasyOutcome::End::NoValue;
    return out;
  }
  const std::optional<float> targetDensity = common::ToSingle(static_cast<double>(*request.Density) + 0.2);
  if (targetDensity) out.wire = ChooseWire(Irms, *targetDensity);
  if (!out.wire) {
    out.end = EasyOutcome::End::NoValue;
    return out;
  }
  const WireChoice wire = *out.wire;
  out.wireWarning = std::fabs(static_cast<double>(*request.Density) - static_cast<double>(wire.CurrentDensity)) > 1.0;

  // A count beyond the 16-bit range stacks no core: nothing to scan.
  if (!request.CoreCount) return out;
  const std::int16_t count = *request.CoreCount;
  const float current = request.AtZeroAmps ? 0.0f : I;
  const double wireSquare = static_cast<double>(wire.WireDia) * static_cast<double>(wire.WireDia);

  // The codes of the groups found so far, one after another; a group is found when its code
  // occurs in it, and all 18 codes together are 93 characters long.
  std::string FoundGroups;
  const int total = CatalogueCount();
  for (int i = 1; i <= total; ++i) {
    const CoreRecord& core = Catalogue(i);
    if (core.Permeability >= 147) continue;
    // More than four cores are stacked only from cores up to kMaxStackHeight high.
    if (core.HT > kMaxStackHeight && count > 4) continue;
    const double turnsRoom = TurnsRoom(core, wireSquare, wire.WirePieces);
    if (!(turnsRoom >= 1.0)) continue;  // also a room that is not a number
    const int maxTurns = turnsRoom > kTurnsCap ? kTurnsCap : static_cast<int>(turnsRoom);
    const std::string_view code = EasyGroupCode(core);
    for (int n = 1; n <= maxTurns; ++n) {
      const double h = static_cast<double>(n) * kFourTenthsPi * static_cast<double>(I) /
                       static_cast<double>(core.PathLength);
      if (h > kMaxForce) break;
      if (pump && !pump()) {
        out.end = EasyOutcome::End::Stopped;
        out.candidates.clear();
        return out;
      }
      ++out.trials;
      const std::optional<float> one = CalcInductance(static_cast<std::int16_t>(n), core, current);
      const std::optional<float> trial =
          one ? common::ToSingle(static_cast<double>(*one) * count) : std::nullopt;
      if (!trial) {
        out.end = EasyOutcome::End::NoValue;
        out.candidates.clear();
        return out;
      }
      if (FoundGroups.size() >= kAllGroupsLength) return out;
      if (*trial < request.TargetInductance) continue;
      if (code.empty()) continue;
      if (FoundGroups.find(code) != std::string::npos) continue;
      DesignInput c;
      c.Core1 = core;
      c.Core1Count = static_cast<float>(count);
      c.Irms = Irms;
      c.Ipeak = Ipeak;
      c.WireDia = wire.WireDia;
      c.WirePieces = wire.WirePieces;
      c.Turns = static_cast<std::int16_t>(n);
      c.CurrentDensity = wire.CurrentDensity;
      out.candidates.push_back(std::move(c));
      FoundGroups.append(code);
    }
  }
  return out;
}

DesignInput WidestCandidate(const std::string& partNo) {
  DesignInput c;
  c.Core1.PartNo = partNo;
  // The densest wire of all: the highest current on one wire of the thinnest diameter, which the
  // wire choice gives for a target no wire reaches. A thicker wire or more of them carry less.
  const std::optional<WireChoice> densest = ChooseWire(kMaxCurrent, kMaxDensity + 0.2f);
  if (!densest) return c;
  c.CurrentDensity = densest->CurrentDensity;
  c.WireDia = densest->WireDia;
  // The most wires in parallel that still leave some core room for one turn of the thinnest wire;
  // a search passes over every core with less room.
  const double wireSquare = static_cast<double>(densest->WireDia) * static_cast<double>(densest->WireDia);
  double pieces = 1;
  for (int i = 1; i <= CatalogueCount(); ++i) {
    const CoreRecord& core = Catalogue(i);
    if (core.Permeability < 147) pieces = std::max(pieces, TurnsRoom(core, wireSquare, 1));
  }
  c.WirePieces = static_cast<std::int16_t>(std::min(pieces, 32767.0));
  c.Turns = kTurnsCap;
  return c;
}

}  // namespace design
