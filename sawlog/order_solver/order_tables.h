#pragma once
// The solved order as three tables of text, the same for the tool's CSV and the window's view.

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "sawlog/order_model/order_problem.h"
#include "sawlog/order_solver/order_solver.h"

namespace brevlin {

struct OrderTable {
  std::vector<std::string> header;
  std::vector<std::vector<std::string>> rows;
};

struct OrderTables {
  // One row: status,gap,value,cost,margin,greedy_value,kept,logs_sawn,order_value,leftover_value
  OrderTable summary;
  // Each order line: line,thickness,least_width,length,unit,asked,filled,short
  OrderTable lines;
  // Each log: line,name,sawn,board_thick,cant_width,pieces,leftover_boards,leftover_board_feet,
  // cant_board_feet,error; `pieces` is each order line given to and its count, "3:10 5:2".
  OrderTable logs;
};

// Numbers are written with a point whatever the locale, money and board feet with three
// decimals, counts of pieces as they are.
OrderTables MakeOrderTables(const OrderProblem& problem, const OrderSolution& solution);

// "optimal" or "time_limit".
const char* SolveStatusName(SolveStatus status);
// What the line still lacks with `filled`, never below 0.
Extended ShortOf(const OrderLine& line, Extended filled);
// Each order line's pieces from one log, by the line's index, in the order's order.
std::map<std::size_t, std::int64_t> PiecesByLine(const LogChoice& choice);

}  // namespace brevlin
