/*
 * Turns a search candidate into display text. The list line prints the values stored in the
 * candidate, while the detail text first runs the winding through CalcDesign and prints from that
 * result. Both glue their pieces in a TextBuilder, so one float without text voids the whole
 * string.
 */
#include "EasyText.h"

#include "design/AdvancedText.h"
#include "design/TextBuilder.h"

namespace design {

std::string EasyCandidateLine(const DesignInput& c) {
  // The wire values come from the wire choice and are always finite.
  TextBuilder b;
  b << c.Core1.PartNo << "  Current density=" << Short(c.CurrentDensity) << "；Winding=" << Short(c.WireDia)
    << "；Wire pieces=" << std::to_string(c.WirePieces) << "；Turns=" << std::to_string(c.Turns);
  // Falls back to the bare part number, so a candidate still gets its list line and row numbers
  // keep matching candidate indexes.
  return b.Text().value_or(c.Core1.PartNo);
}

std::optional<std::string> EasyDetailText(const DesignInput& c) {
  const std::optional<DesignResult> r = CalcDesign(c.Core1, c.Core1, c.Core1Count, 0.0f, c.Frequency, c.Irms,
                                                   c.Ipeak, c.dI, c.WireDia, c.WirePieces, c.Turns);
  if (!r) return std::nullopt;
  // Refers into `r`, so `r` must outlive every use of `core`.
  const CoreRecord& core = r->Core1;
  TextBuilder b;
  b << "Core PN：" << core.PartNo << kLineBreak;
  b << "Size：OD×ID×HT=" << Short(core.CoatedOD) << "×" << Short(core.CoatedID) << "×" << Short(core.CoatedHT)
    << " mm" << kLineBreak;
  b << "AL Value：" << Short(core.AL) << " nH/N*N" << kLineBreak;
  b << "Path length：" << Short(core.PathLength) << " cm" << kLineBreak;
  b << "Ae：" << Short(core.Ae) << " c㎡" << kLineBreak;
  // This blank line counts: five core lines, this one and eight winding lines make the 14.
  b << kLineBreak;
  b << "Winding：" << Short(r->WireDia) << "mm×" << std::to_string(r->WirePieces) << "Pcs" << kLineBreak;
  b << "Turns：" << std::to_string(r->Turns) << kLineBreak;
  b << "Current density：" << Fixed(r->CurrentDensity, 2) << " A/m㎡" << kLineBreak;
  b << "DCR：" << Fixed(r->DCR, 2) << "mΩ" << kLineBreak;
  b << "Copper Loss：" << Fixed(r->CopperLoss, 3) << "W" << kLineBreak;
  b << "L@0A：" << Short(r->L0) << "μH" << kLineBreak;
  b << "L@" << Fixed(r->Irms, 2) << "A：" << Fixed(r->Lrms, 2) << "μH （H=" << Fixed(r->Hrms, 2) << "Oe）"
    << kLineBreak;
  b << "L@" << Fixed(r->Ipeak, 2) << "A：" << Fixed(r->Lpeak, 2) << "μH （H=" << Fixed(r->Hpeak, 2) << "Oe）";
  // Empty if any Short or Fixed above had no text; the window then leaves its detail box
  // unchanged.
  return b.Text();
}

}  // namespace design
