#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "utils/file_system.h"

namespace brevlin {

// FileSystem over the POSIX calls; holds no state. A replacement writes a temporary file beside
// its target (".NAME.tmp-PID-N"), holding an flock on it while it lives, flushes it to disk and
// renames it over the target; the next replacement of that target removes every temporary of it
// that no process holds, the ones killed runs left. Tests inject faults beneath it, into the calls
// themselves (tests/faults).
class PosixFileSystem : public FileSystem {
 public:
  std::optional<std::string> ReadFile(const std::string& path) override;
  std::string ResolveLinks(const std::string& path) override;
  std::optional<FileAttributes> AttributesOf(const std::string& path) override;
  bool FolderWritable(const std::string& path) noexcept override;
  void MakeFolders(const std::string& path) override;
  int LockExclusiveBeside(const std::string& target, const LockWait& wait) override;
  void Unlock(int lock) noexcept override;
  void ReplaceFile(const std::string& path, std::string_view content) override;
};

// The one file system the program uses; it holds no state.
FileSystem& PosixFiles();

// What is at path, after following links; the one check of whether a file may be read as a
// regular file or replaced by rename. Never waits (no open), never throws: a path that cannot be
// looked at counts as Missing, and opening it then tells why.
enum class FileKind { Missing, Regular, Folder, Other };
FileKind KindOfFile(const std::string& path) noexcept;

// Which regular file a path or a descriptor reaches, after links: two with the same identity are
// the same file, whatever their names. nullopt for anything else (missing, a folder, a device, a
// FIFO), which no output is refused for.
struct FileIdentity {
  dev_t Device = 0;
  ino_t Inode = 0;
  bool operator==(const FileIdentity&) const = default;
};
std::optional<FileIdentity> RegularFileIdentity(const std::string& path) noexcept;
std::optional<FileIdentity> RegularFileIdentity(int fd) noexcept;

// Writes all of data to fd, however many calls it takes. Throws std::system_error.
void WriteAll(int fd, std::string_view data);

// A replacement of a file written piece by piece, as ReplaceFile writes it whole: Begin removes
// the temporaries of the target that no process holds, makes a new one beside the target (after
// its links, with the old file's mode and owner) and returns it open in fd; Finish flushes, closes
// and renames it into place; Abandon removes it. Begin and Finish throw std::system_error; after a
// throw from Finish nothing is left.
struct PendingReplacement {
  std::string target;
  std::string temporary;
  int fd = -1;
};
PendingReplacement BeginReplacement(const std::string& path);
void FinishReplacement(PendingReplacement& pending);
void AbandonReplacement(PendingReplacement& pending) noexcept;

}  // namespace brevlin
