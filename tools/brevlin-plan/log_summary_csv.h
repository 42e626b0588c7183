#pragma once
// The summary of a log list as CSV: one row per log, then the totals.

#include <string>
#include <string_view>

#include "sawlog/log_list/log_result.h"
#include "tools/brevlin-plan/plan_json.h"

namespace brevlin::plan {

// The columns a summary has besides the plan's, before the error column: for a list with a
// large_end column large_end,cubic_feet,cylinder_cubic_feet,recovery_factor (a tapered log's,
// empty for a cylinder's row and in TOTAL), with prices value,log_cost,margin (money, two
// decimals), with --best best_board_thick,best_cant_width,best_with_cant_bf,best_value,best_gain,
// with a product or a species saw_for,sold_bf,species,moisture (the sold thickness as written,
// the board feet of the boards at it, the species key and the moisture percent; empty where a
// log has none).
struct SummaryColumns {
  bool value = false;
  bool best = false;
  bool sold = false;
  bool taper = false;
};

// What the TOTAL row adds up besides LogListTotals: the logs' values and best patterns.
struct ValueTotals {
  Extended Value, LogCost, Margin;
  Extended BestBoardFeet, BestValue, Gain;  // a list in millimetres: cubic metres for board feet
  Extended SoldBoardFeet;                   // the sold board feet of the logs planned whole
  void Add(const PlanExtras& log);
};

// The header row, with its line end.
std::string SummaryHeader(const SummaryColumns& columns = {});

// One log's row, with its line end: the planned diameter (read from its text with
// `decimalSeparator`, as the planner reads it) and length, and for a log planned whole its
// boards, board feet, scales and overrun; otherwise those cells are empty and its error fills
// the last one. Each cell is written by CsvField, so a name a spreadsheet would take for a
// formula shows as text. A rule that does not apply leaves its cell empty. Numbers are written with
// a point, board feet and overrun with one decimal:
//   Oak 1,2,20,12,8,155.3,251.3,192,200,210,235,19.7,
//   ,4,,,,,,,,,,,The name is missing
// The extra columns hold the log's value and best pattern, empty where it has none.
std::string SummaryRow(const LogResult& log, char decimalSeparator,
                       const SummaryColumns& columns = {}, const PlanExtras& extras = {});

// The last row, named TOTAL: the sums of the logs planned whole, and in the error cell how many
// were planned and failed ("3 planned, 1 failed"). Its overrun is that of the summed total with
// the cant against the summed International 1/4-inch scale.
// The extra columns hold the sums of the values and of the best patterns' board feet, values
// and gains.
std::string SummaryTotalRow(const LogListTotals& totals, const SummaryColumns& columns = {},
                            const ValueTotals& values = {});

}  // namespace brevlin::plan
