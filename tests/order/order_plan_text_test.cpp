// The filled order in words: each log to saw by its row with its pattern and its pieces, the log
// left unsawn, each line with its units and why it is short, the totals, and the status.
#include <gtest/gtest.h>

#include <utility>

#include "sawlog/order_solver/order_solver.h"
#include "sawlog/order_solver/order_tables.h"
#include "sawlog/order_text/order_plan_text.h"
#include "tests/order/order_fixture.h"

namespace brevlin {
namespace {

using test::BoardFeetLine;
using test::PiecesLine;
using test::PileLog;
using test::SmallSettings;

bool StartsWith(const std::string& text, const std::string& start) {
  return text.rfind(start, 0) == 0;
}

bool EndsWith(const std::string& text, const std::string& end) {
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// The hand-worked pile of the solver's tests (A gives line 2 its 2x6 pieces, C line 3 its 1x4,
// B reaches neither), with a line no log is long enough for and one no board is wide enough for.
struct Filled {
  OrderProblem problem;
  OrderSolution solution;
};

Filled FillSmallOrder() {
  const Order order{{PiecesLine(2, 2, 6, 8, 4, 10), PiecesLine(3, 1, 4, 16, 2, 5),
                     PiecesLine(4, 1, 4, 20, 1, 5), BoardFeetLine(5, 2, 30, 8, 40, 1)},
                    {}};
  const std::vector<LogListEntry> pile = {PileLog(0, "A", "20", 8), PileLog(0, "", "20", 6),
                                          PileLog(0, "C", "10", 16)};
  Filled filled{MakeOrderProblem(order, pile, std::nullopt, SmallSettings()), {}};
  SolveSettings settings;
  settings.timeLimitSeconds = 30;
  filled.solution = SolveOrder(filled.problem, settings);
  return filled;
}

TEST(OrderPlanText, NamesEachLogByItsRowWithItsPatternAndPieces) {
  const Filled f = FillSmallOrder();
  const OrderPlanText text = MakeOrderPlanText(f.problem, f.solution, {});
  ASSERT_EQ(text.sawn.size(), 2u);
  EXPECT_EQ(text.sawn[0].row, 1);
  EXPECT_TRUE(StartsWith(text.sawn[0].text, "A: saw 2-inch boards, ")) << text.sawn[0].text;
  EXPECT_TRUE(EndsWith(text.sawn[0].text, ": 4 pieces 2x6x8 (order line 2)")) << text.sawn[0].text;
  EXPECT_EQ(text.sawn[1].row, 3);
  EXPECT_TRUE(StartsWith(text.sawn[1].text, "C: saw 1-inch boards, ")) << text.sawn[1].text;
  EXPECT_TRUE(EndsWith(text.sawn[1].text, ": 2 pieces 1x4x16 (order line 3)")) << text.sawn[1].text;
  EXPECT_NE(text.sawn[0].leftover.find(" board feet"), std::string::npos);
  // A log without a name is named by its row, never by a file line it does not have.
  ASSERT_EQ(text.unsawn.size(), 1u);
  EXPECT_EQ(text.unsawn[0].row, 2);
  EXPECT_EQ(text.unsawn[0].text, "Row 2: left unsawn");
}

TEST(OrderPlanText, GivesEachLineInItsUnitsAndWhyItIsShort) {
  const Filled f = FillSmallOrder();
  const OrderPlanText text = MakeOrderPlanText(f.problem, f.solution, {',', 60});
  ASSERT_EQ(text.lines.size(), 4u);
  const OrderLineText& filled = text.lines[0];
  EXPECT_EQ(filled.boards, "2x6x8");
  EXPECT_EQ(filled.asked, "4 pieces");
  EXPECT_EQ(filled.filled, "4 pieces");
  EXPECT_EQ(filled.shortOf, "none");
  EXPECT_EQ(filled.price, "10,00 a piece");
  EXPECT_FALSE(filled.isShort);
  EXPECT_EQ(text.lines[2].asked, "1 piece");
  EXPECT_EQ(text.lines[2].shortOf, "1 piece");
  EXPECT_EQ(text.lines[2].why, "no log is 20 feet long or longer");
  const OrderLineText& wide = text.lines[3];
  EXPECT_EQ(wide.asked, "40,0 board feet");
  EXPECT_EQ(wide.filled, "0,0 board feet");
  EXPECT_EQ(wide.price, "1,00 a board foot");
  EXPECT_EQ(wide.why, "no log gives a board of that thickness that wide");
  // Priced by the order's own lines: money, with the cost and the margin.
  ASSERT_FALSE(text.totals.empty());
  EXPECT_EQ(text.totals[0].label, "Value");
  EXPECT_EQ(text.totals.back().label, "Logs sawn");
  EXPECT_EQ(text.totals.back().value, "2 of 3");
}

// One log, two lines of two thicknesses: it can fill either, not both. Filling first, the line
// left is one the pile cannot fill beside the other; for the most margin, the cheap line is left.
TEST(OrderPlanText, SaysWhyALineThePileCouldFillIsShort) {
  const Order order{{PiecesLine(2, 2, 6, 8, 1, 1), PiecesLine(3, 1, 6, 8, 2, 100)}, {}};
  const std::vector<LogListEntry> pile = {PileLog(0, "A", "20", 8)};
  for (const auto& [goal, why] :
       {std::pair{OrderGoal::Fill, "the pile cannot fill it beside the other lines"},
        std::pair{OrderGoal::Margin,
                  "left short for the most margin: other boards are worth more"}}) {
    const OrderProblem problem = MakeOrderProblem(order, pile, std::nullopt, SmallSettings(goal));
    SolveSettings settings;
    settings.timeLimitSeconds = 30;
    const OrderSolution solution = SolveOrder(problem, settings);
    const OrderPlanText text = MakeOrderPlanText(problem, solution, {});
    ASSERT_EQ(text.lines.size(), 2u);
    EXPECT_TRUE(text.lines[0].isShort);
    EXPECT_EQ(text.lines[0].why, why);
    EXPECT_FALSE(text.lines[1].isShort);
  }
}

// What a sawn log keeps: every board the order does not take, each at its own width, so that a
// log whose boards all go to the order keeps none and no board feet.
TEST(OrderTables, LeftoversAreTheBoardsNotGivenEachAtItsOwnWidth) {
  const Filled f = FillSmallOrder();
  for (std::size_t l = 0; l < f.problem.logs.size(); ++l) {
    const LogChoice& choice = f.solution.answer.logs[l];
    if (!choice.candidate)
      continue;
    const Candidate& c = f.problem.logs[l].candidates[*choice.candidate];
    std::int64_t boards = 0;
    for (const FaceYield& face : c.yield.Faces)
      boards += static_cast<std::int64_t>(face.Boards.size());
    std::int64_t given = 0;
    for (const GroupAssignment& a : choice.assigned)
      given += a.boards;
    EXPECT_EQ(LeftoversOf(c, choice).boards, boards - given);
    // Every board of every group given: nothing is left, whatever the boards' widths.
    LogChoice all = choice;
    all.assigned.clear();
    for (std::size_t g = 0; g < c.groups.size(); ++g)
      all.assigned.push_back({g, 0, static_cast<std::int64_t>(c.groups[g].boards.size()), 0});
    std::int64_t inGroups = 0;
    for (const BoardGroup& group : c.groups)
      inGroups += static_cast<std::int64_t>(group.boards.size());
    const OrderLeftovers none = LeftoversOf(c, all);
    EXPECT_EQ(none.boards, boards - inGroups);
    if (inGroups == boards) {
      EXPECT_EQ(none.boardFeet, Extended(0));
    }
    // Nothing given: the whole tally is left.
    const OrderLeftovers whole = LeftoversOf(c, LogChoice{choice.candidate, {}});
    EXPECT_EQ(whole.boards, boards);
    EXPECT_NEAR(static_cast<double>(whole.boardFeet.value()),
                static_cast<double>(c.yield.BoardFeet.value()), 1e-9);
  }
}

TEST(OrderPlanText, SaysTheStatusInWords) {
  Filled f = FillSmallOrder();
  EXPECT_EQ(MakeOrderPlanText(f.problem, f.solution, {}).status, "Best possible");
  f.solution.status = SolveStatus::TimeLimit;
  const struct {
    std::optional<double> gap;
    const char* status;
  } cases[] = {
      {0.0029, "Best found in 60 s, at most 0.3% from the best"},
      {0.003, "Best found in 60 s, at most 0.3% from the best"},
      {0.0301, "Best found in 60 s, at most 3.1% from the best"},
      {2.7500789116042968e-05, "Best found in 60 s, less than 0.1% from the best"},
      {std::nullopt, "Best found in 60 s; how far it is from the best is not known"},
  };
  f.solution.gap = 0.0029;
  EXPECT_EQ(MakeOrderPlanText(f.problem, f.solution, {'.', 0}).status,
            "Best found within the time limit, at most 0.3% from the best");
  for (const auto& c : cases) {
    f.solution.gap = c.gap;
    EXPECT_EQ(MakeOrderPlanText(f.problem, f.solution, {'.', 60}).status, c.status);
  }
}

}  // namespace
}  // namespace brevlin
