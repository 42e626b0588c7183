#include "sawlog/order_solver/order_tables.h"

#include <array>
#include <charconv>
#include <set>
#include <utility>

#include "sawlog/log_rules/board_feet.h"
#include "sawlog/order_solver/order_units.h"
#include "utils/csv_field.h"
#include "utils/number_text.h"

namespace brevlin {

namespace {

std::string Text(Extended value) {
  return DoubleText(value);
}

std::string Fixed3(Extended value) {
  std::array<char, 64> text{};
  const auto [end, ec] =
      std::to_chars(text.data(), text.data() + text.size(), static_cast<double>(value.value()),
                    std::chars_format::fixed, 3);
  return ec == std::errc() ? std::string(text.data(), end) : std::string();
}

// A volume of lumber: board feet with three decimals, cubic metres with four (a thousandth of a
// cubic metre is over 0.4 board feet).
std::string VolumeText(Units units, Extended boardFeet) {
  if (units == Units::Inches)
    return Fixed3(boardFeet);
  std::array<char, 64> text{};
  const auto [end, ec] = std::to_chars(
      text.data(), text.data() + text.size(),
      static_cast<double>(OrderVolumeShown(units, boardFeet).value()), std::chars_format::fixed, 4);
  return ec == std::errc() ? std::string(text.data(), end) : std::string();
}

std::string GapText(const OrderSolution& s) {
  return s.gap ? Text(Extended(static_cast<long double>(*s.gap))) : std::string();
}

// A section as the tables write it: inches as the shortest double, as they always have.
std::string Section(Units units, Extended inches) {
  return units == Units::Inches ? Text(inches) : OrderSectionText(units, inches);
}

// A table in millimetres says so in a last column; one in inches stays as it always was.
void WithUnitsColumn(OrderTable& table, Units units) {
  if (units == Units::Inches)
    return;
  table.header.push_back("units");
  for (std::vector<std::string>& row : table.rows)
    row.push_back(UnitsName(units));
}

// Without prices the values are volumes of lumber; with them, money.
OrderTable Summary(const OrderProblem& problem, const OrderSolution& s, Units units) {
  const auto value = [&](Extended v) { return problem.priced ? Fixed3(v) : VolumeText(units, v); };
  OrderTable table{{"status", "gap", "value", "cost", "margin", "greedy_value", "kept", "logs_sawn",
                    "order_value", "leftover_value", "goal", "solver"},
                   {{SolveStatusName(s.status), GapText(s), value(s.totals.Value()),
                     value(s.totals.cost), value(s.totals.Margin()), value(s.greedyTotals.Margin()),
                     s.greedyKept ? "greedy" : "solver", std::to_string(s.totals.logsSawn),
                     value(s.totals.orderValue), value(s.totals.leftoverValue),
                     OrderGoalName(problem.goal), s.solver}}};
  WithUnitsColumn(table, units);
  return table;
}

OrderTable Lines(const OrderProblem& problem, const OrderSolution& s, Units units) {
  OrderTable table{
      {"line", "thickness", "least_width", "length", "unit", "asked", "filled", "short"}, {}};
  for (std::size_t j = 0; j < problem.order.lines.size(); ++j) {
    const OrderLine& line = problem.order.lines[j];
    const Extended filled = s.totals.filled[j];
    const bool pieces = line.unit == OrderUnit::Pieces;
    table.rows.push_back({std::to_string(line.line), Section(units, line.thickness),
                          Section(units, line.leastWidth), OrderLengthText(units, line.lengthFeet),
                          pieces ? "pieces" : "board_feet", Text(line.quantity),
                          pieces ? Text(filled) : Fixed3(filled),
                          pieces ? Text(ShortOf(line, filled)) : Fixed3(ShortOf(line, filled))});
  }
  WithUnitsColumn(table, units);
  return table;
}

OrderTable Asked(const Order& order) {
  OrderTable table{{"line", "thickness", "least_width", "length", "pieces", "board_feet",
                    "price_per_piece", "price_per_board_foot"},
                   {}};
  for (const OrderLine& line : order.lines) {
    const bool pieces = line.unit == OrderUnit::Pieces;
    const bool perPiece = line.price && line.price->unit == OrderPriceUnit::PerPiece;
    const std::string price = line.price ? Text(line.price->amount) : std::string();
    table.rows.push_back({std::to_string(line.line), Text(line.thickness), Text(line.leastWidth),
                          std::to_string(line.lengthFeet), pieces ? Text(line.quantity) : "",
                          pieces ? "" : Text(line.quantity), perPiece ? price : "",
                          perPiece ? "" : price});
  }
  return table;
}

OrderTable Logs(const OrderProblem& problem, const OrderSolution& s, Units units) {
  const bool metric = units == Units::Millimetres;
  OrderTable table{{"line", "name", "sawn", "board_thick", "cant_width", "pieces",
                    "leftover_boards", metric ? "leftover_cubic_metres" : "leftover_board_feet",
                    metric ? "cant_cubic_metres" : "cant_board_feet", "error"},
                   {}};
  for (std::size_t l = 0; l < problem.logs.size(); ++l) {
    const OrderLog& log = problem.logs[l];
    const LogChoice& choice = s.answer.logs[l];
    const std::string line = std::to_string(log.log.Line);
    if (!choice.candidate) {
      table.rows.push_back({line, log.log.Name, "no", "", "", "", "", "", "", log.error});
      continue;
    }
    const Candidate& c = log.candidates[*choice.candidate];
    std::string pieces;
    for (const auto& [j, count] : PiecesByLine(choice))
      pieces += (pieces.empty() ? "" : " ") + std::to_string(problem.order.lines[j].line) + ":" +
                std::to_string(count);
    const auto [boards, feet] = LeftoversOf(c, choice);
    table.rows.push_back(
        {line, log.log.Name, "yes", Section(units, c.boardThick), Section(units, c.cantWidth),
         pieces, std::to_string(boards), VolumeText(units, feet),
         VolumeText(units, c.yield.Cant ? c.yield.Cant->BoardFeet : Extended(0)), ""});
  }
  WithUnitsColumn(table, units);
  return table;
}

std::string CsvTable(const OrderTable& table) {
  std::string text;
  for (std::size_t i = 0; i < table.header.size(); ++i)
    text += (i ? "," : "") + table.header[i];
  text += '\n';
  for (const std::vector<std::string>& row : table.rows) {
    for (std::size_t i = 0; i < row.size(); ++i)
      text += (i ? "," : "") + CsvField(row[i]);
    text += '\n';
  }
  return text;
}

}  // namespace

OrderLeftovers LeftoversOf(const Candidate& c, const LogChoice& choice) {
  // A group's boards are alike to the model: the order takes them in the group's order.
  std::set<std::pair<std::int32_t, std::size_t>> given;
  std::map<std::size_t, std::size_t> takenOf;
  for (const GroupAssignment& a : choice.assigned) {
    const BoardGroup& group = c.groups.at(a.group);
    std::size_t& taken = takenOf[a.group];
    for (std::int64_t b = 0; b < a.boards && taken < group.boards.size(); ++b, ++taken)
      given.insert({group.boards[taken].face, group.boards[taken].index});
  }
  OrderLeftovers left;
  for (const FaceYield& face : c.yield.Faces)
    for (std::size_t i = 0; i < face.Sold.size(); ++i)
      if (!given.contains({face.Face, i})) {
        const LogBoard& board = face.Sold[i];
        ++left.boards;
        left.boardFeet = left.boardFeet + BoardFeet(c.boardThick, board.width, *board.lengthFeet);
      }
  return left;
}

std::string OrderTablesCsv(const OrderTables& tables) {
  return CsvTable(tables.summary) + "\n" + CsvTable(tables.lines) + "\n" + CsvTable(tables.logs);
}

const char* OrderGoalName(OrderGoal goal) {
  switch (goal) {
    case OrderGoal::Fill:
      return "fill";
    case OrderGoal::FewestLogs:
      return "fewest_logs";
    case OrderGoal::Margin:
      break;
  }
  return "margin";
}

Extended FilledShare(const OrderProblem& problem, const OrderTotals& totals) {
  Extended whole;
  for (const OrderLine& line : problem.order.lines)
    whole = whole + line.priority;
  return whole > Extended(0) ? totals.fill / whole : Extended(0);
}

const char* SolveStatusName(SolveStatus status) {
  return status == SolveStatus::Optimal ? "optimal" : "time_limit";
}

Extended ShortOf(const OrderLine& line, Extended filled) {
  return filled < line.quantity ? line.quantity - filled : Extended(0);
}

std::map<std::size_t, std::int64_t> PiecesByLine(const LogChoice& choice) {
  std::map<std::size_t, std::int64_t> pieces;
  for (const GroupAssignment& a : choice.assigned)
    pieces[a.line] += a.pieces;
  return pieces;
}

std::string OrderPiecesNote(const OrderProblem& problem, const LogChoice& choice) {
  std::string note;
  for (const auto& [j, count] : PiecesByLine(choice))
    note += (note.empty() ? "" : "; ") + std::string("line ") +
            std::to_string(problem.order.lines[j].line) + ": " + std::to_string(count) +
            (count == 1 ? " piece" : " pieces");
  return "For the order: " + (note.empty() ? std::string("nothing") : note);
}

OrderTables MakeOrderTables(const OrderProblem& problem, const OrderSolution& solution,
                            Units units) {
  return {Summary(problem, solution, units), Lines(problem, solution, units),
          Logs(problem, solution, units), Asked(problem.order)};
}

}  // namespace brevlin
