#include "sawlog/prices/price_list.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sawlog/prices/plan_value.h"
#include "sawlog/prices/price_file_save.h"
#include "tests/store/temp_folder.h"

namespace brevlin {
namespace {

constexpr char kPrices[] =
    "item,thickness,min_width,price,rule\n"
    "board,1,,1.00,\n"
    "board,1,10,1.50,\n"
    "board,2,,0.80,\n"
    "board,2,6,0.90,\n"
    "board,2,12,1.10,\n"
    "cant,,,0.50,\n"
    "log,,,300,doyle\n";

Extended X(long double v) {
  return Extended(v);
}

TEST(PriceList, EachBoardTakesTheWidestWidthClassItReaches) {
  const PriceList prices = PriceList::Parse(kPrices);
  ASSERT_EQ(prices.Thicknesses().size(), 2u);
  EXPECT_EQ(prices.Thicknesses()[0].value(), 1.0L);
  EXPECT_EQ(prices.Thicknesses()[1].value(), 2.0L);
  struct Case {
    long double thickness, width;
    std::optional<long double> price;
  };
  const Case cases[] = {
      {1, 3, 1.00L},
      {1, 9.99L, 1.00L},
      {1, 10, 1.50L},
      {1, 30, 1.50L},
      {2, 5.99L, 0.80L},
      {2, 6, 0.90L},
      {2, 11, 0.90L},
      {2, 12, 1.10L},
      {1.5L, 10, std::nullopt},   // no price for 1.5-inch boards
      {0.96L, 10, std::nullopt},  // 15/16 to the sixteenth
      {0.999L, 10, 1.50L},        // an inch to the sixteenth
  };
  for (const Case& c : cases) {
    const std::optional<Extended> price = prices.BoardPricePerBoardFoot(X(c.thickness), X(c.width));
    ASSERT_EQ(price.has_value(), c.price.has_value()) << c.thickness << " x " << c.width;
    if (price) {
      EXPECT_EQ(price->value(), Extended(*c.price).value()) << c.thickness << " x " << c.width;
    }
  }
}

TEST(PriceList, ValuesABoardTheCantAndTheLogsCost) {
  const PriceList prices = PriceList::Parse(kPrices);
  // 2 x 12 x 16 ft = 32 board feet at 1.10; 1 x 8 x 12 ft = 8 at 1.00.
  EXPECT_NEAR(prices.BoardValue(X(2), X(12), X(16))->value(), 35.2L, 1e-15L);
  EXPECT_NEAR(prices.BoardValue(X(1), X(8), X(12))->value(), 8.0L, 1e-15L);
  EXPECT_FALSE(prices.BoardValue(X(1.25L), X(8), X(12)).has_value());
  // A 12 x 16 cant, 12 feet: 192 board feet at 0.50.
  EXPECT_NEAR(prices.CantValue({X(12), X(16), X(192)}, X(12)).value(), 96.0L, 1e-15L);
  // 192 board feet Doyle at 300 a thousand.
  LogScale scale;
  scale.Doyle = 192;
  scale.ScribnerDecimalC = 190;
  EXPECT_NEAR(prices.LogCost(scale)->value(), 57.6L, 1e-15L);
  scale.Doyle.reset();
  EXPECT_FALSE(prices.LogCost(scale).has_value());  // the rule gives this log no scale
}

TEST(PriceList, ReadsColumnsInAnyOrderAndCase) {
  const PriceList prices = PriceList::Parse(
      "\xEF\xBB\xBF"
      "Price, Item ,RULE,Thickness\r\n"
      "\r\n"
      "0.95,board,,1.25\r"
      "0.5,Cant\n"  // cells left off at the end are empty
      "250,LOG,International-1/4\n");
  EXPECT_EQ(prices.BoardPricePerBoardFoot(X(1.25L), X(3))->value(), 0.95L);
  EXPECT_EQ(prices.CantPerBoardFoot().value(), 0.5L);
  EXPECT_EQ(prices.Log().Rule, LogRule::InternationalQuarterInch);
  EXPECT_EQ(prices.Log().PerThousand.value(), 250.0L);
}

TEST(PriceList, TextReadsBackAsTheSameList) {
  const PriceList prices = PriceList::Parse(kPrices);
  const PriceList again = PriceList::Parse(prices.Text());
  EXPECT_EQ(again.Text(), prices.Text());
  ASSERT_EQ(again.Boards().size(), 5u);
  EXPECT_EQ(again.Boards()[4].MinWidth.value(), 12.0L);
  EXPECT_EQ(again.Boards()[4].PerBoardFoot.value(), 1.10L);
  EXPECT_EQ(again.Log().Rule, LogRule::Doyle);
  EXPECT_EQ(again.Log().PerThousand.value(), 300.0L);
  EXPECT_EQ(again.CantPerBoardFoot().value(), 0.5L);
  for (LogRule rule : kLogRules)
    EXPECT_EQ(LogRuleOfKey(LogRuleKey(rule)), rule);
}

TEST(PriceList, QuarterThicknessesPriceAsInchesAndWriteBackAsRead) {
  const PriceList prices = PriceList::Parse(
      "item,thickness,min_width,price,rule\n"
      "board,5/4,,1.10,\nboard,1,,0.95,\nboard,8/4,6,2.5,\nboard,2,,2,\n"
      "cant,,,0.5,\nlog,,,300,doyle\n");
  EXPECT_EQ(prices.BoardPricePerBoardFoot(Extended(1.25L), Extended(6))->value(), 1.10L);
  EXPECT_EQ(prices.BoardPricePerBoardFoot(Extended(2), Extended(8))->value(), 2.5L);
  EXPECT_EQ(prices.Text(),
            "item,thickness,min_width,price,rule\n"
            "board,1,,0.95,\nboard,5/4,,1.1,\nboard,2,,2,\nboard,8/4,6,2.5,\n"
            "cant,,,0.5,\nlog,,,300,doyle\n");
}

TEST(PriceList, BadRowsNameTheirLine) {
  struct Case {
    const char* text;
    const char* error;
  };
  const std::string head = "item,thickness,min_width,price,rule\n";
  const std::string tail = "cant,,,0.5,\nlog,,,300,doyle\n";
  const Case cases[] = {
      {"board,1,,abc,\n", "Line 2: the price \"abc\" is not a number"},
      {"board,1,,-1,\n", "Line 2: the price must be 0 or more, not -1"},
      {"board,0,,1,\n", "Line 2: the thickness must be above 0"},
      {"board,0/4,,1,\n",
       "Line 2: the thickness \"0/4\" is not a number (write it with a "
       "decimal point, as 1.25, or in quarters, as 5/4)"},
      {"board,4/3,,1,\n", "Line 2: the thickness \"4/3\" is not a number"},
      {"board,1,,1,\nboard,4/4,,2,\n",
       "Line 3: 1-inch boards of this width class are priced at line 2 already"},
      {"board,,,1,\n", "Line 2: the row has no thickness"},
      {"board,1,,,\n", "Line 2: the row has no price"},
      {"board,1,wide,1,\n", "Line 2: the min_width \"wide\" is not a number"},
      {"board,1,,1,doyle\n", "Line 2: a board row takes no rule"},
      {"\nboard,1,,1,\nplank,1,,1,\n", "Line 4: the item \"plank\" is none of board, cant, log"},
      {"board,1,,1,\nboard,1,,2,\n",
       "Line 3: 1-inch boards of this width class are priced at "
       "line 2 already"},
      {"board,1,8,1,\n", "Line 2: 1-inch boards have no price for every width"},
      {"board,1,,1,\ncant,,,1,\n", "Line 4: the cant is priced at line 3 already"},
      {"board,1,,1,\nlog,,,1,doyle\n", "Line 5: the log cost is given at line 3 already"},
      {"board,1,,1,,\n", "Line 2: the row has 6 cells, the header names 5"},
      {"board,1,,1\"5,\n", "Line 2: a quote (\") out of place"},
      {"board,1,,\"1\n5\",\n", "Line 2: a quote (\") out of place"},
      {"log,1,,300,doyle\n", "Line 2: a log row takes no thickness"},
  };
  for (const Case& c : cases) {
    try {
      PriceList::Parse(head + c.text + tail);
      ADD_FAILURE() << "no error for " << c.text;
    } catch (const PriceListError& e) {
      EXPECT_EQ(std::string(e.what()).rfind(c.error, 0), 0u) << e.what();
    }
  }
  const Case lists[] = {
      {"", "The price list is empty"},
      {" \n\t\n", "The price list is empty"},
      {"board,1,,1,\n", "Line 1: the header names a column \"board\""},
      {"item,price,Item\n", "Line 1: the header names the column \"item\" twice"},
      {"item,thickness\n", "Line 1: the header has no column \"price\""},
      {"item,price\n", "The price list prices no boards"},
      {"item,thickness,price\nboard,1,1\nlog,,1,doyle\n", "Line 3: the row has 4 cells"},
      {"item,thickness,price,rule\nboard,1,1,\nlog,,1,doyle\n",
       "The price list has no price for the cant"},
      {"item,thickness,price,rule\nboard,1,1,\ncant,,1,\n", "The price list has no log cost"},
      {"item,price,rule\nlog,1,scribner-c\n", "Line 2: the log row's rule \"scribner-c\" is none"},
  };
  for (const Case& c : lists) {
    try {
      PriceList::Parse(c.text);
      ADD_FAILURE() << "no error for " << c.text;
    } catch (const PriceListError& e) {
      EXPECT_EQ(std::string(e.what()).rfind(c.error, 0), 0u) << e.what();
    }
  }
}

// Numbers far beyond any sale are slips, refused with their row before any value overflows.
TEST(PriceList, PricesAndSizesHaveAnUpperBound) {
  const std::string head = "item,thickness,min_width,price,rule\n";
  struct Case {
    const char* rows;
    const char* error;  // empty: the list is read
  };
  const Case cases[] = {
      {"board,1,,1e308,\ncant,,,1,\nlog,,,1,doyle\n",
       "Line 2: the price must be at most 1000000000, not 1e308"},
      {"board,1,,1,\ncant,,,1e4930,\nlog,,,1,doyle\n",
       "Line 3: the price must be at most 1000000000, not 1e4930"},
      {"board,1,,1,\ncant,,,1,\nlog,,,1000000001,doyle\n",
       "Line 4: the price must be at most 1000000000, not 1000000001"},
      {"board,1,,1,\nboard,1,1e9,1,\ncant,,,1,\nlog,,,1,doyle\n",
       "Line 3: the min_width must be at most 1000, not 1e9"},
      {"board,1000.5,,1,\ncant,,,1,\nlog,,,1,doyle\n",
       "Line 2: the thickness must be at most 1000, not 1000.5"},
      {"board,1000,,1e9,\nboard,1000,1000,1e9,\ncant,,,1e9,\nlog,,,1e9,doyle\n", ""},
  };
  for (const Case& c : cases) {
    try {
      const PriceList prices = PriceList::Parse(head + c.rows);
      EXPECT_STREQ(c.error, "") << c.rows;
      EXPECT_EQ(prices.CantPerBoardFoot().value(), 1e9L);
    } catch (const PriceListError& e) {
      EXPECT_EQ(std::string(e.what()).rfind(c.error, 0), 0u) << e.what();
      EXPECT_STRNE(c.error, "") << e.what();
    }
  }
  // A list made in code keeps the same bounds.
  EXPECT_THROW(PriceList({{X(1), X(0), X(2e9L)}}, X(1), {LogRule::Doyle, X(1)}), PriceListError);
  EXPECT_THROW(PriceList({{X(1), X(0), X(1)}}, X(1e10L), {LogRule::Doyle, X(1)}), PriceListError);
  EXPECT_THROW(PriceList({{X(1), X(0), X(1)}}, X(1), {LogRule::Doyle, X(1e4000L)}), PriceListError);
  EXPECT_THROW(PriceList({{X(1e4L), X(0), X(1)}}, X(1), {LogRule::Doyle, X(1)}), PriceListError);
}

// The best pattern plans every thickness priced with every cant width: a list of more
// thicknesses than kMostPricedThicknesses is refused at the first one beyond, in file order.
TEST(PriceList, AtMostFiftyThicknessesArePriced) {
  auto listOf = [](int thicknesses, bool widthClasses) {
    std::string text = "item,thickness,min_width,price,rule\n";
    // Thickest first, so that the one refused is not the last in thickness order.
    for (int i = thicknesses; i >= 1; --i) {
      text += "board," + std::to_string(i) + ",,1,\n";
      if (widthClasses)
        text += "board," + std::to_string(i) + ",8,1.5,\n";
    }
    return text + "cant,,,1,\nlog,,,1,doyle\n";
  };
  static_assert(kMostPricedThicknesses == 50);
  EXPECT_EQ(PriceList::Parse(listOf(50, true)).Thicknesses().size(), 50u);
  try {
    PriceList::Parse(listOf(51, true));
    ADD_FAILURE() << "51 thicknesses read";
  } catch (const PriceListError& e) {
    EXPECT_EQ(std::string(e.what()),
              "Line 102: at most 50 board thicknesses may be priced, and 1-inch boards are one "
              "more (the best pattern plans each of them with every cant width)");
  }
  std::vector<BoardPrice> boards;
  for (int i = 1; i <= 51; ++i)
    boards.push_back({Extended::FromInt(i), X(0), X(1)});
  EXPECT_THROW(PriceList(boards, X(1), {LogRule::Doyle, X(1)}), PriceListError);
  boards.pop_back();
  EXPECT_EQ(PriceList(boards, X(1), {LogRule::Doyle, X(1)}).Thicknesses().size(), 50u);
}

TEST(PriceList, ANulByteIsNoText) {
  const std::string text("item,price\nboard,1\0\n", 20);
  try {
    PriceList::Parse(text);
    ADD_FAILURE() << "no error";
  } catch (const PriceListError& e) {
    EXPECT_EQ(std::string(e.what()).rfind("Line 2: the row holds a NUL byte", 0), 0u) << e.what();
  }
}

TEST(PriceListFile, AMissingFileIsNoPricesAndABadOneNamesItself) {
  test::TempFolder folder;
  const std::string path = folder.PathOf(kPriceFileName);
  EXPECT_FALSE(LoadPriceList(path).has_value());
  EXPECT_TRUE(SavePriceListIfUnchanged(path, PriceList::Parse(kPrices), std::nullopt).saved);
  const std::optional<PriceList> loaded = LoadPriceList(path);
  ASSERT_TRUE(loaded.has_value());
  EXPECT_EQ(loaded->Text(), PriceList::Parse(kPrices).Text());

  test::WriteBytes(path, "item,price\nboard,1\n");
  try {
    LoadPriceList(path);
    ADD_FAILURE() << "no error";
  } catch (const PriceListError& e) {
    EXPECT_EQ(std::string(e.what()),
              "The price list " + path + ": Line 2: the row has no thickness");
  }
  EXPECT_THROW(LoadPriceList(folder.Dir()), ReadError);
}

// A board meets the price of its thickness to the sixteenth of an inch, not to the last bit of a
// long double, and a board sawn at the sizes table's thickness meets the quarters it is sold as;
// either is counted at the priced thickness. Before, a board 1.125 thick met no 4/4 price and
// one a bit off its thickness met none at all: both silently had no value.
TEST(PriceList, ABoardMeetsItsPricedThicknessToTheSixteenth) {
  PriceList prices = PriceList::Parse(
      "item,thickness,min_width,price,rule\nboard,4/4,,1.00,\nboard,4/4,8,1.50,\n"
      "board,2,,0.80,\nboard,1.75,,0.70,\ncant,,,0,\nlog,,,300,doyle\n");
  EXPECT_FALSE(prices.PricedThicknessOf(X(1.125L)).has_value());  // no sizes table yet
  prices.SawnBy(SizesTable::Defaults());
  struct Case {
    long double thickness, width;
    std::optional<long double> priced, value;  // the value of a board 12 feet long
  };
  const Case cases[] = {
      {1, 10, 1, 10 * 1.50L},
      {1.125L, 10, 1, 10 * 1.50L},              // sawn for 4/4: an inch of board feet
      {1.125L, 6, 1, 6 * 1.00L},                // in its width class
      {1.0L + 1e-12L, 6, 1, 6 * 1.00L},         // a last bit off
      {2.0L - 1e-9L, 6, 2, 2 * 6 * 0.80L},      // 2 sold from 2 sawn: the inches row
      {2.125L, 6, std::nullopt, std::nullopt},  // 8/4 is not priced
      {1.25L, 6, std::nullopt, std::nullopt},
      {1.75L, 6, 1.75L, 1.75L * 6 * 0.70L},
      {0, 6, std::nullopt, std::nullopt},
      {1e300L, 6, std::nullopt, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(static_cast<double>(c.thickness)));
    const std::optional<Extended> priced = prices.PricedThicknessOf(X(c.thickness));
    ASSERT_EQ(priced.has_value(), c.priced.has_value());
    if (!priced)
      continue;
    EXPECT_EQ(priced->value(), *c.priced);
    EXPECT_NEAR(prices.BoardValue(X(c.thickness), X(c.width), X(12))->value(), *c.value, 1e-15L);
  }
  // A price of the very thickness planned comes first: a list pricing 1.125 in inches keeps it.
  PriceList both = PriceList::Parse(
      "item,thickness,min_width,price,rule\nboard,4/4,,1.00,\nboard,1.125,,0.50,\ncant,,,0,\n"
      "log,,,300,doyle\n");
  both.SawnBy(SizesTable::Defaults());
  EXPECT_EQ(both.PricedThicknessOf(X(1.125L))->value(), 1.125L);
  EXPECT_EQ(both.BoardPricePerBoardFoot(X(1.125L), X(6))->value(), 0.50L);
}

// The list read from its file takes the sizes table beside it, and so values a plan sawn at the
// table's thickness without a product chosen.
TEST(PriceListFile, TheSizesBesideTheListSawItsQuarters) {
  test::TempFolder folder;
  const std::string path = folder.PathOf(kPriceFileName);
  test::WriteBytes(path,
                   "item,thickness,min_width,price,rule\nboard,4/4,,1.00,\ncant,,,0,\n"
                   "log,,,300,doyle\n");
  EXPECT_EQ(LoadPriceList(path)->PricedThicknessOf(X(1.125L))->value(), 1.0L);  // the defaults
  test::WriteBytes(folder.PathOf(kSizesFileName), "sold,sawn\n4/4,1.1875\n");
  const std::optional<PriceList> own = LoadPriceList(path);
  EXPECT_FALSE(own->PricedThicknessOf(X(1.125L)).has_value());
  EXPECT_EQ(own->PricedThicknessOf(X(1.1875L))->value(), 1.0L);

  const LogPlan plan =
      LogPlan::Make({PlanInputs{SawInputs{"20", "12", "1.1875", "0.00", "3.0", "1.0"},
                                kFaceImageSide, kFaceImageSide, '.'},
                     0,
                     {"12", ""}});
  const LogYield yield = LogYieldOf(plan);
  const PlanValue value = PlanValueOf(plan, yield, *own);
  ASSERT_TRUE(value.Boards.has_value()) << value.Missing;
  long double boards = 0;  // an inch of board feet a board, at 1.00
  for (const FaceYield& face : yield.Faces)
    for (const LogBoard& board : face.Sold)
      boards += board.width.value() * board.lengthFeet->value() / 12;
  EXPECT_NEAR(value.Boards->value(), boards, 1e-12L);
  // A sizes table that cannot be read is told, not passed over.
  test::WriteBytes(folder.PathOf(kSizesFileName), "sold,sawn\n4/4,thick\n");
  EXPECT_THROW(LoadPriceList(path), SizesError);
}

TEST(MoneyText, TwoDecimalsWithTheSeparator) {
  EXPECT_EQ(MoneyText(X(1234.5L), '.'), "1234.50");
  EXPECT_EQ(MoneyText(X(0.125L), ','), "0,12");  // to the nearest cent, a tie to even
  EXPECT_EQ(MoneyText(X(-0.001L), '.'), "0.00");
  EXPECT_EQ(MoneyText(X(-12.345678L), '.'), "-12.35");
}

}  // namespace
}  // namespace brevlin
