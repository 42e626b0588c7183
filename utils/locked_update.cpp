#include "utils/locked_update.h"

#include <cerrno>
#include <system_error>

namespace brevlin {

namespace {

// Holds the lock of one file for a scope.
class HeldLock {
 public:
  HeldLock(FileSystem& files, const std::string& target, const LockWait& wait)
      : files_(files), lock_(files.LockExclusiveBeside(target, wait)) {}
  ~HeldLock() { files_.Unlock(lock_); }
  HeldLock(const HeldLock&) = delete;
  HeldLock& operator=(const HeldLock&) = delete;

 private:
  FileSystem& files_;
  int lock_;
};

void RefuseIrregular(FileSystem& files, const std::string& target) {
  // Reading a FIFO would wait for a writer for ever; a device or a folder is no case file.
  const std::optional<FileAttributes> attributes = files.AttributesOf(target);
  if (attributes && !attributes->Regular)
    throw std::system_error(EINVAL, std::generic_category(), target);
}

}  // namespace

void UpdateFileLocked(FileSystem& files, const std::string& path, const FileChange& change,
                      const LockWait& wait) {
  const std::string target = files.ResolveLinks(path);
  RefuseIrregular(files, target);
  const HeldLock lock(files, target, wait);
  const std::optional<std::string> next = change(files.ReadFile(target));
  if (next)
    files.ReplaceFile(target, *next);
}

}  // namespace brevlin
