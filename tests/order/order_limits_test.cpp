// The order's bounds: too many lines or thicknesses refused before any planning, a program past
// its variables refused with both figures, a stop or a passed time limit ending the planning and
// the solve, and GLPK out of memory an error with nothing on standard output.
#include <gtest/gtest.h>

#include <stop_token>
#include <string>
#include <vector>

#include "sawlog/order/order_error.h"
#include "sawlog/order_model/order_limits.h"
#include "sawlog/order_model/order_problem.h"
#include "sawlog/order_solver/glpk_guard.h"
#include "sawlog/order_solver/order_solver.h"
#include "tests/order/order_fixture.h"
#include "utils/stop_check.h"

namespace brevlin {
namespace {

using test::PiecesLine;
using test::PileLog;
using test::SmallSettings;

std::vector<LogListEntry> Pile(int logs) {
  std::vector<LogListEntry> pile;
  for (int i = 0; i < logs; ++i)
    pile.push_back(PileLog(i + 2, "Log " + std::to_string(i + 1), std::to_string(14 + i % 8), 12));
  return pile;
}

Order TwoLines() {
  return {{PiecesLine(2, 2, 6, 12, 10, 14), PiecesLine(3, 1, 4, 6, 20, 5)}, {}};
}

// An order of `lines` lines, `thicknesses` of them apart in thickness.
Order OrderOf(std::size_t lines, std::size_t thicknesses) {
  Order order;
  for (std::size_t i = 0; i < lines; ++i)
    order.lines.push_back(PiecesLine(static_cast<std::int64_t>(i) + 2,
                                     1 + static_cast<long double>(i % thicknesses) / 8, 4, 8, 5,
                                     10));
  return order;
}

std::string ErrorOf(const Order& order, const OrderSettings& settings, int logs = 3) {
  try {
    MakeOrderProblem(order, Pile(logs), std::nullopt, settings);
  } catch (const Error& e) {
    return e.what();
  }
  return "";
}

TEST(OrderLimits, LinesAndThicknessesAreBoundedBeforeAnyPlanning) {
  struct Case {
    std::size_t lines, thicknesses;
    std::string error;  // empty: planned
  } cases[] = {
      {kMostOrderLines, 10, ""},
      {kMostOrderLines + 1, 10,
       "The order has 201 lines, more than the 200 one order may have: split it into smaller "
       "orders"},
      {kMostOrderThicknesses, kMostOrderThicknesses, ""},
      {kMostOrderThicknesses + 1, kMostOrderThicknesses + 1,
       "The order and the price list name 51 board thicknesses, more than the 50 tried on each "
       "log: order fewer thicknesses, or price fewer"},
  };
  OrderSettings settings = SmallSettings();
  settings.cantStep = Extended(8);  // few patterns: the test is of the bounds
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.lines) + " lines, " + std::to_string(c.thicknesses));
    EXPECT_EQ(ErrorOf(OrderOf(c.lines, c.thicknesses), settings, 1), c.error);
  }
  EXPECT_THROW(MakeOrderProblem(OrderOf(kMostOrderLines + 1, 1), Pile(1), std::nullopt, settings),
               OrderError);

  // A price list's thicknesses count with the order's, each once, and tens of thousands are
  // counted at once.
  OrderPrices prices;
  for (int i = 0; i < 60000; ++i)
    prices.thicknesses.push_back(Extended(1) + Extended::FromInt(i) / Extended(1000));
  try {
    MakeOrderProblem(OrderOf(1, 1), Pile(1), prices, settings);
    ADD_FAILURE() << "planned";
  } catch (const OrderError& e) {
    EXPECT_EQ(std::string(e.what()).rfind("The order and the price list name 60000 board ", 0), 0u)
        << e.what();
  }
}

