#include "tools/brevlin-plan/plan_module.h"

#include <dlfcn.h>

#include "utils/errors.h"
#include "utils/program_module.h"

namespace brevlin::plan {

void* PlanModuleEntry(const char* file, const char* entry, const std::string& option) {
  const std::string path = ProgramModulePath(file);
  if (path.empty())
    throw Error(option + " needs " + file + ", and the system does not tell where the program is");
  void* library = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (library == nullptr)
    throw Error(option + " needs " + path + ", built with Qt: " + std::string(dlerror()));
  void* found = dlsym(library, entry);
  if (found == nullptr)
    throw Error(path + " is no " + option + " module of brevlin-plan");
  return found;
}

}  // namespace brevlin::plan
