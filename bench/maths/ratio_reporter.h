#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace brevlin {

// The console report, remembering for each benchmark the least CPU time per iteration over its
// repetitions (or their median when only aggregates are reported), so that two of them can be
// compared at the end of the run.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  RatioReporter();
  void ReportRuns(const std::vector<Run>& reports) override;

  // Seconds per iteration of the benchmark function `name`, if it ran.
  std::optional<double> BestSeconds(const std::string& name) const;

 private:
  std::map<std::string, double> least_;
  std::map<std::string, double> median_;
};

}  // namespace brevlin
