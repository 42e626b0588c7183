#pragma once
// The order's model: every log of the pile with every way it may be sawn, each planned exactly as
// the window plans it, and what each planned board can give to each order line. docs/order-model.md
// tells the variables and the constraints the solver is given.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "sawlog/log_list/log_list_entry.h"
#include "sawlog/log_list/log_result.h"
#include "sawlog/order/order_line.h"
#include "sawlog/order_model/order_limits.h"
#include "sawlog/order_model/order_prices.h"
#include "sawlog/yield/log_yield.h"
#include "utils/extended.h"
#include "utils/stop_check.h"

namespace brevlin {

// What the plan is best at, each aim after the one before it is held at its best
// (docs/order-model.md): "as much of the order filled" is OrderTotals::fill.
enum class OrderGoal {
  Fill,        // as much of the order filled as the pile can, then the most margin
  Margin,      // most value of the order filled and the leftovers, less the cost of logs sawn
  FewestLogs,  // as much of the order filled as the pile can, from the fewest logs, then margin
};

struct OrderSettings {
  OrderGoal goal = OrderGoal::Fill;
  Extended cantStep = Extended(1);  // inches between the cant widths tried, above 0
  LogPlanSettings plan;             // the face images' size and the results text's format
  unsigned threads = 0;             // logs planned at once; 0: one for each core
  StopCheck stop;                   // asked before each pattern is planned
  std::int64_t mostVariables = kMostOrderVariables;  // the solver's program at most
};

// What one board can give to one order line.
struct BoardUse {
  std::size_t line = 0;         // index into the order's lines
  std::int64_t mostPieces = 0;  // floor(log length / line length), 1 or more
  Extended unitsPerPiece;       // 1 for a line of pieces, the piece's board feet otherwise
  Extended valuePerPiece;       // what the line pays for one piece (board feet when unpriced)
};

// A planned board, by face and place in the face's list.
struct BoardRef {
  std::int32_t face = 0;
  std::size_t index = 0;  // into the face's Sold boards: its boards, then its short ones
};

// Boards of one pattern alike in everything the model sees: one leftover value and the same
// uses. Identical boards are interchangeable, so the solver counts them instead of naming each.
struct BoardGroup {
  std::vector<BoardRef> boards;
  Extended width;          // the first board's; every board of the group has the same key
  Extended leftoverValue;  // one board's value unsold to the order, at the price list's prices
  std::vector<BoardUse> uses;
};

// One way of sawing a log: a board thickness and a cant width, planned whole.
struct Candidate {
  Extended boardThick;
  Extended cantWidth;      // the cant width planned (the square cant where the grid reached it)
  Extended gridCantWidth;  // the value given to the planner, which plans the pattern again
  LogYield yield;
  Extended cantValue;
  Extended boardsValue;            // every board's leftover value
  Extended cost;                   // the log's cost, paid when it is sawn
  std::vector<BoardGroup> groups;  // the boards that can fill some line

  // Sawn and nothing given to the order: the cant, the boards, less the cost.
  Extended BaseMargin() const { return (cantValue + boardsValue) - cost; }
  // The solver's variables for this pattern (docs/order-model.md): whether it is sawn, and for
  // each use of a group the boards given and, where a board holds more than one piece, the pieces.
  std::int64_t Variables() const;
};

struct OrderLog {
  LogResult log;                      // the row, planned with its own inputs; Error when unusable
  std::vector<Candidate> candidates;  // the patterns worth a choice, none when Error is set
  std::string error;                  // why the log cannot be sawn; empty when it can
  std::string cause;                  // the likely cause the window names under error; often empty
  // What its patterns' tapered boards were trimmed by (none: board feet); PlanCandidate plans
  // with it again.
  BoardValuer valuer = nullptr;
};

struct OrderProblem {
  Order order;
  std::vector<OrderLog> logs;  // in the list's order
  OrderGoal goal = OrderGoal::Fill;
  bool priced = false;  // values are money; otherwise board feet of the order, nothing else
};

// The candidates of each log: every thickness of the order and of the price list with flat
// sawing and every cant width from the narrowest worth a price in steps of settings.cantStep
// up to the largest square cant (CantWidthGrid: from the narrowest cant the price list prices
// by size, else from the log's minimum board width, and never thinner than a board), each
// planned as the window plans it (LogPlan, LogYieldOf). A pattern whose plan fails is no
// candidate; a log none of whose patterns plans is kept with its error and stays unsawn.
// Patterns that cannot change the answer are left out: of those that give nothing to any line,
// only the best (and that only while sawing it pays); of patterns alike in every board group
// and value, one. Throws OrderError when a line has no price while others have, when the price
// list prices no board the line could take, or when the order has more lines or thicknesses than
// order_limits.h allows; OrderTooLarge as soon as the program would pass settings.mostVariables;
// Stopped or TimeLimitReached (saying how far the planning came) when settings.stop says so.
OrderProblem MakeOrderProblem(const Order& order, const std::vector<LogListEntry>& pile,
                              const std::optional<OrderPrices>& prices,
                              const OrderSettings& settings);

// The candidate's pattern planned again as MakeOrderProblem planned it, keeping `keeps`: the
// plan of a sheet for the sawyer.
LogPlan PlanCandidate(const OrderLog& log, const Candidate& candidate,
                      const LogPlanSettings& settings, LogPlanKeeps keeps);

// The cant widths tried on a log of `diameter` inches: 0 (flat sawing), then `narrowest`,
// narrowest + step, narrowest + 2 step, ... below the largest square cant (from step up when
// narrowest is 0), and the diameter itself, which the planner turns into the largest square
// cant, unless that cant is narrower than `narrowest`.
std::vector<Extended> CantWidthGrid(Extended diameter, Extended step,
                                    Extended narrowest = Extended(0));

}  // namespace brevlin
