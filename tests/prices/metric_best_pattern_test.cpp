// The best pattern of a log planned in millimetres: cant widths on a 5 mm grid, ranked in cubic
// metres or by value a cubic metre.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "mainform/model/metric_inputs.h"
#include "sawlog/best_pattern/best_pattern.h"
#include "sawlog/best_pattern/best_pattern_table.h"
#include "sawlog/prices/metric_prices.h"

namespace brevlin {
namespace {

// A log typed in millimetres: 350 mm, 25 mm boards, 2 mm kerf, `metres` long.
LogPlan MetricPlan(const std::string& metres, Units units = Units::Millimetres) {
  const SawInputs mm{"350", "300", "25", "2", "75", "25"};
  return LogPlan::Make({PlanInputs{InchInputsOf(mm, ','), kFaceImageSide, kFaceImageSide, ','},
                        0,
                        FeetLogInputsOf({metres, ""}, ','),
                        std::nullopt,
                        {},
                        units});
}

Extended Held(long double mm) {
  return ToHeld(Units::Millimetres, Quantity::Section, Extended(mm));
}

TEST(MetricBestPattern, CantWidthsOnTheFiveMillimetreGrid) {
  const std::vector<PatternPoint> grid = PatternGrid(MetricPlan("4,2"), nullptr);
  // Flat sawing, then 75 mm (the narrowest board: a narrower cant is a sliver) to 245 mm (the
  // square cant of 350 mm is 247.5), then 350 mm, the first step at the diameter: the square
  // cant itself.
  ASSERT_EQ(grid.size(), 37u);
  for (std::size_t k = 0; k < 36; ++k) {
    const int mm = k == 0 ? 0 : 75 + 5 * static_cast<int>(k - 1);
    EXPECT_EQ(grid[k].CantWidth, Held(mm)) << k;
    EXPECT_EQ(grid[k].CantWidthText, std::to_string(mm)) << k;
    EXPECT_EQ(grid[k].BoardThickText, "25");
  }
  EXPECT_EQ(grid.back().CantWidth, Held(350));
  // Each width is the value the box's text of it plans, so a pattern found can be typed.
  EXPECT_EQ(grid[9].CantWidth.value(), std::stold(InchTextOf(&SawInputs::cantWidth, "115", '.')));
  // The same log planned for inches keeps the quarter-inch grid, from the quarter at or above its
  // narrowest board (75 mm, 2.95 in).
  const std::vector<PatternPoint> inches = PatternGrid(MetricPlan("4,2", Units::Inches), nullptr);
  EXPECT_EQ(inches[1].CantWidthText, "3");
  EXPECT_EQ(inches[2].CantWidthText, "3,25");
}

TEST(MetricBestPattern, RankedByCubicMetresAtAnyLength) {
  const LogPlan plan = MetricPlan("4,2");
  const BestPatterns best = FindBestPatterns(plan, nullptr);
  ASSERT_TRUE(best.Metric);
  EXPECT_NEAR(best.LengthMetres.value(), 4.2L, 1e-15L);
  ASSERT_EQ(best.Best.size(), kBestPatternCount);
  for (std::size_t i = 1; i < best.Best.size(); ++i)
    EXPECT_GE(*best.Best[i - 1].WithCantCubicMetres, *best.Best[i].WithCantCubicMetres);
  // The best is the plan of its point, as the metric yield of that plan measures it.
  InputValues values = plan.Values();
  values.CantWidth = best.Best[0].Point.CantWidth;
  const LogPlan again = LogPlan::Make(plan.Request(), values);
  EXPECT_EQ(*best.Best[0].WithCantCubicMetres, MetricYieldOf(again).WithCantCubicMetres);
  EXPECT_FALSE(best.Best[0].WithCantBoardFeet.has_value());
  EXPECT_EQ(best.Current.Point.CantWidthText, "300");

  const std::vector<std::string> lines = BestPatternLines(best, ',');
  EXPECT_EQ(lines[0], "Best patterns, 4,20 m, by cubic metres with the cant, of 37 planned");
  EXPECT_EQ(lines[1], "         Board thick mm  Cant width mm     m3");
  EXPECT_EQ(lines[2], "1        25              220            0,350");
  EXPECT_EQ(lines.back().rfind("Gain over the current pattern: +0,026 m3", 0), 0u) << lines.back();
}

TEST(MetricBestPattern, RankedByValueACubicMetre) {
  const PriceList prices = PriceList::Parse(
      "item,thickness,min_width,price,rule,units\n"
      "board,25,,400,,mm\nboard,25,150,520,,mm\nboard,50,,380,,mm\ncant,,,150,,mm\n"
      "log,,,90,jas,\n");
  const LogPlan plan = MetricPlan("4,2");
  const BestPatterns best = FindBestPatterns(plan, &prices);
  ASSERT_TRUE(best.ByValue);
  EXPECT_EQ(best.Points, 74u);  // two thicknesses
  ASSERT_FALSE(best.Best.empty());
  // The best's value is that of planning its point alone.
  InputValues values = plan.Values();
  values.BoardThick = best.Best[0].Point.BoardThick;
  values.CantWidth = best.Best[0].Point.CantWidth;
  const LogPlan again = LogPlan::Make(plan.Request(), values);
  EXPECT_EQ(*best.Best[0].Value, *MetricPlanValueOf(again, MetricYieldOf(again), prices).Total);
  for (const Pattern& p : best.Best)
    EXPECT_TRUE(p.Point.BoardThickText == "25" || p.Point.BoardThickText == "50")
        << p.Point.BoardThickText;
}

}  // namespace
}  // namespace brevlin
