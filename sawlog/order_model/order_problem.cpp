#include "sawlog/order_model/order_problem.h"

#include <algorithm>
#include <variant>

#include "sawlog/log_list/log_list_text.h"
#include "sawlog/log_plan/log_plan.h"
#include "sawlog/log_rules/board_feet.h"
#include "sawlog/order/order_error.h"
#include "sawlog/order_model/order_limits.h"
#include "utils/errors.h"
#include "utils/number_text.h"
#include "utils/parallel_map.h"

namespace brevlin {

namespace {

// More cant widths than this on one log is a step too fine for its diameter.
constexpr std::int64_t kMostCantWidths = 2000;

// A piece of a line of pieces is edged to the least width; a least width of 0 keeps the board's.
// A line of board feet takes the board as it is.
Extended PieceWidth(const OrderLine& line, Extended boardWidth) {
  if (line.unit == OrderUnit::Pieces && line.leastWidth > Extended(0))
    return line.leastWidth;
  return boardWidth;
}

// With no price anywhere, a piece is worth its board feet and a leftover nothing, so the margin
// then counts board feet given to the order. It holds references and must not outlive the order
// and the prices.
struct Valuer {
  const Order& order;
  const std::optional<OrderPrices>& prices;
  bool priced;

  // What the line pays for one piece cut from a board `boardWidth` wide.
  Extended PieceValue(const OrderLine& line, Extended boardWidth) const {
    const Extended width = PieceWidth(line, boardWidth);
    const Extended length = Extended::FromInt(line.lengthFeet);
    // On a line of 1 inch, least width 6 and 12 feet, counted in pieces, a 7.5 inch board still
    // makes 6 board feet a piece; at 0.80 a board foot it pays 4.80.
    const Extended feet = BoardFeet(line.thickness, width, length);
    if (!priced)
      return feet;
    if (line.price)
      return line.price->unit == OrderPriceUnit::PerPiece ? line.price->amount
                                                          : line.price->amount * feet;
    // CheckPrices has made sure there is a price list when a line has no price of its own. It
    // asked only about the least width, so a wider board the list does not price is worth 0 here.
    return prices->board(line.thickness, width, line.lengthFeet).value_or(Extended(0));
  }

