// The order's goals: how much of the order is filled comes first, measured as documented; then
// the second aim. The lines no plan fills apart from those the goal leaves short.
#include <gtest/gtest.h>

#include <algorithm>

#include "sawlog/order_model/order_answer.h"
#include "sawlog/order_model/order_price_list.h"
#include "sawlog/order_solver/order_solver.h"
#include "tests/order/order_fixture.h"

namespace brevlin {
namespace {

using test::BoardFeetLine;
using test::PiecesLine;
using test::PileLog;
using test::SmallSettings;

constexpr long double kNoPrice = -1;

OrderSolution Solve(const OrderProblem& problem) {
  SolveSettings settings;
  settings.timeLimitSeconds = 60;
  return SolveOrder(problem, settings);
}

// The most that any one pattern of the problem's first log gives the line, counted in the
// line's unit: what a probe order learns of the log before the real order is made.
Extended MostOneLogGives(const OrderProblem& probe, std::size_t line) {
  Extended most;
  for (const Candidate& c : probe.logs.front().candidates) {
    Extended gives;
    for (const BoardGroup& g : c.groups)
      for (const BoardUse& u : g.uses)
        if (u.line == line)
          gives = gives + Extended::FromInt(u.mostPieces) *
                              Extended::FromInt(static_cast<std::int64_t>(g.boards.size())) *
                              u.unitsPerPiece;
    most = std::max(most, gives);
  }
  return most;
}

// One 16-foot log; line 2 wants 16-foot 2x6 pieces, line 3 8-foot ones, two from each board.
// Every board fits both lines, so the lines compete. With n boards at most, line 2 of 2 pieces
// filled leaves line 3 2n - 4 pieces; line 3 given every board leaves line 2 empty. Shortages
// counted as pieces prefer the second (12 short against 14 when line 3 asks 2n + 10); the filled
// share, as documented, the first. Priority 4 on line 3 turns it round.
TEST(OrderGoal, TheFilledShareOfEachLineTimesItsPriorityIsWhatIsFilledFirst) {
  const std::vector<LogListEntry> pile = {PileLog(2, "A", "16", 16)};
  const Order probeOrder{{PiecesLine(2, 2, 6, 8, 1e6L, kNoPrice)}, {}};
  const OrderProblem probe = MakeOrderProblem(probeOrder, pile, std::nullopt, SmallSettings());
  const std::int64_t boards = Trunc64(MostOneLogGives(probe, 0) / Extended(2));
  ASSERT_GE(boards, 4);
  const long double n = static_cast<long double>(boards);
  struct Case {
    long double line3Pieces;
    long double line3Priority;
    std::vector<Extended> filled;
    std::vector<std::size_t> cannotFill, leftShort;
  };
  const Case cases[] = {
      // Line 3 asks more than the log holds: no plan fills it.
      {2 * n + 10, 1, {Extended(2), Extended(2 * n - 4)}, {1}, {}},
      // The log fills either line alone, not both: line 3 is left short for line 2.
      {2 * n - 2, 1, {Extended(2), Extended(2 * n - 4)}, {}, {1}},
      // Weighed four times, line 3 filled (n - 1 boards) outweighs line 2 filled; the last
      // board gives line 2 one piece.
      {2 * n - 2, 4, {Extended(1), Extended(2 * n - 2)}, {}, {0}},
  };
  for (const OrderGoal goal : {OrderGoal::Fill, OrderGoal::FewestLogs})
    for (const Case& c : cases) {
      SCOPED_TRACE("line 3 asks " + std::to_string(static_cast<int>(c.line3Pieces)) +
                   " pieces, priority " + std::to_string(static_cast<int>(c.line3Priority)));
      Order order{
          {PiecesLine(2, 2, 6, 16, 2, kNoPrice), PiecesLine(3, 2, 6, 8, c.line3Pieces, kNoPrice)},
          {}};
      order.lines[1].priority = Extended(c.line3Priority);
      const OrderProblem problem = MakeOrderProblem(order, pile, std::nullopt, SmallSettings(goal));
      const OrderSolution s = Solve(problem);
      EXPECT_EQ(s.status, SolveStatus::Optimal);
      EXPECT_EQ(s.totals.filled, c.filled);
      EXPECT_EQ(s.cannotFill, c.cannotFill);
      EXPECT_EQ(LeftShortLines(s), c.leftShort);
      const Extended fill = s.totals.filled[0] / Extended(2) + Extended(c.line3Priority) *
                                                                   s.totals.filled[1] /
                                                                   Extended(c.line3Pieces);
      EXPECT_NEAR(static_cast<double>(s.totals.fill.value()), static_cast<double>(fill.value()),
                  1e-12);
    }
}

// One log leaves a line of board feet a hair short (0.000175 board feet); two fill it. The
// fewest logs that fill the most are two: a hair's shortage buys no log.
TEST(OrderGoal, AHairShortIsShortAndTwoLogsThatFillBeatOne) {
  const std::vector<LogListEntry> pile = {PileLog(2, "A", "16", 8), PileLog(3, "B", "16", 8),
                                          PileLog(4, "C", "16", 8)};
  const Order probeOrder{{BoardFeetLine(2, 1, 6, 8, 1e6L, kNoPrice)}, {}};
  const Extended one =
      MostOneLogGives(MakeOrderProblem(probeOrder, pile, std::nullopt, SmallSettings()), 0);
  const Order order{{BoardFeetLine(2, 1, 6, 8, (one + Extended(0.000175L)).value(), kNoPrice)}, {}};
  const OrderProblem problem =
      MakeOrderProblem(order, pile, std::nullopt, SmallSettings(OrderGoal::FewestLogs));
  const OrderSolution s = Solve(problem);
  EXPECT_EQ(s.status, SolveStatus::Optimal);
  EXPECT_EQ(s.totals.logsSawn, 2);
  EXPECT_TRUE(s.shortLines.empty());
  EXPECT_TRUE(s.cannotFill.empty());
  EXPECT_GE(s.totals.filled[0], order.lines[0].quantity);
}

// The 2x6 pieces pay less than the 1-inch boards the logs would give unsold: the margin goal
// saws 1-inch boards and leaves the order empty; the fill goal fills it, and of the plans that
// fill it gives the most margin, no less than the greedy plan's.
TEST(OrderGoal, TheDefaultGoalFillsWhatTheMarginGoalLeavesShort) {
  const PriceList prices(
      {{Extended(1), Extended(0), Extended(3)}, {Extended(2), Extended(0), Extended(0.01L)}},
      Extended(0), {LogRule::Doyle, Extended(1)});
  const Order order{{PiecesLine(2, 2, 6, 8, 4, 0.01L)}, {}};
  const std::vector<LogListEntry> pile = {PileLog(2, "A", "20", 8), PileLog(3, "B", "20", 8)};
  const OrderPrices valued = OrderPricesOf(prices);
  const OrderSolution margin =
      Solve(MakeOrderProblem(order, pile, valued, SmallSettings(OrderGoal::Margin)));
  EXPECT_EQ(margin.totals.filled[0], Extended(0));
  EXPECT_EQ(margin.shortLines, std::vector<std::size_t>{0});

  const OrderProblem problem =
      MakeOrderProblem(order, pile, valued, SmallSettings(OrderGoal::Fill));
  const OrderSolution fill = Solve(problem);
  EXPECT_EQ(fill.status, SolveStatus::Optimal);
  EXPECT_EQ(fill.totals.filled[0], Extended(4));
  EXPECT_TRUE(fill.shortLines.empty());
  EXPECT_LT(fill.totals.Margin(), margin.totals.Margin());
  EXPECT_GE(fill.totals.Margin(), fill.greedyTotals.Margin());
  // One log fills the order; the other is sawn for its 1-inch boards.
  EXPECT_EQ(fill.totals.logsSawn, 2);
}

// A log bought by a metric scale costs its volume by that scale at the list's price, from its
// ends and length in centimetres and metres; a log the scale does not reach is refused.
TEST(OrderPrices, ALogBoughtByAMetricScaleCostsItsVolume) {
  const PriceList prices = PriceList::Parse(
      "item,thickness,min_width,price,rule\nboard,2,,1,\ncant,,,0.5,\nlog,,,90,jas\n");
  const auto planOf = [](const char* diameter) {
    SawInputs inputs;
    inputs.diameter = diameter;
    return LogPlan::Make({PlanInputs{inputs, kFaceImageSide, kFaceImageSide, '.'}, 1, {"16", ""}});
  };
  // 20 in is 50.8 cm, JAS class 50; 16 ft is 4.8768 m, scaled at 4.8 m: 50^2 x 4.8 / 10000.
  const LogPlan log = planOf("20");
  EXPECT_NEAR(OrderPricesOf(prices).logCost(log, LogYieldOf(log)).value(), 1.2L * 90, 1e-12L);
  // 0.3 in is under the 1 cm JAS scales from.
  const LogPlan twig = planOf("0.3");
  try {
    OrderPricesOf(prices).logCost(twig, LogYieldOf(twig));
    ADD_FAILURE() << "no refusal";
  } catch (const InputRefused& e) {
    EXPECT_EQ(std::string(e.what()),
              "The price list's log rule (JAS) gives this log no scale, so its cost is not known");
  }
}

}  // namespace
}  // namespace brevlin
