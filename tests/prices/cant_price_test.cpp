// Cants priced by their size: a tie, a timber, a pallet cant, and the rest.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "sawlog/log_rules/board_feet.h"
#include "sawlog/prices/plan_value.h"
#include "sawlog/prices/price_list.h"
#include "sawlog/prices/value_table.h"

namespace brevlin {
namespace {

constexpr char kHead[] = "item,thickness,min_width,price,rule,per,name\n";
constexpr char kBoards[] = "board,1,,1.00,,,\n";
constexpr char kLog[] = "log,,,300,doyle,,\n";

// Ties 7x9 at 32 a piece, 6x6 timbers at 0.80 a board foot, pallet cants 4x6 at 5 a piece;
// every other cant at 0.25 a board foot.
const std::string kCants = std::string(kHead) + kBoards + "cant,,,0.25,,,\n" +
                           "cant,7,9,32,,piece,tie\n" + "cant,6,6,0.80,,board-foot,timber\n" +
                           "cant,6,4,5,,Piece,pallet cant\n" + kLog;

CantYield CantOf(long double width, long double height, long double feet) {
  return {Extended(width), Extended(height),
          BoardFeet(Extended(width), Extended(height), Extended(feet))};
}

TEST(CantPrice, EachCantSellsAsThePricedSizeWorthTheMost) {
  const PriceList prices = PriceList::Parse(kCants);
  ASSERT_EQ(prices.Cants().size(), 3u);
  EXPECT_EQ(prices.NarrowestPricedCant()->value(), 4.0L);
  // A 6x4 row is the pallet cant 4x6: the narrower side first.
  EXPECT_EQ(prices.Cants().front().LeastThickness.value(), 4.0L);
  EXPECT_EQ(prices.Cants().front().LeastWidth.value(), 6.0L);
  struct Case {
    long double width, height;
    const char* soldAs;  // nullptr: of no priced size
    long double value;
  };
  // 8 feet long: a 6x6 timber is 24 board feet, 19.20 at 0.80.
  const Case cases[] = {
      {7, 9, "tie 7x9", 32},
      {9, 7, "tie 7x9", 32},      // either way up
      {7.5L, 11, "tie 7x9", 32},  // larger: a tie and slabs
      {6.99L, 9, "timber 6x6", 19.2L},
      {6, 6, "timber 6x6", 19.2L},
      {5.99L, 8, "pallet cant 4x6", 5},
      {4, 6, "pallet cant 4x6", 5},
      {4, 5.99L, nullptr, 4 * 5.99L * 8 / 12 * 0.25L},  // no priced size: the rest's price
      {3.75L, 12, nullptr, 3.75L * 12 * 8 / 12 * 0.25L},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
    const CantSale sale = prices.CantSaleOf(CantOf(c.width, c.height, 8), Extended(8));
    if (c.soldAs) {
      ASSERT_NE(sale.size, nullptr);
      EXPECT_EQ(sale.size->Label(), c.soldAs);
    } else {
      EXPECT_EQ(sale.size, nullptr);
    }
    EXPECT_NEAR(sale.value.value(), c.value, 1e-15L);
  }
  // Long timbers are worth more than a tie: 16 feet of 6x6 is 48 board feet, 38.40.
  const CantSale longer = prices.CantSaleOf(CantOf(7, 9, 16), Extended(16));
  EXPECT_EQ(longer.size->Label(), "timber 6x6");
  EXPECT_NEAR(longer.value.value(), 38.4L, 1e-15L);
}

// Without a row of the rest a cant of no priced size is worth nothing; a list without cants
// by size prices every cant by its board feet, as it always did, and is written as it was.
TEST(CantPrice, TheRestAndAListWithoutSizes) {
  const PriceList sized =
      PriceList::Parse(std::string(kHead) + kBoards + "cant,7,9,32,,piece,tie\n" + kLog);
  EXPECT_EQ(sized.CantPerBoardFoot().value(), 0.0L);
  EXPECT_EQ(sized.CantValue(CantOf(5, 12, 8), Extended(8)).value(), 0.0L);
  EXPECT_EQ(sized.Cants().front().Per, CantUnit::Piece);

  const std::string old =
      "item,thickness,min_width,price,rule\nboard,1,,1,\ncant,,,0.5,\nlog,,,300,doyle\n";
  const PriceList plain = PriceList::Parse(old);
  EXPECT_FALSE(plain.NarrowestPricedCant().has_value());
  EXPECT_EQ(plain.Text(), old);
  const CantYield sliver = CantOf(0.25L, 19.99L, 12);
  EXPECT_EQ(plain.CantValue(sliver, Extended(12)).value(),
            (sliver.BoardFeet * Extended(0.5L)).value());
}

TEST(CantPrice, TextReadsBackWithItsSizes) {
  const PriceList prices = PriceList::Parse(kCants);
  const std::string text = prices.Text();
  EXPECT_EQ(text,
            "item,thickness,min_width,price,rule,per,name\n"
            "board,1,,1,,,\n"
            "cant,,,0.25,,,\n"
            "cant,4,6,5,,piece,pallet cant\n"
            "cant,6,6,0.8,,board-foot,timber\n"
            "cant,7,9,32,,piece,tie\n"
            "log,,,300,doyle,,\n");
  EXPECT_EQ(PriceList::Parse(text).Text(), text);
  // A name a spreadsheet would take for a formula goes back as text.
  const PriceList odd =
      PriceList::Parse(std::string(kHead) + kBoards + "cant,7,9,32,,piece,\"=tie, #1\"\n" + kLog);
  EXPECT_EQ(odd.Cants().front().Name, "=tie, #1");
  EXPECT_EQ(PriceList::Parse(odd.Text()).Cants().front().Name, "=tie, #1");
}

TEST(CantPrice, BadCantRowsNameTheirLine) {
  struct Case {
    const char* row;
    const char* error;
  };
  const Case cases[] = {
      {"cant,7,,32,,piece,tie\n",
       "Line 3: a cant's size takes both its thickness and its min_width"},
      {"cant,,9,32,,piece,tie\n",
       "Line 3: a cant's size takes both its thickness and its min_width"},
      {"cant,0,9,32,,piece,tie\n", "Line 3: a cant's thickness and min_width must be above 0"},
      {"cant,7,x,32,,piece,tie\n", "Line 3: the min_width \"x\" is not a number"},
      {"cant,7,9,32,,each,tie\n", "Line 3: the cant's per \"each\" is none of piece, board-foot"},
      {"cant,7,9,,,piece,tie\n", "Line 3: the row has no price"},
      {"cant,7,9,32,doyle,piece,tie\n", "Line 3: a cant row takes no rule"},
      {"cant,,,0.5,,piece,\n", "Line 3: a cant row without a size takes no per"},
      {"cant,,,0.5,,,rest\n", "Line 3: a cant row without a size takes no name"},
      {"cant,7,9,32,,piece,tie\ncant,9,7,30,,piece,\n",
       "Line 4: cants of this size are priced at line 3 already"},
      {"cant,7,9,32,,piece,a name far longer than forty characters surely\n",
       "Line 3: the cant's name is longer than 40 characters"},
      {"board,2,,1,,piece,\n", "Line 3: a board row takes no per"},
      {"board,2,,1,,,plank\n", "Line 3: a board row takes no name"},
      {"log,,,1,doyle,piece,\n", "Line 3: a log row takes no per"},
      {"cant,7,9,2000000000,,piece,\n", "Line 3: the price must be at most"},
      {"cant,7,2000,32,,piece,\n", "Line 3: the min_width must be at most"},
  };
  for (const Case& c : cases) {
    try {
      PriceList::Parse(std::string(kHead) + kBoards + c.row + kLog);
      ADD_FAILURE() << "no error for " << c.row;
    } catch (const PriceListError& e) {
      EXPECT_EQ(std::string(e.what()).rfind(c.error, 0), 0u) << e.what();
    }
  }
  // Made in code, the same checks hold.
  EXPECT_THROW(PriceList({{Extended(1), Extended(0), Extended(1)}}, Extended(0),
                         {LogRule::Doyle, Extended(1)},
                         {{Extended(7), Extended(9), Extended(1), CantUnit::Piece, "tie"},
                          {Extended(9), Extended(7), Extended(2), CantUnit::Piece, "tie"}}),
               PriceListError);
  EXPECT_THROW(PriceList({{Extended(1), Extended(0), Extended(1)}}, Extended(0),
                         {LogRule::Doyle, Extended(1)},
                         {{Extended(0), Extended(9), Extended(1), CantUnit::Piece, ""}}),
               PriceListError);
}

// The start texts' 12 x 16 cant, 12 feet: a tie (7x9) and more, named in the value; a cant of
// no priced size is named as what it is.
TEST(CantPrice, TheValueNamesWhatTheCantSellsAs) {
  const LogPlan plan =
      LogPlan::Make({PlanInputs{SawInputs{}, kFaceImageSide, kFaceImageSide, '.'}, 0, {"12", ""}});
  const LogYield yield = LogYieldOf(plan);
  const PlanValue tie = PlanValueOf(
      plan, yield,
      PriceList::Parse(std::string(kHead) + kBoards + "cant,7,9,32,,piece,tie\n" + kLog));
  EXPECT_EQ(tie.Cant->value(), 32.0L);
  EXPECT_EQ(tie.CantSoldAs, "tie 7x9");
  EXPECT_NE(ValueTableLines(tie, '.')[6].find("Cant (tie 7x9):"), std::string::npos);

  const PlanValue rest = PlanValueOf(
      plan, yield,
      PriceList::Parse(std::string(kHead) + kBoards + "cant,13,13,90,,piece,\n" + kLog));
  EXPECT_EQ(rest.Cant->value(), 0.0L);
  EXPECT_EQ(rest.CantSoldAs, kCantResawn);
  EXPECT_EQ(ValueTableLines(rest, '.')[6].rfind("Cant (slabs and boards to resaw):", 0), 0u);

  // Without cants by size the value's cant line is as it was.
  const PlanValue plain =
      PlanValueOf(plan, yield,
                  PriceList::Parse("item,thickness,min_width,price,rule\nboard,1,,1,\ncant,,,0.5,\n"
                                   "log,,,300,doyle\n"));
  EXPECT_EQ(plain.Cant->value(), 96.0L);
  EXPECT_EQ(plain.CantSoldAs, "");
  EXPECT_EQ(ValueTableLines(plain, '.')[6].rfind("Cant: ", 0), 0u);
}

}  // namespace
}  // namespace brevlin
