#include "sawlog/best_pattern/best_pattern.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "sawlog/prices/plan_value.h"
#include "sawlog/yield/log_yield.h"

namespace brevlin {
namespace {

constexpr char kPrices[] =
    "item,thickness,min_width,price,rule\n"
    "board,1,,0.90,\n"
    "board,1,8,1.25,\n"
    "board,1.25,,1.00,\n"
    "board,2,,0.80,\n"
    "board,2,10,1.05,\n"
    "cant,,,0.55,\n"
    "log,,,250,scribner\n";

struct Price {
  long double thickness, minWidth, price;
};
constexpr Price kBoardPrices[] = {
    {1, 0, 0.90L}, {1, 8, 1.25L}, {1.25L, 0, 1.00L}, {2, 0, 0.80L}, {2, 10, 1.05L}};
constexpr long double kCantPrice = 0.55L;

// A board's value worked out from the table above, apart from the price list.
long double BoardValue(long double thickness, long double width, int feet) {
  long double price = -1;
  for (const Price& p : kBoardPrices)
    if (p.thickness == thickness && width >= p.minWidth)
      price = p.price;
  EXPECT_GE(price, 0) << thickness;
  return thickness * width * feet / 12 * price;
}

SawInputs LogTexts(const char* thickness, const std::string& cant, char separator) {
  SawInputs texts;
  texts.diameter = separator == '.' ? "19.7" : "19,7";
  texts.bladeThick = separator == '.' ? "0.125" : "0,125";
  texts.boardThick = thickness;
  texts.cantWidth = cant;
  return texts;
}

LogPlan PlanOf(const SawInputs& texts, char separator, int lengthFeet) {
  return LogPlan::Make({PlanInputs{texts, kFaceImageSide, kFaceImageSide, separator},
                        1,
                        {std::to_string(lengthFeet), ""}});
}

struct Swept {
  std::string thickness, cant;
  long double boardFeet, value;
};

// Every point one plan at a time from its box texts: each thickness of the list, flat sawing and
// the cant widths in quarter inches from the narrowest cant up (the minimum board width, 3 inches,
// unless told) written as "%.2f" would, and the diameter's own text for the square cant.
std::vector<Swept> Sweep(const std::vector<const char*>& thicknesses, int feet, char separator,
                         int narrowestQuarters = 12) {
  const long double square = 19.7L * std::sqrt(2.0L) / 2;
  std::vector<Swept> swept;
  for (const char* thickness : thicknesses) {
    std::vector<std::string> cants;
    for (int k = 0; k / 4.0L <= square; k = k == 0 ? narrowestQuarters : k + 1) {
      char text[32];
      std::snprintf(text, sizeof text, "%.2f", k / 4.0);
      std::string cant = text;
      if (separator != '.')
        cant[cant.find('.')] = separator;
      cants.push_back(cant);
    }
    cants.push_back(separator == '.' ? "19.7" : "19,7");
    for (const std::string& cant : cants) {
      const LogPlan plan = PlanOf(LogTexts(thickness, cant, separator), separator, feet);
      const LogYield yield = LogYieldOf(plan);
      if (!yield.Whole())
        continue;
      const long double t = plan.Parameters().BoardThick.value();
      long double value = yield.Cant ? yield.Cant->BoardFeet.value() * kCantPrice : 0;
      for (const FaceYield& face : yield.Faces)
        for (const PlannedBoard& board : face.Boards)
          value += BoardValue(t, board.Width.value(), feet);
      swept.push_back({thickness, cant, yield.WithCantBoardFeet.value(), value});
    }
  }
  return swept;
}

// The sweep's five best by `measure`, the first of equals first.
std::vector<Swept> FiveBest(std::vector<Swept> swept, long double Swept::*measure) {
  std::stable_sort(swept.begin(), swept.end(),
                   [&](const Swept& a, const Swept& b) { return a.*measure > b.*measure; });
  swept.resize(5);
  return swept;
}

long double ValueOfText(const std::string& text, char separator) {
  std::string c = text;
  if (separator != '.' && c.find(separator) != std::string::npos)
    c[c.find(separator)] = '.';
  return std::stold(c);
}

TEST(BestPattern, ByValueIsTheBestOfASweepOfSinglePlans) {
  for (const char separator : {'.', ','}) {
    const PriceList prices = PriceList::Parse(kPrices);
    const LogPlan plan = PlanOf(LogTexts("1", "6", separator), separator, 14);
    const BestPatterns best = FindBestPatterns(plan, &prices);
    const std::vector<Swept> swept =
        Sweep({"1", separator == '.' ? "1.25" : "1,25", "2"}, 14, separator);
    // 3 thicknesses x (flat sawing, 3 to 13.75 by quarters, and the square cant of 13.93).
    EXPECT_EQ(best.Searched, 3u * 46u);
    ASSERT_TRUE(best.ByValue);
    ASSERT_EQ(best.Best.size(), 5u);
    const std::vector<Swept> five = FiveBest(swept, &Swept::value);
    for (std::size_t i = 0; i < 5; ++i) {
      const Pattern& p = best.Best[i];
      SCOPED_TRACE(std::to_string(i) + " " + five[i].thickness + " x " + five[i].cant);
      EXPECT_EQ(p.Point.BoardThick.value(), ValueOfText(five[i].thickness, separator));
      const long double cant = ValueOfText(five[i].cant, separator);
      if (cant >= 19.7L)
        EXPECT_GE(p.Point.CantWidth.value(), 19.7L);
      else
        EXPECT_EQ(p.Point.CantWidth.value(), cant);
      EXPECT_NEAR(p.Value->value(), five[i].value, 1e-12L);
      EXPECT_NEAR(p.WithCantBoardFeet->value(), five[i].boardFeet, 1e-12L);
      // The texts saw the same pattern when typed into the boxes.
      const LogPlan typed =
          PlanOf(LogTexts(p.Point.BoardThickText.c_str(), p.Point.CantWidthText, separator),
                 separator, 14);
      EXPECT_EQ(LogYieldOf(typed).WithCantBoardFeet.value(), p.WithCantBoardFeet->value());
      EXPECT_EQ(typed.Parameters().CantWidth.value(), p.PlannedCantWidth.value());
    }
    // The current pattern, 1-inch boards around a 6-inch cant, and what the best gains on it.
    const auto current = std::find_if(swept.begin(), swept.end(), [&](const Swept& s) {
      return s.thickness == "1" && ValueOfText(s.cant, separator) == 6;
    });
    ASSERT_NE(current, swept.end());
    EXPECT_NEAR(best.Current.Value->value(), current->value, 1e-12L);
    EXPECT_NEAR(best.Gain->value(), five[0].value - current->value, 1e-12L);
  }
}

// A price in quarters is for lumber sold by the nominal: the search saws it at the sizes table's
// thickness and values it at the sold one; a price in inches is sawn as written.
TEST(BestPattern, QuartersPricedAreSawnByTheSizesTableAndSoldAtTheirOwn) {
  const PriceList prices = PriceList::Parse(
      "item,thickness,min_width,price,rule\nboard,4/4,,1.00,\nboard,2,,0.80,\n"
      "cant,,,0,\nlog,,,250,scribner\n");
  const SizesTable sizes = SizesTable::Defaults();
  const LogPlan plan = PlanOf(LogTexts("1", "6", '.'), '.', 12);
  const std::vector<PatternPoint> grid = PatternGrid(plan, &prices, &sizes);
  ASSERT_FALSE(grid.empty());
  EXPECT_EQ(grid.front().BoardThickText, "1.125");
  EXPECT_EQ(grid.front().BoardThick.value(), 1.125L);
  EXPECT_EQ(grid.front().SoldThickness->value(), 1.0L);
  EXPECT_EQ(grid.back().BoardThick.value(), 2.0L);  // "2" is in inches
  EXPECT_FALSE(grid.back().SoldThickness.has_value());
  EXPECT_EQ(PatternGrid(plan, &prices).front().BoardThick.value(), 1.0L);

  const BestPatterns best = FindBestPatterns(plan, &prices, {}, &sizes);
  int checked = 0;
  for (const Pattern& p : best.Best) {
    if (p.Point.BoardThick.value() != 1.125L)
      continue;
    ++checked;
    // Sawn 1-1/8 and sold as 1 inch: the value is an inch of board feet for each board.
    const LogPlan sawn = PlanOf(LogTexts("1.125", p.Point.CantWidthText, '.'), '.', 12);
    const LogYield yield = LogYieldOf(sawn);
    long double value = 0;
    for (const FaceYield& face : yield.Faces)
      for (const PlannedBoard& board : face.Boards)
        value += 1.0L * board.Width.value() * 12 / 12 * 1.00L;
    EXPECT_NEAR(p.Value->value(), value, 1e-12L);
  }
  EXPECT_GT(checked, 0);
}

// A plan sawn 1-1/8 for 4/4 is valued as the 4/4 it is sold as, and the gain is over that value;
// taken as sawn, a list in quarters has no price for it.
TEST(BestPattern, TheCurrentPatternSawnForAProductIsValuedAsSold) {
  const PriceList prices = PriceList::Parse(
      "item,thickness,min_width,price,rule\nboard,4/4,,1.00,\ncant,,,0,\nlog,,,250,scribner\n");
  const SizesTable sizes = SizesTable::Defaults();
  const LogPlan plan = PlanOf(LogTexts("1.125", "6", '.'), '.', 12);
  const BestPatterns asSawn = FindBestPatterns(plan, &prices, {}, &sizes);
  EXPECT_FALSE(asSawn.Current.Value.has_value());
  EXPECT_FALSE(asSawn.Gain.has_value());

  const BestPatterns sold = FindBestPatterns(plan, &prices, {}, &sizes, Extended(1));
  ASSERT_TRUE(sold.Current.Value.has_value());
  EXPECT_EQ(sold.Current.Point.SoldThickness->value(), 1.0L);
  EXPECT_EQ(sold.Current.Value->value(),
            PlanValueOf(plan, LogYieldOf(plan), prices, Extended(1)).Total->value());
  ASSERT_TRUE(sold.Gain.has_value());
  EXPECT_EQ(sold.Gain->value(), (*RankOf(sold.Best.front(), true) - *sold.Current.Value).value());
}

// No cant the search plans is a sliver: flat sawing, or a cant at least as wide as the narrowest
// priced cant, else the minimum board width (and a board's thickness). Before, a 1/4-inch strip
// priced by the board foot was the best pattern of many logs.
TEST(BestPattern, NoSliverCantIsSearched) {
  constexpr char kSized[] =
      "item,thickness,min_width,price,rule,per,name\nboard,1,,1,,,\ncant,7,9,30,,piece,tie\n"
      "cant,4,6,5,,piece,pallet\nlog,,,250,doyle,,\n";
  struct Case {
    const char* prices;  // nullptr: none
    const char* minBoardWidth;
    const char* thickness;
    std::optional<long double> priced;  // the narrowest cant priced by size
  };
  const Case cases[] = {
      {nullptr, "3.0", "1", std::nullopt},
      {nullptr, "0", "1.25", std::nullopt},  // no thinner than a board
      {kPrices, "4", "1", std::nullopt},
      {kPrices, "0.5", "1", std::nullopt},  // 1, 1.25 and 2 inches at the three thicknesses
      {kSized, "3", "1", 4},
      {kSized, "6", "1", 4},  // a pallet cant is narrower than the narrowest board
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.prices ? "priced" : "unpriced") + " min " + c.minBoardWidth);
    const std::optional<PriceList> prices =
        c.prices ? std::optional<PriceList>(PriceList::Parse(c.prices)) : std::nullopt;
    SawInputs texts = LogTexts(c.thickness, "6", '.');
    texts.minBoardWidth = c.minBoardWidth;
    const LogPlan plan = PlanOf(texts, '.', 12);
    const std::vector<PatternPoint> grid = PatternGrid(plan, prices ? &*prices : nullptr);
    ASSERT_FALSE(grid.empty());
    EXPECT_EQ(grid.front().CantWidth.value(), 0.0L);  // flat sawing stays a choice
    std::map<long double, long double> narrowest;     // by thickness
    for (const PatternPoint& p : grid) {
      const long double thick = p.BoardThick.value();
      if (!narrowest.count(thick))
        narrowest[thick] = 1e9L;
      if (p.CantWidth.value() > 0)
        narrowest[thick] = std::min(narrowest[thick], p.CantWidth.value());
    }
    for (const auto& [thick, cant] : narrowest)
      EXPECT_EQ(cant, c.priced.value_or(std::max(std::stold(c.minBoardWidth), thick))) << thick;
    const BestPatterns best = FindBestPatterns(plan, prices ? &*prices : nullptr);
    for (const Pattern& p : best.Best)
      EXPECT_TRUE(p.PlannedCantWidth.value() == 0 ||
                  p.PlannedCantWidth.value() >= narrowest[p.Point.BoardThick.value()])
          << p.Point.CantWidthText;
  }
  // A log whose largest square cant is narrower than the narrowest priced cant is flat sawn.
  const PriceList ties = PriceList::Parse(
      "item,thickness,min_width,price,rule,per,name\nboard,1,,1,,,\ncant,7,9,30,,piece,tie\n"
      "log,,,250,doyle,,\n");
  SawInputs small = LogTexts("1", "6", '.');
  small.diameter = "9";
  const std::vector<PatternPoint> flat = PatternGrid(PlanOf(small, '.', 12), &ties);
  ASSERT_EQ(flat.size(), 1u);
  EXPECT_EQ(flat.front().CantWidth.value(), 0.0L);
}

