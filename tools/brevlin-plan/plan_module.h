#pragma once

#include <string>

namespace brevlin::plan {

// The entry point of one of brevlin-plan's Qt modules, found where ProgramModulePath says. The
// library stays loaded until the process ends: Qt's own teardown at exit runs its code. Throws an
// Error naming the option that needs the module when it cannot be loaded, as in a build without
// Qt.
void* PlanModuleEntry(const char* file, const char* entry, const std::string& option);

}  // namespace brevlin::plan
