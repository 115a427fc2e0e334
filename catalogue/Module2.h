#pragma once
// The magnetics model: permeability roll-off, core-loss density, winding evaluation, wire choice.
// Pure functions of their arguments; the only state in this layer is the catalogue (Module1.h).
//
// Precision: each step computes in 64-bit floating point from 32-bit operands and rounds once to a
// 32-bit float, which is what later steps use. The constants are 64-bit: pi is 3.1415926, 0.4 pi is
// the product 0.4 * 3.1415926 in CalcDesign and 1.25664 in CalcH.
//
// Arithmetic limits: a step that would divide by zero, take a fractional power of a negative
// number, leave the 32-bit float range or count beyond the 16-bit range has no value, and the
// routine returns nothing (std::nullopt); callers treat that like a failed silent check. So:
//  - CalcDesign gives nothing for an empty core (zero window area, path length or Ae), WireDia,
//    WirePieces, Turns or Core1Count of 0, a negative Frequency or flux swing (dI or Turns below
//    0: the loss density needs a fractional power of it), or any figure beyond the 32-bit range;
//  - CalcH and CalcInductance give nothing for a core with zero PathLength (CalcInductance at
//    exactly 0 A needs no force and still answers) or a result beyond the 32-bit range;
//  - CalcCoreLossDensity gives nothing for a negative Frequency or FluxDensity of a material that
//    has an entry, or a density beyond the 32-bit range;
//  - ChooseWire gives nothing for a TargetDensity not above 0, a negative Irms, or a current that
//    needs more than 32767 wires of a diameter it tries.
// Negative currents are otherwise not rejected: CalcDesign gives what the formulas give.
#include <cstdint>
#include <optional>
#include <string>

#include "CoreRecord.h"

// The constants of the model, for every calculation that repeats one of its steps.
inline constexpr double kPi = 3.1415926;
// The 64-bit product, one unit in the last place above the nearest double of 1.25663704.
inline constexpr double kFourTenthsPi = 0.4 * kPi;
inline constexpr double kQuarterPi = 0.78539815;

// Percentage of the initial permeability left at the force H (Oe); 0 for a material without a
// curve. H is clamped to 3..800 Oe (a NaN counts as 3). Never fails.
float CalcPermPercent(std::int16_t Permeability, const std::string& Series, float H);

// Core-loss density in mW/cm^3 at Frequency (kHz) and FluxDensity (gauss); 0 for a material
// without an entry. Nothing when a power of a negative base or a value beyond the 32-bit range
// would be needed.
std::optional<float> CalcCoreLossDensity(std::int16_t Permeability, const std::string& Series,
                                         float Frequency, float FluxDensity);

struct DesignInput {
  CoreRecord Core1;
  CoreRecord Core2;
  float Core1Count = 0;
  float Core2Count = 0;
  float Frequency = 0;  // kHz
  float Irms = 0;       // A
  float Ipeak = 0;      // A
  float dI = 0;         // A, peak to peak
  float WireDia = 0;    // mm
  std::int16_t WirePieces = 0;
  std::int16_t Turns = 0;
  float CurrentDensity = 0;  // A/mm^2
};

struct DesignResult {
  CoreRecord Core1;
  CoreRecord Core2;
  float Core1Count = 0;
  float Core2Count = 0;
  float TotalCoreVolume = 0;  // cm^3
  float Frequency = 0;        // kHz
  float Irms = 0;
  float Ipeak = 0;
  float dI = 0;
  float WireDia = 0;
  std::int16_t WirePieces = 0;
  float WindowFill = 0;  // % of the window area
  std::int16_t Turns = 0;
  float CurrentDensity = 0;  // A/mm^2
  float DCR = 0;             // mOhm
  float Hpeak = 0;           // Oe
  float Hrms = 0;            // Oe
  float PermPercentPeak = 0;
  float PermPercentRms = 0;
  float L0 = 0;     // uH
  float Lpeak = 0;  // uH
  float Lrms = 0;   // uH
  float FluxDensity = 0;      // gauss
  float CoreLossDensity = 0;  // mW/cm^3
  float CoreLoss = 0;         // W
  float CopperLoss = 0;       // W
  float CopperWeight = 0;     // g
  float WireLength = 0;       // m
};

struct WireChoice {
  float Irms = 0;
  float CurrentDensity = 0;  // A/mm^2, two decimals
  float WireDia = 0;         // mm, one decimal
  std::int16_t WirePieces = 0;
};

// Evaluates one winding on Core1 (Core1Count stacked cores); Core2 and Core2Count are only copied.
std::optional<DesignResult> CalcDesign(const CoreRecord& Core1, const CoreRecord& Core2, float Core1Count,
                                       float Core2Count, float Frequency, float Irms, float Ipeak, float dI,
                                       float WireDia, std::int16_t WirePieces, std::int16_t Turns);

// Magnetising force in Oe of Turns turns carrying Current on Core.
std::optional<float> CalcH(std::int16_t Turns, float Current, const CoreRecord& Core);

// Inductance in uH of Turns turns on one Core at Current (no roll-off at exactly 0 A).
std::optional<float> CalcInductance(std::int16_t Turns, const CoreRecord& Core, float Current);

// The wire for Irms at just above TargetDensity. Nothing when TargetDensity is not above 0, Irms is
// negative, or a count would leave the 16-bit range.
std::optional<WireChoice> ChooseWire(float Irms, float TargetDensity);
