#pragma once
// A plan for an order: the pattern each log is sawn by and what its boards give each line, and
// what the plan comes to, worked out again from the planned boards.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "sawlog/order_model/order_problem.h"
#include "utils/extended.h"

namespace brevlin {

// So many boards of a group given to a line, with so many pieces in all.
struct GroupAssignment {
  std::size_t group = 0;
  std::size_t line = 0;  // index into the order's lines
  std::int64_t boards = 0;
  std::int64_t pieces = 0;
};

struct LogChoice {
  std::optional<std::size_t> candidate;  // none: left unsawn
  std::vector<GroupAssignment> assigned;
};

struct OrderAnswer {
  std::vector<LogChoice> logs;  // one for each log of the problem
};

// What a plan comes to, each figure recomputed from the candidates' boards.
struct OrderTotals {
  Extended orderValue;     // what the lines pay for the pieces given
  Extended leftoverValue;  // the boards not given and the cants of the logs sawn
  Extended cost;           // of the logs sawn
  std::int64_t logsSawn = 0;
  std::vector<Extended> filled;  // each line's pieces or board feet given
  // How much of the order is filled: each line's filled share of its quantity (at most 1), times
  // its priority, added. The fill goals make it the most the pile allows.
  Extended fill;
  Extended shortage;  // what fill lacks of every line filled: the priorities added, less fill
  std::size_t linesShort = 0;  // the lines filled less than their quantity

  Extended Value() const { return orderValue + leftoverValue; }
  Extended Margin() const { return Value() - cost; }
};

// Checks the answer against the problem (a candidate of its log, every group's boards given at
// most once, no piece more than a board holds, no line of pieces over its quantity, and for the
// Margin goal no line of board feet either) and works out its totals. Throws std::logic_error for
// an answer that breaks a rule: a solver fault.
OrderTotals EvaluateAnswer(const OrderProblem& problem, const OrderAnswer& answer);

// Two plans' fill within this share of it is one fill, unless one fills every line.
inline constexpr long double kFillRounding = 1e-7L;

// a is better than b for the problem's goal: more margin; for Fill more of the order filled, then
// more margin; for FewestLogs more filled, then fewer logs, then more margin. A difference in
// margin within a millionth of its size is none; in fill, within kFillRounding of it, except that
// a plan that fills every line is better than one that does not.
bool BetterAnswer(const OrderProblem& problem, const OrderTotals& a, const OrderTotals& b);

// The greedy plan: each log in the list's order is given the candidate worth most for what is
// still open (Fill and FewestLogs: that fills most of it; once all is filled, Fill takes the
// candidate worth most and FewestLogs none), its boards given to the lines greedily, best first;
// a log whose best is worth nothing stays unsawn.
OrderAnswer GreedyAnswer(const OrderProblem& problem);

// Drops what adds nothing: a log sawn for FewestLogs that gives no piece, a log sawn for its
// leftovers alone that does not pay, and pieces beyond a line's quantity (but for the fill goals
// a line of board feet keeps what it is given, less than one piece over). Never makes an answer
// worse.
void TrimAnswer(const OrderProblem& problem, OrderAnswer& answer);

// The fill goals take as much of the order as the pile can give; a line of board feet there may
// be given less than its largest piece beyond its quantity, and every piece given counts.
bool FillsFirst(OrderGoal goal);

}  // namespace brevlin