// A tie worth more than the boards it takes the place of: the search saws a cant that makes a
// tie 7x9, and its value is the tie's piece price and the boards around it; at a price below
// those boards the tie loses to flat sawing.
TEST(BestPattern, APricedTieWinsWhereItShould) {
  const auto listWithTieAt = [](const char* price) {
    return PriceList::Parse(std::string("item,thickness,min_width,price,rule,per,name\n"
                                        "board,1,,0.90,,,\ncant,7,9,") +
                            price + ",,piece,tie\nlog,,,250,scribner,,\n");
  };
  const LogPlan plan = PlanOf(LogTexts("1", "0", '.'), '.', 9);
  const PriceList prices = listWithTieAt("100");
  const BestPatterns best = FindBestPatterns(plan, &prices);
  ASSERT_FALSE(best.Best.empty());
  const Pattern& top = best.Best.front();
  const LogPlan sawn = PlanOf(LogTexts("1", top.Point.CantWidthText, '.'), '.', 9);
  const LogYield yield = LogYieldOf(sawn);
  ASSERT_TRUE(yield.Cant.has_value());
  EXPECT_GE(std::min(yield.Cant->Width.value(), yield.Cant->Height.value()), 7);
  EXPECT_GE(std::max(yield.Cant->Width.value(), yield.Cant->Height.value()), 9);
  long double boards = 0;
  for (const FaceYield& face : yield.Faces)
    for (const PlannedBoard& board : face.Boards)
      boards += board.Width.value() * 9 / 12 * 0.90L;
  EXPECT_NEAR(top.Value->value(), 100 + boards, 1e-12L);
  EXPECT_EQ(PlanValueOf(sawn, yield, prices).CantSoldAs, "tie 7x9");
  EXPECT_GT(best.Gain->value(), 0);  // over the current pattern, flat sawn

  const PriceList cheap = listWithTieAt("1");
  const BestPatterns flat = FindBestPatterns(plan, &cheap);
  EXPECT_EQ(flat.Best.front().Point.CantWidth.value(), 0.0L);
  EXPECT_EQ(flat.Gain->value(), 0.0L);
}

