#pragma once

#include <map>
#include <string>

#include "utils/file_system.h"

namespace brevlin::fuzz {

// Files held in memory, so a fuzz target can read and replace a case file many thousand times a
// second (the POSIX files flush every save to disk). Links do not exist; every file may be
// written; a replacement is whole at once.
class MemoryFileSystem : public FileSystem {
 public:
  std::map<std::string, std::string> files;

  std::optional<std::string> ReadFile(const std::string& path) override;
  std::string ResolveLinks(const std::string& path) override { return path; }
  std::optional<FileAttributes> AttributesOf(const std::string& path) override;
  bool FolderWritable(const std::string&) noexcept override { return true; }
  void MakeFolders(const std::string&) override {}
  // One process: the lock is always free and leaves no file.
  int LockExclusiveBeside(const std::string&, const LockWait&) override { return -1; }
  void Unlock(int) noexcept override {}
  void ReplaceFile(const std::string& path, std::string_view content) override {
    files[path] = content;
  }
};

}  // namespace brevlin::fuzz
