/*
 * Builds the program of one aim and translates between plans and column values. Logs alike are
 * first grouped into types, then the rows of the order's lines are added, then each type's
 * columns, which write their entries into those rows. The column numbers kept per type, candidate,
 * group and use serve both directions: ColumnsOf adds a plan's choices up into them, and AnswerOf
 * deals their totals out again to single logs and boards. Both check the values against the model,
 * so a plan that breaks it is not passed on.
 */
#include "sawlog/order_solver/order_mip.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace brevlin {

namespace {

double D(Extended x) {
  return static_cast<double>(x.value());
}

// Uses are compared place by place, so the same uses in another order count as different, which
// costs only a larger program. Boards are compared by number alone: a type's plan speaks of how
// many boards, not which.
bool SameUses(const BoardGroup& a, const BoardGroup& b) {
  if (a.boards.size() != b.boards.size() || !(a.leftoverValue == b.leftoverValue) ||
      a.uses.size() != b.uses.size())
    return false;
  for (std::size_t i = 0; i < a.uses.size(); ++i) {
    const BoardUse& x = a.uses[i];
    const BoardUse& y = b.uses[i];
    if (x.line != y.line || x.mostPieces != y.mostPieces || !(x.unitsPerPiece == y.unitsPerPiece) ||
        !(x.valuePerPiece == y.valuePerPiece))
      return false;
  }
  return true;
}

// Two logs the program cannot tell apart: the same candidates, alike in everything it sees.
bool AlikeLogs(const OrderLog& a, const OrderLog& b) {
  // Candidates and groups must match index by index, because AnswerOf gives every log of a type
  // the candidate and group numbers of its first log.
  if (a.candidates.size() != b.candidates.size())
    return false;
  for (std::size_t c = 0; c < a.candidates.size(); ++c) {
    const Candidate& x = a.candidates[c];
    const Candidate& y = b.candidates[c];
    if (!(x.BaseMargin() == y.BaseMargin()) || x.groups.size() != y.groups.size())
      return false;
    for (std::size_t g = 0; g < x.groups.size(); ++g)
      if (!SameUses(x.groups[g], y.groups[g]))
        return false;
  }
  return true;
}

// The most units one piece of any board gives the line.
double LargestPiece(const OrderProblem& problem, std::size_t line) {
  // Stays 0 when no board fits the line, so its limit then gets no allowance.
  double most = 0;
  for (const OrderLog& log : problem.logs)
    for (const Candidate& c : log.candidates)
      for (const BoardGroup& g : c.groups)
        for (const BoardUse& u : g.uses)
          if (u.line == line)
            most = std::max(most, D(u.unitsPerPiece));
  return most;
}

// Rounds rather than truncates: a solver's 2.9999999 means 3, and a cast would make it 2.
std::int64_t Whole(double x) {
  return std::llround(x);
}

}  // namespace

OrderMip::OrderMip(const OrderProblem& problem, OrderAim aim, const std::vector<OrderHold>& holds)
    : problem_(problem), dropPairs_(problem.goal == OrderGoal::Margin) {
  // The order matters: AddType needs the types from GroupLogs and the line rows and fill columns
  // from AddLines.
  GroupLogs();
  AddLines(aim, holds);
  std::optional<std::size_t> logsRow;
  // A held log count is an upper limit on the sum of the chosen columns, which AddType enters in
  // this row for each candidate.
  for (const OrderHold& hold : holds)
    if (hold.aim == OrderAim::FewestLogs)
      logsRow = model_.AddRow(-kMipOpen, D(hold.value));
  for (LogType& type : types_)
    AddType(type, aim, logsRow);
  // Under this aim only the chosen columns cost anything, 1 each, and they are integer, so the
  // total is whole.
  model_.wholeCost = aim == OrderAim::FewestLogs;
}

