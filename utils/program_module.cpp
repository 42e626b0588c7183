#include "utils/program_module.h"

#include <filesystem>
#include <system_error>

#include "utils/program_folder.h"

#ifndef BREVLIN_MODULE_DIR
#error "BREVLIN_MODULE_DIR, the modules folder relative to the program's, comes from the build"
#endif

namespace brevlin {

std::string ProgramModulePath(const std::string& file) {
  const std::string folder = ProgramFolder();
  if (folder.empty())
    return std::string();
  const std::filesystem::path beside = std::filesystem::path(folder) / file;
  std::error_code error;
  // A link beside the program counts as there: it is refused when loaded, never passed over.
  if (std::filesystem::symlink_status(beside, error).type() !=
          std::filesystem::file_type::not_found &&
      !error)
    return beside.string();
  return (std::filesystem::path(folder) / BREVLIN_MODULE_DIR / file).lexically_normal().string();
}

}  // namespace brevlin
