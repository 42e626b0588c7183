#include "sawlog/order_solver/order_solver.h"

#include <glpk.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>
#include <memory>
#include <stdexcept>

#include "sawlog/order_solver/glpk_guard.h"
#include "utils/stop_check.h"

// GLPK (Debian libglpk-dev) solves the program: a well-kept branch and cut with the cuts and
// heuristics this small model wants. It works in double; every figure given out is worked out
// again from the plan in extended arithmetic.

namespace brevlin {

namespace {

// GLPK keeps an environment for each thread that calls it, which a worker thread would leave
// behind when it ends: a solve's guard frees it once its program is gone (one program at a time).
// After a fatal error the program went with the environment.
struct ProblemDeleter {
  const GlpkGuard* guard;
  void operator()(glp_prob* p) const {
    if (!guard->Failed())
      glp_delete_prob(p);
  }
};

// Where each variable of the model is among GLPK's columns (1-based).
struct UseColumns {
  std::size_t line = 0;
  int boards = 0;  // boards of the group given to the line
  int pieces = 0;  // their pieces; the boards' column when each holds one piece
};
struct GroupColumns {
  std::vector<UseColumns> uses;
};
struct CandidateColumns {
  int chosen = 0;
  std::vector<GroupColumns> groups;
};

class Program {
 public:
  Program(const OrderProblem& problem, GlpkGuard& glpk)
      : problem_(problem),
        glpk_(glpk),
        lp_(glpk.Call([] { return glp_create_prob(); }), ProblemDeleter{&glpk}) {
    Build();
  }

  glp_prob* Lp() const { return lp_.get(); }
  const std::vector<int>& ShortColumns() const { return shortColumns_; }

  // The columns' values of an answer, GLPK's way (index 0 unused).
  std::vector<double> ColumnsOf(const OrderAnswer& answer, const OrderTotals& totals) const {
    std::vector<double> x(static_cast<std::size_t>(glp_get_num_cols(lp_.get())) + 1, 0.0);
    for (std::size_t l = 0; l < answer.logs.size(); ++l) {
      const LogChoice& choice = answer.logs[l];
      if (!choice.candidate)
        continue;
      const CandidateColumns& cc = columns_[l][*choice.candidate];
      x[cc.chosen] = 1;
      for (const GroupAssignment& a : choice.assigned)
        for (const UseColumns& u : cc.groups[a.group].uses)
          if (u.line == a.line) {
            x[u.boards] += static_cast<double>(a.boards);
            if (u.pieces != u.boards)
              x[u.pieces] += static_cast<double>(a.pieces);
          }
    }
    const std::vector<OrderLine>& lines = problem_.order.lines;
    for (std::size_t j = 0; j < shortColumns_.size(); ++j) {
      const Extended open = lines[j].quantity - totals.filled[j];
      x[shortColumns_[j]] = open > Extended(0) ? static_cast<double>(open.value()) : 0.0;
    }
    return x;
  }

  // The answer of the columns' values of GLPK's integer solution.
  OrderAnswer AnswerOf() const {
    OrderAnswer answer;
    answer.logs.resize(problem_.logs.size());
    for (std::size_t l = 0; l < columns_.size(); ++l)
      for (std::size_t c = 0; c < columns_[l].size(); ++c) {
        const CandidateColumns& cc = columns_[l][c];
        if (Value(cc.chosen) < 1)
          continue;
        LogChoice& choice = answer.logs[l];
        choice.candidate = c;
        for (std::size_t g = 0; g < cc.groups.size(); ++g)
          for (const UseColumns& u : cc.groups[g].uses) {
            const std::int64_t boards = Value(u.boards);
            const std::int64_t pieces = u.pieces == u.boards ? boards : Value(u.pieces);
            if (boards > 0 && pieces > 0)
              choice.assigned.push_back({g, u.line, std::min(boards, pieces), pieces});
          }
      }
    return answer;
  }

 private:
  std::int64_t Value(int column) const { return std::llround(glp_mip_col_val(lp_.get(), column)); }