void OrderMip::GroupLogs() {
  typeOf_.assign(problem_.logs.size(), std::nullopt);
  for (std::size_t l = 0; l < problem_.logs.size(); ++l) {
    const OrderLog& log = problem_.logs[l];
    // Without a candidate the log cannot be sawn. It keeps no type, and ColumnsOf refuses a plan
    // that saws it.
    if (log.candidates.empty())
      continue;
    // Comparing with the first log of a type is enough, as its other logs were found alike to that
    // one.
    auto same = std::find_if(types_.begin(), types_.end(), [&](const LogType& t) {
      return AlikeLogs(problem_.logs[t.logs.front()], log);
    });
    if (same == types_.end()) {
      types_.push_back({});
      // push_back may move the vector's storage, so the iterator is taken anew.
      same = types_.end() - 1;
    }
    same->logs.push_back(l);
    typeOf_[l] = static_cast<std::size_t>(same - types_.begin());
  }
}

void OrderMip::AddLines(OrderAim aim, const std::vector<OrderHold>& holds) {
  const std::vector<OrderLine>& lines = problem_.order.lines;
  const bool fillHeld = std::any_of(holds.begin(), holds.end(),
                                    [](const OrderHold& h) { return h.aim == OrderAim::Fill; });
  Extended whole;
  for (const OrderLine& line : lines)
    whole = whole + line.priority;
  for (std::size_t j = 0; j < lines.size(); ++j) {
    const double quantity = D(lines[j].quantity);
    // The fill goals let a line of board feet end on a whole piece: less than one over.
    const bool overOnePiece = FillsFirst(problem_.goal) && lines[j].unit == OrderUnit::BoardFeet;
    // The factor keeps the excess below one piece: for 100 board feet and a largest piece of 8,
    // the limit is just under 108.
    const double over = overOnePiece ? LargestPiece(problem_, j) * (1 - 1e-9) : 0;
    lineRows_.push_back(model_.AddRow(-kMipOpen, quantity + over));
  }
  if (aim != OrderAim::Fill && !fillHeld)
    return;
  std::optional<std::size_t> fillRow;
  // The fill counts each line's priority times its filled part, so a full order reaches the sum of
  // the priorities. With priorities 2 and 1, a hold of 2.5 becomes a row, while a hold of 3 sets
  // the columns' lower bounds instead.
  for (const OrderHold& hold : holds)
    if (hold.aim == OrderAim::Fill && hold.value < whole) {
      const double value = D(hold.value);
      fillRow = model_.AddRow(value - 1e-9 * std::max(1.0, value), kMipOpen);
    }
  // A whole order held holds each line filled: no tolerance on a sum lets a line fall short.
  const bool wholeHeld = fillHeld && !fillRow;
  for (std::size_t j = 0; j < lines.size(); ++j) {
    const double quantity = D(lines[j].quantity);
    // Priority per unit, so the quantity must be above 0: priority 2 over 40 units is 0.05 each,
    // and all 40 give 2. The cost is negated because the model is minimised.
    const double share = D(lines[j].priority) / quantity;
    const std::size_t filled = model_.AddColumn(false, wholeHeld ? quantity : 0, quantity,
                                                aim == OrderAim::Fill ? -share : 0);
    fillColumns_.push_back(filled);
    // What is filled is at most what is given: given - filled >= 0.
    const std::size_t row = model_.AddRow(0, kMipOpen);
    model_.Entry(row, filled, -1);
    lineRows_.push_back(row);
    if (fillRow)
      model_.Entry(*fillRow, filled, share);
  }
}

void OrderMip::AddType(LogType& type, OrderAim aim, std::optional<std::size_t> logsRow) {
  const OrderLog& log = problem_.logs[type.logs.front()];
  const double count = static_cast<double>(type.logs.size());
  const std::size_t oneRow = model_.AddRow(-kMipOpen, count);  // each log sawn one way at most
  for (const Candidate& c : log.candidates) {
    CandidateColumns cc;
    // Margin is negated for the minimising solver; for Fill the cost sits on the fill columns
    // alone.
    const double cost = aim == OrderAim::Margin       ? -D(c.BaseMargin())
                        : aim == OrderAim::FewestLogs ? 1
                                                      : 0;
    cc.chosen = model_.AddColumn(true, 0, count, cost);
    model_.Entry(oneRow, cc.chosen, 1);
    if (logsRow)
      model_.Entry(*logsRow, cc.chosen, 1);
    // A group is pushed even when all its uses are dropped, so group numbers here stay those of
    // the candidate.
    for (const BoardGroup& g : c.groups)
      cc.groups.push_back(AddGroup(g, cc.chosen, count, aim));
    type.candidates.push_back(std::move(cc));
  }
}