// A 5-inch log's square cant leaves no board of either thickness: one pattern, ranked once.
TEST(BestPattern, ACantWithNoBoardsIsListedOnce) {
  const PriceList prices = PriceList::Parse(
      "item,thickness,min_width,price,rule,per,name\nboard,1,,0.5,\nboard,2,,0.5,\ncant,,,1,\n"
      "cant,3,3,6,,piece,post\nlog,,,300,doyle\n");
  SawInputs texts;
  texts.diameter = "5";
  texts.minBoardWidth = "4";
  const BestPatterns best = FindBestPatterns(PlanOf(texts, '.', 16), &prices);
  int bare = 0;
  for (std::size_t i = 0; i < best.Best.size(); ++i) {
    if (best.Best[i].Boards != 0)
      continue;
    ++bare;
    for (std::size_t j = 0; j < i; ++j)
      EXPECT_FALSE(best.Best[j].Boards == 0 &&
                   best.Best[j].PlannedCantWidth == best.Best[i].PlannedCantWidth)
          << i << " repeats " << j;
  }
  EXPECT_GT(bare, 0);
  EXPECT_EQ(best.Best.front().Point.BoardThick.value(), 1.0L);  // the first thickness stays
}

TEST(BestPattern, WithoutPricesByBoardFeetAtTheCurrentThickness) {
  const LogPlan plan = PlanOf(LogTexts("1.25", "0", '.'), '.', 10);
  const BestPatterns best = FindBestPatterns(plan, nullptr);
  EXPECT_FALSE(best.ByValue);
  EXPECT_EQ(best.Searched, 46u);
  const std::vector<Swept> five = FiveBest(Sweep({"1.25"}, 10, '.'), &Swept::boardFeet);
  ASSERT_EQ(best.Best.size(), 5u);
  for (std::size_t i = 0; i < 5; ++i) {
    EXPECT_EQ(best.Best[i].Point.BoardThickText, "1.25");
    EXPECT_NEAR(best.Best[i].WithCantBoardFeet->value(), five[i].boardFeet, 1e-12L) << i;
    EXPECT_FALSE(best.Best[i].Value.has_value());
  }
  EXPECT_NEAR(best.Gain->value(), five[0].boardFeet - best.Current.WithCantBoardFeet->value(),
              1e-12L);
}

