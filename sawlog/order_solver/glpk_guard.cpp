#include "sawlog/order_solver/glpk_guard.h"

#include <glpk.h>
#include <unistd.h>

#include <algorithm>

#include "sawlog/order_model/order_limits.h"

namespace brevlin {

namespace {

// Enough of GLPK's last text for its fatal error's lines.
constexpr std::size_t kMostText = 4096;
constexpr long long kMostMegabytes = 4096;

// GLPK writes its fatal error's text, then "Error detected in file ...": the line before that.
std::string FatalCause(const std::string& text) {
  std::string before = text.substr(0, text.rfind("Error detected"));
  while (!before.empty() && before.back() == '\n')
    before.pop_back();
  const std::size_t start = before.rfind('\n');
  return start == std::string::npos ? before : before.substr(start + 1);
}

}  // namespace

GlpkGuard::GlpkGuard(int memoryLimitMegabytes) {
  glp_term_hook(&GlpkGuard::OnText, this);
  glp_error_hook(&GlpkGuard::OnFatal, this);
  glp_mem_limit(memoryLimitMegabytes);
}

GlpkGuard::~GlpkGuard() {
  glp_free_env();  // the hooks go with it
}

int GlpkGuard::MemoryLimitMegabytes() {
  const long pages = sysconf(_SC_PHYS_PAGES);
  const long pageSize = sysconf(_SC_PAGESIZE);
  if (pages <= 0 || pageSize <= 0)
    return static_cast<int>(kMostMegabytes);
  const long long half = static_cast<long long>(pages) / 2 * pageSize / (1024 * 1024);
  return static_cast<int>(std::clamp(half, 1LL, kMostMegabytes));
}

int GlpkGuard::OnText(void* guard, const char* text) {
  std::string& kept = static_cast<GlpkGuard*>(guard)->text_;
  kept.append(text);
  if (kept.size() > kMostText)
    kept.erase(0, kept.size() - kMostText);
  return 1;  // nothing on the terminal
}

void GlpkGuard::OnFatal(void* guard) {
  std::longjmp(static_cast<GlpkGuard*>(guard)->jump_, 1);
}

void GlpkGuard::Fail() {
  failed_ = true;
  glp_free_env();  // GLPK's state is not to be used again
  const std::string cause = FatalCause(text_);
  const bool memory = cause.find("memory") != std::string::npos;
  throw OrderSolverFailed(memory ? std::string(kOrderOutOfMemory) + " (GLPK: " + cause +
                                       "): " + kSmallerOrderAdvice
                                 : "The solver failed (GLPK: " + cause + ")");
}

}  // namespace brevlin