OrderMip::GroupColumns OrderMip::AddGroup(const BoardGroup& g, std::size_t chosen, double count,
                                          OrderAim aim) {
  const double boards = static_cast<double>(g.boards.size()) * count;
  const bool margin = aim == OrderAim::Margin;
  const double leftover = margin ? D(g.leftoverValue) : 0;
  GroupColumns gc;
  std::optional<std::size_t> groupRow;  // the boards given, at most the group's of the logs sawn
  const std::size_t lines = problem_.order.lines.size();
  // Ties are dropped too: 3 pieces worth 2 each do not beat a board worth 6 unsold. Dropped uses
  // leave no gap in gc.uses, so its indexes can differ from g.uses, and a use is found by its
  // line.
  for (const BoardUse& u : g.uses) {
    // Never chosen for margin alone: a board of the pair gives no more than it is worth unsold.
    if (dropPairs_ && !(Extended::FromInt(u.mostPieces) * u.valuePerPiece > g.leftoverValue))
      continue;
    // Made at the first use kept, so a group with none adds no empty row. The row says boards
    // given - boards per log * logs sawn <= 0.
    if (!groupRow) {
      groupRow = model_.AddRow(-kMipOpen, 0);
      model_.Entry(*groupRow, chosen, -static_cast<double>(g.boards.size()));
    }
    const double value = margin ? D(u.valuePerPiece) : 0;
    UseColumns uc;
    uc.line = u.line;
    // With one piece per board the two counts are equal, so one column serves as both and carries
    // the net cost: a piece worth 5 from a board worth 2 unsold costs -3.
    if (u.mostPieces == 1) {
      uc.boards = uc.pieces = model_.AddColumn(true, 0, boards, -(value - leftover));
    } else {
      const double most = static_cast<double>(u.mostPieces);
      // Giving a board away costs its unsold value once, however many pieces it yields, so that
      // cost is on the board and the earnings are on the pieces.
      uc.boards = model_.AddColumn(true, 0, boards, leftover);
      uc.pieces = model_.AddColumn(true, 0, boards * most, -value);
      const std::size_t piecesRow = model_.AddRow(-kMipOpen, 0);  // no more than the boards hold
      model_.Entry(piecesRow, uc.pieces, 1);
      model_.Entry(piecesRow, uc.boards, -most);
    }
    model_.Entry(*groupRow, uc.boards, 1);
    const double units = D(u.unitsPerPiece);
    model_.Entry(lineRows_[u.line], uc.pieces, units);
    // The fill rows exist only when AddLines made fill columns; without them this index would run
    // past lineRows_.
    if (!fillColumns_.empty())
      model_.Entry(lineRows_[lines + u.line], uc.pieces, units);
    gc.uses.push_back(uc);
  }
  return gc;
}

