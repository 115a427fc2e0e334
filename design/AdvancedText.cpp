/*
 * Writes a core record and a design result as labelled lines of text, one value or group of values
 * to a line, with the unit after the number. Both functions only read their record, stream the
 * pieces into a TextBuilder in display order and return what its Text yields. Values go through
 * Short or, where a set number of decimals is wanted, through Fixed.
 */
#include "AdvancedText.h"

#include "common/Arithmetic.h"
#include "design/TextBuilder.h"

namespace design {
namespace {

// Divides the solution text into three blocks: winding and currents, inductance, and losses.
constexpr char kRule[] = "================================================";

}  // namespace

std::optional<std::string> BuildCoreText(const CoreRecord& core) {
  TextBuilder b;
  b << "Core PN：" << core.PartNo << kLineBreak;
  b << "Before Coating：OD×ID×HT=" << Short(core.OD) << "×" << Short(core.ID) << "×" << Short(core.HT) << " mm"
    << kLineBreak;
  b << "After Coating：OD×ID×HT=" << Short(core.CoatedOD) << "×" << Short(core.CoatedID) << "×"
    << Short(core.CoatedHT) << " mm" << kLineBreak;
  b << "AL Value：" << Short(core.AL) << " nH " << kLineBreak;
  b << "Path Length：" << Fixed(core.PathLength, 3) << " cm" << kLineBreak;
  b << "Ae：" << Short(core.Ae) << " cm×cm" << kLineBreak;
  // The last line carries no line break, unlike the solution text, which ends with one.
  b << "Core Volume：" << Short(core.CoreVolume) << "CC";
  return b.Text();
}

std::optional<std::string> BuildSolutionText(const DesignResult& r) {
  // The total is a stored 32-bit value of its own: the sum rounds once.
  const std::optional<float> totalLoss =
      common::ToSingle(static_cast<double>(r.CopperLoss) + static_cast<double>(r.CoreLoss));
  TextBuilder b;
  b << "Core PN：" << r.Core1.PartNo << kLineBreak;
  b << "Core Number：" << Short(r.Core1Count) << kLineBreak;
  b << "Frequency：" << Short(r.Frequency) << " kHz" << kLineBreak;
  b << "RMS Current：" << Short(r.Irms) << " A" << kLineBreak;
  b << "Peak Current：" << Short(r.Ipeak) << " A" << kLineBreak;
  b << "Ripple Current：" << Short(r.dI) << "A" << kLineBreak;
  // std::to_string suits the whole counts here and for the turns; a floating-point value would
  // print with six decimals.
  b << "Wire：" << Short(r.WireDia) << "mm×" << std::to_string(r.WirePieces) << "Pcs" << kLineBreak;
  b << "Turns：" << std::to_string(r.Turns) << kLineBreak;
  b << "Availabe Core Window Area：：" << Short(r.WindowFill) << "%" << kLineBreak;
  b << "Current Density：" << Fixed(r.CurrentDensity, 2) << " A/mm^2" << kLineBreak;
  b << "DCR：" << Fixed(r.DCR, 2) << "mΩ" << kLineBreak;
  b << kRule << kLineBreak;
  b << "L@0A：" << Short(r.L0) << "μH" << kLineBreak;
  b << "L@" << Fixed(r.Irms, 2) << "A：" << Fixed(r.Lrms, 2) << "μH （H=" << Fixed(r.Hrms, 2) << "Oe）" << kLineBreak;
  b << "L@" << Fixed(r.Ipeak, 2) << "A：" << Fixed(r.Lpeak, 2) << "μH （H=" << Fixed(r.Hpeak, 2) << "Oe）"
    << kLineBreak;
  b << kRule << kLineBreak;
  b << "Core Loss：" << Short(r.CoreLoss) << " W" << kLineBreak;
  b << "Copper Loss：" << Fixed(r.CopperLoss, 3) << "W" << kLineBreak;
  // The sum can exceed the 32-bit range although each loss fits: 3E+38 plus 3E+38 is beyond about
  // 3.4E+38. The test keeps an empty optional from being dereferenced and hands the builder an
  // empty one instead.
  b << "Total Loss：" << (totalLoss ? Short(*totalLoss) : std::nullopt) << " W" << kLineBreak;
  return b.Text();
}

}  // namespace design
