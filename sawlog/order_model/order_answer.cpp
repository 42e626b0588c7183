#include "sawlog/order_model/order_answer.h"

#include <algorithm>
#include <stdexcept>

namespace brevlin {

namespace {

Extended Abs(Extended x) {
  return x < Extended(0) ? -x : x;
}

// The slack the solver's double arithmetic may leave on a line's quantity.
Extended QuantitySlack(Extended quantity) {
  // Relative above a quantity of 1, absolute below it: 200 pieces allow 0.0000002 over, half a
  // board foot 0.000000001.
  return Extended(1e-9L) * std::max(Extended(1), quantity);
}

void Require(bool holds, const std::string& what) {
  if (!holds)
    throw std::logic_error("The order plan breaks a rule: " + what);
}

// Gives null when the line takes no board of the group. EvaluateAnswer tests for that; TakeBack
// and FilledOf do not, so they need assignments whose line is among their group's uses.
const BoardUse* UseOf(const BoardGroup& group, std::size_t line) {
  for (const BoardUse& use : group.uses)
    if (use.line == line)
      return &use;
  return nullptr;
}

// The pieces one board of `use` gives to what is still open of the line: as many as its length
// holds, but for Margin no more than are open; for FewestLogs a line of board feet takes the
// last board whole.
std::int64_t PiecesFor(const BoardUse& use, Extended open, OrderGoal goal, OrderUnit unit) {
  if (!(open > Extended(0)))
    return 0;
  const Extended units = open / use.unitsPerPiece;
  std::int64_t pieces = Trunc64(units);
  if (FillsFirst(goal) && unit == OrderUnit::BoardFeet && Extended::FromInt(pieces) < units)
    ++pieces;
  return std::min(use.mostPieces, pieces);
}

struct Pick {
  std::size_t group = 0;
  const BoardUse* use = nullptr;
  std::int64_t pieces = 0;
  Extended gain;   // the margin it adds
  Extended share;  // the part of the order it fills
};

// One candidate's boards given greedily to what is open, a board at a time, best first.
struct GreedyFill {
  std::vector<GroupAssignment> assigned;
  Extended gain;   // the margin the pieces add over leaving the boards unsold
  Extended share;  // the shares of the lines filled, added
};

GreedyFill FillGreedily(const OrderProblem& problem, const Candidate& candidate,
                        std::vector<Extended> open) {
  const std::vector<OrderLine>& lines = problem.order.lines;
  std::vector<std::size_t> left(candidate.groups.size());
  for (std::size_t g = 0; g < left.size(); ++g)
    left[g] = candidate.groups[g].boards.size();
  GreedyFill fill;
  for (;;) {
    std::optional<Pick> best;
    for (std::size_t g = 0; g < left.size(); ++g) {
      if (left[g] == 0)
        continue;
      const BoardGroup& group = candidate.groups[g];
      for (const BoardUse& use : group.uses) {
        const OrderLine& line = lines[use.line];
        const std::int64_t pieces = PiecesFor(use, open[use.line], problem.goal, line.unit);
        if (pieces == 0)
          continue;
        const Extended given = Extended::FromInt(pieces);
        Pick pick{
            g, &use, pieces, given * use.valuePerPiece - group.leftoverValue,
            line.priority * std::min(given * use.unitsPerPiece, open[use.line]) / line.quantity};
        const bool better = !FillsFirst(problem.goal)
                                ? pick.gain > (best ? best->gain : Extended(0))
                                : (!best || pick.share > best->share ||
                                   (pick.share == best->share && pick.gain > best->gain));
        if (better)
          best = pick;
      }
    }
    if (!best)
      return fill;
    --left[best->group];
    open[best->use->line] =
        open[best->use->line] - Extended::FromInt(best->pieces) * best->use->unitsPerPiece;
    fill.gain = fill.gain + best->gain;
    fill.share = fill.share + best->share;
    auto same =
        std::find_if(fill.assigned.begin(), fill.assigned.end(), [&best](const GroupAssignment& a) {
          return a.group == best->group && a.line == best->use->line;
        });
    if (same == fill.assigned.end())
      fill.assigned.push_back({best->group, best->use->line, 1, best->pieces});
    else {
      ++same->boards;
      same->pieces += best->pieces;
    }
  }
}

bool AnyOpen(const std::vector<Extended>& open) {
  return std::any_of(open.begin(), open.end(), [](Extended o) { return o > Extended(0); });
}

// Takes pieces back from the line's last assignments, `excess` in all, until it is no longer
// over. A board left with no piece goes back to the leftovers.
void TakeBack(const OrderProblem& problem, OrderAnswer& answer, std::size_t line, Extended excess) {
  for (std::size_t l = answer.logs.size(); l-- > 0;) {
    LogChoice& choice = answer.logs[l];
    if (!choice.candidate)
      continue;
    const Candidate& c = problem.logs[l].candidates[*choice.candidate];
    for (GroupAssignment& a : choice.assigned) {
      if (a.line != line)
        continue;
      const Extended unit = UseOf(c.groups[a.group], line)->unitsPerPiece;
      while (a.pieces > 0 && excess > Extended(0)) {
        --a.pieces;
        excess = excess - unit;
        a.boards = std::min(a.boards, a.pieces);
      }
    }
    std::erase_if(choice.assigned, [](const GroupAssignment& a) { return a.boards == 0; });
  }
}

// Each line's pieces or board feet given, read as they are, unchecked.
std::vector<Extended> FilledOf(const OrderProblem& problem, const OrderAnswer& answer) {
  std::vector<Extended> filled(problem.order.lines.size(), Extended(0));
  for (std::size_t l = 0; l < answer.logs.size(); ++l) {
    const LogChoice& choice = answer.logs[l];
    if (!choice.candidate)
      continue;
    const Candidate& c = problem.logs[l].candidates[*choice.candidate];
    for (const GroupAssignment& a : choice.assigned)
      filled[a.line] = filled[a.line] + Extended::FromInt(a.pieces) *
                                            UseOf(c.groups[a.group], a.line)->unitsPerPiece;
  }
  return filled;
}

struct GreedyChoice {
  std::optional<std::size_t> best;  // none: unsawn
  GreedyFill fill;
};

// The candidate that fills most of what is open (then the one worth most among those), or by
// margin alone the one worth most; none when no candidate fills anything or is worth anything.
GreedyChoice BestGreedyChoice(const OrderProblem& problem, const std::vector<Candidate>& candidates,
                              const std::vector<Extended>& open, bool byShare) {
  GreedyChoice choice;
  Extended bestMargin;  // unsawn
  for (std::size_t c = 0; c < candidates.size(); ++c) {
    GreedyFill fill = FillGreedily(problem, candidates[c], open);
    const Extended margin = candidates[c].BaseMargin() + fill.gain;
    const bool better =
        !byShare ? margin > bestMargin
                 : fill.share > choice.fill.share ||
                       (choice.best && fill.share == choice.fill.share && margin > bestMargin);
    if (better && (!byShare || fill.share > Extended(0))) {
      choice.best = c;
      choice.fill = std::move(fill);
      bestMargin = margin;
    }
  }
  return choice;
}

}  // namespace

OrderTotals EvaluateAnswer(const OrderProblem& problem, const OrderAnswer& answer) {
  const std::vector<OrderLine>& lines = problem.order.lines;
  Require(answer.logs.size() == problem.logs.size(), "one choice for each log");
  OrderTotals totals;
  totals.filled.assign(lines.size(), Extended(0));
  for (std::size_t l = 0; l < answer.logs.size(); ++l) {
    const LogChoice& choice = answer.logs[l];
    if (!choice.candidate) {
      Require(choice.assigned.empty(), "an unsawn log gives nothing");
      continue;
    }
    Require(*choice.candidate < problem.logs[l].candidates.size(), "a pattern of the log");
    const Candidate& c = problem.logs[l].candidates[*choice.candidate];
    ++totals.logsSawn;
    totals.cost = totals.cost + c.cost;
    totals.leftoverValue = totals.leftoverValue + c.cantValue + c.boardsValue;
    std::vector<std::int64_t> given(c.groups.size(), 0);
    for (const GroupAssignment& a : choice.assigned) {
      Require(a.group < c.groups.size(), "a board group of the pattern");
      const BoardGroup& group = c.groups[a.group];
      const BoardUse* use = UseOf(group, a.line);
      Require(use != nullptr, "each board to a line it fits");
      Require(a.boards >= 1 && a.pieces >= a.boards && a.pieces <= a.boards * use->mostPieces,
              "each board given gives one piece or more, no more than its length holds");
      given[a.group] += a.boards;
      Require(given[a.group] <= static_cast<std::int64_t>(group.boards.size()),
              "each board to one line at most");
      const Extended pieces = Extended::FromInt(a.pieces);
      totals.leftoverValue =
          totals.leftoverValue - Extended::FromInt(a.boards) * group.leftoverValue;
      totals.orderValue = totals.orderValue + pieces * use->valuePerPiece;
      totals.filled[a.line] = totals.filled[a.line] + pieces * use->unitsPerPiece;
    }
  }
  Extended whole;
  for (std::size_t j = 0; j < lines.size(); ++j) {
    const Extended quantity = lines[j].quantity;
    if (problem.goal == OrderGoal::Margin || lines[j].unit == OrderUnit::Pieces)
      Require(!(totals.filled[j] > quantity + QuantitySlack(quantity)),
              "no line over its quantity (line " + std::to_string(lines[j].line) + ")");
    whole = whole + lines[j].priority;
    if (totals.filled[j] < quantity)
      ++totals.linesShort;
    totals.fill = totals.fill + lines[j].priority * std::min(totals.filled[j], quantity) / quantity;
  }
  totals.shortage = std::max(Extended(0), whole - totals.fill);
  return totals;
}

bool BetterAnswer(const OrderProblem& problem, const OrderTotals& a, const OrderTotals& b) {
  const auto differ = [](Extended x, Extended y, long double share) {
    const Extended size = std::max({Extended(1), Abs(x), Abs(y)});
    return Abs(x - y) > Extended(share) * size;
  };
  if (FillsFirst(problem.goal)) {
    // Every line filled is told exactly, however little another plan lacks; below that, the
    // solvers' double arithmetic may leave a plan's fill a rounding short of the one it holds.
    if (a.linesShort == 0 || b.linesShort == 0) {
      if (a.linesShort == 0 && b.linesShort != 0)
        return true;
      if (b.linesShort == 0 && a.linesShort != 0)
        return false;
    } else if (differ(a.fill, b.fill, kFillRounding)) {
      return a.fill > b.fill;
    }
  }
  if (problem.goal == OrderGoal::FewestLogs && a.logsSawn != b.logsSawn)
    return a.logsSawn < b.logsSawn;
  return differ(a.Margin(), b.Margin(), 1e-6L) && a.Margin() > b.Margin();
}

OrderAnswer GreedyAnswer(const OrderProblem& problem) {
  std::vector<Extended> open;
  for (const OrderLine& line : problem.order.lines)
    open.push_back(line.quantity);
  OrderAnswer answer;
  answer.logs.resize(problem.logs.size());
  for (std::size_t l = 0; l < problem.logs.size(); ++l) {
    if (problem.goal == OrderGoal::FewestLogs && !AnyOpen(open))
      break;
    const std::vector<Candidate>& candidates = problem.logs[l].candidates;
    // Once the order is filled, or when the log fills none of it, the fill goal takes the log's
    // best margin.
    GreedyChoice choice;
    if (FillsFirst(problem.goal) && AnyOpen(open))
      choice = BestGreedyChoice(problem, candidates, open, true);
    if (!choice.best && problem.goal != OrderGoal::FewestLogs)
      choice = BestGreedyChoice(problem, candidates, open, false);
    std::optional<std::size_t>& best = choice.best;
    GreedyFill& bestFill = choice.fill;
    if (!best)
      continue;
    const Candidate& chosen = candidates[*best];
    for (const GroupAssignment& a : bestFill.assigned)
      open[a.line] = open[a.line] - Extended::FromInt(a.pieces) *
                                        UseOf(chosen.groups[a.group], a.line)->unitsPerPiece;
    answer.logs[l] = {best, std::move(bestFill.assigned)};
  }
  TrimAnswer(problem, answer);
  return answer;
}

void TrimAnswer(const OrderProblem& problem, OrderAnswer& answer) {
  const std::vector<OrderLine>& lines = problem.order.lines;
  const std::vector<Extended> filled = FilledOf(problem, answer);
  // A fill goal's line of board feet keeps what it is given: the solver counted it so.
  for (std::size_t j = 0; j < lines.size(); ++j)
    if (filled[j] > lines[j].quantity &&
        (!FillsFirst(problem.goal) || lines[j].unit == OrderUnit::Pieces))
      TakeBack(problem, answer, j, filled[j] - lines[j].quantity);
  for (std::size_t l = 0; l < answer.logs.size(); ++l) {
    LogChoice& choice = answer.logs[l];
    if (!choice.candidate || !choice.assigned.empty())
      continue;
    const Candidate& c = problem.logs[l].candidates[*choice.candidate];
    if (problem.goal == OrderGoal::FewestLogs || !(c.BaseMargin() > Extended(0)))
      choice.candidate.reset();
  }
}

bool FillsFirst(OrderGoal goal) {
  return goal != OrderGoal::Margin;
}

}  // namespace brevlin
