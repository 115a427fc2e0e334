#include "EasyText.h"

#include <initializer_list>

#include "common/NumberText.h"

namespace design {
namespace {

// Joins pieces that may each be missing; nothing when one is.
std::optional<std::string> Join(std::initializer_list<std::optional<std::string>> pieces) {
  std::string out;
  for (const auto& piece : pieces) {
    if (!piece) return std::nullopt;
    out += *piece;
  }
  return out;
}

std::optional<std::string> Text(const char* s) { return std::string(s); }
std::optional<std::string> Text(const std::string& s) { return s; }
std::optional<std::string> Count(int value) { return std::to_string(value); }
std::optional<std::string> Short(float value) { return common::ShowSingle(value); }
std::optional<std::string> Fixed(float value, int decimals) { return common::ShowFixedSingle(value, decimals); }

}  // namespace

std::string EasyCandidateLine(const DesignInput& c) {
  // The wire values come from the wire choice and are always finite.
  return Join({Text(c.Core1.PartNo), Text("  Current density="), Short(c.CurrentDensity), Text("；Winding="),
               Short(c.WireDia), Text("；Wire pieces="), Count(c.WirePieces), Text("；Turns="), Count(c.Turns)})
      .value_or(c.Core1.PartNo);
}

std::optional<std::string> EasyDetailText(const DesignInput& c) {
  const std::optional<DesignResult> r = CalcDesign(c.Core1, c.Core1, c.Core1Count, 0.0f, c.Frequency, c.Irms,
                                                   c.Ipeak, c.dI, c.WireDia, c.WirePieces, c.Turns);
  if (!r) return std::nullopt;
  const CoreRecord& core = r->Core1;
  const std::initializer_list<std::optional<std::string>> lines = {
      Join({Text("Core PN："), Text(core.PartNo)}),
      Join({Text("Size：OD×ID×HT="), Short(core.CoatedOD), Text("×"), Short(core.CoatedID), Text("×"),
            Short(core.CoatedHT), Text(" mm")}),
      Join({Text("AL Value："), Short(core.AL), Text(" nH/N*N")}),
      Join({Text("Path length："), Short(core.PathLength), Text(" cm")}),
      Join({Text("Ae："), Short(core.Ae), Text(" c㎡")}),
      Text(""),
      Join({Text("Winding："), Short(r->WireDia), Text("mm×"), Count(r->WirePieces), Text("Pcs")}),
      Join({Text("Turns："), Count(r->Turns)}),
      Join({Text("Current density："), Fixed(r->CurrentDensity, 2), Text(" A/m㎡")}),
      Join({Text("DCR："), Fixed(r->DCR, 2), Text("mΩ")}),
      Join({Text("Copper Loss："), Fixed(r->CopperLoss, 3), Text("W")}),
      Join({Text("L@0A："), Short(r->L0), Text("μH")}),
      Join({Text("L@"), Fixed(r->Irms, 2), Text("A："), Fixed(r->Lrms, 2), Text("μH （H="), Fixed(r->Hrms, 2),
            Text("Oe）")}),
      Join({Text("L@"), Fixed(r->Ipeak, 2), Text("A："), Fixed(r->Lpeak, 2), Text("μH （H="), Fixed(r->Hpeak, 2),
            Text("Oe）")}),
  };
  std::string out;
  bool first = true;
  for (const auto& line : lines) {
    if (!line) return std::nullopt;
    if (!first) out += "\r\n";
    out += *line;
    first = false;
  }
  return out;
}

}  // namespace design
