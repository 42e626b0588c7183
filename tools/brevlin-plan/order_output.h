#pragma once
// What the solved order is written as: CSV tables, or one JSON document.

#include <string>

#include <nlohmann/json.hpp>

#include "mainform/model/units.h"
#include "sawlog/order_model/order_problem.h"
#include "sawlog/order_solver/order_solver.h"

namespace brevlin::plan {

// Three CSV tables, a blank line between them, each with its header row:
//   status,gap,value,cost,margin,greedy_value,kept,logs_sawn,order_value,leftover_value
//   line,thickness,least_width,length,unit,asked,filled,short
//   line,name,sawn,board_thick,cant_width,pieces,leftover_boards,leftover_board_feet,
//     cant_board_feet,error
// `pieces` is each order line given to and its count, "3:10 5:2". Numbers are written with a
// point, money and board feet with three decimals. In millimetres each table ends in a `units`
// column and its measures are in mm, m and m3 (MakeOrderTables).
std::string OrderCsv(const OrderProblem& problem, const OrderSolution& solution,
                     Units units = Units::Inches);

// {status, gap, value, cost, margin, greedy_value, order: [{line, asked, filled, short}],
//  logs: [{name, line, sawn, board_thick, cant_width, pieces: [{order_line, count}], error,
//  cause}]} and beside them: goal, solver, filled_share, kept, logs_sawn, greedy_logs_sawn,
// order_value, leftover_value, cannot_fill (the order lines no plan fills whatever is sawn) and
// left_short (the others the plan leaves short). error and cause are null for a log that can be
// sawn; cause is the likely cause the window names. In millimetres the document starts with
// "units": "mm", board_thick and cant_width are in millimetres and the values without prices in
// cubic metres; a line's asked, filled and short keep its unit (pieces or board_feet).
nlohmann::ordered_json OrderDocument(const OrderProblem& problem, const OrderSolution& solution,
                                     Units units = Units::Inches);

}  // namespace brevlin::plan
