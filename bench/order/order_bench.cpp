// An order filled from a pile: "order-200x8-s", the solver's time to a 1% gap for 200 logs and
// an order of 8 lines (the logs' patterns planned before the clock starts, shown apart as
// "order-200x8-plan-s"), then "order-fill-vs-greedy", the margin of the plan given over the
// greedy plan's on a fixed pile of 60 logs and the same order.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "sawlog/order_model/order_price_list.h"
#include "sawlog/order_model/order_problem.h"
#include "sawlog/order_solver/order_solver.h"

namespace {

using namespace brevlin;

// Diameters 12 to 30 inches, lengths 8 to 16 feet, a 1/8-inch kerf.
std::vector<LogListEntry> Pile(int logs, std::uint64_t seed) {
  std::vector<LogListEntry> pile;
  std::uint64_t state = seed;
  for (int i = 0; i < logs; ++i) {
    state = state * 6364136223846793005ULL + 1442695040888963407ULL;
    const std::uint64_t r = state >> 33;
    SawInputs inputs = StartInputs('.');
    inputs.diameter = std::to_string(12 + r % 19);
    inputs.bladeThick = "0.125";
    pile.push_back(LogRow{i + 2, "Log " + std::to_string(i + 1), inputs,
                          8 + 2 * static_cast<int>((r >> 8) % 5), ""});
  }
  return pile;
}

OrderLine Line(std::int64_t line, long double thick, long double width, int feet, OrderUnit unit,
               long double quantity, OrderPriceUnit priceUnit, long double price) {
  return {line,
          Extended(thick),
          Extended(width),
          feet,
          unit,
          Extended(quantity),
          OrderPrice{priceUnit, Extended(price)}};
}

Order EightLines() {
  const auto pieces = [](std::int64_t l, long double t, long double w, int f, long double q,
                         long double p) {
    return Line(l, t, w, f, OrderUnit::Pieces, q, OrderPriceUnit::PerPiece, p);
  };
  const auto feet = [](std::int64_t l, long double t, long double w, int f, long double q,
                       long double p) {
    return Line(l, t, w, f, OrderUnit::BoardFeet, q, OrderPriceUnit::PerBoardFoot, p);
  };
  return {{pieces(2, 2, 6, 12, 40, 14), pieces(3, 2, 8, 12, 30, 19), pieces(4, 2, 10, 16, 20, 30),
           feet(5, 1, 6, 8, 300, 1.3L), feet(6, 1, 8, 10, 400, 1.5L), pieces(7, 2, 4, 8, 60, 6.5L),
           pieces(8, 1, 4, 12, 100, 4.5L), pieces(9, 2, 12, 8, 10, 18)},
          {}};
}

PriceList Prices() {
  return PriceList({{Extended(1), Extended(0), Extended(0.9L)},
                    {Extended(1), Extended(8), Extended(1.1L)},
                    {Extended(2), Extended(0), Extended(0.8L)}},
                   Extended(0.4L), {LogRule::InternationalQuarterInch, Extended(250)});
}

double Seconds(std::chrono::steady_clock::time_point since) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

OrderProblem Problem(int logs, std::uint64_t seed, const PriceList& prices) {
  OrderSettings settings;
  return MakeOrderProblem(EightLines(), Pile(logs, seed), OrderPricesOf(prices), settings);
}

void BM_Order200x8(benchmark::State& state, const OrderProblem& problem) {
  SolveSettings settings;
  settings.optimalGap = 0.01;
  for (auto _ : state)
    benchmark::DoNotOptimize(SolveOrder(problem, settings));
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  const PriceList prices = Prices();
  const auto planStart = std::chrono::steady_clock::now();
  const OrderProblem big = Problem(200, 2024, prices);
  const double planSeconds = Seconds(planStart);
  benchmark::RegisterBenchmark("BM_Order200x8", BM_Order200x8, big)
      ->Iterations(1)
      ->Unit(benchmark::kSecond);
  const auto solveStart = std::chrono::steady_clock::now();
  benchmark::RunSpecifiedBenchmarks();
  const double solveSeconds = Seconds(solveStart);

  const OrderProblem fixed = Problem(60, 7, prices);
  SolveSettings settings;
  settings.timeLimitSeconds = 60;
  const OrderSolution s = SolveOrder(fixed, settings);
  const long double greedy = s.greedyTotals.Margin().value();
  std::printf("order-200x8-s: %.3f\n", solveSeconds);
  std::printf("order-200x8-plan-s: %.3f\n", planSeconds);
  std::printf("order-fill-vs-greedy: %.3f\n",
              greedy > 0 ? static_cast<double>(s.totals.Margin().value() / greedy) : 0.0);
  return 0;
}
