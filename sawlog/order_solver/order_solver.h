#pragma once
// The order solved as a mixed-integer program by GLPK, beside the greedy plan, whichever is
// better kept.

#include <optional>
#include <stop_token>
#include <vector>

#include "sawlog/order_model/order_answer.h"
#include "sawlog/order_model/order_problem.h"

namespace brevlin {

enum class SolveStatus {
  Optimal,    // the solver proved the plan best
  TimeLimit,  // the limit came first: the best plan found, and its gap to the bound
};

// A plan within this share of the bound is taken as optimal: closer than the figures are given.
inline constexpr double kOptimalGap = 1e-4;

struct SolveSettings {
  double timeLimitSeconds = 60;     // for the whole solve, above 0
  double optimalGap = kOptimalGap;  // the relative gap at which a plan counts as optimal
  std::stop_token stop;             // Cancel: asked between the steps and in the search
  int memoryLimitMegabytes = 0;     // GLPK's at most; 0: half the machine's, at most 4 GB
};

struct OrderSolution {
  OrderAnswer answer;
  OrderTotals totals;
  OrderAnswer greedy;
  OrderTotals greedyTotals;
  SolveStatus status = SolveStatus::Optimal;
  // (bound - best) / |best| of the solver's own objective; 0 when optimal, nothing when the
  // limit came before any bound was known.
  std::optional<double> gap;
  bool greedyKept = false;  // the solver found nothing better than the greedy plan
  // FewestLogs: the lines (indices) the plan leaves short; with Optimal, no plan can fill them
  // together from this pile.
  std::vector<std::size_t> shortLines;
};

// Solves the problem (docs/order-model.md), starting the solver from the greedy plan so that
// the plan given is never worse than it. The answer is checked and its totals worked out again
// from the planned boards (EvaluateAnswer). Throws Stopped (utils/stop_check.h) once a stop is
// asked for, OrderSolverFailed when GLPK fails (out of memory), std::logic_error for a fault.
OrderSolution SolveOrder(const OrderProblem& problem, const SolveSettings& settings);

}  // namespace brevlin
