#pragma once

#include <string>

#include "utils/file_system.h"
#include "utils/posix_file_system.h"

namespace brevlin {

// Where the case file is listed and loaded from, and where a save writes it.
struct CaseFilePlace {
  std::string Read;
  // When it differs from Read, the first save starts this file as a copy of Read, so that the
  // cases stored there are kept. Empty when there is no place to save (see ChooseCaseFile).
  std::string Write;
  // The folder of Write is the user's own: a save makes it when it is missing.
  bool MakeFolder = false;
};

// The case file of the program in programFolder, for a user whose own folder for Brevlin's
// settings is configFolder (both with their trailing '/'; configFolder empty when unknown).
// A program folder the user may write keeps its case file (never one under /usr/, which belongs
// to the system's packages even where root may write it), as does a case file beside the
// program for as long as the user has no case file of their own:
//   program folder writable (not under /usr/), or configFolder empty and the program not under
//   /usr/                                           -> Read = Write = programFolder/Brevlin.ini
//   configFolder empty, the program under /usr/     -> Read = programFolder/Brevlin.ini,
//                                                      Write empty: nowhere to save
//   configFolder/Brevlin.ini exists                 -> Read = Write = configFolder/Brevlin.ini
//   programFolder/Brevlin.ini exists                -> Read = programFolder/Brevlin.ini,
//                                                      Write = configFolder/Brevlin.ini
//   neither                                         -> Read = Write = configFolder/Brevlin.ini
// MakeFolder is set whenever Write is in configFolder.
CaseFilePlace ChooseCaseFile(const std::string& programFolder, const std::string& configFolder,
                             FileSystem& files = PosixFiles());

// The user's folder for Brevlin's settings without Qt, as QStandardPaths finds it:
// xdgConfigHome + "/Brevlin/" when it is an absolute path, else home + "/.config/Brevlin/";
// empty when neither is usable. Pass getenv("XDG_CONFIG_HOME") and getenv("HOME"); either may
// be null.
std::string ConfigFolderOf(const char* xdgConfigHome, const char* home);

// The name of Brevlin's folder inside the user's configuration folder.
inline constexpr char kConfigFolderName[] = "Brevlin";

}  // namespace brevlin