std::optional<std::vector<double>> OrderMip::ColumnsOf(const OrderAnswer& answer) const {
  std::vector<double> x(model_.columns.size(), 0.0);
  const std::vector<OrderLine>& lines = problem_.order.lines;
  std::vector<double> given(lines.size(), 0.0);
  for (std::size_t l = 0; l < answer.logs.size(); ++l) {
    const LogChoice& choice = answer.logs[l];
    if (!choice.candidate)
      continue;
    if (!typeOf_[l])
      return std::nullopt;
    const Candidate& c = problem_.logs[l].candidates[*choice.candidate];
    const CandidateColumns& cc = types_[*typeOf_[l]].candidates[*choice.candidate];
    // Logs of one type add to the same columns, so which of them was sawn is lost here.
    x[cc.chosen] += 1;
    for (const GroupAssignment& a : choice.assigned) {
      const std::vector<UseColumns>& uses = cc.groups[a.group].uses;
      const auto use = std::find_if(uses.begin(), uses.end(),
                                    [&a](const UseColumns& u) { return u.line == a.line; });
      if (use == uses.end())
        return std::nullopt;
      x[use->boards] += static_cast<double>(a.boards);
      // When one column is both, the boards were just added to it, and adding the pieces would
      // count them twice.
      if (use->pieces != use->boards)
        x[use->pieces] += static_cast<double>(a.pieces);
      for (const BoardUse& u : c.groups[a.group].uses)
        if (u.line == a.line)
          given[a.line] += static_cast<double>(a.pieces) * D(u.unitsPerPiece);
    }
  }
  // The filled part stops at the quantity, its column's upper bound: 105 given on a line of 100
  // fills 100.
  for (std::size_t j = 0; j < fillColumns_.size(); ++j)
    x[fillColumns_[j]] = std::min(given[j], D(lines[j].quantity));
  if (!model_.Admits(x, 1e-9))
    return std::nullopt;
  return x;
}

OrderAnswer OrderMip::AnswerOf(const std::vector<double>& values) const {
  // The solver's own tolerance on its bounds and rows.
  if (!model_.Admits(values, 1e-6))
    throw std::logic_error("The solver's plan breaks the order's program");
  OrderAnswer answer;
  answer.logs.resize(problem_.logs.size());
  for (const LogType& type : types_) {
    std::size_t next = 0;  // the type's next log not yet sawn
    for (std::size_t c = 0; c < type.candidates.size(); ++c) {
      const CandidateColumns& cc = type.candidates[c];
      const std::int64_t sawn = Whole(values[cc.chosen]);
      // Candidates take the type's logs one after another: if the first is sawn 2 times, the
      // second starts at the third log. The at() below throws if the rounded counts ask for more
      // logs than there are.
      const std::size_t first = next;
      for (std::int64_t i = 0; i < sawn; ++i)
        answer.logs[type.logs.at(next++)].candidate = c;
      const Candidate& candidate = problem_.logs[type.logs.front()].candidates[c];
      for (std::size_t g = 0; g < cc.groups.size(); ++g) {
        const std::int64_t each = static_cast<std::int64_t>(candidate.groups[g].boards.size());
        std::vector<std::int64_t> left(static_cast<std::size_t>(sawn), each);
        // Kept across the uses, so no board is given twice. With 2 logs of 3 boards, a line taking
        // 4 gets 3 from the first log and 1 from the second, and the next line starts with the 2
        // left there.
        std::size_t log = 0;  // among the logs sawn so, the one whose boards are given next
        for (const UseColumns& u : cc.groups[g].uses) {
          const std::int64_t pieces = Whole(values[u.pieces]);
          // Boards without a piece are left out, so each board given holds at least one. With no
          // pieces the loop does not run, and nothing is divided by zero.
          const std::int64_t boards = std::min(Whole(values[u.boards]), pieces);
          // Board b takes pieces / boards pieces, one more for the first pieces % boards.
          for (std::int64_t b = 0; b < boards; ++b) {
            while (log < left.size() && left[log] == 0)
              ++log;
            if (log == left.size())
              throw std::logic_error("The solver's plan gives more boards than are sawn");
            --left[log];
            // 7 pieces on 3 boards become 3, 2 and 2. An even split keeps within the most a board
            // holds whenever the total does.
            const std::int64_t share = pieces / boards + (b < pieces % boards ? 1 : 0);
            std::vector<GroupAssignment>& assigned = answer.logs[type.logs[first + log]].assigned;
            // Boards of one use reach a log in a row, so looking at its last assignment is enough
            // to merge them.
            if (!assigned.empty() && assigned.back().group == g && assigned.back().line == u.line) {
              ++assigned.back().boards;
              assigned.back().pieces += share;
            } else {
              assigned.push_back({g, u.line, 1, share});
            }
          }
        }
      }
    }
  }
  return answer;
}

}  // namespace brevlin
