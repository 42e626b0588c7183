#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdint>
#include <string>

#include "sawlog/best_pattern/best_pattern.h"

namespace brevlin {
namespace {

// Five thicknesses, two of them with a premium for wide boards.
constexpr char kFiveThicknesses[] =
    "item,thickness,min_width,price,rule\n"
    "board,0.75,,0.70,\n"
    "board,1,,0.95,\nboard,1,8,1.20,\n"
    "board,1.25,,1.05,\n"
    "board,1.5,,1.00,\n"
    "board,2,,0.85,\nboard,2,10,1.00,\n"
    "cant,,,0.60,\n"
    "log,,,350,doyle\n";

// A 48-inch log with the start values otherwise: 5 thicknesses x 137 cant widths (0 to 33.75
// by quarters, then the square cant of 33.94), four faces each but for flat sawing.
void BM_BestPattern48InchLog(benchmark::State& state) {
  PlanInputs inputs;
  inputs.Texts.diameter = "48";
  const LogPlan plan = LogPlan::Make({inputs, 0, {"16", ""}});
  const PriceList prices = PriceList::Parse(kFiveThicknesses);
  for (auto _ : state)
    benchmark::DoNotOptimize(FindBestPatterns(plan, &prices));
  state.counters["plans"] = static_cast<double>(FindBestPatterns(plan, &prices).Searched);
}
BENCHMARK(BM_BestPattern48InchLog)->Unit(benchmark::kMillisecond);

// The longest search a price list allows: its 50 thicknesses (a quarter inch to 12.5 inches)
// over a 250-inch log, 355 cant widths each.
void BM_BestPatternMostThicknesses250InchLog(benchmark::State& state) {
  PlanInputs inputs;
  inputs.Texts.diameter = "250";
  const LogPlan plan = LogPlan::Make({inputs, 0, {"16", ""}});
  std::string text = "item,thickness,min_width,price,rule\n";
  for (std::size_t i = 1; i <= kMostPricedThicknesses; ++i)
    text += "board," +
            PriceNumberText(Extended::FromInt(static_cast<std::int64_t>(i)) / Extended(4)) +
            ",,1,\n";
  const PriceList prices = PriceList::Parse(text + "cant,,,0.60,\nlog,,,350,doyle\n");
  for (auto _ : state)
    benchmark::DoNotOptimize(FindBestPatterns(plan, &prices));
  state.counters["plans"] = static_cast<double>(FindBestPatterns(plan, &prices).Searched);
}
BENCHMARK(BM_BestPatternMostThicknesses250InchLog)->Unit(benchmark::kMillisecond);

// The same log tapering 1/2 inch per 4 feet to 50 inches: each board trimmed and edged.
void BM_BestPatternTaper48InchLog(benchmark::State& state) {
  PlanInputs inputs;
  inputs.Texts.diameter = "48";
  const LogPlan plan = LogPlan::Make({inputs, 0, {"16", "50"}});
  const PriceList prices = PriceList::Parse(kFiveThicknesses);
  for (auto _ : state)
    benchmark::DoNotOptimize(FindBestPatterns(plan, &prices));
}
BENCHMARK(BM_BestPatternTaper48InchLog)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace brevlin
