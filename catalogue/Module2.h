#pragma once
// The magnetics model: permeability roll-off, core-loss density, winding evaluation, wire choice.
//
// Precision: each step computes in 64-bit floating point from 32-bit operands and rounds once to a
// 32-bit float, which is what later steps use. A step that divides by zero or leaves the 32-bit
// range has no value: the routine then returns nothing (std::nullopt), and callers treat that
// like a failed silent check.
#include <cstdint>
#include <optional>
#include <string>

#include "CoreRecord.h"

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
