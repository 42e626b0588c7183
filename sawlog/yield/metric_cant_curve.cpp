#include "sawlog/yield/metric_cant_curve.h"

#include <algorithm>

#include "mainform/model/units.h"
#include "sawlog/yield/metric_yield.h"

namespace brevlin {

std::vector<CantCurvePoint> MetricCantWidthCurve(const LogPlan& plan) {
  MetricYieldOf(plan);  // a refused length or large end, also where the inputs fail
  if (!plan.InputsRead() || !(plan.Parameters().Diameter > Extended(0)))
    return {};
  const Extended steps =
      ToShown(Units::Millimetres, Quantity::Section, plan.Parameters().Diameter) /
      Extended::FromInt(kMetricCurveStepMillimetres);
  const std::int64_t last =
      steps > Extended(1e15L) ? std::int64_t{1000000000000000} : Trunc64(steps);
  const std::int64_t stride = last / (kMostCurvePoints - 1) + 1;
  std::vector<CantCurvePoint> curve;
  InputValues values = plan.Values();
  for (std::int64_t k = 0; k <= last; k += stride) {
    const Extended millimetres = Extended::FromInt(k * kMetricCurveStepMillimetres);
    values.CantWidth = ToHeld(Units::Millimetres, Quantity::Section, millimetres);
    const MetricYield yield = MetricYieldOf(LogPlan::Make(plan.Request(), values));
    CantCurvePoint point{values.CantWidth, std::nullopt};
    if (yield.Whole())
      point.WithCantBoardFeet =
          ToHeld(Units::Millimetres, Quantity::LumberVolume, yield.WithCantCubicMetres);
    curve.push_back(point);
  }
  return curve;
}

std::string MetricCantWidthText(Extended cantWidthInches) {
  const std::int64_t millimetres =
      RoundHalfEven64(ToShown(Units::Millimetres, Quantity::Section, cantWidthInches));
  return std::to_string(std::max<std::int64_t>(millimetres, 0));
}

}  // namespace brevlin
