#pragma once
// A second, deliberately plain Easy search for the tests to hold the real one against: written
// afresh from the search's rules (currents, wire, then the catalogue scan step by step), not from
// design/EasySearch.cpp, so that a slip in either shows as a difference. It uses only the
// model's routines (ChooseWire, CalcInductance) and the catalogue.
#include <cmath>
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "catalogue/Module1.h"
#include "catalogue/Module2.h"
#include "design/EasySearch.h"

namespace easytest {

// The request the window would make from its boxes.
inline design::EasyRequest Request(float current, bool peak, float inductance, bool atZero, int count,
                                   int density = 3) {
  design::EasyRequest r;
  r.Current = current;
  r.CurrentIsPeak = peak;
  r.TargetInductance = inductance;
  r.AtZeroAmps = atZero;
  r.CoreCount = static_cast<std::int16_t>(count);
  r.Density = static_cast<std::int16_t>(density);
  return r;
}

struct ReferenceOutcome {
  WireChoice wire;
  bool warning = false;
  std::vector<DesignInput> candidates;
  long trials = 0;  // inductance evaluations
};

// The group of a core by the table of series and permeabilities; "" for none.
inline std::string ReferenceGroup(const CoreRecord& core) {
  std::string series = core.Series;
  while (!series.empty() && series.back() == ' ') series.pop_back();
  while (!series.empty() && series.front() == ' ') series.erase(series.begin());
  static const std::map<std::pair<std::string, int>, std::string> byMaterial = {
      {{"ZEM", 26}, "ZEM26"},  {{"ZEM", 40}, "ZEM40"},  {{"ZEM", 60}, "ZEM60"},  {{"ZEM", 75}, "ZEM75"},
      {{"ZEM", 90}, "ZEM90"},  {{"YOM", 26}, "YOM26"},  {{"YOM", 40}, "YOM40"},  {{"YOM", 60}, "YOM60"},
      {{"YOM", 75}, "YOM75"},  {{"YOM", 90}, "YOM90"},  {{"ZUK", 26}, "ZUK26"},  {{"ZUK", 60}, "ZUK60"},
      {{"ZUK", 75}, "ZUK75"},  {{"ZUK", 90}, "ZUK90"},  {{"ZUK", 125}, "ZUK125"},
  };
  if (series == "ZEMC") return "ZEMC60";
  if (series == "ZUK-L") return "ZUKL60";
  if (series == "YAT") return "YAT40";
  const auto it = byMaterial.find({series, core.Permeability});
  return it == byMaterial.end() ? std::string() : it->second;
}

inline ReferenceOutcome ReferenceSearch(float I, bool peak, float target, bool atZero, int count, int density) {
  ReferenceOutcome out;
  float Irms;
  float Ipeak;
  if (peak) {
    Ipeak = I;
    Irms = static_cast<float>(I / std::sqrt(2.0));
  } else {
    Irms = I;
    Ipeak = static_cast<float>(I * std::sqrt(2.0));
  }
  const float targetDensity = static_cast<float>(density + 0.2);
  out.wire = ChooseWire(Irms, targetDensity).value();
  out.warning = std::fabs(static_cast<float>(density) - out.wire.CurrentDensity) > 1.0f;

  std::string found;
  for (int i = 1; i <= CatalogueCount(); ++i) {
    const CoreRecord core = Catalogue(i);
    if (core.Permeability >= 147) continue;
    const double k = core.OD <= 30 ? 41 : 44.5;
    const double dia = out.wire.WireDia;
    int maxTurns = static_cast<int>(std::floor(core.WindowArea * 4.0 * k / (dia * dia) / 3.1415926 /
                                               out.wire.WirePieces));
    if (maxTurns > 300) maxTurns = 300;
    if (maxTurns < 1) continue;
    for (int N = 1; N <= maxTurns; ++N) {
      const double H = N * (0.4 * 3.1415926) * I / core.PathLength;
      if (H > 500) break;
      if (core.HT > 18 && count > 4) break;
      ++out.trials;
      const float one = CalcInductance(static_cast<std::int16_t>(N), core, atZero ? 0.0f : I).value();
      const float L = static_cast<float>(static_cast<double>(one) * count);
      if (found.size() >= 93) return out;
      if (L < target) continue;
      const std::string code = ReferenceGroup(core);
      if (code.empty()) continue;
      if (found.find(code) != std::string::npos) continue;
      DesignInput c;
      c.Core1 = core;
      c.Core1Count = static_cast<float>(count);
      c.Irms = Irms;
      c.Ipeak = Ipeak;
      c.WireDia = out.wire.WireDia;
      c.WirePieces = out.wire.WirePieces;
      c.CurrentDensity = out.wire.CurrentDensity;
      c.Turns = static_cast<std::int16_t>(N);
      out.candidates.push_back(c);
      found += code;
    }
  }
  return out;
}

}  // namespace easytest
