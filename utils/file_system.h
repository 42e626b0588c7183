#pragma once

#include <sys/types.h>

#include <chrono>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace brevlin {

// Mode and owner of an existing file, kept when the file is replaced.
struct FileAttributes {
  mode_t Mode = 0;
  uid_t Owner = 0;
  gid_t Group = 0;
  bool Regular = true;  // false for a folder, a FIFO, a device or a socket
};

// The largest file ReadFile takes: far above any case file, low enough that a mistaken or hostile
// file cannot exhaust memory.
inline constexpr std::size_t kMaxReadBytes = std::size_t{64} << 20;
inline constexpr char kMaxReadText[] = "64 MB";

// How long a save waits for the lock of a file that another program holds. The lock is tried
// every Step, with Pause(Step) between two tries, until it has been held for Limit without the
// file changing: a queue of saves that each finish in turn is waited for, a holder that is
// stopped is not. The count of steps is the clock, so a test sets Limit to zero, or makes Pause
// let go of a lock it holds itself, and never depends on time. An empty Pause sleeps; the window
// handles its events there.
struct LockWait {
  std::chrono::milliseconds Limit{5000};
  std::chrono::milliseconds Step{50};
  std::function<void(std::chrono::milliseconds)> Pause;
};

// The file operations behind the case file: the program's POSIX files, and the fuzzers' files in
// memory, which save thousands of cases a second. Faults of the system are injected beneath the
// POSIX implementation, into the real calls, so every step of a save is tested as it runs. Every
// failure of the system throws std::system_error; nothing here reports by return value.
class FileSystem {
 public:
  virtual ~FileSystem() = default;

  // The whole file, read once; nullopt when there is no file at path (a missing folder
  // included). Throws ReadError, without waiting, for anything but a regular file (a FIFO, a
  // device, a folder) and for a file above kMaxReadBytes.
  virtual std::optional<std::string> ReadFile(const std::string& path) = 0;

  // The file a symbolic link at path names, through any chain of links, whether or not that file
  // exists yet (a dangling link names the file to create); path itself when path is no link.
  // Throws for a loop of links.
  virtual std::string ResolveLinks(const std::string& path) = 0;

  // nullopt when there is no file at path.
  virtual std::optional<FileAttributes> AttributesOf(const std::string& path) = 0;

  // Whether this process may create files in the existing folder at path (its effective ids
  // decide); false for a missing folder. Never throws.
  virtual bool FolderWritable(const std::string& path) noexcept = 0;

  // Creates the folder at path and any missing folders above it, each new one with mode 0700;
  // folders already there are left as they are.
  virtual void MakeFolders(const std::string& path) = 0;

  // Waits, as `wait` says, for the exclusive lock that every save of target holds, and returns
  // it for Unlock. The lock is a file beside target (".NAME.lock"), made when missing and left in
  // place: target itself is replaced by rename, so a lock on target's own inode would not
  // exclude a writer that opened the old one. Throws LockError, whose text names the lock file
  // and the reason, when the lock file is a folder, a link, no regular file or cannot be made,
  // and when the wait ends with the lock still held by another program.
  virtual int LockExclusiveBeside(const std::string& target, const LockWait& wait) = 0;
  virtual void Unlock(int lock) noexcept = 0;

  // Replaces the file at path (after following links) with one holding content, so that a crash
  // or a full disk at any moment leaves either the old file or the new one, whole. The old file's
  // mode and owner are kept; a new file gets 0666 less the umask. A file this process may not
  // write is refused, as writing it in place would be. After a failure the old file is untouched
  // and nothing is left beside it.
  virtual void ReplaceFile(const std::string& path, std::string_view content) = 0;
};

}  // namespace brevlin
