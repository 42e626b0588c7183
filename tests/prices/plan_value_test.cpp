#include "sawlog/prices/plan_value.h"

#include <gtest/gtest.h>

#include <cmath>

#include "sawlog/prices/value_table.h"

namespace brevlin {
namespace {

// A log of 12 feet.
LogPlan PlanOf(SawInputs texts) {
  return LogPlan::Make(
      {PlanInputs{std::move(texts), kFaceImageSide, kFaceImageSide, '.'}, 0, {"12", ""}});
}

// The worked example of the start texts, 12 feet long: 1-inch boards, so a board's board feet
// are its width in inches. Faces 1 and 3 give one board 2 sqrt(19) wide; faces 2 and 4 that one,
// one 12 wide and one 2 sqrt(51) wide. Boards 10 inches and wider sell at 1.50 a board foot, the
// others at 1.00; the 12 x 16 cant's 192 board feet at 0.50; a 20-inch 12-foot log is 192 board
// feet Doyle, bought at 300 a thousand.
TEST(PlanValue, OfAHandWorkedLog) {
  const PriceList prices = PriceList::Parse(
      "item,thickness,min_width,price,rule\n"
      "board,1,,1.00,\nboard,1,10,1.50,\nboard,2,,9,\ncant,,,0.50,\nlog,,,300,doyle\n");
  const LogPlan plan = PlanOf(SawInputs{});
  const PlanValue value = PlanValueOf(plan, LogYieldOf(plan), prices);
  const long double narrow = 2 * std::sqrt(19.0L);                       // 8.7178 at 1.00
  const long double odd = narrow;                                        // faces 1 and 3
  const long double even = narrow + 1.5L * (12 + 2 * std::sqrt(51.0L));  // faces 2 and 4
  ASSERT_EQ(value.Faces.size(), 4u);
  for (const FaceValue& face : value.Faces) {
    ASSERT_TRUE(face.Boards.has_value());
    EXPECT_NEAR(face.Boards->value(), face.Face % 2 ? odd : even, 1e-14L) << face.Face;
  }
  EXPECT_NEAR(value.Boards->value(), 2 * odd + 2 * even, 1e-13L);  // 113.72
  EXPECT_EQ(value.Cant->value(), 96.0L);
  EXPECT_NEAR(value.Total->value(), 2 * odd + 2 * even + 96, 1e-13L);
  EXPECT_NEAR(value.LogCost->value(), 57.6L, 1e-15L);
  EXPECT_NEAR(value.Margin->value(), 2 * odd + 2 * even + 96 - 57.6L, 1e-13L);
  EXPECT_EQ(value.Missing, "");

  const std::vector<std::string> lines = ValueTableLines(value, ',');
  const std::vector<std::string> expected = {
      "Value",
      "Face 1:             8,72",  //
      "Face 2:            48,14",
      "Face 3:             8,72",
      "Face 4:            48,14",
      "Boards:           113,72",
      "Cant:              96,00",
      "Total:            209,72",
      "Log cost (Doyle):  57,60",
      "Margin:           152,12",
  };
  EXPECT_EQ(lines, expected);
}

TEST(PlanValue, MissingWhereThereIsNoPriceOrAFaceFailed) {
  const PriceList prices = PriceList::Parse(
      "item,thickness,price,rule\nboard,2,1,\ncant,,0.5,\nlog,,100,international-1/8\n");
  const LogPlan plan = PlanOf(SawInputs{});  // 1-inch boards: no price
  const PlanValue value = PlanValueOf(plan, LogYieldOf(plan), prices);
  EXPECT_EQ(value.Missing, "No price for 1-inch boards");
  EXPECT_FALSE(value.Boards || value.Total || value.Margin);
  EXPECT_FALSE(value.Faces.front().Boards.has_value());
  EXPECT_EQ(value.Cant->value(), 96.0L);  // the cant still has its price
  EXPECT_TRUE(value.LogCost.has_value());

  // The minimum blade height below 0 fails face 1 of a flat-sawn log.
  SawInputs flat;
  flat.boardThick = "2";
  flat.cantWidth = "0";
  flat.minBladeHeight = "-1";
  const LogPlan failed = PlanOf(flat);
  const PlanValue none = PlanValueOf(failed, LogYieldOf(failed), prices);
  EXPECT_EQ(none.Missing, "Face 1: Invalid floating point operation");
  EXPECT_FALSE(none.Total.has_value());
  EXPECT_EQ(none.Cant->value(), 0.0L);

  const LogPlan unread = PlanOf(SawInputs{"0", "12", "1", "0", "3", "1"});
  const PlanValue nothing = PlanValueOf(unread, LogYieldOf(unread), prices);
  EXPECT_EQ(nothing.Missing, "Floating point division by zero");
  EXPECT_TRUE(nothing.Faces.empty());
}

}  // namespace
}  // namespace brevlin
