#include "sawlog/order_solver/order_solver.h"

#include <algorithm>
#include <chrono>
#include <memory>
#include <optional>
#include <stdexcept>

#include "sawlog/order_model/order_reach.h"
#include "sawlog/order_solver/glpk_guard.h"
#include "sawlog/order_solver/mip_solver.h"
#include "sawlog/order_solver/order_goal.h"
#include "sawlog/order_solver/order_mip.h"
#include "utils/errors.h"
#include "utils/stop_check.h"

namespace brevlin {

namespace {

std::unique_ptr<MipSolver> GlpkOf(const SolveSettings& settings) {
  return MakeGlpkSolver(settings.memoryLimitMegabytes > 0 ? settings.memoryLimitMegabytes
                                                          : GlpkGuard::MemoryLimitMegabytes());
}

std::unique_ptr<MipSolver> ChosenSolver(const SolveSettings& settings) {
  if (settings.solver == OrderSolverChoice::Glpk)
    return GlpkOf(settings);
  if (const std::optional<std::string> cbc = FindCbc())
    return MakeCbcSolver(*cbc);
  if (settings.solver == OrderSolverChoice::Cbc)
    throw Error("The CBC solver is not installed (Debian's coinor-cbc, /usr/bin/cbc)");
  return GlpkOf(settings);
}

std::vector<std::size_t> ShortLines(const OrderProblem& problem, const OrderTotals& totals) {
  std::vector<std::size_t> lines;
  for (std::size_t j = 0; j < problem.order.lines.size(); ++j)
    if (totals.filled[j] < problem.order.lines[j].quantity)
      lines.push_back(j);
  return lines;
}

// The fill aim is proved without a solver when the plan fills every line.
bool WholeOrderFilled(const OrderProblem& problem, const OrderTotals& totals) {
  return ShortLines(problem, totals).empty();
}

// Keeps the plan found when it is no worse: for the Margin goal not even a rounding's worth
// (the greedy margin is given beside it).
void KeepIfNoWorse(const OrderProblem& problem, OrderAnswer found, OrderSolution& solution) {
  TrimAnswer(problem, found);
  const OrderTotals totals = EvaluateAnswer(problem, found);
  const bool noWorse = problem.goal == OrderGoal::Margin
                           ? !(totals.Margin() < solution.totals.Margin())
                           : !BetterAnswer(problem, solution.totals, totals);
  if (!noWorse)
    return;
  solution.answer = std::move(found);
  solution.totals = totals;
  solution.greedyKept = !BetterAnswer(problem, totals, solution.greedyTotals);
}

// The plan of the solver's values; a plan that breaks the program makes the run Failed.
std::optional<OrderAnswer> ReadBack(const OrderMip& mip, MipResult& result) {
  if (!result.values)
    return std::nullopt;
  try {
    return mip.AnswerOf(*result.values);
  } catch (const std::logic_error& e) {
    result.outcome = MipOutcome::Failed;
    result.failure = e.what();
    return std::nullopt;
  }
}

}  // namespace

std::vector<std::size_t> LeftShortLines(const OrderSolution& solution) {
  std::vector<std::size_t> left;
  for (const std::size_t j : solution.shortLines)
    if (std::find(solution.cannotFill.begin(), solution.cannotFill.end(), j) ==
        solution.cannotFill.end())
      left.push_back(j);
  return left;
}

OrderSolution SolveOrder(const OrderProblem& problem, const SolveSettings& settings) {
  const auto started = std::chrono::steady_clock::now();
  const auto left = [&]() {
    const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - started;
    return settings.timeLimitSeconds - spent.count();
  };
  OrderSolution solution;
  solution.greedy = GreedyAnswer(problem);
  solution.greedyTotals = EvaluateAnswer(problem, solution.greedy);
  solution.answer = solution.greedy;
  solution.totals = solution.greedyTotals;
  solution.greedyKept = true;
  solution.cannotFill = LinesThePileCannotFill(problem);

  std::unique_ptr<MipSolver> solver = ChosenSolver(settings);
  solution.solver = solver->Name();
  std::vector<OrderAim> done;  // the aims solved, held at the plan kept so far
  const auto holds = [&]() {
    // Held at the kept plan's own figures, so that the plan is one of the next program's.
    std::vector<OrderHold> held;
    for (const OrderAim a : done)
      held.push_back(HoldOf(a, solution.totals));
    return held;
  };
  for (const OrderAim aim : AimsOf(problem.goal)) {
    if (aim == OrderAim::Fill && WholeOrderFilled(problem, solution.totals)) {
      done.push_back(aim);
      continue;
    }
    if (settings.stop.stop_requested())
      throw Stopped();
    if (left() <= 0) {
      solution.status = SolveStatus::TimeLimit;
      solution.gap.reset();
      break;
    }
    const OrderMip mip(problem, aim, holds());
    const std::optional<std::vector<double>> start = mip.ColumnsOf(solution.answer);
    MipLimits limits;
    limits.seconds = left();
    limits.gap = AimGap(aim, settings.optimalGap);
    limits.cancelled = [stop = settings.stop] { return stop.stop_requested(); };
    limits.memoryBytes = settings.solverMemoryBytes;
    MipResult result = solver->Solve(mip.Model(), start ? &*start : nullptr, limits);
    std::optional<OrderAnswer> found = ReadBack(mip, result);
    if (result.outcome == MipOutcome::Failed && solution.solver != "glpk") {
      // CBC could not solve it, or its plan breaks the program: GLPK, in the program, takes the
      // rest of the time.
      solver = GlpkOf(settings);
      solution.solver = solver->Name();
      limits.seconds = std::max(left(), 0.001);
      result = solver->Solve(mip.Model(), start ? &*start : nullptr, limits);
      found = ReadBack(mip, result);
    }
    if (result.outcome == MipOutcome::Failed)
      throw std::logic_error("The order's program failed: " + result.failure);
    if (found)
      KeepIfNoWorse(problem, std::move(*found), solution);
    done.push_back(aim);
    if (result.outcome != MipOutcome::Optimal) {
      solution.status = SolveStatus::TimeLimit;
      solution.gap = result.gap;
      break;
    }
    solution.gap = result.gap;
  }
  if (settings.stop.stop_requested())
    throw Stopped();
  solution.shortLines = ShortLines(problem, solution.totals);
  return solution;
}

void WriteOrderModel(const OrderProblem& problem, const std::string& path) {
  const OrderMip mip(problem, AimsOf(problem.goal).front(), {});
  WriteMipModel(mip.Model(), path, MipFormatOf(path));
}

}  // namespace brevlin
