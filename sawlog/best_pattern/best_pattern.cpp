#include "sawlog/best_pattern/best_pattern.h"

#include <algorithm>

#include <tuple>
#include <utility>

#include "mainform/model/units.h"
#include "sawlog/prices/metric_prices.h"
#include "sawlog/prices/plan_value.h"
#include "sawlog/yield/cant_width_curve.h"
#include "sawlog/yield/log_yield.h"
#include "sawlog/yield/metric_yield.h"
#include "utils/number_text.h"

namespace brevlin {

namespace {

// Beyond this many quarter inches a log has no whole quarter count to list.
constexpr long double kMostQuarters = 1e15L;

std::string ThicknessText(Extended thickness, char separator) {
  std::string text = PriceNumberText(thickness);
  std::replace(text.begin(), text.end(), '.', separator);
  return text;
}

// The fewest quarter inches at or above `inches` (above 0).
std::int64_t QuartersAtOrAbove(Extended inches) {
  const Extended quarters = inches * Extended(4);
  std::int64_t k = Trunc64(quarters);
  if (Extended::FromInt(k) < quarters)
    ++k;
  return k;
}

// The narrowest cant worth a price: the narrowest priced by its size, else one as wide as the
// narrowest board and no thinner than a board. A narrower one is a sliver, sold as nothing.
Extended NarrowestCant(const PriceList* prices, const SawModel& model, Extended boardThick) {
  if (prices)
    if (const std::optional<Extended> priced = prices->NarrowestPricedCant())
      return *priced;
  return model.MinBoardWidth > boardThick ? model.MinBoardWidth : boardThick;
}

void AddCantWidths(std::vector<PatternPoint>& grid, const PatternPoint& thickness,
                   const SawModel& model, Extended narrowest, char separator) {
  const Extended square = model.HalfRoot2 * model.Diameter;
  const Extended quarters = square * Extended(4);
  const std::int64_t last = Trunc64(quarters);
  const std::int64_t step = last / (kMostCantWidths - 1) + 1;
  PatternPoint point = thickness;
  const auto add = [&](std::int64_t k) {
    // A quarter inch count is exact in binary: the very value its box text converts to.
    point.CantWidth = Extended::FromInt(k) / Extended(4);
    point.CantWidthText = CantWidthText(point.CantWidth, separator);
    grid.push_back(point);
  };
  add(0);  // flat sawing
  if (square < narrowest)
    return;  // every cant of this log is a sliver
  const std::int64_t from = narrowest > Extended(0) ? QuartersAtOrAbove(narrowest) : 0;
  for (std::int64_t k = std::max((from + step - 1) / step * step, step); k <= last; k += step)
    add(k);
  if (Extended::FromInt(last) == quarters)
    return;  // the square cant is on the grid already
  const std::int64_t atDiameter = QuartersAtOrAbove(model.Diameter);
  point.CantWidth = Extended::FromInt(atDiameter) / Extended(4);
  point.CantWidthText = CantWidthText(point.CantWidth, separator);
  grid.push_back(point);
}

bool InMillimetres(const LogPlan& plan) {
  return plan.Request().units == Units::Millimetres;
}

// A held measure as a box in millimetres shows it: the shortest text of its double, which drops
// the last bits the conversion leaves (25.4 mm, not 25.400000000000000001).
std::string MillimetreText(Extended inches, char separator) {
  const Extended mm = ToShown(Units::Millimetres, Quantity::Section, inches);
  return ShortestNumberText(Extended(static_cast<double>(mm.value())), separator);
}

// The 5 mm grid: flat sawing, then each width from the narrowest cant worth a price up, the held
// value of a whole number of steps as the box's text of it converts; then the first step at or
// above the diameter, the square cant.
void AddMetricCantWidths(std::vector<PatternPoint>& grid, const PatternPoint& thickness,
                         const SawModel& model, Extended narrowest, char separator) {
  const Extended step(kMetricCantStepMillimetres);
  PatternPoint point = thickness;
  const auto add = [&](std::int64_t k) {
    const Extended mm = Extended::FromInt(k) * step;
    point.CantWidth = ToHeld(Units::Millimetres, Quantity::Section, mm);
    point.CantWidthText = ShortestNumberText(mm, separator);
    grid.push_back(point);
  };
  const auto stepsAtOrAbove = [&](Extended inches) {
    const Extended steps = ToShown(Units::Millimetres, Quantity::Section, inches) / step;
    std::int64_t k = Trunc64(steps);
    return Extended::FromInt(k) < steps ? k + 1 : k;
  };
  add(0);  // flat sawing
  const Extended square = model.HalfRoot2 * model.Diameter;
  if (square < narrowest)
    return;  // every cant of this log is a sliver
  const Extended steps = ToShown(Units::Millimetres, Quantity::Section, square) / step;
  const std::int64_t last = Trunc64(steps);
  const std::int64_t every = last / (kMostCantWidths - 1) + 1;
  const std::int64_t from = narrowest > Extended(0) ? stepsAtOrAbove(narrowest) : 0;
  for (std::int64_t k = std::max((from + every - 1) / every * every, every); k <= last; k += every)
    add(k);
  if (Extended::FromInt(last) == steps)
    return;
  add(stepsAtOrAbove(model.Diameter));
}

Pattern MetricPatternOf(Pattern pattern, const LogPlan& plan, const PriceList* prices) {
  const MetricYield yield = MetricYieldOf(plan);
  if (!yield.Whole())
    return pattern;
  pattern.WithCantCubicMetres = yield.WithCantCubicMetres;
  if (prices)
    pattern.Value = MetricPlanValueOf(plan, yield, *prices).Total;
  return pattern;
}

Pattern PatternOf(const PatternPoint& point, const LogPlan& plan, const PriceList* prices) {
  Pattern pattern{point, plan.InputsRead() ? plan.Parameters().CantWidth : point.CantWidth,
                  std::nullopt, std::nullopt, plan.BoardCount()};
  if (InMillimetres(plan))
    return MetricPatternOf(pattern, plan, prices);
  const LogYield yield = LogYieldOf(plan);
  if (!yield.Whole())
    return pattern;
  pattern.WithCantBoardFeet = yield.WithCantBoardFeet;
  if (prices)
    pattern.Value = PlanValueOf(plan, yield, *prices, point.SoldThickness).Total;
  return pattern;
}

// A cant sawn with no boards gives the same lumber at every thickness searched: the first of
// them kept stands for the rest. (One dropped from the best is no better than what is kept, nor
// then is its repeat.)
bool RepeatsABareCant(const std::vector<Pattern>& kept, const Pattern& pattern) {
  return pattern.Boards == 0 && std::any_of(kept.begin(), kept.end(), [&](const Pattern& k) {
           return k.Boards == 0 && k.PlannedCantWidth == pattern.PlannedCantWidth;
         });
}

}  // namespace

std::vector<PatternPoint> PatternGrid(const LogPlan& plan, const PriceList* prices,
                                      const SizesTable* sizes) {
  if (!plan.InputsRead())
    return {};
  const SawModel& model = plan.Parameters();
  if (!(model.Diameter > Extended(0)) || model.Diameter * Extended(4) > Extended(kMostQuarters))
    return {};
  const char separator = plan.Request().inputs.DecimalSeparator;
  const bool metric = InMillimetres(plan);
  std::vector<PatternPoint> thicknesses;
  if (prices) {
    for (const Extended t : prices->Thicknesses()) {
      const SoldSize* product =
          sizes && !metric && prices->ThicknessInQuarters(t) ? sizes->Find({t, true}) : nullptr;
      if (metric)
        thicknesses.push_back({MillimetreText(t, separator), "", t, Extended(0)});
      else if (product)
        thicknesses.push_back({ThicknessText(product->sawn.inches, separator), "",
                               product->sawn.inches, Extended(0), t});
      else
        thicknesses.push_back({ThicknessText(t, separator), "", t, Extended(0)});
    }
  } else {
    const Extended t = plan.Values().BoardThick;
    thicknesses.push_back(
        {metric ? MillimetreText(t, separator) : plan.Request().inputs.Texts.boardThick, "", t,
         Extended(0)});
  }
  std::vector<PatternPoint> grid;
  for (const PatternPoint& thickness : thicknesses)
    if (metric)
      AddMetricCantWidths(grid, thickness, model,
                          NarrowestCant(prices, model, thickness.BoardThick), separator);
    else
      AddCantWidths(grid, thickness, model, NarrowestCant(prices, model, thickness.BoardThick),
                    separator);
  return grid;
}

std::optional<Extended> RankOf(const Pattern& pattern, bool byValue) {
  if (byValue)
    return pattern.Value;
  return pattern.WithCantCubicMetres ? pattern.WithCantCubicMetres : pattern.WithCantBoardFeet;
}

BestPatterns FindBestPatterns(const LogPlan& plan, const PriceList* prices,
                              const SearchProgress& progress, const SizesTable* sizes,
                              std::optional<Extended> currentSold) {
  BestPatterns best;
  best.Metric = InMillimetres(plan);
  if (best.Metric)
    best.LengthMetres = MetricYieldOf(plan).LengthMetres;  // throws for a refused length
  else
    best.LengthFeet = YieldLengthFeet(plan);
  best.ByValue = prices != nullptr;
  const SawInputs& texts = plan.Request().inputs.Texts;
  const char separator = plan.Request().inputs.DecimalSeparator;
  const InputValues& values0 = plan.Values();
  best.Current =
      PatternOf(best.Metric ? PatternPoint{MillimetreText(values0.BoardThick, separator),
                                           MillimetreText(values0.CantWidth, separator),
                                           values0.BoardThick, values0.CantWidth, currentSold}
                            : PatternPoint{texts.boardThick, texts.cantWidth, values0.BoardThick,
                                           values0.CantWidth, currentSold},
                plan, prices);
  const auto better = [&](const Pattern& a, const Pattern& b) {
    return *RankOf(a, best.ByValue) > *RankOf(b, best.ByValue);
  };
  const std::vector<PatternPoint> grid = PatternGrid(plan, prices, sizes);
  best.Points = grid.size();
  InputValues values = plan.Values();
  LogPlanRequest request = plan.Request();
  if (prices)
    request.valuer = nullptr;          // set for each point's sold thickness
  std::optional<Extended> valuedSold;  // the sold thickness request.valuer prices at
  for (const PatternPoint& point : grid) {
    if (progress && !progress(best.Searched, best.Points)) {
      best.Stopped = true;
      break;
    }
    values.BoardThick = point.BoardThick;
    values.CantWidth = point.CantWidth;
    // Each thickness's boards are trimmed to their worth at the price it sells at.
    if (prices && (!request.valuer || !(valuedSold == point.SoldThickness))) {
      request.valuer = ValuerAt(*prices, point.SoldThickness);
      valuedSold = point.SoldThickness;
    }
    const LogPlan pointPlan = LogPlan::Make(request, values);
    Pattern pattern = PatternOf(point, pointPlan, prices);
    ++best.Searched;
    if (!best.FirstFailure && pointPlan.FirstFailure()) {
      best.FailedPoint = point;
      best.FirstFailure = pointPlan.FirstFailure();
    }
    if (!RankOf(pattern, best.ByValue) || RepeatsABareCant(best.Best, pattern))
      continue;
    // Only the best few are kept, after those at least as good: the grid's order breaks ties.
    const auto at = std::upper_bound(best.Best.begin(), best.Best.end(), pattern, better);
    if (at - best.Best.begin() < static_cast<std::ptrdiff_t>(kBestPatternCount)) {
      best.Best.insert(at, std::move(pattern));
      if (best.Best.size() > kBestPatternCount)
        best.Best.pop_back();
    }
  }
  if (progress && !best.Stopped)
    progress(best.Searched, best.Points);
  const std::optional<Extended> current = RankOf(best.Current, best.ByValue);
  if (!best.Best.empty() && current)
    best.Gain = *RankOf(best.Best.front(), best.ByValue) - *current;
  return best;
}

}  // namespace brevlin
