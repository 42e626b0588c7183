#include "tools/brevlin-plan/order_output.h"

#include "sawlog/order_solver/order_tables.h"
#include "sawlog/order_solver/order_units.h"

namespace brevlin::plan {

namespace {

using Json = nlohmann::ordered_json;

Json Number(Extended value) {
  return static_cast<double>(value.value());
}

}  // namespace

std::string OrderCsv(const OrderProblem& problem, const OrderSolution& s, Units units) {
  return OrderTablesCsv(MakeOrderTables(problem, s, units));
}

Json OrderDocument(const OrderProblem& problem, const OrderSolution& s, Units units) {
  // Without prices the values are volumes of lumber: board feet, or cubic metres.
  const auto value = [&](Extended v) {
    return problem.priced ? Number(v) : Number(OrderVolumeShown(units, v));
  };
  Json order = Json::array();
  Json cannotFill = Json::array();
  Json leftShort = Json::array();
  for (std::size_t j = 0; j < problem.order.lines.size(); ++j) {
    const OrderLine& line = problem.order.lines[j];
    const Extended filled = s.totals.filled[j];
    order.push_back({{"line", line.line},
                     {"asked", Number(line.quantity)},
                     {"filled", Number(filled)},
                     {"short", Number(ShortOf(line, filled))},
                     {"unit", line.unit == OrderUnit::Pieces ? "pieces" : "board_feet"}});
  }
  for (const std::size_t j : s.cannotFill)
    cannotFill.push_back(problem.order.lines[j].line);
  for (const std::size_t j : LeftShortLines(s))
    leftShort.push_back(problem.order.lines[j].line);
  Json logs = Json::array();
  for (std::size_t l = 0; l < problem.logs.size(); ++l) {
    const OrderLog& log = problem.logs[l];
    const LogChoice& choice = s.answer.logs[l];
    Json pieces = Json::array();
    for (const auto& [j, count] : PiecesByLine(choice))
      pieces.push_back({{"order_line", problem.order.lines[j].line}, {"count", count}});
    const Candidate* c = choice.candidate ? &log.candidates[*choice.candidate] : nullptr;
    logs.push_back(
        {{"name", log.log.Name},
         {"line", log.log.Line},
         {"sawn", c != nullptr},
         {"board_thick", c ? Number(OrderSectionShown(units, c->boardThick)) : Json(nullptr)},
         {"cant_width", c ? Number(OrderSectionShown(units, c->cantWidth)) : Json(nullptr)},
         {"pieces", pieces},
         {"error", log.error.empty() ? Json(nullptr) : Json(log.error)},
         {"cause", log.cause.empty() ? Json(nullptr) : Json(log.cause)}});
  }
  Json document{{"status", SolveStatusName(s.status)},
                {"gap", s.gap ? Json(*s.gap) : Json(nullptr)},
                {"value", value(s.totals.Value())},
                {"cost", value(s.totals.cost)},
                {"margin", value(s.totals.Margin())},
                {"greedy_value", value(s.greedyTotals.Margin())},
                {"goal", OrderGoalName(problem.goal)},
                {"solver", s.solver},
                {"filled_share", Number(FilledShare(problem, s.totals))},
                {"priced", problem.priced},
                {"kept", s.greedyKept ? "greedy" : "solver"},
                {"logs_sawn", s.totals.logsSawn},
                {"greedy_logs_sawn", s.greedyTotals.logsSawn},
                {"order_value", value(s.totals.orderValue)},
                {"leftover_value", value(s.totals.leftoverValue)},
                {"cannot_fill", cannotFill},
                {"left_short", leftShort},
                {"order", order},
                {"logs", logs}};
  if (units == Units::Inches)
    return document;
  Json metric{{"units", UnitsName(units)}};
  metric.update(document);
  return metric;
}

}  // namespace brevlin::plan