// The window's worker follows the search and stops it: the progress counts every point once,
// and a search stopped part-way ranks only what it planned.
TEST(BestPattern, ProgressCountsThePointsAndStopsTheSearch) {
  const PriceList prices = PriceList::Parse(kPrices);
  const LogPlan plan = PlanOf(LogTexts("1", "6", '.'), '.', 14);
  std::vector<std::size_t> told;
  const BestPatterns whole = FindBestPatterns(plan, &prices, [&](std::size_t n, std::size_t of) {
    EXPECT_EQ(of, 3u * 46u);
    told.push_back(n);
    return true;
  });
  EXPECT_FALSE(whole.Stopped);
  EXPECT_EQ(whole.Points, 3u * 46u);
  ASSERT_EQ(told.size(), whole.Points + 1);  // before each point, and at the end
  for (std::size_t i = 0; i < told.size(); ++i)
    EXPECT_EQ(told[i], i);

  // Stopped after the first thickness's 46 points: the best 1-inch patterns of the full search.
  const BestPatterns part =
      FindBestPatterns(plan, &prices, [](std::size_t n, std::size_t) { return n < 46; });
  EXPECT_TRUE(part.Stopped);
  EXPECT_EQ(part.Searched, 46u);
  ASSERT_EQ(part.Best.size(), 5u);
  const PriceList oneInch = PriceList::Parse(
      "item,thickness,min_width,price,rule\nboard,1,,0.90,\nboard,1,8,1.25,\ncant,,,0.55,\n"
      "log,,,250,scribner\n");
  const BestPatterns oneInchOnly = FindBestPatterns(plan, &oneInch);
  ASSERT_EQ(oneInchOnly.Best.size(), 5u);
  for (std::size_t i = 0; i < 5; ++i) {
    EXPECT_EQ(part.Best[i].Point.BoardThickText, "1");
    EXPECT_EQ(part.Best[i].Point.CantWidthText, oneInchOnly.Best[i].Point.CantWidthText);
    EXPECT_EQ(part.Best[i].Value->value(), oneInchOnly.Best[i].Value->value());
  }
  EXPECT_TRUE(part.Gain.has_value());
}

