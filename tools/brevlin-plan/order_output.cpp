#include "tools/brevlin-plan/order_output.h"

#include <array>
#include <charconv>
#include <map>

#include "mainform/log_rules/board_feet.h"
#include "mainform/model/format_measure.h"
#include "tools/brevlin-plan/log_summary_csv.h"
#include "utils/csv_field.h"

namespace brevlin::plan {

namespace {

using Json = nlohmann::ordered_json;

Json Number(Extended value) {
  return static_cast<double>(value.value());
}

// The shortest text that reads back as the same double, whatever the locale.
std::string Text(Extended value) {
  std::array<char, 64> text{};
  const auto [end, ec] =
      std::to_chars(text.data(), text.data() + text.size(), static_cast<double>(value.value()));
  return ec == std::errc() ? std::string(text.data(), end) : std::string();
}

std::string Fixed3(Extended value) {
  std::array<char, 64> text{};
  const auto [end, ec] =
      std::to_chars(text.data(), text.data() + text.size(), static_cast<double>(value.value()),
                    std::chars_format::fixed, 3);
  return ec == std::errc() ? std::string(text.data(), end) : std::string();
}

const char* StatusName(SolveStatus status) {
  return status == SolveStatus::Optimal ? "optimal" : "time_limit";
}

Extended Short(const OrderLine& line, Extended filled) {
  return filled < line.quantity ? line.quantity - filled : Extended(0);
}

// Each line's pieces from one log, in the order's order.
std::map<std::size_t, std::int64_t> PiecesByLine(const LogChoice& choice) {
  std::map<std::size_t, std::int64_t> pieces;
  for (const GroupAssignment& a : choice.assigned)
    pieces[a.line] += a.pieces;
  return pieces;
}

// The boards a sawn log keeps after the order took its share: how many, and their board feet.
std::pair<std::int64_t, Extended> Leftovers(const Candidate& c, const LogChoice& choice) {
  std::int64_t boards = 0;
  for (const FaceYield& face : c.yield.Faces)
    boards += static_cast<std::int64_t>(face.Boards.size());
  Extended feet = c.yield.BoardFeet;
  for (const GroupAssignment& a : choice.assigned) {
    const BoardGroup& g = c.groups[a.group];
    boards -= a.boards;
    const Extended one = BoardFeet(c.boardThick, g.width, Extended::FromInt(c.yield.LengthFeet));
    feet = feet - Extended::FromInt(a.boards) * one;
  }
  return {boards, feet};
}

std::string Row(std::initializer_list<std::string> cells) {
  std::string row;
  bool first = true;
  for (const std::string& cell : cells) {
    if (!first)
      row += ',';
    first = false;
    row += CsvField(cell);
  }
  return row + '\n';
}

std::string GapText(const OrderSolution& s) {
  return s.gap ? Text(Extended(static_cast<long double>(*s.gap))) : std::string();
}

}  // namespace

std::string OrderCsv(const OrderProblem& problem, const OrderSolution& s) {
  std::string csv =
      "status,gap,value,cost,margin,greedy_value,kept,logs_sawn,order_value,leftover_value\n";
  csv += Row({StatusName(s.status), GapText(s), Fixed3(s.totals.Value()), Fixed3(s.totals.cost),
              Fixed3(s.totals.Margin()), Fixed3(s.greedyTotals.Margin()),
              s.greedyKept ? "greedy" : "solver", std::to_string(s.totals.logsSawn),
              Fixed3(s.totals.orderValue), Fixed3(s.totals.leftoverValue)});
  csv += "\nline,thickness,least_width,length,unit,asked,filled,short\n";
  for (std::size_t j = 0; j < problem.order.lines.size(); ++j) {
    const OrderLine& line = problem.order.lines[j];
    const Extended filled = s.totals.filled[j];
    csv += Row(
        {std::to_string(line.line), Text(line.thickness), Text(line.leastWidth),
         std::to_string(line.lengthFeet), line.unit == OrderUnit::Pieces ? "pieces" : "board_feet",
         Text(line.quantity), line.unit == OrderUnit::Pieces ? Text(filled) : Fixed3(filled),
         line.unit == OrderUnit::Pieces ? Text(Short(line, filled)) : Fixed3(Short(line, filled))});
  }
  csv +=
      "\nline,name,sawn,board_thick,cant_width,pieces,leftover_boards,leftover_board_feet,"
      "cant_board_feet,error\n";
  for (std::size_t l = 0; l < problem.logs.size(); ++l) {
    const OrderLog& log = problem.logs[l];
    const LogChoice& choice = s.answer.logs[l];
    const std::string line = std::to_string(log.log.Line);
    if (!choice.candidate) {
      csv += Row({line, log.log.Name, "no", "", "", "", "", "", "", log.error});
      continue;
    }
    const Candidate& c = log.candidates[*choice.candidate];
    std::string pieces;
    for (const auto& [j, count] : PiecesByLine(choice))
      pieces += (pieces.empty() ? "" : " ") + std::to_string(problem.order.lines[j].line) + ":" +
                std::to_string(count);
    const auto [boards, feet] = Leftovers(c, choice);
    csv += Row({line, log.log.Name, "yes", Text(c.boardThick), Text(c.cantWidth), pieces,
                std::to_string(boards), Fixed3(feet),
                c.yield.Cant ? Fixed3(c.yield.Cant->BoardFeet) : "0.000", ""});
  }
  return csv;
}

Json OrderDocument(const OrderProblem& problem, const OrderSolution& s) {
  Json order = Json::array();
  Json cannotFill = Json::array();
  for (std::size_t j = 0; j < problem.order.lines.size(); ++j) {
    const OrderLine& line = problem.order.lines[j];
    const Extended filled = s.totals.filled[j];
    order.push_back({{"line", line.line},
                     {"asked", Number(line.quantity)},
                     {"filled", Number(filled)},
                     {"short", Number(Short(line, filled))},
                     {"unit", line.unit == OrderUnit::Pieces ? "pieces" : "board_feet"}});
  }
  if (problem.goal == OrderGoal::FewestLogs)
    for (const std::size_t j : s.shortLines)
      cannotFill.push_back(problem.order.lines[j].line);
  Json logs = Json::array();
  for (std::size_t l = 0; l < problem.logs.size(); ++l) {
    const OrderLog& log = problem.logs[l];
    const LogChoice& choice = s.answer.logs[l];
    Json pieces = Json::array();
    for (const auto& [j, count] : PiecesByLine(choice))
      pieces.push_back({{"order_line", problem.order.lines[j].line}, {"count", count}});
    const Candidate* c = choice.candidate ? &log.candidates[*choice.candidate] : nullptr;
    logs.push_back({{"name", log.log.Name},
                    {"line", log.log.Line},
                    {"sawn", c != nullptr},
                    {"board_thick", c ? Number(c->boardThick) : Json(nullptr)},
                    {"cant_width", c ? Number(c->cantWidth) : Json(nullptr)},
                    {"pieces", pieces},
                    {"error", log.error.empty() ? Json(nullptr) : Json(log.error)}});
  }
  return {{"status", StatusName(s.status)},
          {"gap", s.gap ? Json(*s.gap) : Json(nullptr)},
          {"value", Number(s.totals.Value())},
          {"cost", Number(s.totals.cost)},
          {"margin", Number(s.totals.Margin())},
          {"greedy_value", Number(s.greedyTotals.Margin())},
          {"goal", problem.goal == OrderGoal::Margin ? "margin" : "fewest_logs"},
          {"priced", problem.priced},
          {"kept", s.greedyKept ? "greedy" : "solver"},
          {"logs_sawn", s.totals.logsSawn},
          {"greedy_logs_sawn", s.greedyTotals.logsSawn},
          {"order_value", Number(s.totals.orderValue)},
          {"leftover_value", Number(s.totals.leftoverValue)},
          {"cannot_fill", cannotFill},
          {"order", order},
          {"logs", logs}};
}

}  // namespace brevlin::plan
