#include "tools/brevlin-plan/plan_module.h"

#include <dlfcn.h>

#include "utils/errors.h"
#include "utils/program_module.h"
#include "utils/trusted_module.h"

namespace brevlin::plan {

void* PlanModuleEntry(const char* file, const char* entry, const std::string& option) {
  const std::string path = ProgramModulePath(file);
  if (path.empty())
    throw Error(option + " needs " + file + ", and the system does not tell where the program is");
  void* library = nullptr;
  try {
    library = LoadTrustedModule(path);
  } catch (const Error& error) {
    throw Error(option + " needs its module, built with Qt: " + error.what());
  }
  void* found = dlsym(library, entry);
  if (found == nullptr)
    throw Error(path + " is no " + option + " module of brevlin-plan");
  return found;
}

}  // namespace brevlin::plan
