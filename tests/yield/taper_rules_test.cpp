// The log rules as they read a measured taper: the International rule's sections, Scribner's
// segments of long logs.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "sawlog/log_rules/international_rule.h"
#include "sawlog/log_rules/scribner_decimal_c.h"

namespace brevlin {
namespace {

// At the rule's own 1/2 inch per 4 feet the measured-taper rule is the rule: the published cells
// (Briggs 1994, appendix 3) and every cell of the table worked exactly.
TEST(TaperedInternational, AtHalfAnInchPer4FeetIsThePublishedRule) {
  const struct {
    int diameter, length, quarterInch;
  } published[] = {{12, 16, 95}, {20, 16, 290}, {12, 10, 55}, {12, 18, 110}, {12, 6, 30}};
  for (const auto& c : published)
    EXPECT_EQ(InternationalQuarterInchTaperedBoardFeet(c.diameter, c.length, Extended(0.5L)),
              c.quarterInch)
        << c.diameter << " x " << c.length;
  for (int d = 4; d <= 120; ++d)
    for (int feet = 1; feet <= 40; ++feet) {
      ASSERT_EQ(InternationalQuarterInchTaperedBoardFeet(d, feet, Extended(0.5L)),
                InternationalQuarterInchBoardFeet(d, feet))
          << d << " x " << feet;
      ASSERT_EQ(InternationalEighthInchTaperedBoardFeet(d, feet, Extended(0.5L)),
                InternationalEighthInchBoardFeet(d, feet))
          << d << " x " << feet;
    }
}

// 12 in x 16 ft with 1 inch per 4 feet: sections of 12, 13, 14 and 15 inches, 123.14 board feet
// by the 1/8-inch formula, 111.41 by the 1/4-inch rule.
TEST(TaperedInternational, TheMeasuredTaperGrowsTheSections) {
  EXPECT_EQ(InternationalQuarterInchTaperedBoardFeet(12, 16, Extended(1)), 110);
  EXPECT_EQ(InternationalEighthInchTaperedBoardFeet(12, 16, Extended(1)), 125);
  // No taper: four sections of 12 inches, 92.64 and 83.82.
  EXPECT_EQ(InternationalEighthInchTaperedBoardFeet(12, 16, Extended(0)), 95);
  EXPECT_EQ(InternationalQuarterInchTaperedBoardFeet(12, 16, Extended(0)), 85);
  // Outside the rule, and a taper no log has: no scale rather than a wrapped number.
  EXPECT_FALSE(InternationalQuarterInchTaperedBoardFeet(3, 16, Extended(1)).has_value());
  EXPECT_FALSE(InternationalQuarterInchTaperedBoardFeet(12, 16, Extended(1e12L)).has_value());
}

// The Forest Service's segmenting of long logs (its volume library's routine).
TEST(ScribnerSegments, FewestNearlyEqualEvenSegmentsLongerTowardTheButt) {
  const struct {
    int length, most;
    std::vector<int> fromSmallEnd;
  } cases[] = {
      {16, 20, {16}},         {20, 20, {20}},         {22, 20, {10, 12}},     {26, 20, {12, 14}},
      {30, 20, {14, 16}},     {34, 20, {16, 18}},     {38, 20, {18, 20}},     {40, 20, {20, 20}},
      {42, 20, {14, 14, 14}}, {44, 20, {14, 14, 16}}, {50, 20, {16, 16, 18}}, {42, 40, {20, 22}},
      {40, 40, {40}},         {21, 20, {10, 11}},     {39, 20, {19, 20}},     {1, 20, {1}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(ScribnerSegmentFeet(c.length, c.most), c.fromSmallEnd)
        << c.length << " at " << c.most;
}

}  // namespace
}  // namespace brevlin
