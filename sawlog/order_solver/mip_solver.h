#pragma once
// A solver of a MipModel behind one interface: GLPK in the program, or the CBC program run on
// the model's file.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "sawlog/order_solver/mip_model.h"

namespace brevlin {

struct MipLimits {
  double seconds = 60;              // above 0
  double gap = 1e-4;                // the relative gap at which a plan counts as best
  std::function<bool()> cancelled;  // polled; true stops the search with what it has
  std::uint64_t memoryBytes = 0;    // what a solver run as a program may take; 0: no bound
};

enum class MipOutcome {
  Optimal,  // proved within the gap
  Stopped,  // the time limit or Cancel came first: the best plan found, if any
  Failed,   // the solver could not solve the model (crashed, out of memory, unreadable answer)
};

struct MipResult {
  MipOutcome outcome = MipOutcome::Failed;
  std::optional<std::vector<double>> values;  // the plan's column values, one for each column
  std::optional<double> gap;  // (best - bound) / |best|, when the solver knows a bound
  std::string failure;        // for Failed: what went wrong
};

class MipSolver {
 public:
  virtual ~MipSolver() = default;
  virtual const char* Name() const = 0;
  // Solves the model, starting from `start` (the columns' values of a plan of it) when given.
  virtual MipResult Solve(const MipModel& model, const std::vector<double>* start,
                          const MipLimits& limits) = 0;
};

// GLPK in the program, holding at most memoryLimitMegabytes (GlpkGuard): a fatal error of its own,
// out of memory among them, is thrown as OrderSolverFailed.
std::unique_ptr<MipSolver> MakeGlpkSolver(int memoryLimitMegabytes);

// The CBC program at `program` (FindCbc), run on the model written to a private folder.
std::unique_ptr<MipSolver> MakeCbcSolver(std::string program);

// The cbc program installed in a system folder (/usr/bin, /usr/local/bin, /bin), a regular
// executable file no one but its owner may change; none when there is none. The search path is
// never used: a program of the current folder is never run.
std::optional<std::string> FindCbc();

}  // namespace brevlin
