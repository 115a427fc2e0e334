/*
 * Checks the built catalogue of 754 core records by reading it through Catalogue(index) and
 * comparing it with tables written out here. Expected values come from three sides: hand-picked
 * example records, the rule that derives an index and a part number from block, size and
 * permeability code, and the published size table. Blocks that are variants of another block are
 * also compared with their parent records. The CatalogueTest fixture builds the catalogue once and
 * its tests share it, while the check of the unbuilt state runs in a separate process. Many
 * numbers are compared as displayed text, so the digits a user sees are pinned down as well.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <iterator>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "catalogue/Module1.h"
#include "common/NumberText.h"

namespace {

std::string Shown(float value) { return common::ShowSingle(value).value_or("<none>"); }

// Checked in a freshly started copy of this program, whatever the other tests have built.
TEST(CatalogueBeforeBuilding, HoldsNoRecords) {
  // The "threadsafe" style starts the test program again for the statement below. A child that was
  // merely forked would inherit a catalogue already built by an earlier test, and the check would
  // then depend on the test order.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // The verdict travels in the child's exit code, since the child's memory is lost to the parent.
  // Indices 0 and 755 lie just outside the range 1 to 754 that a built catalogue fills, so both
  // edges are covered too.
  EXPECT_EXIT(
      {
        bool empty = CatalogueCount() == 0;
        for (int i = 0; i <= 755; ++i) empty = empty && Catalogue(i) == CoreRecord{};
        std::exit(empty ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "");
}

class CatalogueTest : public ::testing::Test {
 protected:
  // Runs once before the first test of the suite, not before each test, so the tests work on
  // shared records. A test that changed the catalogue would affect those that run after it.
  static void SetUpTestSuite() { BuildCatalogue(); }
};

// One expected record. The inductance factor `al` is kept as text because it is compared in
// displayed form, such as "72.9", and not as a float.
struct ExampleRow {
  int index;
  const char* partNo;
  const char* series;
  int permeability;
  const char* al;
};

// The rows include first and last records of blocks, where an error in the index arithmetic shows
// first: 145 and 146 are the end of "ZEM" and the start of "YOM". Rows such as 111, 545 and 574
// add the "-18" size, whose suffix stands before the "C" or "-L" of a variant.
TEST_F(CatalogueTest, ExampleRecordsHaveTheirPartNumberMaterialAndAL) {
  const ExampleRow rows[] = {
      {1, "ZEM038026", "ZEM", 26, "14"},          {23, "ZEM065060", "ZEM", 60, "36"},
      {111, "ZEM250026-18", "ZEM", 26, "60"},     {116, "ZEM250026", "ZEM", 26, "83"},
      {145, "ZEM401090", "ZEM", 90, "164"},       {146, "YOM038026", "YOM", 26, "14"},
      {291, "ZUK038026", "ZUK", 26, "14"},        {292, "ZUK038060", "ZUK", 60, "32"},
      {522, "ZUK401173", "ZUK", 173, "323"},      {523, "ZEM038060C", "ZEMC", 60, "32"},
      {527, "ZEM065060C", "ZEMC", 60, "36"},      {545, "ZEM250060-18C", "ZEMC", 60, "138"},
      {552, "ZUK038060-L", "ZUK-L", 60, "32"},    {574, "ZUK250060-18-L", "ZUK-L", 60, "138"},
      {581, "YAT038040", "YAT", 40, "21"},        {609, "YAT401040", "YAT", 40, "72.9"},
      {610, "ZAR038026", "ZAR", 26, "14"},        {754, "ZAR401125", "ZAR", 125, "228"},
  };
  for (const ExampleRow& row : rows) {
    SCOPED_TRACE(row.index);
    const CoreRecord& r = Catalogue(row.index);
    EXPECT_EQ(r.PartNo, row.partNo);
    EXPECT_EQ(r.Series, row.series);
    EXPECT_EQ(r.Permeability, row.permeability);
    EXPECT_EQ(Shown(r.AL), row.al);
  }
}

using FloatField = float CoreRecord::*;

// One expected field of one record. The pointer to member lets a single loop check different
// fields. The name is there for the failure message, as such a pointer does not print as a field
// name.
struct ShownField {
  int index;
  const char* name;
  FloatField field;
  const char* text;
};

// Some expected texts look odd on purpose: 7.11 plus 1.0 shows as "8.110001" and 9.65 plus 0.2 as
// "9.849999". These are the digits of 32-bit sums, and rounding them to the neat decimal would
// fail here.
TEST_F(CatalogueTest, ExampleDimensionsShowTheirDigits) {
  const ShownField rows[] = {
      {23, "HT", &CoreRecord::HT, "6.35"},          {23, "CoatedHT", &CoreRecord::CoatedHT, "7.11"},
      {111, "HT", &CoreRecord::HT, "18"},           {111, "CoatedHT", &CoreRecord::CoatedHT, "19.26"},
      {116, "HT", &CoreRecord::HT, "25"},           {116, "CoatedHT", &CoreRecord::CoatedHT, "26.26"},
      {523, "HT", &CoreRecord::HT, "4.96"},         {523, "CoatedHT", &CoreRecord::CoatedHT, "5.57"},
      {527, "HT", &CoreRecord::HT, "7.35"},         {527, "CoatedHT", &CoreRecord::CoatedHT, "8.110001"},
      {545, "HT", &CoreRecord::HT, "19"},           {545, "CoatedHT", &CoreRecord::CoatedHT, "20.26"},
      {581, "OD", &CoreRecord::OD, "9.849999"},     {581, "CoatedOD", &CoreRecord::CoatedOD, "10.49"},
      {581, "ID", &CoreRecord::ID, "4.78"},         {581, "HT", &CoreRecord::HT, "3.96"},
      {581, "CoatedID", &CoreRecord::CoatedID, "4.27"}, {581, "CoatedHT", &CoreRecord::CoatedHT, "4.57"},
      {609, "OD", &CoreRecord::OD, "101.8"},        {609, "CoatedOD", &CoreRecord::CoatedOD, "103.07"},
      // Size "045": AL 31.9 for permeability 60 and 32 for 75; size "131": volume = path length.
      {13, "AL", &CoreRecord::AL, "31.9"},          {14, "AL", &CoreRecord::AL, "32"},
      {63, "CoreVolume", &CoreRecord::CoreVolume, "7.075"},
      {63, "PathLength", &CoreRecord::PathLength, "7.075"},
      // The worked-example core of the winding evaluation.
      {59, "CoatedOD", &CoreRecord::CoatedOD, "33.83"}, {59, "CoreVolume", &CoreRecord::CoreVolume, "5.4768"},
      {59, "Ae", &CoreRecord::Ae, "0.672"},         {59, "WindowArea", &CoreRecord::WindowArea, "2.93"},
  };
  for (const ShownField& row : rows) {
    SCOPED_TRACE(std::to_string(row.index) + " " + row.name);
    EXPECT_EQ(Shown(Catalogue(row.index).*row.field), row.text);
  }
  // Ties the indices used above to their sizes. Index 63, for example, is 1 + 12 * 5 + 2: the
  // thirteenth size, "131", with the third code, "060".
  EXPECT_EQ(Catalogue(13).PartNo, "ZEM045060");
  EXPECT_EQ(Catalogue(14).PartNo, "ZEM045075");
  EXPECT_EQ(Catalogue(63).PartNo, "ZEM131060");
  EXPECT_EQ(Catalogue(59).PartNo, "ZEM130075");
}

// The shifted dimensions of blocks "ZEMC" (heights plus 1.0) and "YAT" (outside diameters plus
// 0.2) show as the decimal sum of the unshifted value and the addend, but for exactly four.
TEST_F(CatalogueTest, ShiftedDimensionsShowTheDecimalSumButForFourRecords) {
  // Adds to the displayed digits of the base, read back as a double, so the rounding error of the
  // 32-bit base does not enter the sum. For a base of 7.11 and an addend of 1.0 the result stands
  // for 8.11, against which "8.110001" counts as deviating.
  auto decimalSum = [](float base, double addend) {
    return common::ShowDouble(common::ReadNumber(Shown(base)) + addend).value_or("<none>");
  };
  // Records 527, 528 and 529 are the sizes "065", "068" and "080", which share the coated height
  // 7.11 and therefore the same deviating sum. Record 581 is size "038" with the outside diameter
  // 9.65.
  const std::set<std::pair<int, std::string>> expectedDeviating = {
      {527, "CoatedHT"}, {528, "CoatedHT"}, {529, "CoatedHT"}, {581, "OD"}};
  std::set<std::pair<int, std::string>> deviating;
  for (int s = 0; s < 29; ++s) {
    // "ZEMC" and "YAT" have one record a size, "ZEM" has five. For s = 4 this pairs record 527,
    // "ZEM065060C", with 3 + 5 * 4 = 23, "ZEM065060".
    const CoreRecord& zemc = Catalogue(523 + s);
    const CoreRecord& zem060 = Catalogue(3 + 5 * s);  // the ZEM record of the same size, code "060"
    const CoreRecord& yat = Catalogue(581 + s);
    const CoreRecord& zem040 = Catalogue(2 + 5 * s);
    // Stops the test if the index arithmetic pairs records of different sizes, since the sums
    // below would then mean nothing. For "YAT" the three-letter prefix is cut off first, leaving
    // "038040" on both sides.
    ASSERT_EQ(zemc.PartNo, zem060.PartNo + "C");
    ASSERT_EQ(yat.PartNo.substr(3), zem040.PartNo.substr(3));
    const struct {
      int index;
      const char* name;
      float shifted;
      float base;
      double addend;
    } sums[] = {{523 + s, "HT", zemc.HT, zem060.HT, 1.0},
                {523 + s, "CoatedHT", zemc.CoatedHT, zem060.CoatedHT, 1.0},
                {581 + s, "OD", yat.OD, zem040.OD, 0.2},
                {581 + s, "CoatedOD", yat.CoatedOD, zem040.CoatedOD, 0.2}};
    for (const auto& sum : sums) {
      // Deviations are collected rather than reported here, so that the comparison after the loop
      // catches both an unexpected one and an expected one that has disappeared.
      if (Shown(sum.shifted) != decimalSum(sum.base, sum.addend)) deviating.insert({sum.index, sum.name});
    }
  }
  EXPECT_EQ(deviating, expectedDeviating);
  EXPECT_EQ(Shown(Catalogue(528).CoatedHT), "8.110001");
  EXPECT_EQ(Shown(Catalogue(529).CoatedHT), "8.110001");
}

// Every other field of a shifted or variant record is that of its parent.
TEST_F(CatalogueTest, VariantBlocksKeepTheParentsOtherFields) {
  // Compares the eleven float fields exactly, apart from those in `skip`, and then the
  // permeability. PartNo and Series are left out because they differ between a variant and its
  // parent.
  auto sameNumbers = [](const CoreRecord& a, const CoreRecord& b, std::initializer_list<FloatField> skip) {
    const FloatField all[] = {&CoreRecord::OD,         &CoreRecord::ID,         &CoreRecord::HT,
                              &CoreRecord::CoatedOD,   &CoreRecord::CoatedID,   &CoreRecord::CoatedHT,
                              &CoreRecord::CoreVolume, &CoreRecord::Ae,         &CoreRecord::PathLength,
                              &CoreRecord::WindowArea, &CoreRecord::AL};
    for (FloatField f : all) {
      if (std::find(skip.begin(), skip.end(), f) != skip.end()) continue;
      if (a.*f != b.*f) return false;
    }
    return a.Permeability == b.Permeability;
  };
  for (int s = 0; s < 29; ++s) {
    SCOPED_TRACE(s);
    // "ZUK" has eight codes a size and "060" is the second of them, hence 291 + 1 + 8 * s. The
    // assertion below confirms that the parent has been found before anything is compared with it.
    const CoreRecord& zuk060 = Catalogue(292 + 8 * s);
    ASSERT_EQ(zuk060.Permeability, 60);
    const CoreRecord& zukL = Catalogue(552 + s);
    EXPECT_EQ(zukL.Series, "ZUK-L");
    EXPECT_EQ(zukL.PartNo, zuk060.PartNo + "-L");
    EXPECT_TRUE(sameNumbers(zukL, zuk060, {}));
    EXPECT_TRUE(sameNumbers(Catalogue(523 + s), Catalogue(3 + 5 * s), {&CoreRecord::HT, &CoreRecord::CoatedHT}));
    EXPECT_TRUE(sameNumbers(Catalogue(581 + s), Catalogue(2 + 5 * s), {&CoreRecord::OD, &CoreRecord::CoatedOD}));
  }
}

// One run of consecutive indices, `first` and `last` included. The order of `codes` is the order
// of the records within a size, so it matters. Series and part number prefix are separate because
// "ZEMC" parts begin with "ZEM" and carry the "C" at the end.
struct Block {
  const char* series;
  const char* prefix;
  const char* suffix;
  std::vector<const char*> codes;
  int first;
  int last;
};

// The ranges join without gaps from 1 to 754, and each is 29 sizes times the number of codes long:
// "ZUK" has 8 codes and 232 records, 291 to 522. A changed code list moves the ranges of the
// blocks after it.
const std::vector<Block>& Blocks() {
  static const std::vector<Block> blocks = {
      {"ZEM", "ZEM", "", {"026", "040", "060", "075", "090"}, 1, 145},
      {"YOM", "YOM", "", {"026", "040", "060", "075", "090"}, 146, 290},
      {"ZUK", "ZUK", "", {"026", "060", "075", "090", "125", "147", "160", "173"}, 291, 522},
      {"ZEMC", "ZEM", "C", {"060"}, 523, 551},
      {"ZUK-L", "ZUK", "-L", {"060"}, 552, 580},
      {"YAT", "YAT", "", {"040"}, 581, 609},
      {"ZAR", "ZAR", "", {"026", "060", "075", "090", "125"}, 610, 754},
  };
  return blocks;
}

// Index order: block by block, within a block size by size, within a size code by code.
TEST_F(CatalogueTest, EveryIndexHoldsTheRecordOfItsBlockSizeAndCode) {
  // The position in this list is the size's position within a block, so the order must stay as it
  // is. Note that "250-18" comes before "250".
  const char* sizes[] = {"038", "040", "045", "050", "065", "068", "080", "090", "092", "106",
                         "107", "130", "131", "135", "141", "157", "158", "184", "185", "200",
                         "225", "226", "250-18", "250", "255", "300", "306", "400", "401"};
  ASSERT_EQ(CatalogueCount(), 754);
  for (const Block& block : Blocks()) {
    const int n = static_cast<int>(block.codes.size());
    // Checks the block table itself first; a wrong range would otherwise show up as a long list of
    // misleading record failures.
    ASSERT_EQ(block.last - block.first + 1, 29 * n) << block.series;
    for (int s = 0; s < 29; ++s) {
      const std::string size = sizes[s];
      for (int r = 0; r < n; ++r) {
        // The last "ZUK" record, for example, is 291 + 28 * 8 + 7 = 522: size "401", code "173".
        const int index = block.first + s * n + r;
        const CoreRecord& rec = Catalogue(index);
        // The code goes between the three size digits and the rest of the size, so "250-18" with
        // "026" gives "ZEM250026-18". For a size of three characters the second substr is empty.
        EXPECT_EQ(rec.PartNo, block.prefix + size.substr(0, 3) + block.codes[r] + size.substr(3) + block.suffix)
            << index;
        EXPECT_EQ(rec.Series, block.series) << index;
        // std::stoi reads in base ten by default, so the leading zero of "026" does not make it
        // octal.
        EXPECT_EQ(rec.Permeability, std::stoi(block.codes[r])) << index;
      }
    }
  }
}

TEST_F(CatalogueTest, EveryRecordKeepsTheCatalogueInvariants) {
  // The permitted pairs of series and permeability. They are compared in both directions: a pair
  // outside the set fails inside the loop, and a pair that no record uses fails after it.
  const std::set<std::pair<std::string, int>> materials = {
      {"ZEM", 26},  {"ZEM", 40},  {"ZEM", 60},   {"ZEM", 75},   {"ZEM", 90},   {"YOM", 26},   {"YOM", 40},
      {"YOM", 60},  {"YOM", 75},  {"YOM", 90},   {"ZUK", 26},   {"ZUK", 60},   {"ZUK", 75},   {"ZUK", 90},
      {"ZUK", 125}, {"ZUK", 147}, {"ZUK", 160},  {"ZUK", 173},  {"ZEMC", 60},  {"ZUK-L", 60}, {"YAT", 40},
      {"ZAR", 26},  {"ZAR", 60},  {"ZAR", 75},   {"ZAR", 90},   {"ZAR", 125}};
  ASSERT_EQ(materials.size(), 26u);
  std::set<std::string> partNos;
  std::set<std::pair<std::string, int>> seenMaterials;
  std::set<std::size_t> lengths;
  for (int i = 1; i <= CatalogueCount(); ++i) {
    SCOPED_TRACE(i);
    const CoreRecord& r = Catalogue(i);
    EXPECT_TRUE(partNos.insert(r.PartNo).second) << r.PartNo << " appears twice";
    lengths.insert(r.PartNo.size());
    EXPECT_GT(r.CoatedOD, r.OD);
    EXPECT_LT(r.CoatedID, r.ID);
    EXPECT_GT(r.CoatedHT, r.HT);
    // The window is the round hole left by the coated inside diameter. For size "038", 4.27 mm
    // gives about 0.1432 cm^2 against the listed 0.1429, which is within the 0.3 % allowed for
    // rounding in the table.
    const double hole = 3.141592653589793 * r.CoatedID * r.CoatedID / 4 / 100;  // mm^2 -> cm^2
    EXPECT_LE(std::fabs(r.WindowArea - hole), 0.003 * hole) << r.PartNo;
    EXPECT_GT(r.AL, 0.0f);
    EXPECT_GT(r.CoreVolume, 0.0f);
    EXPECT_GT(r.Ae, 0.0f);
    EXPECT_GT(r.PathLength, 0.0f);
    const std::pair<std::string, int> material{r.Series, r.Permeability};
    EXPECT_TRUE(materials.count(material)) << r.Series << " " << r.Permeability;
    seenMaterials.insert(material);
  }
  EXPECT_EQ(partNos.size(), 754u);
  EXPECT_EQ(seenMaterials, materials);
  // Nine characters are the plain form; "C" adds one, "-L" two and "-18" three. The longest, such
  // as "ZUK250060-18-L", has both "-18" and "-L" and so 14.
  EXPECT_EQ(lengths, (std::set<std::size_t>{9, 10, 11, 12, 13, 14}));
  // These combine a real size with a code that exists in another series but not in this one.
  for (const char* absent : {"ZUK038040", "ZEM038125", "ZAR038040", "YAT038060"}) {
    EXPECT_FALSE(partNos.count(absent)) << absent;
  }
}

// The size table as the maker publishes it, one size a line: OD, ID, HT, CoatedOD, CoatedID,
// CoatedHT (mm), CoreVolume (cm3), Ae (cm2), PathLength (cm), WindowArea (cm2) | AL (nH) for the
// codes 026, 040, 060, 075, 090, 125, 147, 160 and 173.
const char* const kPublishedSizes[] = {
      "038 9.65 4.78 3.96 10.29 4.27 4.57 0.206 0.0945 2.177 0.1429 | 14 21 32 40 48 66 78 84 92",
      "040 10.16 5.08 3.96 10.8 4.57 4.57 0.238 0.1 2.38 0.164 | 14 21 32 40 48 66 78 84 92",
      "045 11.51 5.89 3.96 12.22 5.44 4.72 0.3041 0.1113 2.63 0.232 | 13.8 21.25 31.9 32 39.9 66.5 78.2 85 92",
      "050 12.7 7.62 4.75 13.46 6.99 5.51 0.355568 0.1114 3.12 0.383 | 12 18 27 34 40 56 67 72 79",
      "065 16.64 10.16 6.35 17.4 9.53 7.11 0.7891 0.192 4.11 0.713 | 15 24 36 43 52 72 88 92 104",
      "068 17.27 9.65 6.35 18.03 9.02 7.11 0.9605 0.232 4.14 0.638 | 19 28.5 43 53 64 89 105 114 123",
      "080 20.32 12.7 6.35 21.08 12.07 7.11 1.151 0.226 5.09 1.144 | 14 21 32 41 49 68 81 87 96",
      "090 22.86 13.97 7.62 23.62 13.39 8.38 1.877 0.331 5.67 1.408 | 19 29 43 54 65 90 106 115 124",
      "092 23.57 14.4 8.89 24.28 13.77 9.7 2.2814 0.388 5.88 1.489 | 22 34 51 63 76 105 124 135 146",
      "106 26.92 14.73 11.18 27.7 14.1 11.99 4.154 0.654 6.35 1.561 | 32 50 75 94 113 157 185 201 217",
      "107 27.18 13.1 12.2 27.94 12.47 13 5.758 0.897 6.42 1.221 | 46 70 105 131 158 219 257 280 303",
      "130 33.02 19.94 10.67 33.83 19.3 11.61 5.4768 0.672 8.15 2.93 | 28 41 61 76 91 127 150 163 176",
      "131 33.27 18 11.67 34.08 17.36 12.61 7.075 0.8817 7.075 2.36 | 36 55 83 104 125 173 203 221 240",
      "135 34.29 23.37 8.89 35.2 22.6 9.83 4.0633 0.454 8.95 4.01 | 16 25 38 47 57 79 93 101 109",
      "141 35.81 22.35 10.46 36.7 21.5 11.28 6.0884 0.678 8.98 3.64 | 24 37 56 70 84 117 138 150 162",
      "157 39.88 24.13 14.48 40.7 23.3 15.37 10.5485 1.072 9.84 4.27 | 35 54 81 101 121 168 198 215 233",
      "158 40.13 22.08 17 40.94 21.27 17.89 15.043 1.5372 9.51 3.55 | 53 81 122 153 183 254 299 325 352",
      "184 46.74 24.13 18.03 47.63 23.32 18.92 21.373 1.99 10.743 4.27 | 59 90 135 169 202 281 330 360 390",
      "185 46.74 28.7 15.24 47.6 27.9 16.13 15.584 1.34 11.63 6.11 | 37 57 86 107 128 178 210 228 246",
      "200 50.8 31.75 13.46 51.7 30.9 14.35 15.929 1.251 12.73 7.5 | 32 49 73 91 109 152 179 195 210",
      "225 57.15 35.56 13.97 58 34.7 14.86 20.65 1.444 14.3 9.48 | 33 50 75 94 112 156 185 200 218",
      "226 57.15 26.39 15.24 58.04 25.58 16.13 28.6 2.29 12.5 5.14 | 60 92 138 172 207 287 338 368 398",
      "250-18 62 32.6 18 63.09 31.37 19.26 39.2 2.646 14.37 7.73 | 60 92 138 173 207 288 339 367 396",
      "250 62 32.6 25 63.09 31.37 26.26 52.81 3.675 14.37 7.73 | 83 128 192 240 288 400 470 510 550",
      "255 64.8 34.7 25 65.9 33.5 26.27 58.65 3.76 15.2 8.814 | 80 124 186 233 280 390 458 498 540",
      "300 77.8 49.23 12.7 78.94 47.96 13.97 34.77 1.77 19.61 18.06 | 30 45 68 85 102 142 167 182 197",
      "306 77.8 49.23 15.88 78.94 47.96 17.15 43.523 2.219 19.61 18.06 | 37 57 85 107 128 178 209 228 246",
      "400 101.6 57.15 13.59 102.87 55.75 14.86 72.122 2.9716 24.271 24.413 | 40 61.5 92.3 115 139 192 226 246 266",
      "401 101.6 57.15 16.51 102.87 55.75 17.78 84.495 3.5226 24.271 24.413 | 47.4 72.9 112 137 164 228 274.4 298.7 323",
};

// Parses straight to 32 bits, because going through a double could round twice and miss the
// nearest float. On a parse error the failure is recorded and 0 returned; an ASSERT cannot be used
// in a function that returns a value.
float NearestFloat(const std::string& decimal) {
  float value = 0;
  const auto result = std::from_chars(decimal.data(), decimal.data() + decimal.size(), value);
  EXPECT_EQ(result.ec, std::errc()) << decimal;
  return value;
}

// Every number of every record is the nearest 32-bit value of its published size and code, but
// for the shifted pairs of "ZEMC" and "YAT" (checked above against their parents).
TEST_F(CatalogueTest, EveryRecordHoldsThePublishedSizeAndAL) {
  // In the column order of the AL figures in the published table, since the position found here
  // selects the column.
  const char* const codes[] = {"026", "040", "060", "075", "090", "125", "147", "160", "173"};
  // In the order of the first ten columns of the published table, so `f` serves as index for both
  // the field and the number.
  const FloatField dimensions[] = {&CoreRecord::OD,         &CoreRecord::ID, &CoreRecord::HT,
                                   &CoreRecord::CoatedOD,   &CoreRecord::CoatedID,
                                   &CoreRecord::CoatedHT,   &CoreRecord::CoreVolume,
                                   &CoreRecord::Ae,         &CoreRecord::PathLength,
                                   &CoreRecord::WindowArea};
  std::map<std::string, std::vector<std::string>> sizes;  // size code -> its 19 numbers
  for (const char* line : kPublishedSizes) {
    std::istringstream in(line);
    std::string code, word;
    in >> code;
    while (in >> word) {
      if (word != "|") sizes[code].push_back(word);
    }
    // Ten dimensions and nine AL values. A size listed twice would append to the same entry and
    // fail here with 38.
    ASSERT_EQ(sizes[code].size(), 19u) << code;
  }
  ASSERT_EQ(sizes.size(), 29u);
  int checked = 0;
  for (int i = 1; i <= CatalogueCount(); ++i) {
    const CoreRecord& r = Catalogue(i);
    // Rebuilds the table's size key, so that "ZEM250026-18" looks up "250-18" and not "250". The
    // shortest part numbers have nine characters; comparing from position 9 is still valid for
    // them and finds an empty remainder.
    const std::string size = r.PartNo.substr(3, 3) + (r.PartNo.compare(9, 3, "-18") == 0 ? "-18" : "");
    const auto row = sizes.find(size);
    ASSERT_NE(row, sizes.end()) << r.PartNo;
    const std::vector<std::string>& numbers = row->second;
    for (std::size_t f = 0; f < std::size(dimensions); ++f) {
      // Positions 2 and 5 are HT and CoatedHT, 0 and 3 are OD and CoatedOD. These hold sums, which
      // need not be the float nearest to any published number.
      const bool shifted = (r.Series == "ZEMC" && (f == 2 || f == 5)) || (r.Series == "YAT" && (f == 0 || f == 3));
      if (!shifted) {
        EXPECT_EQ(r.*dimensions[f], NearestFloat(numbers[f])) << r.PartNo << " field " << f + 1;
      }
    }
    const auto code = std::find(std::begin(codes), std::end(codes), r.PartNo.substr(6, 3));
    ASSERT_NE(code, std::end(codes)) << r.PartNo;
    // The AL values follow the ten dimensions. "ZUK401173" has the ninth code, so it takes
    // numbers[18], which is 323.
    EXPECT_EQ(r.AL, NearestFloat(numbers[10 + static_cast<std::size_t>(code - std::begin(codes))])) << r.PartNo;
    ++checked;
  }
  // Guards against a loop that passes because it had nothing to visit.
  EXPECT_EQ(checked, 754);
}

// Covers the neighbours of both ends and the extremes of a 16-bit index. The last line shows that
// 754 still holds a record, so the upper limit is exact.
TEST_F(CatalogueTest, IndicesOutsideTheCatalogueGiveTheEmptyRecord) {
  const CoreRecord empty;
  for (int index : {0, -1, 755, 32767, -32768}) {
    EXPECT_EQ(Catalogue(index), empty) << index;
  }
  EXPECT_TRUE(Catalogue(0).PartNo.empty());
  EXPECT_NE(Catalogue(754), empty);
}

// A second build must leave neither extra nor altered records. The old ones are copied into
// `before` first, because the rebuild may overwrite what Catalogue refers to; index i is found
// there at i - 1.
TEST_F(CatalogueTest, BuildingAgainGivesTheSameRecords) {
  std::vector<CoreRecord> before;
  for (int i = 1; i <= CatalogueCount(); ++i) before.push_back(Catalogue(i));
  BuildCatalogue();
  ASSERT_EQ(CatalogueCount(), 754);
  for (int i = 1; i <= CatalogueCount(); ++i) EXPECT_EQ(Catalogue(i), before[static_cast<std::size_t>(i - 1)]) << i;
}

}  // namespace
