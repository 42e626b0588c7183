#pragma once
// The summary of a log list planned in millimetres as CSV: one row per log, then the totals, in
// millimetres, metres and cubic metres with the metric scales.

#include <string>

#include "sawlog/log_list/log_result.h"
#include "tools/brevlin-plan/log_summary_csv.h"
#include "tools/brevlin-plan/plan_json.h"

namespace brevlin::plan {

// The header row, with its line end:
//   name,line,units,diameter,length,boards,cubic_metres,with_cant_cubic_metres,jas,revised_jas,
//   hoppus,hoppus_feet,brereton,huber,smalian,frustum,recovery_frustum_percent,error
// with, before the error column, large_end for a list with a large_end column, with prices
// value,log_cost,margin,value_recovery_percent and with --best best_board_thick,best_cant_width,
// best_with_cant_cubic_metres,best_value,best_gain. The units column says mm on every row, so
// that the summary read back as a list is read in millimetres.
std::string MetricSummaryHeader(const SummaryColumns& columns);

// One log's row, with its line end: the diameter and large end in millimetres and the length in
// metres as planned (numbers with a point, shortest), and for a log planned whole its boards,
// cubic metres (four decimals), each metric scale's volume (empty where it does not apply; the
// Hoppus feet in hoppus feet) and the recovery with the cant against the frustum's volume (one
// decimal); its error and cause in the last cell.
//   A,2,mm,508,4.2,12,0.4215,0.6921,0.8468,...,84.9,
std::string MetricSummaryRow(const LogResult& log, const SummaryColumns& columns,
                             const PlanExtras& extras);

// The last row, named TOTAL: the sums of the logs planned whole and the recovery of the summed
// lumber against the summed frustum, and in the error cell how many were planned and failed.
std::string MetricSummaryTotalRow(const LogListTotals& totals, const SummaryColumns& columns,
                                  const ValueTotals& values);

}  // namespace brevlin::plan
