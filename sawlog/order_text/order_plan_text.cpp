#include "sawlog/order_text/order_plan_text.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "sawlog/order_solver/order_tables.h"
#include "sawlog/order_solver/order_units.h"
#include "sawlog/prices/price_list.h"
#include "sawlog/yield/cant_width_curve.h"
#include "sawlog/yield/metric_yield_table.h"
#include "sawlog/yield/yield_table.h"
#include "utils/number_text.h"

namespace brevlin {

namespace {

std::string Count(std::int64_t count, const char* one, const char* many) {
  return std::to_string(count) + " " + (count == 1 ? one : many);
}

std::string Number(Extended value, char separator) {
  return ShortestNumberText(value, separator);
}

// The units the words are in, with the separator they write numbers with.
struct Shown {
  Units units = Units::Inches;
  char separator = '.';
};

std::string BoardsOf(const OrderLine& line, Shown shown) {
  const std::string width = line.leastWidth > Extended(0)
                                ? OrderSectionText(shown.units, line.leastWidth, shown.separator)
                                : std::string("any");
  return OrderSectionText(shown.units, line.thickness, shown.separator) + "x" + width + "x" +
         OrderLengthText(shown.units, line.lengthFeet, shown.separator);
}

// A volume of lumber with its unit: board feet with one decimal, cubic metres with four.
std::string VolumeText(Extended boardFeet, Shown shown) {
  if (shown.units == Units::Inches)
    return BoardFeetText(boardFeet, shown.separator) + " board feet";
  return FixedText(OrderVolumeShown(shown.units, boardFeet), 4, shown.separator) + " m3";
}

// A quantity of the line's unit: whole pieces, or board feet with one decimal.
std::string QuantityText(const OrderLine& line, Extended amount, char separator) {
  if (line.unit == OrderUnit::BoardFeet)
    return BoardFeetText(amount, separator) + " board feet";
  const long double pieces = amount.value();
  return Count(static_cast<std::int64_t>(std::llround(pieces)), "piece", "pieces");
}

std::string PriceOf(const OrderLine& line, char separator) {
  if (!line.price)
    return {};
  return MoneyText(line.price->amount, separator) +
         (line.price->unit == OrderPriceUnit::PerPiece ? " a piece" : " a board foot");
}

// Why no plan can fill the line, where the pile shows it plainly: no log as long as its pieces,
// or no pattern of any log gives a board it takes.
std::string StructuralShortage(const OrderProblem& problem, std::size_t j, Units units) {
  const OrderLine& line = problem.order.lines[j];
  bool longEnough = false;
  for (const OrderLog& log : problem.logs)
    for (const Candidate& c : log.candidates) {
      if (c.yield.LengthFeet < line.lengthFeet)
        continue;
      longEnough = true;
      for (const BoardGroup& g : c.groups)
        for (const BoardUse& use : g.uses)
          if (use.line == j)
            return {};
    }
  if (!longEnough)
    return "no log is " + OrderLengthText(units, line.lengthFeet) +
           (units == Units::Inches ? " feet" : " m") + " long or longer";
  return "no log gives a board of that thickness that wide";
}

bool Holds(const std::vector<std::size_t>& lines, std::size_t j) {
  return std::find(lines.begin(), lines.end(), j) != lines.end();
}

// The plainest reason the pile shows first; then whether the pile could fill the line alone.
std::string WhyShort(const OrderProblem& problem, const OrderSolution& s, std::size_t j,
                     Units units) {
  if (std::string plain = StructuralShortage(problem, j, units); !plain.empty())
    return plain;
  if (Holds(s.cannotFill, j))
    return "the pile cannot give that much, even sawn for this line alone";
  if (s.status == SolveStatus::TimeLimit)
    return "left short when the time limit came";
  if (problem.goal == OrderGoal::Margin)
    return "left short for the most margin: other boards are worth more";
  return "the pile cannot fill it beside the other lines";
}

std::string Percent(double share) {
  // Tenths of a percent, rounded up (the plan is at most this far from the best); what is left
  // of a share's binary digits below a billionth is no gap.
  const double exact = share * 1000.0;
  if (exact < 1)
    return "less than 0.1%";
  const double tenths = std::ceil(exact - 1e-9);
  const std::string whole = std::to_string(static_cast<long long>(tenths) / 10);
  const long long tenth = static_cast<long long>(tenths) % 10;
  return "at most " + whole + (tenth ? "." + std::to_string(tenth) : std::string()) + "%";
}

std::string Seconds(double seconds) {
  return std::to_string(static_cast<long long>(std::llround(seconds))) + " s";
}

std::string StatusText(const OrderSolution& s, const OrderTextSettings& settings) {
  if (s.status == SolveStatus::Optimal)
    return "Best possible";
  const std::string found = settings.timeLimitSeconds > 0
                                ? "Best found in " + Seconds(settings.timeLimitSeconds)
                                : std::string("Best found within the time limit");
  if (!s.gap)
    return found + "; how far it is from the best is not known";
  return found + ", " + Percent(*s.gap) + " from the best";
}

std::string ValueText(const OrderProblem& problem, Extended value, Shown shown) {
  return problem.priced ? MoneyText(value, shown.separator) : VolumeText(value, shown);
}

std::vector<OrderTotalText> Totals(const OrderProblem& problem, const OrderSolution& s,
                                   Shown separator) {
  const OrderTotals& t = s.totals;
  const std::string sawn =
      std::to_string(t.logsSawn) + " of " + std::to_string(problem.logs.size());
  if (!problem.priced)
    return {{"Order filled", ValueText(problem, t.orderValue, separator)}, {"Logs sawn", sawn}};
  return {{"Value", ValueText(problem, t.Value(), separator)},
          {"Value of the order", ValueText(problem, t.orderValue, separator)},
          {"Value of the leftovers", ValueText(problem, t.leftoverValue, separator)},
          {"Cost of the logs sawn", ValueText(problem, t.cost, separator)},
          {"Margin", ValueText(problem, t.Margin(), separator)},
          {"Logs sawn", sawn}};
}

std::string PatternText(const Candidate& c, Shown shown) {
  if (shown.units == Units::Millimetres) {
    const std::string boards =
        "saw " + OrderSectionText(shown.units, c.boardThick, shown.separator) + " mm boards";
    if (c.cantWidth <= Extended(0))
      return boards + ", no cant";
    return boards + ", " + OrderSectionText(shown.units, c.cantWidth, shown.separator) + " mm cant";
  }
  const char separator = shown.separator;
  const std::string boards = "saw " + Number(c.boardThick, separator) + "-inch boards";
  if (c.cantWidth <= Extended(0))
    return boards + ", no cant";
  return boards + ", " + CantWidthText(c.cantWidth, separator) + "-inch cant";
}

std::string PiecesText(const OrderProblem& problem, const LogChoice& choice, Shown separator) {
  std::string text;
  bool first = true;
  for (const auto& [j, count] : PiecesByLine(choice)) {
    const OrderLine& line = problem.order.lines[j];
    text += (first ? "" : ", ") + Count(count, "piece", "pieces") + " " +
            BoardsOf(line, separator) + (first ? " (order line " : " (line ") +
            std::to_string(line.line) + ")";
    first = false;
  }
  return text.empty() ? std::string("nothing for the order") : text;
}

std::string LeftoverText(const Candidate& c, const LogChoice& choice, Shown shown) {
  const OrderLeftovers left = LeftoversOf(c, choice);
  std::string text = left.boards == 0 ? std::string("no boards")
                                      : Count(left.boards, "board", "boards") + ", " +
                                            VolumeText(left.boardFeet, shown);
  if (c.yield.Cant)
    text += "; the cant " + VolumeText(c.yield.Cant->BoardFeet, shown);
  return text;
}

}  // namespace

const char* OrderGoalText(OrderGoal goal) {
  switch (goal) {
    case OrderGoal::Margin:
      return "The most margin";
    case OrderGoal::FewestLogs:
      return "Fill the order with the fewest logs";
    case OrderGoal::Fill:
      break;
  }
  return "Fill the order, then the most margin";
}

std::string OrderLogName(const OrderLog& log, std::int64_t row) {
  return log.log.Name.empty() ? "Row " + std::to_string(row) : log.log.Name;
}

OrderPlanText MakeOrderPlanText(const OrderProblem& problem, const OrderSolution& solution,
                                const OrderTextSettings& settings) {
  const Shown sep{settings.units, settings.decimalSeparator};
  OrderPlanText text;
  text.status = StatusText(solution, settings);
  text.goal = OrderGoalText(problem.goal);
  text.totals = Totals(problem, solution, sep);
  for (std::size_t l = 0; l < problem.logs.size(); ++l) {
    const OrderLog& log = problem.logs[l];
    const LogChoice& choice = solution.answer.logs.at(l);
    const auto row = static_cast<std::int64_t>(l + 1);
    const std::string name = OrderLogName(log, row);
    if (!choice.candidate) {
      const std::string why =
          log.error.empty() ? std::string("left unsawn") : "cannot be sawn: " + log.error;
      text.unsawn.push_back({l, row, name + ": " + why, {}});
      continue;
    }
    const Candidate& c = log.candidates.at(*choice.candidate);
    text.sawn.push_back(
        {l, row, name + ": " + PatternText(c, sep) + ": " + PiecesText(problem, choice, sep),
         LeftoverText(c, choice, sep)});
  }
  for (std::size_t j = 0; j < problem.order.lines.size(); ++j) {
    const OrderLine& line = problem.order.lines[j];
    const Extended filled = solution.totals.filled.at(j);
    const Extended lacking = ShortOf(line, filled);
    OrderLineText row;
    row.line = line.line;
    row.boards = BoardsOf(line, sep);
    row.asked = QuantityText(line, line.quantity, sep.separator);
    row.filled = QuantityText(line, filled, sep.separator);
    row.isShort = lacking > Extended(0);
    row.shortOf = row.isShort ? QuantityText(line, lacking, sep.separator) : std::string("none");
    row.price = PriceOf(line, sep.separator);
    if (row.isShort)
      row.why = WhyShort(problem, solution, j, settings.units);
    text.lines.push_back(row);
  }
  return text;
}

std::vector<std::string> OrderPlanLines(const OrderPlanText& text) {
  std::vector<std::string> lines{"Status: " + text.status, "Goal: " + text.goal};
  for (const OrderTotalText& total : text.totals)
    lines.push_back(total.label + ": " + total.value);
  lines.push_back("Logs to saw:");
  for (const OrderLogText& log : text.sawn)
    lines.push_back("  " + log.text + "; left over: " + log.leftover);
  if (text.sawn.empty())
    lines.push_back("  none");
  if (!text.unsawn.empty()) {
    lines.push_back("Logs left unsawn:");
    for (const OrderLogText& log : text.unsawn)
      lines.push_back("  " + log.text);
  }
  lines.push_back("The order:");
  for (const OrderLineText& line : text.lines) {
    std::string words = "  Line " + std::to_string(line.line) + ", " + line.boards + ": " +
                        line.asked + " asked, " + line.filled + " filled, " + line.shortOf +
                        " short";
    if (!line.why.empty())
      words += " (" + line.why + ")";
    lines.push_back(words);
  }
  return lines;
}

}  // namespace brevlin