// A search that plans no pattern whole keeps the first failure and its cause, for the tool's
// status and message.
TEST(BestPattern, NoPatternWholeKeepsTheFirstFailure) {
  const PriceList prices = PriceList::Parse(
      "item,thickness,price,rule\nboard,0.0001,1,\nboard,0.0002,1,\ncant,,1,\nlog,,1,doyle\n");
  SawInputs texts = LogTexts("1", "6", '.');
  texts.bladeThick = "0";  // boards a hair apart, no kerf between: too many to list
  const LogPlan plan = PlanOf(texts, '.', 14);
  ASSERT_TRUE(plan.Whole());
  const BestPatterns best = FindBestPatterns(plan, &prices);
  EXPECT_TRUE(best.Best.empty());
  EXPECT_EQ(best.Searched, 2u * 46u);
  ASSERT_TRUE(best.FirstFailure.has_value());
  ASSERT_TRUE(best.FailedPoint.has_value());
  EXPECT_EQ(best.FailedPoint->BoardThickText, "1e-04");
  EXPECT_EQ(best.FailedPoint->CantWidthText, "0");
  EXPECT_NE(best.FirstFailure->Text().find("Too many boards to list"), std::string::npos)
      << best.FirstFailure->Text();
  EXPECT_NE(best.FirstFailure->cause.text.find("Board Thickness"), std::string::npos)
      << best.FirstFailure->cause.text;
  // The current pattern plans whole and has no value: nothing gains on it.
  EXPECT_FALSE(best.Gain.has_value());
}

