#pragma once
// The order solved as a mixed-integer program, one aim of its goal after another, beside the
// greedy plan, whichever is better kept.

#include <cstdint>
#include <optional>
#include <stop_token>
#include <string>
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

// Which solver runs the program.
enum class OrderSolverChoice {
  Default,  // CBC where it is installed (measured faster on the bench's cases), GLPK otherwise
  Glpk,
  Cbc,  // refused (Error) where it is not installed
};

struct SolveSettings {
  double timeLimitSeconds = 60;     // for the whole solve, above 0
  double optimalGap = kOptimalGap;  // the relative gap at which the margin counts as optimal
  OrderSolverChoice solver = OrderSolverChoice::Default;
  std::stop_token stop;          // Cancel: asked between the aims and in the search
  int memoryLimitMegabytes = 0;  // GLPK's at most; 0: half the machine's, at most 4 GB
  std::uint64_t solverMemoryBytes = 4ULL << 30;  // what CBC may take; 0: no bound
};

struct OrderSolution {
  OrderAnswer answer;
  OrderTotals totals;
  OrderAnswer greedy;
  OrderTotals greedyTotals;
  SolveStatus status = SolveStatus::Optimal;
  // (bound - best) / |best| of the first aim left unproved, of the solver's own objective; 0
  // when optimal, nothing when the limit came before any bound was known.
  std::optional<double> gap;
  bool greedyKept = false;  // the solver found nothing better than the greedy plan
  std::string solver;       // "glpk" or "cbc": the solver that ran
  // The lines (indices) the plan leaves short, and of them those no plan fills whatever is sawn.
  std::vector<std::size_t> shortLines;
  std::vector<std::size_t> cannotFill;
};

// The lines of shortLines the pile could fill: left short for the goal (or the time limit).
std::vector<std::size_t> LeftShortLines(const OrderSolution& solution);

// Solves the problem (docs/order-model.md), each aim of its goal in turn with the ones before
// held, starting the solver from the best plan so far so that the plan given is never worse than
// the greedy plan. The answer is checked and its totals worked out again from the planned boards
// (EvaluateAnswer). Throws Stopped (utils/stop_check.h) once a stop is asked for,
// OrderSolverFailed when GLPK fails (out of memory), Error when CBC is asked for and not
// installed, std::logic_error for a solver fault.
OrderSolution SolveOrder(const OrderProblem& problem, const SolveSettings& settings);

// Writes the program of the goal's first aim (the fill goals' most filled, the Margin goal's
// margin) for any solver: CPLEX LP for a path ending in ".lp", free MPS otherwise; it minimises.
// Throws WriteError.
void WriteOrderModel(const OrderProblem& problem, const std::string& path);

}  // namespace brevlin
