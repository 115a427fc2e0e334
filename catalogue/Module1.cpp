/*
 * Expands compile-time tables of core sizes, permeabilities and series into one array of records
 * that callers read by index. BuildCatalogue walks the sizes, then the permeabilities, then the
 * series blocks, and MakeRecord composes each record, which lands in its block's own index range.
 * CatalogueCount and Catalogue read the same array and count, so BuildCatalogue has to run first.
 * Table order fixes the numbering, so reordering rows or blocks changes which core an index means.
 */
#include "Module1.h"

#include <array>
#include <initializer_list>
#include <string_view>

// The 754 records are generated from three compact tables: 29 sizes, 9 permeability codes and,
// per size, ten dimensions and constants plus nine AL values. Seven series blocks each offer
// their own permeability codes for every size; two of them shift one pair of dimensions.

namespace {

constexpr int kSizes = 29;
constexpr int kPerms = 9;
// 29 sizes times the 26 permeabilities offered by the blocks together (5 + 5 + 8 + 1 + 1 + 1 + 5)
// gives 754. A new size or a changed mask alters this product.
constexpr std::int16_t kCatalogueSize = 754;

// Entry s names row s of SizeTable, so both must keep the same order. The first three characters
// go before the permeability code in a part number and the rest after it: "250-18" with "060"
// becomes "250060-18".
constexpr std::array<std::string_view, kSizes> SizeCodes = {
    "038", "040", "045", "050", "065", "068", "080", "090", "092", "106",
    "107", "130", "131", "135", "141", "157", "158", "184", "185", "200",
    "225", "226", "250-18", "250", "255", "300", "306", "400", "401"};

constexpr std::array<std::string_view, kPerms> PermCodes = {"026", "040", "060", "075", "090",
                                                            "125", "147", "160", "173"};
// Parallel to PermCodes and to the AL columns of SizeTable. The roll-off and loss tables in
// Module2.cpp are matched on these exact numbers.
constexpr std::array<std::int16_t, kPerms> PermValues = {26, 40, 60, 75, 90, 125, 147, 160, 173};

// Columns: OD, ID, HT, CoatedOD, CoatedID, CoatedHT (mm), CoreVolume (cm^3), Ae (cm^2),
// PathLength (cm), WindowArea (cm^2), then AL (nH/turn^2) for each permeability code in order.
// The float literals are the nearest 32-bit values of the listed decimals.
constexpr float SizeTable[kSizes][10 + kPerms] = {
    {9.65f, 4.78f, 3.96f, 10.29f, 4.27f, 4.57f, 0.206f, 0.0945f, 2.177f, 0.1429f,
     14, 21, 32, 40, 48, 66, 78, 84, 92},
    {10.16f, 5.08f, 3.96f, 10.8f, 4.57f, 4.57f, 0.238f, 0.1f, 2.38f, 0.164f,
     14, 21, 32, 40, 48, 66, 78, 84, 92},
    {11.51f, 5.89f, 3.96f, 12.22f, 5.44f, 4.72f, 0.3041f, 0.1113f, 2.63f, 0.232f,
     13.8f, 21.25f, 31.9f, 32, 39.9f, 66.5f, 78.2f, 85, 92},
    {12.7f, 7.62f, 4.75f, 13.46f, 6.99f, 5.51f, 0.355568f, 0.1114f, 3.12f, 0.383f,
     12, 18, 27, 34, 40, 56, 67, 72, 79},
    {16.64f, 10.16f, 6.35f, 17.4f, 9.53f, 7.11f, 0.7891f, 0.192f, 4.11f, 0.713f,
     15, 24, 36, 43, 52, 72, 88, 92, 104},
    {17.27f, 9.65f, 6.35f, 18.03f, 9.02f, 7.11f, 0.9605f, 0.232f, 4.14f, 0.638f,
     19, 28.5f, 43, 53, 64, 89, 105, 114, 123},
    {20.32f, 12.7f, 6.35f, 21.08f, 12.07f, 7.11f, 1.151f, 0.226f, 5.09f, 1.144f,
     14, 21, 32, 41, 49, 68, 81, 87, 96},
    {22.86f, 13.97f, 7.62f, 23.62f, 13.39f, 8.38f, 1.877f, 0.331f, 5.67f, 1.408f,
     19, 29, 43, 54, 65, 90, 106, 115, 124},
    {23.57f, 14.4f, 8.89f, 24.28f, 13.77f, 9.7f, 2.2814f, 0.388f, 5.88f, 1.489f,
     22, 34, 51, 63, 76, 105, 124, 135, 146},
    {26.92f, 14.73f, 11.18f, 27.7f, 14.1f, 11.99f, 4.154f, 0.654f, 6.35f, 1.561f,
     32, 50, 75, 94, 113, 157, 185, 201, 217},
    {27.18f, 13.1f, 12.2f, 27.94f, 12.47f, 13, 5.758f, 0.897f, 6.42f, 1.221f,
     46, 70, 105, 131, 158, 219, 257, 280, 303},
    {33.02f, 19.94f, 10.67f, 33.83f, 19.3f, 11.61f, 5.4768f, 0.672f, 8.15f, 2.93f,
     28, 41, 61, 76, 91, 127, 150, 163, 176},
    {33.27f, 18, 11.67f, 34.08f, 17.36f, 12.61f, 7.075f, 0.8817f, 7.075f, 2.36f,
     36, 55, 83, 104, 125, 173, 203, 221, 240},
    {34.29f, 23.37f, 8.89f, 35.2f, 22.6f, 9.83f, 4.0633f, 0.454f, 8.95f, 4.01f,
     16, 25, 38, 47, 57, 79, 93, 101, 109},
    {35.81f, 22.35f, 10.46f, 36.7f, 21.5f, 11.28f, 6.0884f, 0.678f, 8.98f, 3.64f,
     24, 37, 56, 70, 84, 117, 138, 150, 162},
    {39.88f, 24.13f, 14.48f, 40.7f, 23.3f, 15.37f, 10.5485f, 1.072f, 9.84f, 4.27f,
     35, 54, 81, 101, 121, 168, 198, 215, 233},
    {40.13f, 22.08f, 17, 40.94f, 21.27f, 17.89f, 15.043f, 1.5372f, 9.51f, 3.55f,
     53, 81, 122, 153, 183, 254, 299, 325, 352},
    {46.74f, 24.13f, 18.03f, 47.63f, 23.32f, 18.92f, 21.373f, 1.99f, 10.743f, 4.27f,
     59, 90, 135, 169, 202, 281, 330, 360, 390},
    {46.74f, 28.7f, 15.24f, 47.6f, 27.9f, 16.13f, 15.584f, 1.34f, 11.63f, 6.11f,
     37, 57, 86, 107, 128, 178, 210, 228, 246},
    {50.8f, 31.75f, 13.46f, 51.7f, 30.9f, 14.35f, 15.929f, 1.251f, 12.73f, 7.5f,
     32, 49, 73, 91, 109, 152, 179, 195, 210},
    {57.15f, 35.56f, 13.97f, 58, 34.7f, 14.86f, 20.65f, 1.444f, 14.3f, 9.48f,
     33, 50, 75, 94, 112, 156, 185, 200, 218},
    {57.15f, 26.39f, 15.24f, 58.04f, 25.58f, 16.13f, 28.6f, 2.29f, 12.5f, 5.14f,
     60, 92, 138, 172, 207, 287, 338, 368, 398},
    {62, 32.6f, 18, 63.09f, 31.37f, 19.26f, 39.2f, 2.646f, 14.37f, 7.73f,
     60, 92, 138, 173, 207, 288, 339, 367, 396},
    {62, 32.6f, 25, 63.09f, 31.37f, 26.26f, 52.81f, 3.675f, 14.37f, 7.73f,
     83, 128, 192, 240, 288, 400, 470, 510, 550},
    {64.8f, 34.7f, 25, 65.9f, 33.5f, 26.27f, 58.65f, 3.76f, 15.2f, 8.814f,
     80, 124, 186, 233, 280, 390, 458, 498, 540},
    {77.8f, 49.23f, 12.7f, 78.94f, 47.96f, 13.97f, 34.77f, 1.77f, 19.61f, 18.06f,
     30, 45, 68, 85, 102, 142, 167, 182, 197},
    {77.8f, 49.23f, 15.88f, 78.94f, 47.96f, 17.15f, 43.523f, 2.219f, 19.61f, 18.06f,
     37, 57, 85, 107, 128, 178, 209, 228, 246},
    {101.6f, 57.15f, 13.59f, 102.87f, 55.75f, 14.86f, 72.122f, 2.9716f, 24.271f, 24.413f,
     40, 61.5f, 92.3f, 115, 139, 192, 226, 246, 266},
    {101.6f, 57.15f, 16.51f, 102.87f, 55.75f, 17.78f, 84.495f, 3.5226f, 24.271f, 24.413f,
     47.4f, 72.9f, 112, 137, 164, 228, 274.4f, 298.7f, 323},
};

// Departures from SizeTable that apply to a whole series block, in mm.
enum class Deviation { None, HeightPlusOne, OutsidePlusPointTwo };

// Describes one series. ZEM and ZEMC share a prefix, as do ZUK and ZUK-L, so the series name is
// kept apart from the part number's pieces.
struct SeriesBlock {
  std::string_view series;
  std::string_view prefix;
  std::string_view suffix;
  unsigned permMask;  // bit p set: the block offers PermCodes[p]
  int offset;         // first catalogue index minus 1
  Deviation deviation;
};

// Turns column positions into a bit mask: {0, 2} gives 1 + 4 = 5. Positions must lie in 0 to 8,
// the range BuildCatalogue tests.
constexpr unsigned Perms(std::initializer_list<int> positions) {
  unsigned mask = 0;
  for (int p : positions) mask |= 1u << p;
  return mask;
}

// Each offset is the previous offset plus 29 times the previous block's number of permeabilities,
// so the ranges touch without overlapping: ZUK starts after 290 and offers 8, and 290 + 8 * 29 =
// 522 is the offset of ZEMC. Changing a mask moves every later offset.
constexpr std::array<SeriesBlock, 7> Blocks = {{
    {"ZEM", "ZEM", "", Perms({0, 1, 2, 3, 4}), 0, Deviation::None},
    {"YOM", "YOM", "", Perms({0, 1, 2, 3, 4}), 145, Deviation::None},
    {"ZUK", "ZUK", "", Perms({0, 2, 3, 4, 5, 6, 7, 8}), 290, Deviation::None},
    {"ZEMC", "ZEM", "C", Perms({2}), 522, Deviation::HeightPlusOne},
    {"ZUK-L", "ZUK", "-L", Perms({2}), 551, Deviation::None},
    {"YAT", "YAT", "", Perms({1}), 580, Deviation::OutsidePlusPointTwo},
    {"ZAR", "ZAR", "", Perms({0, 2, 3, 4, 5}), 609, Deviation::None},
}};

// Slot 0 is never filled: indices run from 1.
std::array<CoreRecord, kCatalogueSize + 1> g_catalogue;
std::int16_t g_count = 0;

// Builds the record for zero-based size s and permeability p. The caller has already checked that
// the block offers p.
CoreRecord MakeRecord(const SeriesBlock& block, int s, int p) {
  const float* row = SizeTable[s];
  const std::string_view size = SizeCodes[s];
  CoreRecord r;
  // Room for the longest part number, such as ZUK250060-18-L with 14 characters.
  r.PartNo.reserve(14);
  r.PartNo.append(block.prefix);
  r.PartNo.append(size.substr(0, 3));
  r.PartNo.append(PermCodes[p]);
  r.PartNo.append(size.substr(3));
  r.PartNo.append(block.suffix);
  r.OD = row[0];
  r.ID = row[1];
  r.HT = row[2];
  r.CoatedOD = row[3];
  r.CoatedID = row[4];
  r.CoatedHT = row[5];
  r.CoreVolume = row[6];
  r.Ae = row[7];
  r.PathLength = row[8];
  r.WindowArea = row[9];
  // The AL columns follow the ten size columns, so p = 3 (permeability 75) reads column 13.
  r.AL = row[10 + p];
  r.Permeability = PermValues[p];
  // FindSeries in Module2.cpp compares this text exactly; an unknown name would give 0 for both
  // permeability percentage and core loss.
  r.Series = block.series;
  switch (block.deviation) {
    // Bare and coated height both grow by 1 mm, while volume, cross-section and AL keep the
    // table's values.
    case Deviation::HeightPlusOne:
      r.HT = r.HT + 1.0f;
      r.CoatedHT = r.CoatedHT + 1.0f;
      break;
    // Both outside diameters grow, for example 9.65 to 9.85 mm; the inside diameters and window
    // area stay as listed.
    case Deviation::OutsidePlusPointTwo:
      // The 32-bit value plus the 64-bit 0.2, then the nearest 32-bit float.
      r.OD = static_cast<float>(static_cast<double>(r.OD) + 0.2);
      r.CoatedOD = static_cast<float>(static_cast<double>(r.CoatedOD) + 0.2);
      break;
    case Deviation::None:
      break;
  }
  return r;
}

}  // namespace

