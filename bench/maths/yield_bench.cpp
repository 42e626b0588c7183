#include <benchmark/benchmark.h>

#include "sawlog/yield/cant_width_curve.h"
#include "sawlog/yield/log_yield.h"

namespace brevlin {
namespace {

// A 48-inch log with the start values otherwise: 193 cant widths, four faces each.
PlanInputs FortyEightInchLog() {
  PlanInputs inputs;
  inputs.Texts.diameter = "48";
  return inputs;
}

void BM_CantWidthCurve48InchLog(benchmark::State& state) {
  const LogPlan plan = LogPlan::Make({FortyEightInchLog(), 0, {"16", ""}});
  for (auto _ : state)
    benchmark::DoNotOptimize(CantWidthCurve(plan));
  state.counters["points"] = static_cast<double>(CantWidthCurve(plan).size());
}
BENCHMARK(BM_CantWidthCurve48InchLog)->Unit(benchmark::kMillisecond);

void BM_LogYield48InchLog(benchmark::State& state) {
  const PlanInputs inputs = FortyEightInchLog();
  for (auto _ : state)
    benchmark::DoNotOptimize(LogYieldOf(LogPlan::Make({inputs, 0, {"16", ""}})));
}
BENCHMARK(BM_LogYield48InchLog);

// The whole plan of a 24-inch log, 16 feet, 1/2 inch per 4 feet, with its boards trimmed and
// edged, beside the same log as a cylinder.
LogPlanRequest TwentyFourInchLog(const char* largeEnd) {
  PlanInputs inputs;
  inputs.Texts.diameter = "24";
  return {inputs, 0, {"16", largeEnd}};
}

void BM_TaperPlan24InchLog(benchmark::State& state) {
  const LogPlanRequest request = TwentyFourInchLog("26");
  for (auto _ : state)
    benchmark::DoNotOptimize(LogYieldOf(LogPlan::Make(request)));
}
BENCHMARK(BM_TaperPlan24InchLog)->Unit(benchmark::kMicrosecond);

void BM_CylinderPlan24InchLog(benchmark::State& state) {
  const LogPlanRequest request = TwentyFourInchLog("");
  for (auto _ : state)
    benchmark::DoNotOptimize(LogYieldOf(LogPlan::Make(request)));
}
BENCHMARK(BM_CylinderPlan24InchLog)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace brevlin
