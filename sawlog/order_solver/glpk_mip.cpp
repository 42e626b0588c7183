// GLPK (Debian libglpk-dev, GPL-3.0-or-later) in the program: the model loaded whole, the linear
// relaxation by the simplex method, then its branch and cut. Also the writer of model files.

#include <glpk.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstring>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "sawlog/order_solver/glpk_guard.h"
#include "sawlog/order_solver/mip_solver.h"
#include "utils/errors.h"

namespace brevlin {

namespace {

// After a fatal error GLPK's objects went with its environment and may not be deleted.
struct ProblemDeleter {
  const GlpkGuard* guard;
  void operator()(glp_prob* p) const {
    if (!guard->Failed())
      glp_delete_prob(p);
  }
};
using GlpkProblem = std::unique_ptr<glp_prob, ProblemDeleter>;

int BoundsType(double low, double high) {
  const bool hasLow = std::isfinite(low);
  const bool hasHigh = std::isfinite(high);
  if (hasLow && hasHigh)
    return low == high ? GLP_FX : GLP_DB;
  if (hasLow)
    return GLP_LO;
  return hasHigh ? GLP_UP : GLP_FR;
}

// The model in GLPK's 1-based arrays and its names, made before any call into GLPK: a fatal
// error leaves a call by longjmp, past every destructor of its own.
struct LoadedArrays {
  std::vector<int> ia{0}, ja{0};
  std::vector<double> ar{0};
  std::vector<std::string> rowNames, columnNames;  // empty unless named
};

LoadedArrays ArraysOf(const MipModel& model, bool named) {
  LoadedArrays arrays;
  for (const MipEntry& e : model.entries) {
    arrays.ia.push_back(static_cast<int>(e.row) + 1);
    arrays.ja.push_back(static_cast<int>(e.column) + 1);
    arrays.ar.push_back(e.value);
  }
  if (named) {
    for (std::size_t i = 0; i < model.rows.size(); ++i)
      arrays.rowNames.push_back("r" + std::to_string(i + 1));
    for (std::size_t j = 0; j < model.columns.size(); ++j)
      arrays.columnNames.push_back(MipColumnName(j));
  }
  return arrays;
}

void LoadInto(glp_prob* p, const MipModel& model, const LoadedArrays& arrays) {
  glp_set_obj_dir(p, GLP_MIN);
  if (!model.rows.empty())
    glp_add_rows(p, static_cast<int>(model.rows.size()));
  if (!model.columns.empty())
    glp_add_cols(p, static_cast<int>(model.columns.size()));
  for (std::size_t i = 0; i < model.rows.size(); ++i) {
    const MipRow& r = model.rows[i];
    const int row = static_cast<int>(i) + 1;
    glp_set_row_bnds(p, row, BoundsType(r.low, r.high), r.low, r.high);
    if (!arrays.rowNames.empty())
      glp_set_row_name(p, row, arrays.rowNames[i].c_str());
  }
  for (std::size_t j = 0; j < model.columns.size(); ++j) {
    const MipColumn& c = model.columns[j];
    const int col = static_cast<int>(j) + 1;
    glp_set_col_kind(p, col, c.integer ? GLP_IV : GLP_CV);
    glp_set_col_bnds(p, col, BoundsType(c.low, c.high), c.low, c.high);
    glp_set_obj_coef(p, col, c.cost);
    if (!arrays.columnNames.empty())
      glp_set_col_name(p, col, arrays.columnNames[j].c_str());
  }
  glp_load_matrix(p, static_cast<int>(arrays.ar.size()) - 1, arrays.ia.data(), arrays.ja.data(),
                  arrays.ar.data());
}

// The guard's environment, GLPK's messages off the terminal and its fatal errors thrown, must be
// made before the program and go after it.
GlpkProblem Load(GlpkGuard& glpk, const MipModel& model, bool named) {
  const LoadedArrays arrays = ArraysOf(model, named);
  GlpkProblem lp(glpk.Call([] { return glp_create_prob(); }), ProblemDeleter{&glpk});
  glp_prob* p = lp.get();
  glpk.Call([p, &model, &arrays] { LoadInto(p, model, arrays); });
  return lp;
}

// What the search's callback keeps: the last gap, and why it stopped.
struct Search {
  const MipLimits* limits = nullptr;
  bool wholeCost = false;
  bool provedWhole = false;  // stopped: no whole number lies between the bound and the plan
  bool cancelled = false;
  std::optional<double> gap;
};

// A model whose plans cost whole numbers is proved once the bound is above the best plan less
// one: GLPK does not know that.
bool ProvedWhole(glp_tree* tree) {
  const int node = glp_ios_best_node(tree);
  if (node == 0)
    return false;
  glp_prob* lp = glp_ios_get_prob(tree);
  if (glp_mip_status(lp) != GLP_FEAS && glp_mip_status(lp) != GLP_OPT)
    return false;
  return glp_ios_node_bound(tree, node) > glp_mip_obj_val(lp) - 1 + 1e-6;
}

void OnSearchEvent(glp_tree* tree, void* info) {
  Search& search = *static_cast<Search*>(info);
  if (search.limits->cancelled && search.limits->cancelled()) {
    search.cancelled = true;
    glp_ios_terminate(tree);
    return;
  }
  const double gap = glp_ios_mip_gap(tree);
  if (gap == std::numeric_limits<double>::max())
    return;
  search.gap = gap;
  if (search.wholeCost && glp_ios_reason(tree) == GLP_ISELECT && ProvedWhole(tree)) {
    search.provedWhole = true;
    glp_ios_terminate(tree);
  }
}

int Milliseconds(double seconds) {
  return static_cast<int>(std::clamp(seconds * 1000.0, 1.0, 1e9));
}

class GlpkSolver : public MipSolver {
 public:
  explicit GlpkSolver(int memoryLimitMegabytes) : memoryLimitMegabytes_(memoryLimitMegabytes) {}
  const char* Name() const override { return "glpk"; }

