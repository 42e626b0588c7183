#pragma once
// The log's total yield as the cant width changes, for choosing the cant.

#include <optional>
#include <string>
#include <vector>

#include "sawlog/log_plan/log_plan.h"
#include "utils/extended.h"

namespace brevlin {

// The most points a curve holds: a quarter inch at a time up to a 250-inch log.
inline constexpr int kMostCurvePoints = 1001;

struct CantCurvePoint {
  Extended CantWidth;                         // inches
  std::optional<Extended> WithCantBoardFeet;  // nullopt where the log is not planned whole
};

// The total with the cant (LogYieldOf) of the log planned with cant widths from 0 to the diameter
// the planner read, in quarter-inch steps, its other values as planned: each point is the log
// planned with the value the cant width box would hold (CantWidthText). Empty when the inputs
// could not be read or the diameter is not above 0; at most kMostCurvePoints points, the step
// growing by quarter inches for larger logs. Throws InputRefused where LogYieldOf would for the
// log's length or large end.
std::vector<CantCurvePoint> CantWidthCurve(const LogPlan& plan);

// A curve point's cant width as the cant width box would hold it: "12", "12.25", "12,5" (the
// width taken to the nearest quarter inch, a negative one as 0).
std::string CantWidthText(Extended cantWidth, char decimalSeparator);

}  // namespace brevlin
