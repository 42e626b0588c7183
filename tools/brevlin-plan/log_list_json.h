#pragma once
// A log list's plans as one JSON document, written log by log as they are planned.

#include <ostream>
#include <string>

#include "sawlog/log_list/log_result.h"
#include "tools/brevlin-plan/plan_json.h"

namespace brevlin::plan {

// Writes
//   {"logs": [{"name": "Oak 1", "line": 2, "error": null | "text", "cause": null | "text",
//              "plan": the log's PlanDocument | null for a row that is no log}, ...],
//    "totals": {"logs", "planned", "failed", "boards", "board_feet", "with_cant_board_feet",
//               "scale": {the four rules}, "overrun_percent": {"international_quarter_inch"}}
//              | null, "error": null | "text"}
// Each log is written whole when given, so memory holds one log at a time. When the list cannot
// be read to its end, Broken closes the document with "totals" null and the list's error.
// A list planned in millimetres says so first ("units": "mm"); each plan is its
// MetricPlanDocument and the totals are
//   {"logs", "planned", "failed", "boards", "cubic_metres", "with_cant_cubic_metres",
//    "scale": {each metric scale's key: its sum | null}, "recovery_percent": {likewise}}.
class LogListJsonWriter {
 public:
  explicit LogListJsonWriter(std::ostream& out, Units units = Units::Inches);

  // The log's plan document carries `extras` (its value, its best patterns).
  void Log(const LogResult& log, const PlanExtras& extras = {});
  void Finish(const LogListTotals& totals);
  void Broken(const std::string& error);

 private:
  std::ostream& out_;
  Units units_;
  bool first_ = true;
};

}  // namespace brevlin::plan