void BuildCatalogue() {
  g_count = kCatalogueSize;
  // Records stored so far per block. Starting from zero on each call makes a rebuild overwrite the
  // same slots.
  std::array<int, Blocks.size()> stored{};
  for (int s = 0; s < kSizes; ++s) {
    for (int p = 0; p < kPerms; ++p) {
      for (std::size_t b = 0; b < Blocks.size(); ++b) {
        const SeriesBlock& block = Blocks[b];
        if ((block.permMask & (1u << p)) == 0) continue;
        // Within a block the permeability varies fastest. ZEM130075 is size 11, permeability 3: 11
        // * 5 + 3 = 55 + 3 = 58 ZEM records precede it, so it gets index 0 + 58 + 1 = 59.
        g_catalogue[block.offset + stored[b] + 1] = MakeRecord(block, s, p);
        ++stored[b];
      }
    }
  }
}

std::int16_t CatalogueCount() { return g_count; }

const CoreRecord& Catalogue(int index) {
  // A single shared object, so the returned reference stays valid after the call.
  static const CoreRecord empty;
  // Testing against g_count rather than the array size makes every index yield the empty record
  // until the catalogue is built.
  if (index < 1 || index > g_count) return empty;
  return g_catalogue[static_cast<std::size_t>(index)];
}
