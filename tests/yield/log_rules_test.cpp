#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "sawlog/log_rules/doyle.h"
#include "sawlog/log_rules/international_rule.h"
#include "sawlog/log_rules/overrun.h"
#include "sawlog/log_rules/scribner_decimal_c.h"

namespace brevlin {
namespace {

using Rule = std::function<std::optional<int>(int, int)>;

struct Cell {
  int diameter;
  int length;
  std::optional<int> boardFeet;
};

void ExpectCells(const char* rule, const Rule& scale, std::initializer_list<Cell> cells) {
  for (const Cell& c : cells)
    EXPECT_EQ(scale(c.diameter, c.length), c.boardFeet)
        << rule << " " << c.diameter << " in x " << c.length << " ft";
}

// Published values: Briggs, "Forest Products Measurements and Conversion Factors" (University of
// Washington, 1994), appendix 3 table 1, which rounds Doyle to whole board feet, halves upward.
TEST(LogRules, DoyleMatchesThePublishedTable) {
  ExpectCells("Doyle", DoyleBoardFeet,
              {{6, 6, 2},
               {6, 16, 4},
               {7, 10, 6},
               {9, 8, 13},
               {10, 10, 23},
               {13, 14, 71},
               {16, 16, 144},
               {21, 8, 145},
               {25, 6, 165},
               {30, 14, 592},
               {30, 16, 676}});
}

// Briggs, appendix 3 table 1. The 6-, 10- and 14-foot cells fix the taper the 1 to 3 feet over
// a multiple of 4 carry: scaled without it, 12 x 14 would give 80 and 26 x 14 would give 425.
TEST(LogRules, InternationalQuarterInchMatchesThePublishedTable) {
  ExpectCells("International 1/4", InternationalQuarterInchBoardFeet,
              {{6, 6, 5},
               {6, 16, 20},
               {8, 14, 35},
               {12, 8, 45},
               {12, 14, 85},
               {16, 10, 110},
               {16, 16, 180},
               {20, 14, 250},
               {21, 6, 115},
               {26, 14, 435},
               {29, 10, 385},
               {30, 16, 675}});
}

// The statutes' factor 0.904762 puts 21 in x 8 ft at 152.49 board feet: 150. Briggs prints 155,
// the value of the rounder factor 0.905.
TEST(LogRules, InternationalQuarterInchKeepsTheStatutoryFactor) {
  EXPECT_EQ(InternationalQuarterInchBoardFeet(21, 8), 150);
}

// The 1/8-inch rule is the section formula alone: 16 x 16 sums to 199.6 and 12 x 8 to 48.66.
TEST(LogRules, InternationalEighthInchIsTheFormulaWithoutTheKerfFactor) {
  ExpectCells("International 1/8", InternationalEighthInchBoardFeet,
              {{16, 16, 200}, {12, 8, 50}, {4, 1, 0}, {20, 10, 195}});
}

// 10 in x 8 to 12 ft = 30 board feet is quoted from the National Forest Log Scaling Handbook
// (1985), the 12-foot cell being one of the table's corrections to the factor; 30 x 16 = 66 tens
// is in the USDA "Farm and Garden Rule Book" table. The others are worked by hand from the Forest
// Service's scrib.f: the small-diameter factors from 16 and 32 feet, a correction up (19 x 5)
// and down (42 x 4), and the table's corners.
TEST(LogRules, ScribnerDecimalCMatchesTheForestServiceTable) {
  ExpectCells("Scribner Decimal C", ScribnerDecimalCBoardFeet,
              {{10, 8, 30},
               {10, 10, 30},
               {10, 12, 30},
               {30, 16, 660},
               {16, 16, 160},
               {12, 16, 80},
               {6, 16, 20},
               {11, 31, 130},
               {11, 32, 140},
               {8, 32, 70},
               {19, 5, 80},
               {42, 4, 330},
               {6, 1, 0},
               {120, 40, 27800}});
}

TEST(LogRules, NoNumberOutsideEachRule) {
  ExpectCells("Doyle", DoyleBoardFeet, {{5, 16, std::nullopt}, {121, 16, std::nullopt}});
  ExpectCells("Scribner Decimal C", ScribnerDecimalCBoardFeet,
              {{5, 16, std::nullopt}, {121, 16, std::nullopt}, {0, 16, std::nullopt}});
  ExpectCells("International 1/4", InternationalQuarterInchBoardFeet,
              {{3, 16, std::nullopt}, {4, 16, 5}, {121, 16, std::nullopt}});
  ExpectCells("International 1/8", InternationalEighthInchBoardFeet,
              {{3, 16, std::nullopt}, {-4, 16, std::nullopt}});
}

TEST(LogRules, EveryRuleRefusesALengthOutsideOneToFortyFeet) {
  const std::pair<const char*, Rule> rules[] = {
      {"Doyle", DoyleBoardFeet},
      {"Scribner Decimal C", ScribnerDecimalCBoardFeet},
      {"International 1/4", InternationalQuarterInchBoardFeet},
      {"International 1/8", InternationalEighthInchBoardFeet},
  };
  for (const auto& [name, scale] : rules) {
    for (int feet : {0, -1, 41}) {
      try {
        (void)scale(16, feet);
        ADD_FAILURE() << name << " took " << feet << " ft";
      } catch (const InputRefused& e) {
        EXPECT_STREQ(e.what(), "The log length must be a whole number of feet from 1 to 40")
            << name;
      }
    }
    EXPECT_TRUE(scale(16, 1)) << name;
    EXPECT_TRUE(scale(16, 40)) << name;
  }
}

TEST(Overrun, IsThePercentOfTheScale) {
  EXPECT_EQ(OverrunPercent(Extended(200), 160), Extended(25));
  EXPECT_EQ(OverrunPercent(Extended(120), 160), Extended(-25));
  EXPECT_EQ(OverrunPercent(Extended(160), 160), Extended(0));
  EXPECT_EQ(OverrunPercent(Extended(0.5L), 1), Extended(-50));
}

TEST(Overrun, NoNumberWithoutAScale) {
  EXPECT_EQ(OverrunPercent(Extended(200), std::nullopt), std::nullopt);
  EXPECT_EQ(OverrunPercent(Extended(200), 0), std::nullopt);
}

}  // namespace
}  // namespace brevlin
