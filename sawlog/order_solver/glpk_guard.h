#pragma once
// GLPK ends the program with abort() on a fatal error (no memory, its memory limit passed) and
// writes its messages on standard output. A guard for one solve keeps the messages and turns a
// fatal error into an OrderSolverFailed that names it.

#include <csetjmp>
#include <string>

#include "utils/errors.h"

namespace brevlin {

class OrderSolverFailed : public Error {
 public:
  using Error::Error;
};

class GlpkGuard {
 public:
  // Hooks the calling thread's GLPK environment: its messages kept here, off the terminal; at
  // most memoryLimitMegabytes for all it holds; its fatal errors back into Call.
  explicit GlpkGuard(int memoryLimitMegabytes);
  // Frees the thread's GLPK environment, and with it every GLPK object still there.
  ~GlpkGuard();
  GlpkGuard(const GlpkGuard&) = delete;
  GlpkGuard& operator=(const GlpkGuard&) = delete;

  // call() (a call into GLPK) with GLPK's fatal error thrown as OrderSolverFailed, its
  // environment freed. GLPK leaves through call by longjmp, so call may hold nothing that needs a
  // destructor, and Call is not nested.
  template <typename Fn>
  auto Call(Fn call) -> decltype(call()) {
    if (setjmp(jump_) != 0)
      Fail();
    return call();
  }

  // A fatal error came: GLPK's objects went with its environment and may not be deleted.
  bool Failed() const { return failed_; }

  // The memory GLPK is given on this machine: half of it, at most 4 GB.
  static int MemoryLimitMegabytes();

 private:
  [[noreturn]] void Fail();
  static int OnText(void* guard, const char* text);
  [[noreturn]] static void OnFatal(void* guard);

  std::jmp_buf jump_;
  std::string text_;  // the last of what GLPK wrote
  bool failed_ = false;
};

}  // namespace brevlin
