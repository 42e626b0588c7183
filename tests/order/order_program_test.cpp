// The order's program as any solver sees it: written as MPS and CPLEX LP and read back by GLPK,
// solved by CBC and by GLPK to the same plan's worth, and a solver's plan never trusted.
#include <glpk.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <stop_token>

#include "sawlog/order_model/order_price_list.h"
#include "sawlog/order_solver/mip_solver.h"
#include "sawlog/order_solver/order_mip.h"
#include "sawlog/order_solver/order_solver.h"
#include "tests/order/order_fixture.h"
#include "utils/stop_check.h"

namespace brevlin {
namespace {

using test::BoardFeetLine;
using test::PiecesLine;
using test::PileLog;
using test::SmallSettings;

// A pile of 4 to 7 logs, some alike, and an order of 3 lines priced by the order or the list.
struct Case {
  Order order;
  std::vector<LogListEntry> pile;
  std::optional<OrderPrices> prices;
};

PriceList SmallPriceList() {
  return PriceList({{Extended(1), Extended(0), Extended(0.9L)},
                    {Extended(2), Extended(0), Extended(0.8L)},
                    {Extended(2), Extended(8), Extended(1.1L)}},
                   Extended(0.4L), {LogRule::InternationalQuarterInch, Extended(250)});
}

Case MakeCase(unsigned seed, const PriceList& prices) {
  std::mt19937 random(seed);
  const auto pick = [&random](int low, int high) {
    return std::uniform_int_distribution<int>(low, high)(random);
  };
  Case c;
  const int logs = pick(4, 7);
  for (int i = 0; i < logs; ++i) {
    // Every other log a copy of the one before: logs alike are one type of the program.
    const int diameter = i % 2 == 1 ? 0 : pick(12, 22);
    const int feet = 2 * pick(4, 8);
    if (i % 2 == 1)
      c.pile.push_back(PileLog(i + 2, "L" + std::to_string(i + 1),
                               std::get<LogRow>(c.pile.back()).inputs.diameter,
                               std::get<LogRow>(c.pile.back()).lengthFeet));
    else
      c.pile.push_back(PileLog(i + 2, "L" + std::to_string(i + 1), std::to_string(diameter), feet));
  }
  c.order.lines = {PiecesLine(2, 2, pick(4, 8), 2 * pick(4, 6), pick(2, 12), pick(5, 20)),
                   PiecesLine(3, 1, pick(4, 8), 2 * pick(4, 6), pick(2, 16), pick(2, 9)),
                   BoardFeetLine(4, 1, pick(5, 8), 8, pick(20, 90), 1.5L)};
  if (seed % 2 == 0)
    c.prices = OrderPricesOf(prices);
  return c;
}

OrderSolution SolveBy(const OrderProblem& problem, OrderSolverChoice solver) {
  SolveSettings settings;
  settings.timeLimitSeconds = 60;
  settings.solver = solver;
  return SolveOrder(problem, settings);
}

void ExpectSameWorth(const OrderSolution& a, const OrderSolution& b, OrderGoal goal) {
  EXPECT_EQ(a.status, SolveStatus::Optimal);
  EXPECT_EQ(b.status, SolveStatus::Optimal);
  if (goal != OrderGoal::Margin) {
    EXPECT_NEAR(static_cast<double>(a.totals.fill.value()),
                static_cast<double>(b.totals.fill.value()), 1e-6);
  }
  const double margin = static_cast<double>(a.totals.Margin().value());
  EXPECT_NEAR(margin, static_cast<double>(b.totals.Margin().value()),
              2e-4 * std::max(1.0, std::fabs(margin)));
}

// Installed by tools/install-deps.sh, so its absence is a fault of the machine, not a skip.
bool CbcInstalled() {
  return FindCbc().has_value();
}

TEST(OrderProgram, CbcAndGlpkGiveThePlansOfOneWorth) {
  ASSERT_TRUE(CbcInstalled()) << "cbc is missing: run tools/install-deps.sh (coinor-cbc)";
  const PriceList prices = SmallPriceList();
  for (const unsigned seed : {1u, 4u, 5u, 6u})
    for (const OrderGoal goal : {OrderGoal::Fill, OrderGoal::Margin, OrderGoal::FewestLogs}) {
      SCOPED_TRACE("seed " + std::to_string(seed) + ", goal " +
                   std::to_string(static_cast<int>(goal)));
      const Case c = MakeCase(seed, prices);
      const OrderProblem problem = MakeOrderProblem(c.order, c.pile, c.prices, SmallSettings(goal));
      const OrderSolution cbc = SolveBy(problem, OrderSolverChoice::Cbc);
      const OrderSolution glpk = SolveBy(problem, OrderSolverChoice::Glpk);
      EXPECT_EQ(cbc.solver, "cbc");
      EXPECT_EQ(glpk.solver, "glpk");
      ExpectSameWorth(cbc, glpk, goal);
      if (goal == OrderGoal::FewestLogs) {
        EXPECT_EQ(cbc.totals.logsSawn, glpk.totals.logsSawn);
      }
      // Alike logs are one type of the program: fewer types than logs.
      EXPECT_LT(OrderMip(problem, OrderAim::Margin, {}).LogTypes(), c.pile.size());
    }
}

// The optimum of a program file, as GLPK reads and solves it.
double OptimumOfFile(const std::string& path, MipFormat format) {
  glp_term_out(GLP_OFF);
  glp_prob* lp = glp_create_prob();
  const int read = format == MipFormat::Mps ? glp_read_mps(lp, GLP_MPS_FILE, nullptr, path.c_str())
                                            : glp_read_lp(lp, nullptr, path.c_str());
  EXPECT_EQ(read, 0) << path;
  glp_iocp params;
  glp_init_iocp(&params);
  params.msg_lev = GLP_MSG_OFF;
  params.presolve = GLP_ON;
  params.mip_gap = 1e-9;
  EXPECT_EQ(glp_intopt(lp, &params), 0);
  const double optimum = glp_mip_obj_val(lp);
  glp_delete_prob(lp);
  glp_free_env();
  return optimum;
}

// The written program minimises: the margin goal's optimum is the margin with its sign turned,
// the fill goals' the fill.
TEST(OrderProgram, AProgramWrittenAsMpsOrLpReadsBackToTheSameOptimum) {
  const PriceList prices = SmallPriceList();
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("brevlin-program-test-" + std::to_string(getpid()));
  std::filesystem::create_directories(folder);
  for (const OrderGoal goal : {OrderGoal::Margin, OrderGoal::Fill})
    for (const char* name : {"order.mps", "order.lp"}) {
      SCOPED_TRACE(name);
      const Case c = MakeCase(4, prices);
      const OrderProblem problem = MakeOrderProblem(c.order, c.pile, c.prices, SmallSettings(goal));
      const OrderSolution s = SolveBy(problem, OrderSolverChoice::Glpk);
      const std::string path = (folder / name).string();
      WriteOrderModel(problem, path);
      const double optimum = OptimumOfFile(path, MipFormatOf(path));
      const double expected = goal == OrderGoal::Margin
                                  ? -static_cast<double>(s.totals.Margin().value())
                                  : -static_cast<double>(s.totals.fill.value());
      EXPECT_NEAR(optimum, expected, 2e-4 * std::max(1.0, std::fabs(expected)));
    }
  EXPECT_THROW(WriteOrderModel(MakeOrderProblem(MakeCase(4, prices).order, MakeCase(4, prices).pile,
                                                std::nullopt, SmallSettings()),
                               (folder / "no-such-folder" / "order.mps").string()),
               WriteError);
  std::filesystem::remove_all(folder);
}

// A solver's plan is read back only when it keeps to the program: whole counts, no more logs of
// a type than there are, no more boards given than the logs sawn hold.
TEST(OrderProgram, ASolversPlanThatBreaksTheProgramIsRefused) {
  const Order order{{PiecesLine(2, 2, 6, 8, 40, 10)}, {}};
  const std::vector<LogListEntry> pile = {PileLog(2, "A", "20", 8), PileLog(3, "B", "20", 8)};
  const OrderProblem problem = MakeOrderProblem(order, pile, std::nullopt, SmallSettings());
  const OrderMip mip(problem, OrderAim::Margin, {});
  ASSERT_EQ(mip.LogTypes(), 1u);
  const std::size_t chosen = 0;  // the type's first pattern: its first column
  std::vector<double> none(mip.Model().columns.size(), 0.0);
  EXPECT_NO_THROW(mip.AnswerOf(none));
  struct Bad {
    const char* what;
    std::vector<double> values;
  };
  std::vector<double> half = none, three = none, boards = none, shortList = none;
  half[chosen] = 0.5;
  three[chosen] = 3;
  boards[chosen + 1] = 1000;  // boards of the first group given without a log sawn
  shortList.pop_back();
  for (const Bad& bad : {Bad{"half a log", half}, Bad{"three logs of two", three},
                         Bad{"boards of no log", boards}, Bad{"a column missing", shortList}}) {
    SCOPED_TRACE(bad.what);
    EXPECT_THROW(mip.AnswerOf(bad.values), std::logic_error);
  }
}

// A program standing in for cbc: it writes `solution` where CBC writes its solution file and
// exits with `status`.
std::string FakeCbc(const std::filesystem::path& folder, const std::string& name,
                    const std::string& solution, int status) {
  const std::filesystem::path path = folder / name;
  std::ofstream script(path);
  script << "#!/bin/sh\nwhile [ \"$1\" != -solution ]; do shift; done\nprintf '" << solution
         << "' > \"$2\"\nexit " << status << "\n";
  script.close();
  std::filesystem::permissions(path, std::filesystem::perms::owner_all);
  return path.string();
}

// What CBC writes is read, never trusted: a crash, a failed exit, no plan, or a line naming no
// column of the program is a failure (the caller then has GLPK solve); a plan is its values.
TEST(OrderProgram, CbcsSolutionFileIsReadOrRefused) {
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("brevlin-fake-cbc-" + std::to_string(getpid()));
  std::filesystem::create_directories(folder);
  MipModel model;
  model.AddColumn(true, 0, 3, -1);
  model.AddColumn(true, 0, 3, -1);
  struct Case {
    std::string program;
    MipOutcome outcome;
    std::optional<std::vector<double>> values;
  };
  const Case cases[] = {
      {"/no-such-folder/cbc", MipOutcome::Failed, std::nullopt},
      {FakeCbc(folder, "exit1", "Optimal - objective value -6\n", 1), MipOutcome::Failed,
       std::nullopt},
      {FakeCbc(folder, "none", "Infeasible - objective value 0\n", 0), MipOutcome::Failed,
       std::nullopt},
      {FakeCbc(folder, "stranger", "Optimal - objective value -6\n 0 x9 3 0\n", 0),
       MipOutcome::Failed, std::nullopt},
      {FakeCbc(folder, "optimal", "Optimal - objective value -3\n      1 x2 3 -1\n", 0),
       MipOutcome::Optimal, std::vector<double>{0, 3}},
      {FakeCbc(folder, "stopped", "Stopped on time - objective value -3\n 0 x1 3 -1\n", 0),
       MipOutcome::Stopped, std::vector<double>{3, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.program);
    const MipResult result = MakeCbcSolver(c.program)->Solve(model, nullptr, MipLimits{});
    EXPECT_EQ(result.outcome, c.outcome) << result.failure;
    EXPECT_EQ(result.values, c.values);
  }
  std::filesystem::remove_all(folder);
}

// Cancel ends the search, GLPK's or the CBC program's, as it runs; a solve asked to stop then
// throws Stopped rather than give a plan.
TEST(OrderProgram, CancelStopsEitherSolver) {
  ASSERT_TRUE(CbcInstalled()) << "cbc is missing: run tools/install-deps.sh (coinor-cbc)";
  const Case c = MakeCase(3, SmallPriceList());
  const OrderProblem problem =
      MakeOrderProblem(c.order, c.pile, c.prices, SmallSettings(OrderGoal::Margin));
  const OrderMip mip(problem, OrderAim::Margin, {});
  const std::unique_ptr<MipSolver> solvers[] = {MakeGlpkSolver(256), MakeCbcSolver(*FindCbc())};
  for (const std::unique_ptr<MipSolver>& solver : solvers) {
    SCOPED_TRACE(solver->Name());
    int calls = 0;
    MipLimits limits;
    limits.cancelled = [&calls]() { return ++calls > 0; };
    EXPECT_EQ(solver->Solve(mip.Model(), nullptr, limits).outcome, MipOutcome::Stopped);
    EXPECT_GT(calls, 0);
  }
  std::stop_source stop;
  stop.request_stop();
  SolveSettings settings;
  settings.stop = stop.get_token();
  EXPECT_THROW(SolveOrder(problem, settings), Stopped);
}

}  // namespace
}  // namespace brevlin