TEST(OrderLimits, AProgramPastItsVariablesIsRefusedWithBothFigures) {
  OrderSettings settings = SmallSettings();
  const OrderProblem whole = MakeOrderProblem(TwoLines(), Pile(4), std::nullopt, settings);
  std::int64_t variables = 0;
  for (const OrderLog& log : whole.logs)
    for (const Candidate& c : log.candidates)
      variables += c.Variables();
  ASSERT_GT(variables, 40);

  settings.mostVariables = variables;  // exactly enough
  EXPECT_EQ(ErrorOf(TwoLines(), settings, 4), "");
  settings.mostVariables = variables - 1;
  const std::string error = ErrorOf(TwoLines(), settings, 4);
  EXPECT_EQ(error,
            "The order's program would be too large to solve: 4 of the pile's 4 logs "
            "already give it " +
                std::to_string(variables) + " variables, more than the " +
                std::to_string(variables - 1) + " it may have; " + kSmallerOrderAdvice);
  settings.mostVariables = 3;  // less than the first log's patterns before they are pruned
  EXPECT_EQ(ErrorOf(TwoLines(), settings, 4),
            std::string("The order's program would be too large to solve: the log of line 2 "
                        "alone gives more than 3 variables; ") +
                kSmallerOrderAdvice);
  EXPECT_THROW(MakeOrderProblem(TwoLines(), Pile(4), std::nullopt, settings), OrderTooLarge);
}

TEST(OrderLimits, VariablesCountEachUseOnceAndItsPiecesWhereABoardHoldsMore) {
  Candidate c;
  EXPECT_EQ(c.Variables(), 1);  // sawn or not
  BoardGroup group;
  group.uses = {{0, 1, Extended(1), Extended(1)}, {1, 2, Extended(1), Extended(1)}};
  c.groups = {group, group};
  EXPECT_EQ(c.Variables(), 1 + 2 * (1 + 2));
}

TEST(OrderLimits, AStopOrAPassedDeadlineEndsThePlanning) {
  for (const unsigned threads : {1u, 4u}) {
    OrderSettings settings = SmallSettings();
    settings.threads = threads;
    std::stop_source stop;
    stop.request_stop();
    settings.stop = StopCheck(stop.get_token(), std::nullopt);
    EXPECT_THROW(MakeOrderProblem(TwoLines(), Pile(6), std::nullopt, settings), Stopped);

    settings.stop = StopCheck({}, StopCheck::Clock::now() - std::chrono::seconds(1));
    EXPECT_EQ(ErrorOf(TwoLines(), settings, 6),
              "The time limit came before the pile's patterns were planned (0 of 6 logs): give it "
              "more time, or fill the order from a smaller pile, with fewer thicknesses or a "
              "larger cant width step");
    EXPECT_THROW(MakeOrderProblem(TwoLines(), Pile(6), std::nullopt, settings), TimeLimitReached);
  }
}

TEST(OrderLimits, AStopEndsTheSolve) {
  const OrderProblem problem = MakeOrderProblem(TwoLines(), Pile(3), std::nullopt, SmallSettings());
  std::stop_source stop;
  stop.request_stop();
  SolveSettings settings;
  settings.stop = stop.get_token();
  EXPECT_THROW(SolveOrder(problem, settings), Stopped);
}

// GLPK given a megabyte: its fatal error is an exception that says so, its text stays off
// standard output, and the next solve has GLPK whole again.
TEST(OrderLimits, TheSolverOutOfMemoryIsAnErrorAndWritesNothing) {
  OrderSettings settings = SmallSettings();
  settings.threads = 4;
  // Logs alike are one log type of the program: these are all apart, so the program is large.
  std::vector<LogListEntry> pile;
  for (int i = 0; i < 300; ++i)
    pile.push_back(PileLog(i + 2, "Log " + std::to_string(i + 1),
                           std::to_string(14 + i * 5 / 100) + "." +
                               std::to_string(i * 5 % 100 / 10) + std::to_string(i * 5 % 10),
                           12));
  const OrderProblem problem = MakeOrderProblem(TwoLines(), pile, std::nullopt, settings);
  SolveSettings tight;
  tight.solver = OrderSolverChoice::Glpk;  // in the program, where its memory is held
  tight.memoryLimitMegabytes = 1;
  testing::internal::CaptureStdout();
  std::string error;
  try {
    SolveOrder(problem, tight);
  } catch (const OrderSolverFailed& e) {
    error = e.what();
  }
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
  EXPECT_EQ(error,
            std::string(kOrderOutOfMemory) +
                " (GLPK: glp_alloc: memory allocation limit exceeded): " + kSmallerOrderAdvice);

  const OrderSolution solution = SolveOrder(problem, SolveSettings{});
  EXPECT_EQ(solution.status, SolveStatus::Optimal);
}

}  // namespace
}  // namespace brevlin
