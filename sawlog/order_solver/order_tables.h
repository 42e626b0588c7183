#pragma once
// The solved order as tables of text, the same for the tool's CSV and the window's view.

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "mainform/model/units.h"
#include "sawlog/order_model/order_problem.h"
#include "sawlog/order_solver/order_solver.h"

namespace brevlin {

struct OrderTable {
  std::vector<std::string> header;
  std::vector<std::vector<std::string>> rows;
};

struct OrderTables {
  // One row: status,gap,value,cost,margin,greedy_value,kept,logs_sawn,order_value,leftover_value,
  // goal,solver
  OrderTable summary;
  // Each order line: line,thickness,least_width,length,unit,asked,filled,short
  OrderTable lines;
  // Each log: line,name,sawn,board_thick,cant_width,pieces,leftover_boards,leftover_board_feet,
  // cant_board_feet,error; `pieces` is each order line given to and its count, "3:10 5:2".
  OrderTable logs;
  // The order file's own lines, in its columns:
  // line,thickness,least_width,length,pieces,board_feet,price_per_piece,price_per_board_foot
  // with the quantity under its unit and the price, if any, under its own; the others empty.
  OrderTable order;
};

// Numbers are written with a point whatever the locale, money and board feet with three
// decimals, counts of pieces as they are. In millimetres the summary, lines and logs end in a
// `units` column ("mm"); thicknesses and widths are in millimetres, lengths in metres, and the
// volumes (the values without prices, the leftovers and the cant, whose columns are then named
// leftover_cubic_metres and cant_cubic_metres) in cubic metres with four decimals; a line
// counted in board feet keeps them. The order table stays in the order file's inches.
OrderTables MakeOrderTables(const OrderProblem& problem, const OrderSolution& solution,
                            Units units = Units::Inches);

// The boards a sawn log keeps after the order took its share, and their board feet, each board
// at its own width: of a group's boards, alike to the model, the order takes the first.
struct OrderLeftovers {
  std::int64_t boards = 0;
  Extended boardFeet;
};
OrderLeftovers LeftoversOf(const Candidate& candidate, const LogChoice& choice);

// The summary, the lines and the logs as CSV tables, a blank line between them, each with its
// header row; the cells quoted where they must be.
std::string OrderTablesCsv(const OrderTables& tables);

// "fill", "margin" or "fewest_logs".
const char* OrderGoalName(OrderGoal goal);
// How much of the order the plan fills, from 0 to 1: its fill over the lines' priorities added.
Extended FilledShare(const OrderProblem& problem, const OrderTotals& totals);
// "optimal" or "time_limit".
const char* SolveStatusName(SolveStatus status);
// What the line still lacks with `filled`, never below 0.
Extended ShortOf(const OrderLine& line, Extended filled);
// Each order line's pieces from one log, by the line's index, in the order's order.
std::map<std::size_t, std::int64_t> PiecesByLine(const LogChoice& choice);
// What one log gives the order, by the order file's line numbers, for its cut sheet:
//   "For the order: line 2: 3 pieces; line 4: 1 piece"   "For the order: nothing"
std::string OrderPiecesNote(const OrderProblem& problem, const LogChoice& choice);

}  // namespace brevlin
