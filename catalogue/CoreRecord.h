#pragma once
#include <cstdint>
#include <string>

// One catalogue entry. A record that was never filled (empty strings, zero numbers) stands for
// "no core".
struct CoreRecord {
  std::string PartNo;
  float OD = 0;          // mm, before coating
  float ID = 0;          // mm, before coating
  float HT = 0;          // mm, before coating
  float CoatedOD = 0;    // mm, largest outside diameter after coating
  float CoatedID = 0;    // mm, smallest inside diameter after coating
  float CoatedHT = 0;    // mm, largest height after coating
  float CoreVolume = 0;  // cm^3
  float Ae = 0;          // cm^2, effective cross-section
  float PathLength = 0;  // cm, effective magnetic path length
  float WindowArea = 0;  // cm^2, area of the coated core's hole
  float AL = 0;          // nH per turn^2
  std::int16_t Permeability = 0;
  std::string Series;    // "ZEM", "YOM", "ZUK", "ZEMC", "ZUK-L", "YAT" or "ZAR"

  bool operator==(const CoreRecord&) const = default;
};
