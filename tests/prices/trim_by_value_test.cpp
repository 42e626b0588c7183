// A tapered log's boards trimmed to the length worth most at a price list's prices, and never to
// one worth less than the board at its full length.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "sawlog/prices/plan_value.h"

namespace brevlin {
namespace {

// Flat sawn, 1-inch boards without kerf, 16 feet from 12 inches to 16 (1 inch per 4 feet).
LogPlanRequest TaperedRequest(const char* largeEnd = "16") {
  return {PlanInputs{SawInputs{"12", "0", "1", "0", "3", "1"}, kFaceImageSide, kFaceImageSide, '.'},
          0,
          {"16", largeEnd}};
}

LogPlan PlanAt(LogPlanRequest request, const std::optional<PriceList>& prices) {
  if (prices)
    request.valuer = ValuerAt(*prices);
  return LogPlan::Make(request);
}

std::vector<LogBoard> FirstFaceBoards(const LogPlan& plan) {
  return plan.Boards(plan.Faces().at(0));
}

// Board 1 lies 5 inches from the pith: 2 sqrt(11) = 6.63 inches wide at the small end, and on a
// 14-foot board the circle 2 feet off the small end (radius 6.25) edges it to 2 sqrt(6.25^2 - 25)
// = 7.5. In board feet 16 feet wins (8.84 against 8.75); at 1.50 for boards 7 inches and wider
// and 1.00 below, the 14-foot board is worth 13.13 against 8.84.
TEST(TrimByValue, AShorterWiderBoardWorthMoreWins) {
  const PriceList prices = PriceList::Parse(
      "item,thickness,min_width,price,rule\n"
      "board,1,,1.00,\nboard,1,7,1.50,\ncant,,,0.50,\nlog,,,300,doyle\n");
  const LogBoard byFeet = FirstFaceBoards(PlanAt(TaperedRequest(), std::nullopt)).at(0);
  const LogBoard byValue = FirstFaceBoards(PlanAt(TaperedRequest(), prices)).at(0);
  EXPECT_EQ(byFeet.lengthFeet->value(), 16.0L);
  EXPECT_NEAR(byFeet.width.value(), 2 * std::sqrt(11.0L), 1e-15L);
  EXPECT_EQ(byValue.lengthFeet->value(), 14.0L);
  EXPECT_NEAR(byValue.width.value(), 7.5L, 1e-15L);
  EXPECT_EQ(byValue.planned.Width.value(), byFeet.planned.Width.value());  // the same face plan

  // The log is worth more trimmed by value; its tally in board feet is a little less.
  const LogPlan feetPlan = PlanAt(TaperedRequest(), std::nullopt);
  const LogPlan valuePlan = PlanAt(TaperedRequest(), prices);
  const PlanValue feet = PlanValueOf(feetPlan, LogYieldOf(feetPlan), prices);
  const PlanValue value = PlanValueOf(valuePlan, LogYieldOf(valuePlan), prices);
  EXPECT_GT(value.Total->value(), feet.Total->value());
  EXPECT_LT(LogYieldOf(valuePlan).BoardFeet.value(), LogYieldOf(feetPlan).BoardFeet.value());
}

// Whatever the prices, each board (short ones included) is the choice worth most, the longer of
// equals, and never worth less than the board at its full length at the face plan's width.
TEST(TrimByValue, EachBoardIsTheChoiceWorthMostAndNeverLessThanItsFullLength) {
  const char* lists[] = {
      "board,1,,1.00,\nboard,1,7,1.50,\n",                    // wide boards dear
      "board,1,,1.00,\nboard,1,9,0.40,\n",                    // wide boards cheap
      "board,1,,1.00,\nboard,1,6,3.00,\nboard,1,12,0.10,\n",  // a band in the middle
      "board,1,,1.00,\n",                                     // one price: board feet
  };
  for (const char* boards : lists) {
    SCOPED_TRACE(boards);
    const PriceList prices = PriceList::Parse(std::string("item,thickness,min_width,price,rule\n") +
                                              boards + "cant,,,0.50,\nlog,,,300,doyle\n");
    const LogPlan plan = PlanAt(TaperedRequest(), prices);
    const auto worth = [&prices](Extended width, Extended lengthFeet) {
      return *prices.BoardValue(Extended(1), width, lengthFeet);
    };
    const Extended radius = plan.Parameters().Radius;
    std::size_t shorts = 0;
    for (const LogBoard& board : FirstFaceBoards(plan)) {
      const std::vector<TrimmedBoard> choices =
          board.isShort ? plan.Shape().ShortBoardChoices(board.planned.Height - radius,
                                                         plan.Parameters().MinBoardWidth, {})
                        : plan.Shape().TrimChoices(board.planned.Width, {});
      ASSERT_FALSE(choices.empty());
      const Extended chosen = worth(board.width, *board.lengthFeet);
      std::optional<TrimmedBoard> first;  // the longest choice worth as much
      for (const TrimmedBoard& c : choices) {
        const Extended w = worth(c.width, c.lengthFeet);
        EXPECT_LE(w.value(), chosen.value())
            << board.planned.Number << ": " << c.lengthFeet.value();
        if (!first && w == chosen)
          first = c;
      }
      ASSERT_TRUE(first.has_value());
      EXPECT_EQ(first->lengthFeet.value(), board.lengthFeet->value()) << board.planned.Number;
      if (board.isShort) {
        ++shorts;
        continue;
      }
      EXPECT_GE(chosen.value(), worth(board.planned.Width, Extended(16)).value());
    }
    EXPECT_GT(shorts, 0u);
  }
}

// A valuer that prices no board of the thickness planned trims as board feet do; a cylinder's
// boards are its face plan's at any prices.
TEST(TrimByValue, UnpricedBoardsAndCylindersKeepTheirBoardFeetChoice) {
  const PriceList otherThickness = PriceList::Parse(
      "item,thickness,min_width,price,rule\n"
      "board,2,,1.00,\nboard,2,7,9.00,\ncant,,,0.50,\nlog,,,300,doyle\n");
  const PriceList wide = PriceList::Parse(
      "item,thickness,min_width,price,rule\n"
      "board,1,,1.00,\nboard,1,7,9.00,\ncant,,,0.50,\nlog,,,300,doyle\n");
  struct Case {
    const char* largeEnd;
    const PriceList* prices;
  };
  for (const Case& c : {Case{"16", &otherThickness}, Case{"", &wide}, Case{"", &otherThickness}}) {
    SCOPED_TRACE(c.largeEnd);
    const std::vector<LogBoard> feet = FirstFaceBoards(PlanAt(TaperedRequest(c.largeEnd), {}));
    const std::vector<LogBoard> valued =
        FirstFaceBoards(PlanAt(TaperedRequest(c.largeEnd), *c.prices));
    ASSERT_EQ(valued.size(), feet.size());
    for (std::size_t i = 0; i < feet.size(); ++i) {
      EXPECT_EQ(valued[i].width.value(), feet[i].width.value()) << i;
      EXPECT_EQ(valued[i].lengthFeet->value(), feet[i].lengthFeet->value()) << i;
      EXPECT_EQ(valued[i].isShort, feet[i].isShort) << i;
    }
  }
}

// Sawn for a product, each board is priced at the sold thickness: a list that prices only the
// sold 1 inch gives boards sawn 1-1/8 the sold inch's classes, and none sawn for themselves.
TEST(TrimByValue, BoardsSawnForAProductArePricedAtTheSoldThickness) {
  const PriceList prices = PriceList::Parse(
      "item,thickness,min_width,price,rule\n"
      "board,1,,1.00,\nboard,1,7,1.50,\nboard,2,,3.00,\ncant,,,0.50,\nlog,,,300,doyle\n");
  EXPECT_TRUE(ValuerAt(prices)(Extended(1.125L)).empty());
  const std::vector<WidthClass> sold = ValuerAt(prices, Extended(1))(Extended(1.125L));
  ASSERT_EQ(sold.size(), 2u);
  EXPECT_EQ(sold[0].minWidth.value(), 0.0L);
  EXPECT_EQ(sold[0].perBoardFoot.value(), 1.0L);
  EXPECT_EQ(sold[1].minWidth.value(), 7.0L);
  EXPECT_EQ(sold[1].perBoardFoot.value(), 1.5L);
  // A board the list prices to the nearest sixteenth takes that thickness's classes, as its value
  // does.
  EXPECT_EQ(ValuerAt(prices)(Extended(1.01L)).size(), 2u);
  ASSERT_TRUE(prices.BoardValue(Extended(1.01L), Extended(8), Extended(14)).has_value());
}

}  // namespace
}  // namespace brevlin