  Extended Leftover(Extended thick, Extended width, int lengthFeet) const {
    if (!priced || !prices)
      return Extended(0);
    return prices->board(thick, width, lengthFeet).value_or(Extended(0));
  }
};

// The thickness boards sawn `sawn` thick are sold at: that of an order line in quarters sawn at
// it, else their own.
Extended SoldThicknessOf(const std::vector<OrderLine>& lines, Extended sawn) {
  for (const OrderLine& line : lines)
    if (line.sawnThickness && *line.sawnThickness == sawn)
      return line.thickness;
  return sawn;
}

// What a tapered log's boards are trimmed by: their leftover value at the price list's prices,
// at the thickness they are sold at; none without a price list (board feet), nor for a
// thickness the list does not price.
BoardValuer TrimValuer(const Order& order, const std::optional<OrderPrices>& prices) {
  if (!prices || !prices->trim)
    return nullptr;
  return [trim = prices->trim, lines = order.lines](Extended sawn) {
    return trim(SoldThicknessOf(lines, sawn));
  };
}

bool SameUses(const std::vector<BoardUse>& a, const std::vector<BoardUse>& b) {
  if (a.size() != b.size())
    return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (a[i].line != b[i].line || a[i].mostPieces != b[i].mostPieces ||
        !(a[i].unitsPerPiece == b[i].unitsPerPiece) || !(a[i].valuePerPiece == b[i].valuePerPiece))
      return false;
  return true;
}

// The same to the model: equal values and groups of equal size and key.
bool Alike(const Candidate& a, const Candidate& b) {
  if (!(a.BaseMargin() == b.BaseMargin()) || a.groups.size() != b.groups.size())
    return false;
  for (std::size_t i = 0; i < a.groups.size(); ++i) {
    const BoardGroup& x = a.groups[i];
    const BoardGroup& y = b.groups[i];
    if (x.boards.size() != y.boards.size() || !(x.leftoverValue == y.leftoverValue) ||
        !SameUses(x.uses, y.uses))
      return false;
  }
  return true;
}

// The width kept is that of the group's first board. Others may differ: for pieces edged to 6
// inches and no price list, boards of 6.5 and 7 share one group.
void AddBoard(std::vector<BoardGroup>& groups, BoardRef ref, Extended width, Extended leftover,
              std::vector<BoardUse> uses) {
  for (BoardGroup& g : groups)
    if (g.leftoverValue == leftover && SameUses(g.uses, uses)) {
      g.boards.push_back(ref);
      return;
    }
  groups.push_back({{ref}, width, leftover, std::move(uses)});
}

Candidate MakeCandidate(const LogPlan& plan, const LogYield& yield, const Valuer& valuer) {
  Candidate c;
  c.boardThick = plan.Parameters().BoardThick;
  c.cantWidth = plan.Parameters().CantWidth;
  c.yield = yield;
  if (valuer.priced && valuer.prices) {
    if (yield.Cant)
      c.cantValue = valuer.prices->cant(*yield.Cant, yield.LengthFeet);
    c.cost = valuer.prices->logCost(plan, yield);
  }
  const std::vector<OrderLine>& lines = valuer.order.lines;
  const Extended sold = SoldThicknessOf(lines, c.boardThick);
  for (const FaceYield& face : c.yield.Faces)
    for (std::size_t i = 0; i < face.Sold.size(); ++i) {
      // As sold: a tapered log's boards are trimmed to whole feet on the length step, and its
      // short boards serve a line as well as any.
      const Extended width = face.Sold[i].width;
      const int length = static_cast<int>(Trunc64(*face.Sold[i].lengthFeet));
      const Extended leftover = valuer.Leftover(sold, width, length);
      c.boardsValue = c.boardsValue + leftover;
      std::vector<BoardUse> uses;
      for (std::size_t j = 0; j < lines.size(); ++j) {
        const OrderLine& line = lines[j];
        if (!(line.SawnThickness() == c.boardThick) || line.lengthFeet > length ||
            width < line.leastWidth)
          continue;
        const Extended units =
            line.unit == OrderUnit::Pieces
                ? Extended(1)
                : BoardFeet(line.thickness, width, Extended::FromInt(line.lengthFeet));
        uses.push_back({j, length / line.lengthFeet, units, valuer.PieceValue(line, width)});
      }
      if (!uses.empty())
        AddBoard(c.groups, {face.Face, i}, width, leftover, std::move(uses));
    }
  return c;
}

// The narrowest cant worth trying: the narrowest priced by its size, else one as wide as the
// narrowest board and no thinner than a board (a narrower cant is a sliver, sold as nothing).
Extended NarrowestCant(const std::optional<OrderPrices>& prices, Extended minBoardWidth,
                       Extended boardThick) {
  if (prices && prices->narrowestCant)
    return *prices->narrowestCant;
  return minBoardWidth > boardThick ? minBoardWidth : boardThick;
}

LogPlanRequest RequestOf(const OrderLog& log, const LogPlanSettings& s) {
  return {PlanInputs{log.log.Inputs, s.ImageWidth, s.ImageHeight, s.Format.DecimalSeparator},
          s.Format.ItemIndex,
          LogInputsOf(log.log),
          s.ScribnerSegmentFeet,
          s.Trim,
          s.Format.LengthUnits,  // the words only: the log is planned at its whole feet
          log.valuer};
}

// Keeps the candidates that can change the answer (see MakeOrderProblem).
std::vector<Candidate> Pruned(std::vector<Candidate> all, OrderGoal goal) {
  std::vector<Candidate> kept;
  std::optional<Candidate> bestIdle;
  for (Candidate& c : all) {
    if (c.groups.empty()) {
      if (!bestIdle || c.BaseMargin() > bestIdle->BaseMargin())
        bestIdle = std::move(c);
      continue;
    }
    if (std::none_of(kept.begin(), kept.end(), [&c](const Candidate& k) { return Alike(k, c); }))
      kept.push_back(std::move(c));
  }
  // A log sawn for nothing but its leftovers is never one of the fewest logs.
  if (bestIdle && goal != OrderGoal::FewestLogs && bestIdle->BaseMargin() > Extended(0))
    kept.push_back(std::move(*bestIdle));
  return kept;
}

OrderLog PlanOrderLog(const LogListEntry& entry, const std::vector<Extended>& thicknesses,
                      const Valuer& valuer, const BoardValuer& trimValuer,
                      const OrderSettings& settings, const VariableBudget& budget) {
  OrderLog log;
  log.log = UnplannedLogResult(entry);
  log.valuer = trimValuer;
  if (!log.log.Planned()) {
    log.error = log.log.Error;
    log.cause = log.log.Cause;
    return log;
  }
  if (log.log.LengthFeet == 0) {  // metres that are no whole feet: the lines are cut at feet
    log.error = "Its length, " +
                ShortestNumberText(*log.log.LengthMetres, settings.plan.Format.DecimalSeparator) +
                " m, is no whole number of feet, as the order's lengths are";
    log.cause =
        "An order's boards are cut at whole feet (4.8768 m is 16 ft): give the log a "
        "length that comes to whole feet, or leave it out of the pile.";
    return log;
  }
  const LogPlanRequest request = RequestOf(log, settings.plan);
  const InputValues base = ParseInputs(log.log.Inputs, settings.plan.Format.DecimalSeparator);
  std::vector<std::vector<Extended>> widths;
  try {
    for (const Extended thick : thicknesses)
      widths.push_back(CantWidthGrid(base.Diameter, settings.cantStep,
                                     NarrowestCant(valuer.prices, base.MinBoardWidth, thick)));
  } catch (const Error& e) {
    log.error = e.what();
    return log;
  }
  std::vector<Candidate> all;
  std::int64_t variables = 0;
  std::string firstError, firstCause;
  for (std::size_t t = 0; t < thicknesses.size(); ++t)
    for (const Extended width : widths[t]) {
      const Extended thick = thicknesses[t];
      settings.stop.ThrowIfDue();
      InputValues values = base;
      values.BoardThick = thick;
      values.CantWidth = width;
      const LogPlan plan = LogPlan::Make(request, values);
      const LogYield yield = LogYieldOf(plan);
      if (const std::optional<LogPlanFailure> failure = yield.FirstFailure()) {
        if (firstError.empty()) {
          firstError = failure->Text();
          firstCause = failure->cause.text;
        }
        continue;
      }
      try {
        all.push_back(MakeCandidate(plan, yield, valuer));
        all.back().gridCantWidth = width;
        variables += all.back().Variables();
      } catch (const Error& e) {
        if (firstError.empty())
          firstError = e.what();
      }
      budget.CheckLog(variables, log.log.Line);
    }
  if (all.empty()) {
    log.error = "No pattern of this log could be planned: " + firstError;
    log.cause = firstCause;
  }
  log.candidates = Pruned(std::move(all), settings.goal);
  return log;
}

std::vector<Extended> CandidateThicknesses(const Order& order,
                                           const std::optional<OrderPrices>& prices) {
  std::vector<Extended> thicknesses;
  const auto add = [&thicknesses](Extended t) {
    if (std::none_of(thicknesses.begin(), thicknesses.end(), [t](Extended k) { return k == t; }))
      thicknesses.push_back(t);
  };
  for (const OrderLine& line : order.lines)
    add(line.SawnThickness());
  if (prices)
    for (const Extended t : prices->thicknesses)
      add(t);
  return thicknesses;
}

// Refuses an order whose lines cannot all be valued.
void CheckPrices(const Order& order, const std::optional<OrderPrices>& prices, bool priced) {
  if (!priced)
    return;
  std::vector<std::string> unpriced;
  for (const OrderLine& line : order.lines) {
    if (line.price)
      continue;
    if (!prices)
      unpriced.push_back("Line " + std::to_string(line.line) +
                         ": no price, while other lines have one; give each line a price, or "
                         "give a price list");
    else if (!prices->board(line.thickness, PieceWidth(line, line.leastWidth), line.lengthFeet))
      unpriced.push_back("Line " + std::to_string(line.line) +
                         ": no price, and the price list prices no such board");
  }
  if (!unpriced.empty())
    throw OrderError(JoinTexts(unpriced, "\n"));
}

}  // namespace

std::int64_t Candidate::Variables() const {
  std::int64_t n = 1;
  for (const BoardGroup& g : groups)
    for (const BoardUse& u : g.uses)
      n += u.mostPieces == 1 ? 1 : 2;
  return n;
}

LogPlan PlanCandidate(const OrderLog& log, const Candidate& candidate,
                      const LogPlanSettings& settings, LogPlanKeeps keeps) {
  InputValues values = ParseInputs(log.log.Inputs, settings.Format.DecimalSeparator);
  values.BoardThick = candidate.boardThick;
  values.CantWidth = candidate.gridCantWidth;
  return LogPlan::Make(RequestOf(log, settings), values, keeps);
}

std::vector<Extended> CantWidthGrid(Extended diameter, Extended step, Extended narrowest) {
  if (!(step > Extended(0)))
    throw InputRefused("The cant width step must be above 0");
  std::vector<Extended> widths{Extended(0)};
  if (!(diameter > Extended(0)))
    return widths;
  const Extended largest = Sqrt(Extended(2)) / Extended(2) * diameter;
  const bool fromNarrowest = narrowest > Extended(0);
  for (std::int64_t k = fromNarrowest ? 0 : 1;; ++k) {
    const Extended width =
        fromNarrowest ? narrowest + Extended::FromInt(k) * step : Extended::FromInt(k) * step;
    if (!(width < largest))
      break;
    if (k >= kMostCantWidths)
      throw InputRefused("More than " + std::to_string(kMostCantWidths) +
                         " cant widths to try on this log: take a larger cant width step");
    widths.push_back(width);
  }
  if (!(largest < narrowest))
    widths.push_back(diameter);  // the largest square cant, unless it is a sliver too
  return widths;
}

OrderProblem MakeOrderProblem(const Order& order, const std::vector<LogListEntry>& pile,
                              const std::optional<OrderPrices>& prices,
                              const OrderSettings& settings) {
  OrderProblem problem;
  problem.order = order;
  problem.goal = settings.goal;
  problem.priced =
      prices.has_value() || std::any_of(order.lines.begin(), order.lines.end(),
                                        [](const OrderLine& l) { return l.price.has_value(); });
  CheckOrderSize(order, prices);
  const std::vector<Extended> thicknesses = CandidateThicknesses(order, prices);
  CheckPrices(order, prices, problem.priced);
  const Valuer valuer{problem.order, prices, problem.priced};
  const BoardValuer trimValuer = TrimValuer(problem.order, prices);

  VariableBudget budget(pile.size(), settings.mostVariables);
  const auto plan = [&](const LogListEntry& entry) {
    OrderLog log = PlanOrderLog(entry, thicknesses, valuer, trimValuer, settings, budget);
    std::int64_t variables = 0;
    for (const Candidate& c : log.candidates)
      variables += c.Variables();
    budget.Add(variables);  // every log counted, those that cannot be sawn too
    return log;
  };
  try {
    problem.logs = MapInOrder(pile, plan, settings.threads != 0 ? settings.threads : WorkerCount());
  } catch (const TimeLimitReached&) {
    throw budget.OutOfTime();
  }
  return problem;
}

}  // namespace brevlin
