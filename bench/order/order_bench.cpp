// An order filled from a pile, each case solved to 0.01% by the default solver and by GLPK (at
// most 60 s): "order-50x5-s" (50 logs, an order of 5 lines), "order-200x8-s" (200 logs, 8
// lines), both for the default goal, fill, and for the margin goal ("order-50x5-margin-s",
// "order-200x8-margin-s"), and "order-fewest-s" (the fewest logs of 6 for 5 lines); each line
// names the solver and the status. The logs' patterns are planned before the clock starts; the
// 200 logs' planning is shown apart as "order-200x8-plan-s". Then "order-fill-vs-greedy", the
// margin of the plan given over the greedy plan's on a fixed pile of 60 logs, margin goal.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "sawlog/order_model/order_price_list.h"
#include "sawlog/order_model/order_problem.h"
#include "sawlog/order_solver/mip_solver.h"
#include "sawlog/order_solver/order_solver.h"
#include "sawlog/order_solver/order_tables.h"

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

OrderLine Pieces(std::int64_t l, long double t, long double w, int f, long double q,
                 long double p) {
  return Line(l, t, w, f, OrderUnit::Pieces, q, OrderPriceUnit::PerPiece, p);
}

OrderLine Feet(std::int64_t l, long double t, long double w, int f, long double q, long double p) {
  return Line(l, t, w, f, OrderUnit::BoardFeet, q, OrderPriceUnit::PerBoardFoot, p);
}

Order EightLines() {
  return {{Pieces(2, 2, 6, 12, 40, 14), Pieces(3, 2, 8, 12, 30, 19), Pieces(4, 2, 10, 16, 20, 30),
           Feet(5, 1, 6, 8, 300, 1.3L), Feet(6, 1, 8, 10, 400, 1.5L), Pieces(7, 2, 4, 8, 60, 6.5L),
           Pieces(8, 1, 4, 12, 100, 4.5L), Pieces(9, 2, 12, 8, 10, 18)},
          {}};
}

Order FiveLines() {
  return {{Pieces(2, 2, 6, 12, 30, 14), Pieces(3, 2, 8, 12, 20, 19), Feet(4, 1, 6, 8, 250, 1.3L),
           Pieces(5, 2, 4, 8, 40, 6.5L), Pieces(6, 1, 4, 12, 60, 4.5L)},
          {}};
}

// More than six logs can give: the fewest logs that fill all they can.
Order FewestLines() {
  return {{Pieces(2, 2, 6, 12, 6, 14), Pieces(3, 2, 8, 8, 4, 19), Feet(4, 1, 6, 8, 60, 1.3L),
           Pieces(5, 2, 4, 8, 8, 6.5L), Pieces(6, 1, 4, 12, 10, 4.5L)},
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

OrderProblem Problem(const Order& order, int logs, std::uint64_t seed, OrderGoal goal,
                     const PriceList& prices) {
  OrderSettings settings;
  settings.goal = goal;
  return MakeOrderProblem(order, Pile(logs, seed), OrderPricesOf(prices), settings);
}

struct Case {
  std::string name;
  OrderProblem problem;
};

// Solves the case once under the benchmark, and tells its time, solver and status.
void BM_Order(benchmark::State& state, const Case* c, OrderSolverChoice solver,
              std::vector<std::string>* lines) {
  SolveSettings settings;
  settings.optimalGap = 1e-4;
  settings.solver = solver;
  std::optional<OrderSolution> s;
  double seconds = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    s = SolveOrder(c->problem, settings);
    seconds = Seconds(start);
  }
  const std::string suffix = solver == OrderSolverChoice::Glpk ? "-glpk-s" : "-s";
  char text[200];
  std::snprintf(text, sizeof text, "%s%s: %.3f %s %s gap %.2g", c->name.c_str(), suffix.c_str(),
                seconds, s->solver.c_str(), SolveStatusName(s->status), s->gap.value_or(-1));
  lines->push_back(text);
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  const PriceList prices = Prices();
  const auto planStart = std::chrono::steady_clock::now();
  const OrderProblem big = Problem(EightLines(), 200, 2024, OrderGoal::Fill, prices);
  const double planSeconds = Seconds(planStart);
  OrderProblem bigMargin = big;
  bigMargin.goal = OrderGoal::Margin;
  const OrderProblem small = Problem(FiveLines(), 50, 11, OrderGoal::Fill, prices);
  OrderProblem smallMargin = small;
  smallMargin.goal = OrderGoal::Margin;
  const std::vector<Case> cases = {
      {"order-50x5", small},
      {"order-50x5-margin", smallMargin},
      {"order-200x8", big},
      {"order-200x8-margin", bigMargin},
      {"order-fewest", Problem(FewestLines(), 6, 5, OrderGoal::FewestLogs, prices)}};
  std::vector<std::string> lines;
  std::vector<OrderSolverChoice> solvers = {OrderSolverChoice::Default};
  if (FindCbc())
    solvers.push_back(OrderSolverChoice::Glpk);
  for (const Case& c : cases)
    for (const OrderSolverChoice solver : solvers)
      benchmark::RegisterBenchmark(
          (c.name + (solver == OrderSolverChoice::Glpk ? "/glpk" : "")).c_str(), BM_Order, &c,
          solver, &lines)
          ->Iterations(1)
          ->Unit(benchmark::kSecond);
  benchmark::RunSpecifiedBenchmarks();

  OrderProblem fixed = Problem(EightLines(), 60, 7, OrderGoal::Margin, prices);
  SolveSettings settings;
  settings.timeLimitSeconds = 60;
  const OrderSolution s = SolveOrder(fixed, settings);
  const long double greedy = s.greedyTotals.Margin().value();
  for (const std::string& line : lines)
    std::printf("%s\n", line.c_str());
  std::printf("order-200x8-plan-s: %.3f\n", planSeconds);
  std::printf("order-fill-vs-greedy: %.3f\n",
              greedy > 0 ? static_cast<double>(s.totals.Margin().value() / greedy) : 0.0);
  return 0;
}
