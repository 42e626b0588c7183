#pragma once
// The metric yield of a log as plain text lines for a terminal, as the inch yield's table.

#include <string>
#include <vector>

#include "sawlog/yield/metric_yield.h"
#include "sawlog/yield/yield_table.h"

namespace brevlin {

// x with `decimals` decimals (0 to 6), halves away from zero, and the given separator:
// (1.4547, 3, ',') -> "1,455". Throws InvalidOperation beyond 9e12.
std::string FixedText(Extended x, int decimals, char decimalSeparator);

// The tally as the inch yield's rows: each face's boards and cubic metres (or its error), the
// boards of the log, the cant in millimetres and the total with the cant; only "Error" where the
// inputs failed.
std::vector<YieldRow> MetricTallyRows(const MetricYield& log, char decimalSeparator);
// One row per scale: its name, its volume with its unit and the recovery in percent with one
// decimal, "-" where there is none.
std::vector<ScaleRow> MetricScaleRows(const MetricYield& log, char decimalSeparator);

// The log's length in metres to the centimetre, each face's boards and their cubic metres (or the
// face's error), the boards of the log, the cant in millimetres and the total with the cant, each
// volume to the thousandth; then each scale with its volume and the recovery in percent with
// one decimal, "-" where there is none.
//   Log yield, 4.88 m
//   Face 1:               3 boards, 0.047 m3
std::vector<std::string> MetricYieldTableLines(const MetricYield& log, char decimalSeparator);

}  // namespace brevlin
