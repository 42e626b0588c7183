// The order solved: hand-worked piles, orders no pile fills, the solver against the greedy plan
// and against a sweep of single plans, and the time limit.
#include <gtest/gtest.h>

#include <map>
#include <random>

#include "sawlog/log_plan/log_plan.h"
#include "sawlog/log_rules/board_feet.h"
#include "sawlog/order/order_error.h"
#include "sawlog/order_model/order_answer.h"
#include "sawlog/order_model/order_price_list.h"
#include "sawlog/order_solver/order_solver.h"
#include "sawlog/order_solver/order_tables.h"
#include "sawlog/prices/price_list.h"
#include "sawlog/yield/log_yield.h"
#include "tests/order/order_fixture.h"

namespace brevlin {
namespace {

using test::BoardFeetLine;
using test::PiecesLine;
using test::PileLog;
using test::SmallSettings;

constexpr long double kNoPrice = -1;

// Every piece checked against the boards of its log's single plan, as the window planned them.
void ExpectPiecesFit(const OrderProblem& problem, const OrderAnswer& answer) {
  for (std::size_t l = 0; l < answer.logs.size(); ++l) {
    const LogChoice& choice = answer.logs[l];
    if (!choice.candidate)
      continue;
    const Candidate& c = problem.logs[l].candidates[*choice.candidate];
    for (const GroupAssignment& a : choice.assigned) {
      const OrderLine& line = problem.order.lines[a.line];
      const BoardGroup& group = c.groups[a.group];
      ASSERT_LE(a.boards, static_cast<std::int64_t>(group.boards.size()));
      EXPECT_EQ(c.boardThick, line.thickness);
      EXPECT_GE(c.yield.LengthFeet, line.lengthFeet);
      EXPECT_LE(a.pieces, a.boards * (c.yield.LengthFeet / line.lengthFeet));
      for (const BoardRef& ref : group.boards) {
        const FaceYield* face = nullptr;
        for (const FaceYield& f : c.yield.Faces)
          if (f.Face == ref.face)
            face = &f;
        ASSERT_NE(face, nullptr);
        EXPECT_GE(face->Sold.at(ref.index).width, line.leastWidth);
      }
    }
  }
}

OrderSolution Solve(const OrderProblem& problem, double seconds = 30) {
  SolveSettings settings;
  settings.timeLimitSeconds = seconds;
  OrderSolution s = SolveOrder(problem, settings);
  ExpectPiecesFit(problem, s.answer);
  return s;
}

// Worked by hand: only the 16-foot log C reaches line 3's length, and line 3 is 1 inch thick,
// so C is sawn for it; A (20 inches, 8 feet) gives line 2 its four 2x6 pieces; B (6 feet)
// reaches neither line and stays unsawn. Without a price list nothing else has value:
// 4 x 10 + 2 x 5 = 50.
TEST(OrderSolve, FillsASmallOrderAsWorkedByHand) {
  const Order order{{PiecesLine(2, 2, 6, 8, 4, 10), PiecesLine(3, 1, 4, 16, 2, 5)}, {}};
  const std::vector<LogListEntry> pile = {PileLog(2, "A", "20", 8), PileLog(3, "B", "20", 6),
                                          PileLog(4, "C", "10", 16)};
  const OrderProblem problem = MakeOrderProblem(order, pile, std::nullopt, SmallSettings());
  const OrderSolution s = Solve(problem);
  EXPECT_EQ(s.status, SolveStatus::Optimal);
  EXPECT_EQ(s.totals.Margin(), Extended(50));
  EXPECT_EQ(s.totals.cost, Extended(0));
  EXPECT_EQ(s.totals.filled, (std::vector<Extended>{Extended(4), Extended(2)}));
  ASSERT_TRUE(s.answer.logs[0].candidate);
  EXPECT_EQ(problem.logs[0].candidates[*s.answer.logs[0].candidate].boardThick, Extended(2));
  EXPECT_FALSE(s.answer.logs[1].candidate);
  ASSERT_TRUE(s.answer.logs[2].candidate);
  EXPECT_EQ(problem.logs[2].candidates[*s.answer.logs[2].candidate].boardThick, Extended(1));
  EXPECT_GE(s.totals.Margin(), s.greedyTotals.Margin());
}

// A cut sheet's plan is its pattern planned again: the same boards the model valued, for every
// candidate of every log; and the sheet's line names each order line the log gives pieces to.
TEST(OrderSolve, EachSawnLogsSheetIsItsChosenPatternWithItsPieces) {
  const Order order{{PiecesLine(2, 2, 6, 8, 4, 10), PiecesLine(3, 1, 4, 16, 2, 5)}, {}};
  const std::vector<LogListEntry> pile = {PileLog(2, "A", "20", 8), PileLog(3, "B", "20", 6),
                                          PileLog(4, "C", "10", 16)};
  const OrderSettings settings = SmallSettings();
  const OrderProblem problem = MakeOrderProblem(order, pile, std::nullopt, settings);
  for (const OrderLog& log : problem.logs)
    for (const Candidate& c : log.candidates) {
      const LogPlan plan = PlanCandidate(log, c, settings.plan, LogPlanKeeps::TextAndDrawings);
      const LogYield yield = LogYieldOf(plan);
      EXPECT_EQ(plan.Parameters().BoardThick, c.boardThick);
      EXPECT_EQ(plan.Parameters().CantWidth, c.cantWidth);
      ASSERT_EQ(yield.Faces.size(), c.yield.Faces.size());
      for (std::size_t f = 0; f < yield.Faces.size(); ++f) {
        ASSERT_EQ(yield.Faces[f].Boards.size(), c.yield.Faces[f].Boards.size());
        for (std::size_t b = 0; b < yield.Faces[f].Boards.size(); ++b)
          EXPECT_EQ(yield.Faces[f].Boards[b].Width, c.yield.Faces[f].Boards[b].Width);
      }
    }
  const OrderSolution s = Solve(problem);
  EXPECT_EQ(OrderPiecesNote(problem, s.answer.logs[0]), "For the order: line 2: 4 pieces");
  EXPECT_EQ(OrderPiecesNote(problem, s.answer.logs[1]), "For the order: nothing");
  LogChoice both;
  both.assigned = {{0, 1, 1, 1}, {0, 0, 1, 3}};
  EXPECT_EQ(OrderPiecesNote(problem, both), "For the order: line 2: 3 pieces; line 3: 1 piece");
}

// The order asked, as its file gave it: each quantity under its unit, each price under its own.
TEST(OrderTables, TheOrderTableHoldsTheFilesLines) {
  const Order order{{PiecesLine(2, 2, 6, 8, 4, 10), BoardFeetLine(3, 1, 4, 16, 300, 1.5),
                     PiecesLine(4, 1, 0, 8, 2, kNoPrice)},
                    {}};
  OrderProblem problem;
  problem.order = order;
  OrderSolution solution;
  solution.totals.filled.assign(order.lines.size(), Extended(0));
  const OrderTable table = MakeOrderTables(problem, solution).order;
  EXPECT_EQ(table.header,
            (std::vector<std::string>{"line", "thickness", "least_width", "length", "pieces",
                                      "board_feet", "price_per_piece", "price_per_board_foot"}));
  EXPECT_EQ(table.rows,
            (std::vector<std::vector<std::string>>{{"2", "2", "6", "8", "4", "", "10", ""},
                                                   {"3", "1", "4", "16", "", "300", "", "1.5"},
                                                   {"4", "1", "0", "8", "2", "", "", ""}}));
}

// One log, one premium piece, and every other board, the cant and the log's cost at the price
// list's prices: the solver's margin is the best of a sweep of single plans over the same grid,
// each valued here from its boards (the piece taken from the cheapest board that fits).
TEST(OrderSolve, MatchesASweepOfSinglePlansWithPrices) {
  const PriceList prices(
      {{Extended(1), Extended(0), Extended(1)}, {Extended(1), Extended(8), Extended(1.25L)}},
      Extended(0.5L), {LogRule::Doyle, Extended(100)});
  const Order order{{PiecesLine(2, 1, 4, 8, 1, 50)}, {}};
  const std::vector<LogListEntry> pile = {PileLog(2, "A", "18", 8)};
  const OrderProblem problem =
      MakeOrderProblem(order, pile, OrderPricesOf(prices), SmallSettings());
  const OrderSolution s = Solve(problem);

  const LogRow& row = std::get<LogRow>(pile[0]);
  InputValues values = ParseInputs(row.inputs, '.');
  Extended best;  // unsawn
  // The model tries cants from the narrowest board up: no sliver is a pattern.
  const Extended narrowest =
      values.MinBoardWidth > Extended(1) ? values.MinBoardWidth : Extended(1);
  for (const Extended width : CantWidthGrid(values.Diameter, Extended(2), narrowest)) {
    values.BoardThick = Extended(1);
    values.CantWidth = width;
    const LogPlan plan = LogPlan::Make({PlanInputs{row.inputs}, 1, {"8", ""}}, values);
    const LogYield yield = LogYieldOf(plan);
    if (!yield.Whole())
      continue;
    const Extended cant = yield.Cant ? prices.CantValue(*yield.Cant, Extended(8)) : Extended(0);
    Extended margin = cant - *prices.LogCost(yield.Scale);
    std::optional<Extended> cheapestFit;
    for (const FaceYield& face : yield.Faces)
      for (const PlannedBoard& b : face.Boards) {
        const Extended v = *prices.BoardValue(Extended(1), b.Width, Extended(8));
        margin = margin + v;
        if (!(b.Width < Extended(4)) && (!cheapestFit || v < *cheapestFit))
          cheapestFit = v;
      }
    if (cheapestFit)
      margin = margin + (Extended(50) - *cheapestFit);
    if (margin > best)
      best = margin;
  }
  EXPECT_EQ(s.status, SolveStatus::Optimal);
  EXPECT_NEAR(static_cast<double>(s.totals.Margin().value()), static_cast<double>(best.value()),
              1e-6);
  EXPECT_EQ(s.totals.filled[0], Extended(1));
}

TEST(OrderSolve, AnOrderNoPileCanFillIsAnsweredShort) {
  const Order order{{PiecesLine(2, 2, 30, 8, 5, 10)}, {}};
  const std::vector<LogListEntry> pile = {PileLog(2, "A", "20", 8), PileLog(3, "B", "14", 12)};
  for (const OrderGoal goal : {OrderGoal::Margin, OrderGoal::FewestLogs}) {
    const OrderProblem problem = MakeOrderProblem(order, pile, std::nullopt, SmallSettings(goal));
    const OrderSolution s = Solve(problem);
    EXPECT_EQ(s.status, SolveStatus::Optimal);
    EXPECT_EQ(s.totals.filled[0], Extended(0));
    EXPECT_EQ(s.totals.Margin(), Extended(0));
    EXPECT_EQ(s.totals.logsSawn, 0);
    EXPECT_EQ(s.shortLines, (std::vector<std::size_t>{0}));
  }
}

TEST(OrderSolve, FewestLogsNamesTheLinesThePileCannotFill) {
  const Order order{{PiecesLine(2, 2, 6, 8, 4, kNoPrice), PiecesLine(3, 2, 30, 8, 1, kNoPrice),
                     BoardFeetLine(4, 1, 6, 8, 40, kNoPrice)},
                    {}};
  const std::vector<LogListEntry> pile = {PileLog(2, "A", "20", 8), PileLog(3, "B", "20", 8),
                                          PileLog(4, "C", "20", 8)};
  const OrderProblem problem =
      MakeOrderProblem(order, pile, std::nullopt, SmallSettings(OrderGoal::FewestLogs));
  const OrderSolution s = Solve(problem);
  EXPECT_EQ(s.status, SolveStatus::Optimal);
  EXPECT_EQ(s.shortLines, (std::vector<std::size_t>{1}));
  EXPECT_EQ(s.totals.filled[0], Extended(4));
  EXPECT_GE(s.totals.filled[2], Extended(40));
  EXPECT_LE(s.totals.logsSawn, s.greedyTotals.logsSawn);
}

TEST(OrderSolve, FewestLogsTakesOneLogWhereOneIsEnough) {
  const Order order{{PiecesLine(2, 2, 6, 8, 4, kNoPrice)}, {}};
  const std::vector<LogListEntry> pile = {PileLog(2, "A", "20", 8), PileLog(3, "B", "20", 8),
                                          PileLog(4, "C", "20", 8)};
  const OrderProblem problem =
      MakeOrderProblem(order, pile, std::nullopt, SmallSettings(OrderGoal::FewestLogs));
  const OrderSolution s = Solve(problem);
  EXPECT_EQ(s.totals.logsSawn, 1);
  EXPECT_TRUE(s.shortLines.empty());
  EXPECT_EQ(s.totals.filled[0], Extended(4));
}

// A pile and an order drawn from a seed: logs of 10 to 24 inches and 8 to 16 feet, lines of one
// or two inches, by the piece or the board foot, and a price list on every other seed.
struct Generated {
  Order order;
  std::vector<LogListEntry> pile;
  std::optional<PriceList> prices;
};

Generated Generate(unsigned seed, int logs) {
  std::mt19937 random(seed);
  const auto pick = [&random](int low, int high) {
    return std::uniform_int_distribution<int>(low, high)(random);
  };
  Generated g;
  for (int i = 0; i < logs; ++i)
    g.pile.push_back(
        PileLog(i + 2, "L" + std::to_string(i + 1), std::to_string(pick(10, 24)), 2 * pick(4, 8)));
  const int lines = pick(2, 4);
  for (int j = 0; j < lines; ++j) {
    const long double thick = pick(1, 2);
    const long double width = pick(3, 10);
    const int length = 2 * pick(4, 8);
    if (pick(0, 2) == 0)
      g.order.lines.push_back(
          BoardFeetLine(j + 2, thick, width, length, pick(20, 120), pick(0, 1) ? 1.5L : kNoPrice));
    else
      g.order.lines.push_back(PiecesLine(j + 2, thick, width, length, pick(1, 12),
                                         pick(0, 1) ? pick(4, 30) : kNoPrice));
  }
  if (seed % 2 == 0)
    g.prices.emplace(std::vector<BoardPrice>{{Extended(1), Extended(0), Extended(0.9L)},
                                             {Extended(2), Extended(0), Extended(0.8L)},
                                             {Extended(2), Extended(8), Extended(1.1L)}},
                     Extended(0.4L), LogPrice{LogRule::InternationalQuarterInch, Extended(250)});
  else  // without a price list every line has a price, or none has
    for (OrderLine& line : g.order.lines) {
      if (seed % 4 == 1)
        line.price.reset();
      else if (!line.price)
        line.price = OrderPrice{OrderPriceUnit::PerPiece, Extended(7)};
    }
  return g;
}

TEST(OrderSolve, NeverWorseThanTheGreedyPlan) {
  for (unsigned seed = 1; seed <= 16; ++seed)
    for (const OrderGoal goal : {OrderGoal::Margin, OrderGoal::FewestLogs}) {
      SCOPED_TRACE("seed " + std::to_string(seed));
      const Generated g = Generate(seed, 3 + static_cast<int>(seed % 4));
      const std::optional<OrderPrices> prices =
          g.prices ? std::optional(OrderPricesOf(*g.prices)) : std::nullopt;
      const OrderProblem problem = MakeOrderProblem(g.order, g.pile, prices, SmallSettings(goal));
      // Proving that an order the pile cannot fill needs no fewer logs may take long: the
      // plan given is what counts here.
      const OrderSolution s = Solve(problem, 5);
      EXPECT_FALSE(BetterAnswer(problem, s.greedyTotals, s.totals));
      if (goal == OrderGoal::Margin) {
        EXPECT_GE(s.totals.Margin(), s.greedyTotals.Margin());
        for (std::size_t j = 0; j < g.order.lines.size(); ++j)
          EXPECT_LE(s.totals.filled[j].value(), g.order.lines[j].quantity.value() * (1 + 1e-9L));
      } else {
        EXPECT_LE(s.totals.shortage.value(), s.greedyTotals.shortage.value() + 1e-6L);
      }
    }
}

// A limit far too short to prove anything still gives a checked plan, no worse than greedy.
TEST(OrderSolve, ATinyTimeLimitStillAnswers) {
  const Generated g = Generate(8, 40);
  const OrderProblem problem =
      MakeOrderProblem(g.order, g.pile, OrderPricesOf(*g.prices), SmallSettings());
  const OrderSolution s = Solve(problem, 0.001);
  EXPECT_TRUE(s.status == SolveStatus::TimeLimit || s.status == SolveStatus::Optimal);
  EXPECT_NO_THROW(EvaluateAnswer(problem, s.answer));
  EXPECT_FALSE(BetterAnswer(problem, s.greedyTotals, s.totals));
  if (s.status == SolveStatus::Optimal) {
    EXPECT_LE(s.gap.value_or(1), 1e-4);
  }
}

TEST(OrderModel, TheCantGridRunsFromFlatSawingToTheSquareCant) {
  const std::vector<Extended> grid = CantWidthGrid(Extended(10), Extended(2));
  // 0, 2, 4, 6 below the square cant of about 7.07, then the diameter for the square cant.
  EXPECT_EQ(grid, (std::vector<Extended>{Extended(0), Extended(2), Extended(4), Extended(6),
                                         Extended(10)}));
  EXPECT_THROW(CantWidthGrid(Extended(1e6L), Extended(1)), InputRefused);
  // From the narrowest cant worth a price: 3, 5, 7 below 7.07, then the square cant.
  EXPECT_EQ(
      CantWidthGrid(Extended(10), Extended(2), Extended(3)),
      (std::vector<Extended>{Extended(0), Extended(3), Extended(5), Extended(7), Extended(10)}));
  // A square cant narrower than that is a sliver too: the log is flat sawn.
  EXPECT_EQ(CantWidthGrid(Extended(10), Extended(2), Extended(7.5L)),
            (std::vector<Extended>{Extended(0)}));
}

// Every pattern of the order's logs is flat sawn or saws a cant worth a price: from the
// narrowest priced by its size, else from the minimum board width (3) and the board's thickness.
// Before, a 1-inch strip of cant was a pattern of every log.
TEST(OrderModel, NoPatternSawsASliverCant) {
  const Order order{{PiecesLine(2, 2, 6, 8, 4, 10), PiecesLine(3, 1, 4, 8, 4, 6)}, {}};
  const std::vector<LogListEntry> pile = {PileLog(2, "A", "20", 8), PileLog(3, "B", "14", 8)};
  const PriceList plain(
      {{Extended(1), Extended(0), Extended(1)}, {Extended(4), Extended(0), Extended(1)}},
      Extended(0.5L), {LogRule::Doyle, Extended(100)});
  const PriceList ties({{Extended(1), Extended(0), Extended(1)}}, Extended(0),
                       {LogRule::Doyle, Extended(100)},
                       {{Extended(7), Extended(9), Extended(30), CantUnit::Piece, "tie"}});
  struct Case {
    const PriceList* prices;
    std::optional<long double> narrowest;  // nullopt: the board width and thickness
  };
  for (const Case& c : {Case{nullptr, std::nullopt}, Case{&plain, std::nullopt}, Case{&ties, 7}}) {
    const std::optional<OrderPrices> prices =
        c.prices ? std::optional<OrderPrices>(OrderPricesOf(*c.prices)) : std::nullopt;
    OrderSettings settings = SmallSettings();
    settings.cantStep = Extended(0.5L);
    const OrderProblem problem = MakeOrderProblem(order, pile, prices, settings);
    std::size_t cants = 0;
    for (const OrderLog& log : problem.logs)
      for (const Candidate& candidate : log.candidates) {
        const long double width = candidate.cantWidth.value();
        const long double thick = candidate.boardThick.value();
        if (width == 0)
          continue;
        ++cants;
        EXPECT_GE(width, c.narrowest.value_or(std::max(3.0L, thick))) << thick << " x " << width;
        if (c.narrowest) {
          EXPECT_GE(candidate.yield.Cant->Height.value(), 9);
          EXPECT_EQ(candidate.cantValue.value(), 30.0L);  // a tie
        }
      }
    EXPECT_GT(cants, 0u);
  }
}

TEST(OrderModel, RefusesLinesThatCannotBeValued) {
  const Order order{{PiecesLine(2, 2, 6, 8, 4, 10), PiecesLine(3, 3, 6, 8, 4, kNoPrice)}, {}};
  const std::vector<LogListEntry> pile = {PileLog(2, "A", "20", 8)};
  try {
    MakeOrderProblem(order, pile, std::nullopt, SmallSettings());
    FAIL();
  } catch (const OrderError& e) {
    EXPECT_NE(std::string(e.what()).find("Line 3: no price, while other lines have one"),
              std::string::npos);
  }
  const PriceList prices({{Extended(1), Extended(0), Extended(1)}}, Extended(0.5L),
                         {LogRule::Doyle, Extended(100)});
  try {
    MakeOrderProblem(order, pile, OrderPricesOf(prices), SmallSettings());
    FAIL();
  } catch (const OrderError& e) {
    EXPECT_EQ(std::string(e.what()), "Line 3: no price, and the price list prices no such board");
  }
}

TEST(OrderModel, ALogThatCannotBePlannedStaysUnsawnWithItsError) {
  const Order order{{PiecesLine(2, 2, 6, 8, 4, 10)}, {}};
  const std::vector<LogListEntry> pile = {PileLog(2, "Zero", "0", 8),
                                          LogRowError{3, "The name is missing"}};
  const OrderProblem problem = MakeOrderProblem(order, pile, std::nullopt, SmallSettings());
  EXPECT_NE(problem.logs[0].error.find("No pattern of this log could be planned"),
            std::string::npos);
  EXPECT_EQ(problem.logs[1].error, "The name is missing");
  const OrderSolution s = Solve(problem);
  EXPECT_EQ(s.totals.logsSawn, 0);
}

// A tapered log's short boards serve the order as its other boards do: 12 to 20 inches over 16
// feet, every 1-inch board at least 4 inches wide and 4 feet long gives the line its pieces, the
// short ones too, and the solver counts them all.
TEST(OrderSolve, ATaperedLogsShortBoardsFillALine) {
  const Order order{{PiecesLine(2, 1, 4, 4, 10000, kNoPrice)}, {}};
  LogListEntry log = PileLog(2, "T", "12", 16);
  std::get<LogRow>(log).largeEnd = "20";
  const OrderSettings settings = SmallSettings(OrderGoal::Fill);
  const OrderProblem problem = MakeOrderProblem(order, {log}, std::nullopt, settings);
  ASSERT_EQ(problem.logs.size(), 1u);
  const auto piecesOf = [](const Candidate& c, bool withShort) {
    std::int64_t pieces = 0;
    for (const FaceYield& face : c.yield.Faces)
      for (const LogBoard& board : face.Sold)
        if ((withShort || !board.isShort) && board.width >= Extended(4) &&
            *board.lengthFeet >= Extended(4))
          pieces += Trunc64(*board.lengthFeet) / 4;
    return pieces;
  };
  bool shortUsed = false;
  for (const Candidate& c : problem.logs[0].candidates) {
    std::int64_t grouped = 0;
    for (const BoardGroup& g : c.groups)
      for (const BoardUse& use : g.uses)
        grouped += use.mostPieces * static_cast<std::int64_t>(g.boards.size());
    EXPECT_EQ(grouped, piecesOf(c, true));
    shortUsed = shortUsed || piecesOf(c, true) > piecesOf(c, false);
  }
  EXPECT_TRUE(shortUsed);
  const OrderSolution s = Solve(problem);
  ASSERT_TRUE(s.answer.logs[0].candidate);
  const Candidate& sawn = problem.logs[0].candidates[*s.answer.logs[0].candidate];
  EXPECT_EQ(s.totals.filled.at(0), Extended::FromInt(piecesOf(sawn, true)));
  EXPECT_GT(piecesOf(sawn, true), piecesOf(sawn, false));
  // The leftovers are the boards the order did not take: none here.
  EXPECT_EQ(LeftoversOf(sawn, s.answer.logs[0]).boards, 0);
}

// At a price list's prices a tapered log's boards are trimmed to their worth, and the sheet of
// each pattern plans the very boards the model valued.
TEST(OrderSolve, ATaperedLogsPatternsAreTrimmedByValueAndPlannedAgainAlike) {
  const Order order{{PiecesLine(2, 1, 4, 8, 20, kNoPrice)}, {}};
  LogListEntry log = PileLog(2, "T", "12", 16);
  std::get<LogRow>(log).largeEnd = "16";
  const PriceList list = PriceList::Parse(
      "item,thickness,min_width,price,rule\n"
      "board,1,,1.00,\nboard,1,7,1.50,\ncant,,,0.50,\nlog,,,300,doyle\n");
  const OrderSettings settings = SmallSettings();
  const OrderProblem priced = MakeOrderProblem(order, {log}, OrderPricesOf(list), settings);
  const OrderProblem byFeet = MakeOrderProblem(order, {log}, std::nullopt, settings);
  ASSERT_FALSE(priced.logs[0].candidates.empty());
  bool trimmedOtherwise = false;
  for (const Candidate& c : priced.logs[0].candidates) {
    const LogYield again =
        LogYieldOf(PlanCandidate(priced.logs[0], c, settings.plan, LogPlanKeeps::Numbers));
    ASSERT_EQ(again.Faces.size(), c.yield.Faces.size());
    for (std::size_t f = 0; f < again.Faces.size(); ++f) {
      ASSERT_EQ(again.Faces[f].Sold.size(), c.yield.Faces[f].Sold.size());
      for (std::size_t b = 0; b < again.Faces[f].Sold.size(); ++b) {
        EXPECT_EQ(again.Faces[f].Sold[b].width, c.yield.Faces[f].Sold[b].width);
        EXPECT_EQ(*again.Faces[f].Sold[b].lengthFeet, *c.yield.Faces[f].Sold[b].lengthFeet);
      }
    }
    for (const Candidate& d : byFeet.logs[0].candidates)
      if (d.boardThick == c.boardThick && d.gridCantWidth == c.gridCantWidth &&
          !(d.yield.BoardFeet == c.yield.BoardFeet))
        trimmedOtherwise = true;
  }
  EXPECT_TRUE(trimmedOtherwise);
}

}  // namespace
}  // namespace brevlin
