#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "catalogue/Module1.h"
#include "common/NumberText.h"

namespace {

std::string Shown(float value) { return common::ShowSingle(value).value_or("<none>"); }

// Checked in a freshly started copy of this program, whatever the other tests have built.
TEST(CatalogueBeforeBuilding, HoldsNoRecords) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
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
  static void SetUpTestSuite() { BuildCatalogue(); }
};

struct ExampleRow {
  int index;
  const char* partNo;
  const char* series;
  int permeability;
  const char* al;
};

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

struct ShownField {
  int index;
  const char* name;
  FloatField field;
  const char* text;
};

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
  EXPECT_EQ(Catalogue(13).PartNo, "ZEM045060");
  EXPECT_EQ(Catalogue(14).PartNo, "ZEM045075");
  EXPECT_EQ(Catalogue(63).PartNo, "ZEM131060");
  EXPECT_EQ(Catalogue(59).PartNo, "ZEM130075");
}

// The shifted dimensions of blocks "ZEMC" (heights plus 1.0) and "YAT" (outside diameters plus
// 0.2) show as the decimal sum of the unshifted value and the addend, but for exactly four.
TEST_F(CatalogueTest, ShiftedDimensionsShowTheDecimalSumButForFourRecords) {
  auto decimalSum = [](float base, double addend) {
    return common::ShowDouble(common::ReadNumber(Shown(base)) + addend).value_or("<none>");
  };
  const std::set<std::pair<int, std::string>> expectedDeviating = {
      {527, "CoatedHT"}, {528, "CoatedHT"}, {529, "CoatedHT"}, {581, "OD"}};
  std::set<std::pair<int, std::string>> deviating;
  for (int s = 0; s < 29; ++s) {
    const CoreRecord& zemc = Catalogue(523 + s);
    const CoreRecord& zem060 = Catalogue(3 + 5 * s);  // the ZEM record of the same size, code "060"
    const CoreRecord& yat = Catalogue(581 + s);
    const CoreRecord& zem040 = Catalogue(2 + 5 * s);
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
      if (Shown(sum.shifted) != decimalSum(sum.base, sum.addend)) deviating.insert({sum.index, sum.name});
    }
  }
  EXPECT_EQ(deviating, expectedDeviating);
  EXPECT_EQ(Shown(Catalogue(528).CoatedHT), "8.110001");
  EXPECT_EQ(Shown(Catalogue(529).CoatedHT), "8.110001");
}

// Every other field of a shifted or variant record is that of its parent.
TEST_F(CatalogueTest, VariantBlocksKeepTheParentsOtherFields) {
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

struct Block {
  const char* series;
  const char* prefix;
  const char* suffix;
  std::vector<const char*> codes;
  int first;
  int last;
};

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
  const char* sizes[] = {"038", "040", "045", "050", "065", "068", "080", "090", "092", "106",
                         "107", "130", "131", "135", "141", "157", "158", "184", "185", "200",
                         "225", "226", "250-18", "250", "255", "300", "306", "400", "401"};
  ASSERT_EQ(CatalogueCount(), 754);
  for (const Block& block : Blocks()) {
    const int n = static_cast<int>(block.codes.size());
    ASSERT_EQ(block.last - block.first + 1, 29 * n) << block.series;
    for (int s = 0; s < 29; ++s) {
      const std::string size = sizes[s];
      for (int r = 0; r < n; ++r) {
        const int index = block.first + s * n + r;
        const CoreRecord& rec = Catalogue(index);
        EXPECT_EQ(rec.PartNo, block.prefix + size.substr(0, 3) + block.codes[r] + size.substr(3) + block.suffix)
            << index;
        EXPECT_EQ(rec.Series, block.series) << index;
        EXPECT_EQ(rec.Permeability, std::stoi(block.codes[r])) << index;
      }
    }
  }
}

TEST_F(CatalogueTest, EveryRecordKeepsTheCatalogueInvariants) {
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
  EXPECT_EQ(lengths, (std::set<std::size_t>{9, 10, 11, 12, 13, 14}));
  for (const char* absent : {"ZUK038040", "ZEM038125", "ZAR038040", "YAT038060"}) {
    EXPECT_FALSE(partNos.count(absent)) << absent;
  }
}

TEST_F(CatalogueTest, IndicesOutsideTheCatalogueGiveTheEmptyRecord) {
  const CoreRecord empty;
  for (int index : {0, -1, 755, 32767, -32768}) {
    EXPECT_EQ(Catalogue(index), empty) << index;
  }
  EXPECT_TRUE(Catalogue(0).PartNo.empty());
  EXPECT_NE(Catalogue(754), empty);
}

TEST_F(CatalogueTest, BuildingAgainGivesTheSameRecords) {
  std::vector<CoreRecord> before;
  for (int i = 1; i <= CatalogueCount(); ++i) before.push_back(Catalogue(i));
  BuildCatalogue();
  ASSERT_EQ(CatalogueCount(), 754);
  for (int i = 1; i <= CatalogueCount(); ++i) EXPECT_EQ(Catalogue(i), before[static_cast<std::size_t>(i - 1)]) << i;
}

}  // namespace
