#pragma once
// The log's total yield as the cant width changes, for a user of millimetres: cant widths on a
// 5 mm grid, the log of any length in metres.

#include <cstdint>
#include <string>
#include <vector>

#include "sawlog/log_plan/log_plan.h"
#include "sawlog/yield/cant_width_curve.h"
#include "utils/extended.h"

namespace brevlin {

inline constexpr std::int64_t kMetricCurveStepMillimetres = 5;

// The total with the cant (MetricYieldOf, as board feet: its cubic metres over 0.002359737216)
// of the log planned with cant widths from 0 to the diameter the planner read, in 5 mm steps,
// its other values as planned; each width in inches is the value a cant width box holding the
// whole millimetres (MetricCantWidthText) is planned with. Empty when the inputs could not be
// read or the diameter is not above 0; at most kMostCurvePoints points, the step growing by
// 5 mm for larger logs. Throws InputRefused where MetricYieldOf would for the log's length or
// large end; unlike the inch curve, the length need not be whole feet.
std::vector<CantCurvePoint> MetricCantWidthCurve(const LogPlan& plan);

// A cant width in inches as the box in millimetres holds it: the nearest whole millimetre, a
// negative width as 0. 12.007874 in -> "305".
std::string MetricCantWidthText(Extended cantWidthInches);

}  // namespace brevlin