  int AddColumn(int kind, double low, double high, double objective) {
    glp_prob* lp = lp_.get();
    return glpk_.Call([=] {
      const int j = glp_add_cols(lp, 1);
      glp_set_col_kind(lp, j, kind);
      if (kind != GLP_BV)
        glp_set_col_bnds(lp, j, high > low ? GLP_DB : GLP_FX, low, high);
      glp_set_obj_coef(lp, j, objective);
      return j;
    });
  }

  int AddRow(int type, double low, double high) {
    glp_prob* lp = lp_.get();
    return glpk_.Call([=] {
      const int i = glp_add_rows(lp, 1);
      glp_set_row_bnds(lp, i, type, low, high);
      return i;
    });
  }

  void Entry(int row, int column, double value) {
    ia_.push_back(row);
    ja_.push_back(column);
    ar_.push_back(value);
  }

  static double D(Extended x) { return static_cast<double>(x.value()); }

  bool Margin() const { return problem_.goal == OrderGoal::Margin; }

  // What a unit of shortage costs, for FewestLogs: more than every log of the pile, even for the
  // smallest piece of the line.
  double ShortageWeight() const {
    double most = 1;
    for (const OrderLine& line : problem_.order.lines) {
      double quantum = line.unit == OrderUnit::Pieces ? 1 : std::numeric_limits<double>::max();
      for (const OrderLog& log : problem_.logs)
        for (const Candidate& c : log.candidates)
          for (const BoardGroup& g : c.groups)
            for (const BoardUse& u : g.uses)
              if (&problem_.order.lines[u.line] == &line)
                quantum = std::min(quantum, D(u.unitsPerPiece));
      if (quantum != std::numeric_limits<double>::max())
        most = std::max(most, 1 / quantum);
    }
    return most * static_cast<double>(problem_.logs.size() + 1);
  }

  void Build() {
    glp_prob* lp = lp_.get();
    glp_set_obj_dir(lp, Margin() ? GLP_MAX : GLP_MIN);
    const std::vector<OrderLine>& lines = problem_.order.lines;
    std::vector<int> lineRows;
    for (const OrderLine& line : lines)
      lineRows.push_back(Margin() ? AddRow(GLP_UP, 0, D(line.quantity))
                                  : AddRow(GLP_LO, D(line.quantity), 0));
    if (!Margin()) {
      const double weight = ShortageWeight();
      for (std::size_t j = 0; j < lines.size(); ++j) {
        shortColumns_.push_back(AddColumn(GLP_CV, 0, D(lines[j].quantity), weight));
        Entry(lineRows[j], shortColumns_.back(), 1);
      }
    }
    columns_.resize(problem_.logs.size());
    for (std::size_t l = 0; l < problem_.logs.size(); ++l) {
      const std::vector<Candidate>& candidates = problem_.logs[l].candidates;
      if (candidates.empty())
        continue;
      const int oneRow = AddRow(GLP_UP, 0, 1);
      for (const Candidate& c : candidates) {
        CandidateColumns cc;
        cc.chosen = AddColumn(GLP_BV, 0, 1, Margin() ? D(c.BaseMargin()) : 1);
        Entry(oneRow, cc.chosen, 1);
        for (const BoardGroup& g : c.groups)
          cc.groups.push_back(AddGroup(g, cc.chosen, lineRows));
        columns_[l].push_back(std::move(cc));
      }
    }
    const int entries = static_cast<int>(ia_.size()) - 1;
    int* ia = ia_.data();
    int* ja = ja_.data();
    double* ar = ar_.data();
    glpk_.Call([=] { glp_load_matrix(lp, entries, ia, ja, ar); });
  }

  GroupColumns AddGroup(const BoardGroup& g, int chosen, const std::vector<int>& lineRows) {
    const double count = static_cast<double>(g.boards.size());
    const int groupRow = AddRow(GLP_UP, 0, 0);  // the boards given, at most the group's if sawn
    Entry(groupRow, chosen, -count);
    GroupColumns gc;
    for (const BoardUse& u : g.uses) {
      const double value = Margin() ? D(u.valuePerPiece) : 0;
      const double leftover = Margin() ? D(g.leftoverValue) : 0;
      UseColumns uc;
      uc.line = u.line;
      if (u.mostPieces == 1) {
        uc.boards = uc.pieces = AddColumn(GLP_IV, 0, count, value - leftover);
      } else {
        uc.boards = AddColumn(GLP_IV, 0, count, -leftover);
        uc.pieces = AddColumn(GLP_IV, 0, count * static_cast<double>(u.mostPieces), value);
        const int piecesRow = AddRow(GLP_UP, 0, 0);  // no more pieces than the boards hold
        Entry(piecesRow, uc.pieces, 1);
        Entry(piecesRow, uc.boards, -static_cast<double>(u.mostPieces));
      }
      Entry(groupRow, uc.boards, 1);
      Entry(lineRows[u.line], uc.pieces, D(u.unitsPerPiece));
      gc.uses.push_back(uc);
    }
    return gc;
  }

