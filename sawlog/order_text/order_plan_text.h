#pragma once
// A filled order as the sawyer reads it, made once for the window's view and anything else that
// shows the plan in words.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "mainform/model/units.h"
#include "sawlog/order_model/order_problem.h"
#include "sawlog/order_solver/order_solver.h"

namespace brevlin {

struct OrderTextSettings {
  char decimalSeparator = '.';
  double timeLimitSeconds = 60;  // the solve's, named in a status that reached it; 0: not known
  // In millimetres boards read "50.8x152.4x3.6576" (mm x mm x m) and volumes are in m3.
  Units units = Units::Inches;
};

// One log of the pile. `row` is its place in the list, from 1, as the log list numbers it.
struct OrderLogText {
  std::size_t log = 0;  // index into the problem's logs
  std::int64_t row = 0;
  std::string text;      // "Oak 1: saw 2-inch boards, 6-inch cant: 3 pieces 2x6x12 (order line 2)"
  std::string leftover;  // a sawn log's boards not given and its cant: "4 boards, 31.5 board feet"
};

// One order line, each quantity with its unit.
struct OrderLineText {
  std::int64_t line = 0;  // the order file's line
  std::string boards;     // thickness x least width (inches) x length (feet): "2x6x12"
  std::string asked;      // "10 pieces", "100.0 board feet"
  std::string filled;
  std::string shortOf;  // "none" when filled
  std::string price;    // "2.50 a piece", "0.80 a board foot"; empty: the price list's
  std::string why;      // why a short line is short, when the pile tells; else empty
  bool isShort = false;
};

struct OrderTotalText {
  std::string label;  // "Value"
  std::string value;  // "1234.50" (money) or "372.0 board feet"
};

struct OrderPlanText {
  std::string status;  // "Best possible", "Best found in 60 s, at most 0.3% from the best"
  std::string goal;    // what the plan was made for, in words
  std::vector<OrderTotalText> totals;
  std::vector<OrderLogText> sawn;    // in the list's order
  std::vector<OrderLogText> unsawn;  // text: "Ash: left unsawn", or why it cannot be sawn
  std::vector<OrderLineText> lines;  // in the order's order
};

OrderPlanText MakeOrderPlanText(const OrderProblem& problem, const OrderSolution& solution,
                                const OrderTextSettings& settings);

// The plan as lines of plain text: the status, the totals, each log to saw, the logs left unsawn
// and each order line, under short headings.
std::vector<std::string> OrderPlanLines(const OrderPlanText& text);

// The goal as the sawyer chooses it: "Fill the order, then the most margin", "The most margin",
// "Fill the order with the fewest logs".
const char* OrderGoalText(OrderGoal goal);

// A log's name as the plan's words use it: its own, or "Row 3" for a log without one.
std::string OrderLogName(const OrderLog& log, std::int64_t row);

}  // namespace brevlin
