// The Easy search and its texts without a window: the input checks, the group codes, the scan on
// the built-in catalogue (worked examples with every digit), the pump that stops it, and the
// candidate line and detail text.
#include <gtest/gtest.h>

#include <chrono>
#include <set>
#include <string>
#include <vector>

#include "catalogue/Module1.h"
#include "design/EasySearch.h"
#include "design/EasyText.h"
#include "EasyReference.h"

namespace {

using design::EasyOutcome;
using design::EasyRequest;

// ---------------------------------------------------------------- checks

struct CheckCase {
  // Becomes the last part of the test's name through the lambda at the instantiation, so it has to
  // be unique within the list and hold only letters, digits and underscores.
  const char* name;
  const char* current;
  const char* inductance;
  std::vector<std::string> errors;
  // Zero can serve as the mark because no search starts at 0 A: even the input "0" goes on at 0.1
  // A.
  float searchCurrent;  // 0: the checks end the search
  // Microhenries. Compared only when searchCurrent is not 0, so rows that end the search just put
  // 0 here.
  float searchInductance;
};

class EasyCheckTest : public testing::TestWithParam<CheckCase> {};

// A message does not by itself end the search: "0.05" gives the too-small message and still yields
// 0.1 A to search with. That is why messages and values are checked separately. The message lists
// are compared whole, so an extra message or a changed order fails too.
TEST_P(EasyCheckTest, MessagesInOrderAndValues) {
  const CheckCase& c = GetParam();
  const design::EasyCheck got = design::CheckEasyInputs(c.current, c.inductance);
  EXPECT_EQ(got.errors, c.errors);
  if (c.searchCurrent == 0) {
    EXPECT_FALSE(got.current.has_value());
    EXPECT_FALSE(got.inductance.has_value());
  } else {
    // ASSERT rather than EXPECT, since going on with an empty optional would make the dereferences
    // below undefined.
    ASSERT_TRUE(got.current.has_value());
    ASSERT_TRUE(got.inductance.has_value());
    EXPECT_EQ(*got.current, c.searchCurrent);
    EXPECT_EQ(*got.inductance, c.searchInductance);
  }
}

// kA to kD concern the current, kE to kG the inductance. In the rows below only kC is ever
// followed by an inductance message; the others stand alone, as BothEmptyOnlyCurrent and
// TooHighBeforeInductance show.
const std::string kA = design::kMsgNoCurrent;
const std::string kB = design::kMsgCurrentNotNumeric;
const std::string kC = design::kMsgCurrentTooSmall;
const std::string kD = design::kMsgCurrentTooHigh;
const std::string kE = design::kMsgNoInductance;
const std::string kF = design::kMsgInductanceNotNumeric;
const std::string kG = design::kMsgInductanceWrong;
// 1 followed by 40 zeros: beyond the 32-bit float range, typeable through the numeric key rule.
const char kHuge[] = "10000000000000000000000000000000000000000";

// The limits themselves pass: 0.1 and 300 A, 70000 uH. The inductance limit is met after rounding
// to a 32-bit float: near 70000 neighbouring floats lie about 0.008 apart, so 70000.001 becomes
// exactly 70000 and passes, while 70001 stays above. Values beyond the float range must still land
// on the right side: huge ones are too high or not right, and -1e40 counts as too small and goes
// on at 0.1 A.
INSTANTIATE_TEST_SUITE_P(
    Checks, EasyCheckTest,
    testing::Values(
        CheckCase{"BothEmptyOnlyCurrent", "", "", {kA}, 0, 0},
        CheckCase{"TwoPoints", "1.2.3", "10", {kB}, 0, 0},
        CheckCase{"TooSmallGoesOnAtTenthAmp", "0.05", "10", {kC}, 0.1f, 10.0f},
        CheckCase{"ZeroGoesOnAtTenthAmp", "0", "10", {kC}, 0.1f, 10.0f},
        CheckCase{"TenthAmpPassesQuietly", "0.1", "10", {}, 0.1f, 10.0f},
        CheckCase{"TooSmallThenInductanceMissing", "0.05", "", {kC, kE}, 0, 0},
        CheckCase{"ThreeHundredPasses", "300", "70000", {}, 300.0f, 70000.0f},
        CheckCase{"TooHigh", "300.5", "10", {kD}, 0, 0},
        CheckCase{"TooHighBeforeInductance", "300.5", "", {kD}, 0, 0},
        CheckCase{"InductanceMissing", "10", "", {kE}, 0, 0},
        CheckCase{"InductanceTwoPoints", "10", "1.2.3", {kF}, 0, 0},
        CheckCase{"InductanceZeroIsNotRight", "10", "0", {kG}, 0, 0},
        CheckCase{"InductanceAboveLimit", "10", "70001", {kG}, 0, 0},
        CheckCase{"CurrentBeyondFloatIsTooHigh", kHuge, "10", {kD}, 0, 0},
        CheckCase{"InductanceBeyondFloatIsNotRight", "10", kHuge, {kG}, 0, 0},
        CheckCase{"PastedHugeNegativeCurrentIsTooSmall", "-1e40", "10", {kC}, 0.1f, 10.0f},
        CheckCase{"PastedBlanksAroundPass", " 10 ", " 100 ", {}, 10.0f, 100.0f},
        CheckCase{"TooSmallAndInductanceWrong", "0.01", "0", {kC, kG}, 0, 0},
        // What the numeric key rule lets through: a lone point holds no digit.
        CheckCase{"LonePointCurrent", ".", "10", {kB}, 0, 0},
        CheckCase{"LonePointInductance", "10", ".", {kF}, 0, 0},
        CheckCase{"TrailingPoint", "5.", "10.", {}, 5.0f, 10.0f},
        CheckCase{"LeadingPoint", ".5", ".25", {}, 0.5f, 0.25f},
        CheckCase{"InductanceJustAboveLimitRoundsToIt", "10", "70000.001", {}, 10.0f, 70000.0f},
        CheckCase{"InductanceTinyButPositive", "10", "0.0001", {}, 10.0f, 0.0001f}),
    [](const testing::TestParamInfo<CheckCase>& info) { return std::string(info.param.name); });

// The checks above name their messages by constant, so every text is pinned here, byte for byte:
// full-width and ASCII punctuation are easy to mix up ("\xEF\xBC\x81" is the full-width "!",
// "\xEF\xBC\x8C" the full-width comma).
TEST(EasyMessagesTest, ExactCodePoints) {
  const struct {
    const char* name;
    std::string message;
    // A hex escape takes in every hex digit that follows it. The texts here go on after an escape
    // with letters such as t, Y or y, which end it; a text going on with a digit or a to f would
    // need the literal split in two.
    const char* bytes;
  } messages[] = {
      {"no current", design::kMsgNoCurrent, "Sorry,Please input current\xEF\xBC\x81"},
      {"current not numeric", design::kMsgCurrentNotNumeric, "Sorry,you input current value must be numeric\xEF\xBC\x81"},
      {"current too small", design::kMsgCurrentTooSmall, "Sorry\xEF\xBC\x8Cthe current is too small !"},
      {"current too high", design::kMsgCurrentTooHigh,
       "Sorry,The current is too high\xEF\xBC\x8CYou can design use the WUB Core\xEF\xBC\x81"},
      {"no inductance", design::kMsgNoInductance, "Sorry,please input the value of inductance \xEF\xBC\x81"},
      {"inductance not numeric", design::kMsgInductanceNotNumeric,
       "Sorry,you input the value of inductance must be numeric\xEF\xBC\x81"},
      {"inductance wrong", design::kMsgInductanceWrong, "Sorry,please input the right value of inductance\xEF\xBC\x81"},
      {"no wire", design::kMsgNoWire, "Can not find the wire dimention\xEF\xBC\x81"},
      {"no core", design::kMsgNoCore,
       "Sorry,I can not find any core\xEF\xBC\x8Cyou can change the pieces of the core\xEF\xBC\x81"},
  };
  for (const auto& m : messages) EXPECT_EQ(m.message, m.bytes) << m.name;
}

// ---------------------------------------------------------------- group codes

TEST(EasyGroupCodeTest, Table) {
  struct Row {
    const char* series;
    int mu;
    const char* code;
  };
  // Rows without a code cover a known series with a permeability that has no group (ZEM 125, YOM
  // 147, ZUK 40), an unknown series, lower case and an empty series. Blanks around the series are
  // ignored.
  const Row rows[] = {
      {"ZEM", 26, "ZEM26"},  {"ZEM", 90, "ZEM90"},   {"ZEM", 125, ""},      {"YOM", 40, "YOM40"},
      {"YOM", 147, ""},      {"ZUK", 26, "ZUK26"},   {"ZUK", 40, ""},       {"ZUK", 125, "ZUK125"},
      {"ZEMC", 60, "ZEMC60"}, {"ZUK-L", 60, "ZUKL60"}, {"YAT", 40, "YAT40"}, {"ZAR", 60, ""},
      {" ZUK ", 75, "ZUK75"}, {"zem", 26, ""},        {"", 26, ""},
  };
  for (const Row& r : rows) {
    // A fresh record for each row: all other fields keep their defaults, so the code has to follow
    // from series and permeability alone.
    CoreRecord core;
    core.Series = r.series;
    core.Permeability = static_cast<std::int16_t>(r.mu);
    // The quotes in the failure text make leading and trailing blanks of the series visible.
    EXPECT_EQ(design::EasyGroupCode(core), r.code) << '"' << r.series << "\" " << r.mu;
  }
}

// ---------------------------------------------------------------- the scan on the catalogue

class EasyScanTest : public testing::Test {
 protected:
  // The catalogue is global and the tests only read it, so one build for a whole suite is enough.
  // The derived fixtures inherit this function, so it runs again for each of their suites in the
  // same process.
  static void SetUpTestSuite() { BuildCatalogue(); }

