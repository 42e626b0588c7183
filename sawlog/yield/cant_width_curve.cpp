#include "sawlog/yield/cant_width_curve.h"

#include <algorithm>
#include <string>

#include "sawlog/yield/log_yield.h"
#include "utils/errors.h"

namespace brevlin {

namespace {

// k quarter inches as a box would hold them: "12", "12.25", "12.5", "12.75".
std::string QuarterInchText(std::int64_t quarters, char separator) {
  static const char* const kFractions[] = {"", "25", "5", "75"};
  std::string text = std::to_string(quarters / 4);
  if (quarters % 4 != 0)
    text += separator + std::string(kFractions[quarters % 4]);
  return text;
}

}  // namespace

std::vector<CantCurvePoint> CantWidthCurve(const LogPlan& plan) {
  YieldLengthFeet(plan);
  if (!plan.InputsRead() || !(plan.Parameters().Diameter > Extended(0)))
    return {};
  const Extended quarters = plan.Parameters().Diameter * Extended(4);
  const std::int64_t last =
      quarters > Extended(1e15L) ? std::int64_t{1000000000000000} : Trunc64(quarters);
  const std::int64_t step = last / (kMostCurvePoints - 1) + 1;
  std::vector<CantCurvePoint> curve;
  InputValues values = plan.Values();
  for (std::int64_t k = 0; k <= last; k += step) {
    // A quarter inch count is exact in binary: the very value its box text converts to.
    values.CantWidth = Extended::FromInt(k) / Extended(4);
    const LogYield yield = LogYieldOf(LogPlan::Make(plan.Request(), values));
    CantCurvePoint point{values.CantWidth, std::nullopt};
    if (yield.Whole())
      point.WithCantBoardFeet = yield.WithCantBoardFeet;
    curve.push_back(point);
  }
  return curve;
}

std::string CantWidthText(Extended cantWidth, char decimalSeparator) {
  // The curve's widths are never negative; a negative one would index no fraction.
  const std::int64_t quarters = RoundHalfEven64(cantWidth * Extended(4));
  return QuarterInchText(std::max<std::int64_t>(quarters, 0), decimalSeparator);
}

}  // namespace brevlin
