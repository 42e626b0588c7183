#include "bench/maths/ratio_reporter.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>

namespace brevlin {

RatioReporter::RatioReporter()
    : ConsoleReporter(isatty(fileno(stdout)) ? OO_Defaults : OO_Tabular) {}

void RatioReporter::ReportRuns(const std::vector<Run>& reports) {
  for (const Run& run : reports) {
    if (run.error_occurred)
      continue;
    const double seconds =
        run.GetAdjustedCPUTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
    const std::string& name = run.run_name.function_name;
    if (run.run_type == Run::RT_Iteration) {
      const auto found = least_.find(name);
      least_[name] = found == least_.end() ? seconds : std::min(found->second, seconds);
    } else if (run.aggregate_name == "median") {
      median_[name] = seconds;
    }
  }
  ConsoleReporter::ReportRuns(reports);
}

std::optional<double> RatioReporter::BestSeconds(const std::string& name) const {
  if (const auto found = least_.find(name); found != least_.end())
    return found->second;
  if (const auto found = median_.find(name); found != median_.end())
    return found->second;
  return std::nullopt;
}

}  // namespace brevlin