  MipResult Solve(const MipModel& model, const std::vector<double>* /*start*/,
                  const MipLimits& limits) override {
    const auto started = std::chrono::steady_clock::now();
    const auto left = [&]() {
      const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - started;
      return limits.seconds - spent.count();
    };
    GlpkGuard glpk(memoryLimitMegabytes_);
    const GlpkProblem lp = Load(glpk, model, false);
    MipResult result;
    Search search;
    search.limits = &limits;
    search.wholeCost = model.wholeCost;
    glp_iocp mipParams;
    glp_init_iocp(&mipParams);
    mipParams.msg_lev = GLP_MSG_OFF;
    mipParams.cb_func = OnSearchEvent;
    mipParams.cb_info = &search;
    // Measured on the bench's cases (bench/order): the MIP presolver with Gomory's mixed
    // integer cuts proves the fill aims, which without them stay unproved after 60 s
    // (order-50x5 60 s to 1.5 s), and costs the margin alone little. The presolved program's
    // columns are not the model's, so no start is offered: the caller keeps the better plan
    // anyway. Branching on the most fractional variable stays the fastest.
    mipParams.presolve = GLP_ON;
    mipParams.gmi_cuts = GLP_ON;
    mipParams.mir_cuts = GLP_ON;
    mipParams.cov_cuts = GLP_ON;
    mipParams.clq_cuts = GLP_ON;
    mipParams.br_tech = GLP_BR_MFV;
    mipParams.mip_gap = limits.gap;
    mipParams.tol_int = 1e-9;  // a board counted whole must be whole: quantities are summed again
    mipParams.tm_lim = Milliseconds(left());
    glp_prob* p = lp.get();
    const int mipResult = glpk.Call([p, &mipParams] { return glp_intopt(p, &mipParams); });
    if (mipResult != 0 && mipResult != GLP_ETMLIM && mipResult != GLP_EMIPGAP &&
        mipResult != GLP_ESTOP) {
      result.outcome = MipOutcome::Failed;
      result.failure = "GLPK's branch and bound failed (" + std::to_string(mipResult) + ")";
      return result;
    }
    const int status = glp_mip_status(lp.get());
    // Within the gap of the bound GLPK stops with GLP_EMIPGAP and calls the plan feasible.
    const bool whole = (mipResult == 0 && status == GLP_OPT) || search.provedWhole;
    const bool proved = !search.cancelled && (whole || mipResult == GLP_EMIPGAP);
    result.outcome = proved ? MipOutcome::Optimal : MipOutcome::Stopped;
    result.gap = whole ? std::optional<double>(0) : search.gap;
    if (status == GLP_OPT || status == GLP_FEAS) {
      std::vector<double> values(model.columns.size());
      for (std::size_t j = 0; j < values.size(); ++j)
        values[j] = glp_mip_col_val(lp.get(), static_cast<int>(j) + 1);
      result.values = std::move(values);
    }
    return result;
  }

 private:
  int memoryLimitMegabytes_;
};

}  // namespace

std::unique_ptr<MipSolver> MakeGlpkSolver(int memoryLimitMegabytes) {
  return std::make_unique<GlpkSolver>(memoryLimitMegabytes);
}

void WriteMipModel(const MipModel& model, const std::string& path, MipFormat format) {
  GlpkGuard glpk(GlpkGuard::MemoryLimitMegabytes());
  const GlpkProblem lp = Load(glpk, model, true);
  glp_prob* p = lp.get();
  const char* file = path.c_str();
  // GLPK checks every write and the close; its own message is kept off, so the cause is errno's.
  errno = 0;
  const int failed = glpk.Call([p, file, format] {
    glp_set_prob_name(p, "brevlin_order");
    glp_set_obj_name(p, "cost");
    return format == MipFormat::CplexLp ? glp_write_lp(p, nullptr, file)
                                        : glp_write_mps(p, GLP_MPS_FILE, nullptr, file);
  });
  if (failed != 0) {
    const int cause = errno;
    if (cause != 0)
      throw WriteError(path, std::strerror(cause));
    throw WriteError(path);
  }
}

}  // namespace brevlin