  // Lets the tests, also those of derived fixtures, build requests without naming the namespace.
  // Most leave the density at 3 A/mm^2.
  static EasyRequest Request(float current, bool peak, float inductance, bool atZero, int count, int density = 3) {
    return easytest::Request(current, peak, inductance, atZero, count, density);
  }

  // Keeps the order in which the search found the candidates, so comparing whole lists also checks
  // that order.
  static std::vector<std::string> Lines(const EasyOutcome& out) {
    std::vector<std::string> lines;
    for (const DesignInput& c : out.candidates) lines.push_back(design::EasyCandidateLine(c));
    return lines;
  }
};

// A fixed count, to be changed together with the catalogue. Adding or removing cores can also
// shift the turns, part numbers and order expected by the tests below.
TEST_F(EasyScanTest, CatalogueIsBuilt) { ASSERT_EQ(CatalogueCount(), 754); }

TEST_F(EasyScanTest, TenAmpsRmsHundredMicrohenryAtCurrent) {
  const EasyOutcome out = RunEasySearch(Request(10, false, 100, false, 1));
  ASSERT_EQ(out.end, EasyOutcome::End::Done);
  ASSERT_TRUE(out.wire.has_value());
  // Two wires of 1.4 mm have 2 x pi x 0.7^2 = 3.08 mm^2, and 10 A over that gives 3.25 A/mm^2.
  // This is 0.25 away from the wanted 3, and only a gap of more than 1 raises the warning.
  EXPECT_EQ(out.wire->WireDia, 1.4f);
  EXPECT_EQ(out.wire->WirePieces, 2);
  EXPECT_EQ(out.wire->CurrentDensity, 3.25f);
  EXPECT_FALSE(out.wireWarning);
  // One core for each of the 18 groups, in catalogue order: the first core of the group that
  // reaches 100 uH, with the first number of turns that does so. ZEM130075 gets there at 41 turns
  // with 101.32 uH at 10 A, as the detail text further down shows.
  const std::vector<std::pair<const char*, int>> expected = {
      {"ZEM130075", 41}, {"ZEM130090", 38}, {"ZEM135060", 57},   {"ZEM157026", 55},    {"ZEM157040", 45},
      {"YOM130075", 41}, {"YOM130090", 38}, {"YOM135060", 57},   {"YOM157026", 55},    {"YOM157040", 44},
      {"ZUK141075", 51}, {"ZUK141090", 52}, {"ZUK157026", 61},   {"ZUK157060", 40},    {"ZUK157125", 35},
      {"ZEM141060C", 49}, {"ZUK157060-L", 42}, {"YAT157040", 46},
  };
  std::vector<std::string> want;
  for (const auto& [part, turns] : expected) {
    // Put together here instead of through EasyCandidateLine, so that the wording, the full-width
    // separators and the number format are checked along with the values.
    want.push_back(std::string(part) + "  Current density=3.25；Winding=1.4；Wire pieces=2；Turns=" +
                   std::to_string(turns));
  }
  EXPECT_EQ(Lines(out), want);
  EXPECT_EQ(Lines(out).front(), "ZEM130075  Current density=3.25；Winding=1.4；Wire pieces=2；Turns=41");
  // What each candidate carries for its detail.
  const DesignInput& first = out.candidates.front();
  // Finds the core's position by part number, so the check holds if the catalogue is reordered.
  // Positions start at 1; 0 means the part was not found.
  EXPECT_EQ(first.Core1, Catalogue([] {
              for (int i = 1; i <= CatalogueCount(); ++i) {
                if (Catalogue(i).PartNo == "ZEM130075") return i;
              }
              return 0;
            }()));
  EXPECT_EQ(first.Core1Count, 1.0f);
  EXPECT_EQ(first.Irms, 10.0f);
  EXPECT_EQ(first.Ipeak, 14.1421356f);  // 10 A times the square root of 2, not 1.414
  // The search does not fill these fields or the second core; they must still hold their defaults.
  EXPECT_EQ(first.Frequency, 0.0f);
  EXPECT_EQ(first.dI, 0.0f);
  EXPECT_EQ(first.Core2, CoreRecord{});
  EXPECT_EQ(first.Core2Count, 0.0f);
}

struct ExampleCase {
  const char* name;
  float current;
  bool peak;
  float inductance;
  bool atZero;
  int count;
  float wireDia;
  int wirePieces;
  float density;
  bool warning;
  // The exact number of candidates expected, at most one for each group.
  std::size_t lines;
  // Not looked at when lines is 0.
  const char* firstLine;
};

// EasyScanTest already derives from testing::Test, so the parameter comes in through
// WithParamInterface; TestWithParam would add a second Test base.
class EasyExampleTest : public EasyScanTest, public testing::WithParamInterface<ExampleCase> {};

TEST_P(EasyExampleTest, WireWarningAndLines) {
  const ExampleCase& c = GetParam();
  const EasyOutcome out = RunEasySearch(Request(c.current, c.peak, c.inductance, c.atZero, c.count));
  ASSERT_EQ(out.end, EasyOutcome::End::Done);
  ASSERT_TRUE(out.wire.has_value());
  if (c.wirePieces > 0) {  // 0: a wire the example leaves open
    EXPECT_EQ(out.wire->WireDia, c.wireDia);
    EXPECT_EQ(out.wire->WirePieces, c.wirePieces);
    EXPECT_EQ(out.wire->CurrentDensity, c.density);
  }
  EXPECT_EQ(out.wireWarning, c.warning);
  const std::vector<std::string> lines = Lines(out);
  // Stops here on a wrong count, because front() on an empty list would be undefined.
  ASSERT_EQ(lines.size(), c.lines);
  if (c.lines > 0) {
    EXPECT_EQ(lines.front(), c.firstLine);
  }
  // One candidate per group, every one wound with the search's wire.
  std::set<std::string_view> groups;
  for (const DesignInput& cand : out.candidates) {
    // insert reports false when the code is already in the set, which means a second candidate
    // from the same group. The set holds views and not copies, so the characters of a returned
    // code have to outlive the call.
    EXPECT_TRUE(groups.insert(design::EasyGroupCode(cand.Core1)).second) << cand.Core1.PartNo;
    EXPECT_EQ(cand.WireDia, out.wire->WireDia);
    EXPECT_EQ(cand.WirePieces, out.wire->WirePieces);
    EXPECT_EQ(cand.CurrentDensity, out.wire->CurrentDensity);
  }
}

// PeakAtZeroAmps: 10 A peak is 7.07 A RMS, and eleven 0.5 mm wires have 2.16 mm^2, which gives
// 3.27. TenthAmpFiveCores: 0.1 A on one 0.3 mm wire of 0.0707 mm^2 gives 1.41, which is 1.59 below
// the wanted 3, so the warning is due.
INSTANTIATE_TEST_SUITE_P(
    Examples, EasyExampleTest,
    testing::Values(
        ExampleCase{"PeakAtZeroAmps", 10, true, 100, true, 1, 0.5f, 11, 3.27f, false, 18,
                    "ZEM130026  Current density=3.27；Winding=0.5；Wire pieces=11；Turns=60"},
        ExampleCase{"TenthAmpFiveCores", 0.1f, false, 10, false, 5, 0.3f, 1, 1.41f, true, 18,
                    "ZEM038026  Current density=1.41；Winding=0.3；Wire pieces=1；Turns=12"},
        ExampleCase{"NothingReachesSeventyMillihenry", 300, false, 70000, false, 1, 2.0f, 0, 0, false, 0, ""}),
    [](const testing::TestParamInfo<ExampleCase>& info) { return std::string(info.param.name); });

TEST_F(EasyScanTest, PeakAtZeroAmpsFollowsCatalogueOrderNotGroupOrder) {
  const std::vector<std::string> lines = Lines(RunEasySearch(Request(10, true, 100, true, 1)));
  const auto find = [&](const std::string& head) {
    for (std::size_t i = 0; i < lines.size(); ++i) {
      // rfind from position 0 tests only whether the line starts with head. The two blanks at the
      // end of head keep a part number from matching a longer one, such as one with a suffix.
      if (lines[i].rfind(head, 0) == 0) return static_cast<long>(i);
    }
    return -1L;
  };
  const long zuk106125 = find("ZUK106125  ");
  const long zuk130026 = find("ZUK130026  ");
  // Both must be found before they serve as indexes: -1 cast to size_t would reach far outside the
  // list.
  ASSERT_GE(zuk106125, 0);
  ASSERT_GE(zuk130026, 0);
  // The permeability 125 group comes before the 26 group because a smaller core, earlier in the
  // catalogue, already reaches the target for it.
  EXPECT_LT(zuk106125, zuk130026);
  EXPECT_NE(lines[static_cast<std::size_t>(zuk106125)].find("；Turns=26"), std::string::npos);
  EXPECT_NE(lines[static_cast<std::size_t>(zuk130026)].find("；Turns=60"), std::string::npos);
}

TEST_F(EasyScanTest, StackLimits) {
  // 5 mH at 10 A needs the big cores: four-high stacks take cores taller than 18 mm, five- and
  // six-high stacks never do, while exactly 18 mm still goes.
  struct Row {
    int count;
    bool anyCandidate;
    bool tallerThan18;
    // Checked in one direction only: true demands such a core among the candidates, false demands
    // nothing.
    bool exactly18;
  };
  // A stack's inductance is that of one core times the count, so 0 cores give 0 and -2 a negative
  // value; neither can reach the target.
  for (const Row r : {Row{0, false, false, false}, Row{-2, false, false, false}, Row{4, true, true, false},
                      Row{5, true, false, true}, Row{6, true, false, true}}) {
    const EasyOutcome out = RunEasySearch(Request(10, false, 5000, false, r.count));
    ASSERT_EQ(out.end, EasyOutcome::End::Done);
    EXPECT_EQ(!out.candidates.empty(), r.anyCandidate) << r.count;
    bool taller = false;
    bool exactly = false;
    for (const DesignInput& c : out.candidates) {
      EXPECT_EQ(c.Core1Count, static_cast<float>(r.count));
      taller = taller || c.Core1.HT > 18.0f;
      exactly = exactly || c.Core1.HT == 18.0f;
    }
    EXPECT_EQ(taller, r.tallerThan18) << r.count;
    if (r.exactly18) {
      EXPECT_TRUE(exactly) << r.count;
    }
  }
}

TEST_F(EasyScanTest, CountBeyondSixteenBitsFindsNothingButChoosesTheWire) {
  EasyRequest r = Request(10, false, 100, false, 1);
  // An empty count stands for a number that does not fit into 16 bits.
  r.CoreCount.reset();
  const EasyOutcome out = RunEasySearch(r);
  EXPECT_EQ(out.end, EasyOutcome::End::Done);
  EXPECT_TRUE(out.wire.has_value());
  EXPECT_TRUE(out.candidates.empty());
  // Unlike a count of 0, which still goes through its trial windings and finds nothing, a missing
  // count must not start any trial.
  EXPECT_EQ(out.trials, 0);
}

TEST_F(EasyScanTest, DensityThatGivesNoWireEndsWithoutResult) {
  // No density at all, and a negative one. Zero is not among them: it does give a wire, as the
  // case TwentyAmpsDensityZero below relies on.
  for (const std::optional<std::int16_t> density : {std::optional<std::int16_t>{}, std::optional<std::int16_t>(-1)}) {
    EasyRequest r = Request(10, false, 100, false, 1);
    r.Density = density;
    const EasyOutcome out = RunEasySearch(r);
    EXPECT_EQ(out.end, EasyOutcome::End::NoValue);
    EXPECT_TRUE(out.candidates.empty());
  }
}

TEST_F(EasyScanTest, PumpRunsBeforeEveryTrialAndCanStop) {
  int calls = 0;
  // A target out of reach keeps the search from ending early, so the pump is counted over the
  // whole scan.
  const EasyOutcome all = RunEasySearch(Request(300, false, 70000, false, 1), [&] {
    ++calls;
    return true;
  });
  EXPECT_EQ(all.end, EasyOutcome::End::Done);
  EXPECT_GT(all.trials, 0);
  EXPECT_EQ(calls, all.trials);

  // Stopping halfway through a search that has found candidates leaves none.
  const EasyOutcome full = RunEasySearch(Request(10, false, 100, false, 1));
  ASSERT_EQ(full.candidates.size(), 18u);
  // The pump answers true trials - 1 times and false at the last call. With 3 trials, left is 2:
  // true, true, then false. By then candidates have been found, and the search has to drop them.
  std::int64_t left = full.trials - 1;
  const EasyOutcome stopped = RunEasySearch(Request(10, false, 100, false, 1), [&] { return left-- > 0; });
  EXPECT_EQ(stopped.end, EasyOutcome::End::Stopped);
  EXPECT_TRUE(stopped.candidates.empty());
}

TEST_F(EasyScanTest, SearchEndsOnceEveryGroupIsFound) {
  // 1 uH at 0 A: every group is found on its first core, the last group (YAT) before the ZAR
  // cores at the catalogue's end; the scan must stop there rather than wind those too.
  const EasyOutcome early = RunEasySearch(Request(0.1f, false, 1, true, 1));
  ASSERT_EQ(early.candidates.size(), 18u);
  // The same current gives the same wire and so the same limits on the turns of each core. Only
  // the target differs, so fewer trials in the first search can only come from ending early.
  const EasyOutcome none = RunEasySearch(Request(0.1f, false, 70000, true, 1));
  EXPECT_TRUE(none.candidates.empty());
  EXPECT_LT(early.trials, none.trials);
}

// Every candidate, field by field, and the number of trial windings, against the plain search of
// EasyReference.h, over inputs that reach each limit of the scan: the force limit (high currents),
// the turns cap and the window room (thin and thick wires), the stack height rule (5 and 6 cores),
// the early end once all 18 groups are found (small targets), no candidate at all.
struct ReferenceCase {
  // The rows hold inputs only; the expected results are worked out by ReferenceSearch when the
  // test runs.
  const char* name;
  float current;
  bool peak;
  float inductance;
  bool atZero;
  int count;
  int density;
};

class EasyReferenceTest : public EasyScanTest, public testing::WithParamInterface<ReferenceCase> {};

TEST_P(EasyReferenceTest, SameCandidatesAndTrials) {
  const ReferenceCase& c = GetParam();
  const EasyOutcome got = RunEasySearch(Request(c.current, c.peak, c.inductance, c.atZero, c.count, c.density));
  const easytest::ReferenceOutcome want =
      easytest::ReferenceSearch(c.current, c.peak, c.inductance, c.atZero, c.count, c.density);
  ASSERT_EQ(got.end, EasyOutcome::End::Done);
  ASSERT_TRUE(got.wire.has_value());
  // Floats are compared exactly here and below. That works because both searches take the wire
  // from ChooseWire and the inductance from CalcInductance.
  EXPECT_EQ(got.wire->WireDia, want.wire.WireDia);
  EXPECT_EQ(got.wire->WirePieces, want.wire.WirePieces);
  EXPECT_EQ(got.wire->CurrentDensity, want.wire.CurrentDensity);
  EXPECT_EQ(got.wireWarning, want.warning);
  // Shows slips in the limits that leave the candidates unchanged. The reference counts a trial
  // after the force and height checks but before it compares with the target, goes on through a
  // core's turns after a find, and counts one more trial after the last group is found before it
  // returns.
  EXPECT_EQ(got.trials, want.trials);
  ASSERT_EQ(got.candidates.size(), want.candidates.size());
  for (std::size_t k = 0; k < want.candidates.size(); ++k) {
    const DesignInput& g = got.candidates[k];
    const DesignInput& w = want.candidates[k];
    SCOPED_TRACE(testing::Message() << "candidate " << k << " " << w.Core1.PartNo);
    EXPECT_EQ(g.Core1, w.Core1);
    EXPECT_EQ(g.Turns, w.Turns);
    EXPECT_EQ(g.Core1Count, w.Core1Count);
    EXPECT_EQ(g.Irms, w.Irms);
    EXPECT_EQ(g.Ipeak, w.Ipeak);
    EXPECT_EQ(g.WireDia, w.WireDia);
    EXPECT_EQ(g.WirePieces, w.WirePieces);
    EXPECT_EQ(g.CurrentDensity, w.CurrentDensity);
    EXPECT_EQ(g.Core2, CoreRecord{});
    EXPECT_EQ(g.Core2Count, 0.0f);
    EXPECT_EQ(g.Frequency, 0.0f);
    EXPECT_EQ(g.dI, 0.0f);
  }
}

// An example of the force limit: at 100 A and a path of 8.15 cm each turn adds 15.42 Oe, so 32
// turns give 493 and 33 turns 509, above the limit of 500. With the RMS value of 70.7 A, 45 turns
// would still pass, so taking the wrong current changes the number of trials.
INSTANTIATE_TEST_SUITE_P(
    Inputs, EasyReferenceTest,
    testing::Values(ReferenceCase{"TenRmsHundredAtCurrent", 10, false, 100, false, 1, 3},
                    ReferenceCase{"TenPeakHundredAtZero", 10, true, 100, true, 1, 3},
                    ReferenceCase{"TenthAmpTenFiveCores", 0.1f, false, 10, false, 5, 3},
                    ReferenceCase{"ThreeHundredSeventyMillihenry", 300, false, 70000, false, 1, 3},
                    ReferenceCase{"ThreeHundredPeakSmallTarget", 300, true, 1, false, 1, 3},
                    // The force limit cuts the trials only with many thin wires (density 10); with
                    // the peak option it takes the typed current, not the RMS one.
                    ReferenceCase{"HundredPeakNothingDensityTen", 100, true, 70000, false, 1, 10},
                    ReferenceCase{"FiftyPeakDensityTen", 50, true, 2000, false, 1, 10},
                    ReferenceCase{"FiftyRmsAtZeroDensityTen", 50, false, 2000, true, 1, 10},
                    ReferenceCase{"FiftyAmpsTwoCores", 50, false, 50, false, 2, 6},
                    ReferenceCase{"TwoAmpsSixCoresAtZero", 2, false, 3000, true, 6, 10},
                    ReferenceCase{"OneAmpFourCoresDensityOne", 1, true, 800, false, 4, 1},
                    ReferenceCase{"TenAmpsFiveMillihenryFiveCores", 10, false, 5000, false, 5, 3},
                    ReferenceCase{"TenthAmpOneMicrohenryAtZero", 0.1f, false, 1, true, 1, 3},
                    ReferenceCase{"NoCoreStacked", 10, false, 100, false, 0, 3},
                    ReferenceCase{"NegativeStack", 10, false, 100, false, -3, 3},
                    ReferenceCase{"TwentyAmpsDensityZero", 20, false, 200, false, 3, 0}),
    [](const testing::TestParamInfo<ReferenceCase>& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------- the throttled pump

TEST(ThrottledPumpTest, HandsOnAtFirstTrialThenByTheClock) {
  int inner = 0;
  // With an hour to wait, only the first call reaches the inner function; the other 999 must
  // answer true without asking it.
  design::ThrottledPump never([&] { return ++inner, true; }, std::chrono::hours(1));
  for (int i = 0; i < 1000; ++i) EXPECT_TRUE(never());
  EXPECT_EQ(inner, 1);

  inner = 0;
  // With no time to wait, what is left is how often the clock is looked at: once in 64 calls, so
  // 1000 calls hand on 16 times. The time counts as up even if two clock readings are equal.
  design::ThrottledPump always([&] { return ++inner, true; }, std::chrono::nanoseconds(0));
  for (int i = 0; i < 1000; ++i) always();
  EXPECT_EQ(inner, 16);  // trials 0, 64, ..., 960

  // The first call is handed on whatever the interval, so a stop must come back at once.
  design::ThrottledPump stop([] { return false; });
  EXPECT_FALSE(stop());
}

// The widest values a list line can show bound every line of every search: the window sizes its
// list's type by them.
TEST_F(EasyScanTest, NoSearchListsWiderValuesThanTheWidestCandidate) {
  // Each value is the largest on its own, not a winding that could exist: 15369 wires already fill
  // the window with a single turn. The part number is passed in because its length differs from
  // core to core.
  const DesignInput widest = design::WidestCandidate("ZUK157060-L");
  // 300 A on one 0.3 mm wire: 300 x 4 / pi / 0.09 = 4244.13 A/mm^2.
  EXPECT_EQ(widest.CurrentDensity, 4244.13f);
  EXPECT_EQ(widest.WireDia, 0.3f);
  // The roomiest window, ZEM400026's 24.413 cm^2 at 44.5 %, holds 15369 wires of 0.3 mm.
  EXPECT_EQ(widest.WirePieces, 15369);
  // The cap the scan puts on the turns, however much room the window has.
  EXPECT_EQ(widest.Turns, 300);
  EXPECT_EQ(design::EasyCandidateLine(widest),
            "ZUK157060-L  Current density=4244.13；Winding=0.3；Wire pieces=15369；Turns=300");

  bool densestListed = false;
  // 72 searches in all, with values at and near the ends of each input's range. 32767 is the
  // largest density a 16-bit field can hold.
  for (const float current : {0.1f, 10.0f, 300.0f}) {
    for (const bool peak : {false, true}) {
      for (const float inductance : {0.001f, 100.0f, 70000.0f}) {
        // Densities past the list's own, as a paste can give them.
        for (const int density : {0, 1, 10, 32767}) {
          const EasyOutcome out = RunEasySearch(Request(current, peak, inductance, false, 1, density));
          for (const DesignInput& c : out.candidates) {
            const std::string line = design::EasyCandidateLine(c);
            SCOPED_TRACE(line);
            EXPECT_LE(c.CurrentDensity, widest.CurrentDensity);
            EXPECT_LE(c.WirePieces, widest.WirePieces);
            EXPECT_LE(c.Turns, widest.Turns);
            // The whole line is measured as well, because a smaller value can print longer, as
            // 3.25 does against 10. Both lines use the same part number, so only the digits of the
            // values can make a difference.
            EXPECT_LE(line.size(), design::EasyCandidateLine(design::WidestCandidate(c.Core1.PartNo)).size());
            densestListed = densestListed || c.CurrentDensity == widest.CurrentDensity;
          }
        }
      }
    }
  }
  // The densest wire is no mere bound: a search lists it.
  EXPECT_TRUE(densestListed);
}

// ---------------------------------------------------------------- texts

TEST(EasyTextTest, CandidateLineShortForms) {
  DesignInput c;
  c.Core1.PartNo = "ZUK157060-L";
  // Whole numbers print without a decimal point, so this shows as 10 and not 10.00.
  c.CurrentDensity = 10.0f;
  c.WireDia = 0.3f;
  c.WirePieces = 120;
  c.Turns = 300;
  EXPECT_EQ(design::EasyCandidateLine(c), "ZUK157060-L  Current density=10；Winding=0.3；Wire pieces=120；Turns=300");
}

TEST_F(EasyScanTest, DetailTextsOfTheWorkedExamples) {
  struct Row {
    EasyRequest request;
    std::string text;
  };
  // The figures hang together: 76 nH x 41^2 = 127.756 uH at 0 A; 41 x 0.4 pi x 10 A / 8.15 cm =
  // 63.22 Oe; 9.52 mOhm x (10 A)^2 = 0.952 W. The last two lines are for the RMS and the peak
  // current.
  const Row rows[] = {
      {Request(10, false, 100, false, 1),
       "Core PN：ZEM130075\r\n"
       "Size：OD×ID×HT=33.83×19.3×11.61 mm\r\n"
       "AL Value：76 nH/N*N\r\n"
       "Path length：8.15 cm\r\n"
       "Ae：0.672 c㎡\r\n"
       "\r\n"
       "Winding：1.4mm×2Pcs\r\n"
       "Turns：41\r\n"
       "Current density：3.25 A/m㎡\r\n"
       "DCR：9.52mΩ\r\n"
       "Copper Loss：0.952W\r\n"
       "L@0A：127.756μH\r\n"
       "L@10.00A：101.32μH （H=63.22Oe）\r\n"
       "L@14.14A：86.66μH （H=89.40Oe）"},
  };
  for (const Row& r : rows) {
    const EasyOutcome out = RunEasySearch(r.request);
    ASSERT_FALSE(out.candidates.empty());
    EXPECT_EQ(design::EasyDetailText(out.candidates.front()), r.text);
  }
  // The "@0A" example: the detail still rolls off at the currents.
  const EasyOutcome atZero = RunEasySearch(Request(10, true, 100, true, 1));
  ASSERT_FALSE(atZero.candidates.empty());
  const std::optional<std::string> text = design::EasyDetailText(atZero.candidates.front());
  ASSERT_TRUE(text.has_value());
  // The search judged this core at 0 A, where 60 turns give 100.8 uH and 59 would give only 97.5.
  // At 7.07 A RMS and 10 A peak the inductance is below the 100 uH asked for, and the text has to
  // show that.
  const std::string tail = "\r\nL@0A：100.8μH\r\nL@7.07A：97.56μH （H=65.42Oe）\r\nL@10.00A：95.53μH （H=92.51Oe）";
  // Without this a shorter text would make the unsigned subtraction below wrap around, and substr
  // would throw.
  ASSERT_GE(text->size(), tail.size());
  EXPECT_EQ(text->substr(text->size() - tail.size()), tail);
}

TEST(EasyTextTest, DetailOfARecordThatCannotBeEvaluatedIsNothing) {
  // An empty core divides by zero in the evaluation: no text at all, never "inf" or "nan".
  DesignInput c;
  // Everything but the core gets a usable value, so the missing text can only be due to the empty
  // core.
  c.Core1Count = 1;
  c.WireDia = 1;
  c.WirePieces = 1;
  c.Turns = 1;
  EXPECT_FALSE(design::EasyDetailText(c).has_value());
}

}  // namespace
