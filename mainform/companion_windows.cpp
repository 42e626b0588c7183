#include "mainform/companion_windows.h"

#include <dlfcn.h>

#include <string>

#include "utils/errors.h"
#include "utils/program_module.h"
#include "utils/trusted_module.h"

namespace brevlin {

const CompanionWindows& Companions() {
  void* library = dlopen(kCompanionsFile, RTLD_NOW | RTLD_NOLOAD);
  if (library == nullptr) {
    const std::string path = ProgramModulePath(kCompanionsFile);
    if (path.empty())
      throw Error(std::string("Unable to find the program's folder, where ") + kCompanionsFile +
                  " is kept.");
    try {
      library = LoadTrustedModule(path);
    } catch (const Error& error) {
      throw Error(std::string("Unable to load ") + error.what());  // "PATH: why"
    }
  }
  void* entry = dlsym(library, kCompanionsEntry);
  if (entry == nullptr)
    throw Error(std::string(kCompanionsFile) + " is not this program's library of windows");
  return reinterpret_cast<CompanionsEntry>(entry)();
}

}  // namespace brevlin