// The largest prices the list takes, on a large log, leave every pattern a value: none is
// dropped from the ranking for a value too large to keep.
TEST(BestPattern, TheLargestPricesValueEveryPattern) {
  const PriceList prices = PriceList::Parse(
      "item,thickness,min_width,price,rule\nboard,1,,1e9,\nboard,1,1000,1e9,\ncant,,,1e9,\n"
      "log,,,1e9,international-1/4\n");
  SawInputs texts = LogTexts("1", "6", '.');
  texts.diameter = "240";
  const BestPatterns best =
      FindBestPatterns(PlanOf(texts, '.', 40), &prices, [](auto, auto) { return true; });
  ASSERT_EQ(best.Best.size(), 5u);
  EXPECT_FALSE(best.FirstFailure.has_value());
  ASSERT_TRUE(best.Current.Value.has_value());
  EXPECT_LT(best.Best.front().Value->value(), 1e20L);
  EXPECT_LT(MoneyText(*best.Best.front().Value, '.').size(), 24u);
}

TEST(BestPattern, NothingToSearchWhenTheInputsCannotBeRead) {
  SawInputs texts = LogTexts("1", "6", '.');
  texts.diameter = "0";
  const BestPatterns best = FindBestPatterns(PlanOf(texts, '.', 10), nullptr);
  EXPECT_TRUE(best.Best.empty());
  EXPECT_EQ(best.Searched, 0u);
  EXPECT_FALSE(best.Gain.has_value());
  EXPECT_THROW(FindBestPatterns(PlanOf(LogTexts("1", "6", '.'), '.', 41), nullptr), InputRefused);
}

}  // namespace
}  // namespace brevlin
