#pragma once
// The summary of a log list as CSV: one row per log, then the totals.

#include <string>
#include <string_view>

#include "mainform/loglist/log_plan.h"

namespace brevlin::plan {

// The header row, with its line end.
std::string SummaryHeader();

// One log's row, with its line end: the planned diameter (read from its text with
// `decimalSeparator`, as the planner reads it) and length, and for a log planned whole its
// boards, board feet, scales and overrun; otherwise those cells are empty and its error fills
// the last one. Each cell is written by CsvField, so a name a spreadsheet would take for a
// formula shows as text. A rule that does not apply leaves its cell empty. Numbers are written with
// a point, board feet and overrun with one decimal:
//   Oak 1,2,20,12,8,155.3,251.3,192,200,210,235,19.7,
//   ,4,,,,,,,,,,,The name is missing
std::string SummaryRow(const LogResult& log, char decimalSeparator);

// The last row, named TOTAL: the sums of the logs planned whole, and in the error cell how many
// were planned and failed ("3 planned, 1 failed"). Its overrun is that of the summed total with
// the cant against the summed International 1/4-inch scale.
std::string SummaryTotalRow(const LogListTotals& totals);

}  // namespace brevlin::plan
