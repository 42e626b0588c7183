#include "mainform/cases/case_file_place.h"

#include "mainform/cases/case_file.h"

namespace brevlin {

namespace {

// ifUnknown answers for a file that cannot even be looked at.
bool Exists(FileSystem& files, const std::string& path, bool ifUnknown) {
  try {
    return files.AttributesOf(path).has_value();
  } catch (const std::exception&) {
    return ifUnknown;
  }
}

// Programs installed under /usr keep no data beside them, even for a user who may write there
// (root): the system's package manager owns that tree.
bool InstalledUnderUsr(const std::string& folder) {
  return folder.rfind("/usr/", 0) == 0;
}

}  // namespace

CaseFilePlace ChooseCaseFile(const std::string& programFolder, const std::string& configFolder,
                             FileSystem& files) {
  const std::string beside = CaseFilePath(programFolder);
  const bool underUsr = InstalledUnderUsr(programFolder);
  if (configFolder.empty())
    return {beside, underUsr ? std::string() : beside, false};
  if (!underUsr && files.FolderWritable(programFolder))
    return {beside, beside, false};
  const std::string own = CaseFilePath(configFolder);
  // The user's own file is never passed over, even one that cannot be looked at now; a file
  // beside the program that cannot be looked at holds nothing to keep.
  if (!Exists(files, own, true) && Exists(files, beside, false))
    return {beside, own, true};
  return {own, own, true};
}

std::string ConfigFolderOf(const char* xdgConfigHome, const char* home) {
  const std::string folder = std::string("/") + kConfigFolderName + "/";
  if (xdgConfigHome != nullptr && xdgConfigHome[0] == '/')
    return xdgConfigHome + folder;
  if (home != nullptr && home[0] == '/')
    return home + std::string("/.config") + folder;
  return std::string();
}

}  // namespace brevlin
