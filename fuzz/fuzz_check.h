#pragma once
// A failed property in a fuzz target: prints what failed and aborts, which the fuzzer reports
// as a crash with the input that caused it.

#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace brevlin::fuzz {

[[noreturn]] inline void Fail(const char* what, std::string_view detail = {}) {
  std::fprintf(stderr, "fuzz property failed: %s [%.*s]\n", what, static_cast<int>(detail.size()),
               detail.data());
  std::abort();
}

inline void Require(bool ok, const char* what, std::string_view detail = {}) {
  if (!ok)
    Fail(what, detail);
}

}  // namespace brevlin::fuzz