  const OrderProblem& problem_;
  GlpkGuard& glpk_;
  std::unique_ptr<glp_prob, ProblemDeleter> lp_;
  std::vector<std::vector<CandidateColumns>> columns_;
  std::vector<int> shortColumns_;
  std::vector<int> ia_{0}, ja_{0};
  std::vector<double> ar_{0};
};

// What the search's callback keeps: the start it offers once, and the last gap.
struct Search {
  const std::vector<double>* start = nullptr;
  std::stop_token stop;  // Cancel, asked at each of the search's events
  bool fewestLogs = false;
  std::vector<int> shortColumns;  // the lines' shortages, for FewestLogs
  bool offered = false;
  bool provedWhole = false;  // stopped: no whole number lies between the bound and the plan
  std::optional<double> gap;
};

// For FewestLogs a plan that fills the whole order costs a whole number of logs, so once the
// best plan fills it, a bound above one log less proves that no plan fills it with fewer: GLPK
// does not know that.
bool ProvedWhole(glp_tree* tree, const Search& search) {
  const int node = glp_ios_best_node(tree);
  if (node == 0)
    return false;
  glp_prob* lp = glp_ios_get_prob(tree);
  for (const int column : search.shortColumns)
    if (glp_mip_col_val(lp, column) > 1e-9)
      return false;
  const double found = glp_mip_obj_val(lp);
  return glp_ios_node_bound(tree, node) > found - 1 + 1e-6;
}

void OnSearchEvent(glp_tree* tree, void* info) {
  Search& search = *static_cast<Search*>(info);
  if (search.stop.stop_requested()) {
    glp_ios_terminate(tree);
    return;
  }
  if (glp_ios_reason(tree) == GLP_IHEUR && !search.offered) {
    search.offered = true;
    glp_ios_heur_sol(tree, search.start->data());
  }
  const double gap = glp_ios_mip_gap(tree);
  if (gap == std::numeric_limits<double>::max())
    return;
  search.gap = gap;
  if (search.fewestLogs && glp_ios_reason(tree) == GLP_ISELECT && ProvedWhole(tree, search)) {
    search.provedWhole = true;
    glp_ios_terminate(tree);
  }
}

// Short enough that Cancel ends the solve within a second.
constexpr double kSimplexSliceSeconds = 0.5;

int Milliseconds(double seconds) {
  return static_cast<int>(std::clamp(seconds * 1000.0, 1.0, 1e9));
}

std::vector<std::size_t> ShortLines(const OrderProblem& problem, const OrderTotals& totals) {
  std::vector<std::size_t> lines;
  for (std::size_t j = 0; j < problem.order.lines.size(); ++j)
    if (totals.filled[j] < problem.order.lines[j].quantity)
      lines.push_back(j);
  return lines;
}

}  // namespace

OrderSolution SolveOrder(const OrderProblem& problem, const SolveSettings& settings) {
  const auto started = std::chrono::steady_clock::now();
  const auto left = [&]() {
    const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - started;
    return settings.timeLimitSeconds - spent.count();
  };
  OrderSolution solution;
  solution.greedy = GreedyAnswer(problem);
  solution.greedyTotals = EvaluateAnswer(problem, solution.greedy);
  solution.answer = solution.greedy;
  solution.totals = solution.greedyTotals;
  solution.greedyKept = true;

  // Before the program, so that the environment goes after it.
  GlpkGuard glpk(settings.memoryLimitMegabytes > 0 ? settings.memoryLimitMegabytes
                                                   : GlpkGuard::MemoryLimitMegabytes());
  Program program(problem, glpk);
  glp_smcp lpParams;
  glp_init_smcp(&lpParams);
  lpParams.msg_lev = GLP_MSG_OFF;
  // No presolver: it ignores the time limit (3 s of 2,000 logs) and gained nothing measured.
  lpParams.presolve = GLP_OFF;
  glp_prob* lp = program.Lp();
  // The simplex has no callback: it runs in slices, so that Cancel is seen between them, each
  // going on from the basis the last one left.
  int lpResult = 0;
  do {
    lpParams.tm_lim = Milliseconds(std::min(left(), kSimplexSliceSeconds));
    lpResult = glpk.Call([lp, &lpParams] { return glp_simplex(lp, &lpParams); });
    if (settings.stop.stop_requested())
      throw Stopped();
  } while (lpResult == GLP_ETMLIM && left() > 0);
  const bool lpSolved = lpResult == 0 && glp_get_status(program.Lp()) == GLP_OPT;
  if (!lpSolved) {
    // Only the limit stops the relaxation of a program that always has a plan (nothing sawn).
    if (lpResult != GLP_ETMLIM && lpResult != 0)
      throw std::logic_error("The order's linear relaxation failed (GLPK " +
                             std::to_string(lpResult) + ")");
    solution.status = SolveStatus::TimeLimit;
    solution.shortLines = ShortLines(problem, solution.totals);
    return solution;
  }

  const std::vector<double> start = program.ColumnsOf(solution.greedy, solution.greedyTotals);
  Search search;
  search.start = &start;
  search.stop = settings.stop;
  search.fewestLogs = problem.goal == OrderGoal::FewestLogs;
  search.shortColumns = program.ShortColumns();
  glp_iocp mipParams;
  glp_init_iocp(&mipParams);
  mipParams.msg_lev = GLP_MSG_OFF;
  mipParams.cb_func = OnSearchEvent;
  mipParams.cb_info = &search;
  // Measured on a pile of 200 logs: branching on the most fractional variable finds the plan
  // soonest, and cuts only slow each node of a program this large.
  mipParams.br_tech = GLP_BR_MFV;
  mipParams.mip_gap = settings.optimalGap;
  mipParams.tol_int = 1e-9;  // a board counted whole must be whole: quantities are summed again
  mipParams.tm_lim = Milliseconds(left());
  if (settings.stop.stop_requested())
    throw Stopped();
  const int mipResult = glpk.Call([lp, &mipParams] { return glp_intopt(lp, &mipParams); });
  if (settings.stop.stop_requested())
    throw Stopped();
  if (mipResult != 0 && mipResult != GLP_ETMLIM && mipResult != GLP_EMIPGAP &&
      mipResult != GLP_ESTOP)
    throw std::logic_error("The order's program failed (GLPK " + std::to_string(mipResult) + ")");
  const int status = glp_mip_status(program.Lp());
  // Within the optimal gap of the bound GLPK stops with GLP_EMIPGAP and calls the plan feasible.
  const bool whole = (mipResult == 0 && status == GLP_OPT) || search.provedWhole;
  const bool proved = whole || mipResult == GLP_EMIPGAP;
  solution.status = proved ? SolveStatus::Optimal : SolveStatus::TimeLimit;
  solution.gap = whole ? std::optional<double>(0) : search.gap;
  if (status == GLP_OPT || status == GLP_FEAS) {
    OrderAnswer found = program.AnswerOf();
    TrimAnswer(problem, found);
    const OrderTotals totals = EvaluateAnswer(problem, found);
    // For the margin not even a rounding's worth worse: the greedy margin is given beside it.
    const bool noWorse = problem.goal == OrderGoal::Margin
                             ? !(totals.Margin() < solution.greedyTotals.Margin())
                             : !BetterAnswer(problem, solution.greedyTotals, totals);
    if (noWorse) {
      solution.answer = std::move(found);
      solution.totals = totals;
      solution.greedyKept = !BetterAnswer(problem, totals, solution.greedyTotals);
    }
  }
  solution.shortLines = ShortLines(problem, solution.totals);
  return solution;
}

}  // namespace brevlin
