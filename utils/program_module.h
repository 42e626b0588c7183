#pragma once

#include <string>

namespace brevlin {

// Where the program's loadable module `file` is (a shared library that it opens only when it
// first needs it): beside the program file when it is there, as in the build tree, else in the
// modules folder installed with the program (BREVLIN_MODULE_DIR, relative to the program's
// folder):
//   /usr/bin/brevlin-plan, "brevlin-plan-pdf.so" -> "/usr/lib/brevlin/modules/brevlin-plan-pdf.so"
// Empty when the system does not tell the program's folder. LoadTrustedModule loads it.
std::string ProgramModulePath(const std::string& file);

}  // namespace brevlin
