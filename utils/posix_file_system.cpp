#include "utils/posix_file_system.h"

#include <dirent.h>
#include <fcntl.h>
#include <limits.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <system_error>
#include <thread>

#include "utils/errors.h"

namespace brevlin {

namespace {

[[noreturn]] void ThrowErrno(const std::string& what) {
  throw std::system_error(errno, std::generic_category(), what);
}

std::string FolderOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos)
    return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

std::string BaseNameOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The hidden name a file beside target gets: ".NAME" and the suffix.
std::string HiddenBeside(const std::string& target, const std::string& suffix) {
  return FolderOf(target) + "/." + BaseNameOf(target) + suffix;
}

constexpr char kTemporarySuffix[] = ".tmp-";
constexpr char kLockSuffix[] = ".lock";
// As many links as the kernel follows in one path.
constexpr int kMaxLinkHops = 40;

// Closes the descriptor when the read ends, however it ends.
class OpenFile {
 public:
  explicit OpenFile(int fd) : fd_(fd) {}
  ~OpenFile() { ::close(fd_); }
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;

 private:
  int fd_;
};

void CheckReadable(const std::string& path, const struct stat& info) {
  if (S_ISDIR(info.st_mode))
    throw ReadError(path, "it is a folder");
  if (!S_ISREG(info.st_mode))
    throw ReadError(path, "it is not a regular file");
  if (static_cast<std::uintmax_t>(info.st_size) > kMaxReadBytes)
    throw ReadError(path, std::string("it is larger than ") + kMaxReadText);
}

// Removes the temporary unless a process holds it: each writer locks its own for as long as it
// lives, and the system lets go of the lock of a killed one.
void RemoveUnlessHeld(int folder, const char* name) noexcept {
  int fd = ::openat(folder, name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0)
    fd = ::openat(folder, name, O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0)
    return;  // not ours to judge
  if (::flock(fd, LOCK_EX | LOCK_NB) == 0)
    ::unlinkat(folder, name, 0);  // under its lock: a writer that made it just now sees it gone
  ::close(fd);
}

// Removes the temporaries of target that killed runs left; those of live writers stay.
void RemoveStaleTemporariesBeside(const std::string& target) noexcept {
  const std::string folder = FolderOf(target);
  const std::string prefix = "." + BaseNameOf(target) + kTemporarySuffix;
  DIR* dir = ::opendir(folder.c_str());
  if (dir == nullptr)
    return;
  while (const dirent* entry = ::readdir(dir)) {
    const std::string_view name = entry->d_name;
    if (name.size() > prefix.size() && name.substr(0, prefix.size()) == prefix)
      RemoveUnlessHeld(::dirfd(dir), entry->d_name);
  }
  ::closedir(dir);
}

// A read-only file is refused even though its folder would let a rename replace it.
void CheckWritable(const std::string& path) {
  if (::access(path.c_str(), W_OK) != 0)
    ThrowErrno(path);
}

// A new empty file beside target, readable and writable at most with mode, open for writing.
int CreateTemporaryBeside(const std::string& target, mode_t mode, std::string& temporaryPath) {
  const std::string stem =
      HiddenBeside(target, kTemporarySuffix) + std::to_string(::getpid()) + "-";
  // A temporary of a live writer, or one a crashed run left, may hold a name; take the next one.
  for (int attempt = 0; attempt < 1000; ++attempt) {
    temporaryPath = stem + std::to_string(attempt);
    const int fd =
        ::open(temporaryPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode & 0777);
    if (fd < 0) {
      if (errno != EEXIST)
        ThrowErrno(temporaryPath);
      continue;
    }
    // Held from here on. One that another run's cleaning took first is left for it to remove; on
    // a file system without locks the cleaning removes none, so the temporary is safe unheld.
    const bool locked = ::flock(fd, LOCK_EX | LOCK_NB) == 0;
    if (!locked && errno != EWOULDBLOCK)
      return fd;
    struct stat info;
    if (locked && ::fstat(fd, &info) == 0 && info.st_nlink > 0)
      return fd;
    ::close(fd);
  }
  errno = EEXIST;
  ThrowErrno(stem);
}

// The mode exactly; the owner only where the system allows it.
void ApplyAttributes(int fd, const FileAttributes& attributes) {
  struct stat info;
  if (::fstat(fd, &info) == 0 &&
      (info.st_uid != attributes.Owner || info.st_gid != attributes.Group))
    (void)!::fchown(fd, attributes.Owner, attributes.Group);  // allowed to root only, mostly
  if (::fchmod(fd, attributes.Mode) != 0)
    ThrowErrno("fchmod");
}

void Sync(int fd) {
  if (::fsync(fd) != 0)
    ThrowErrno("fsync");
}

void Close(int fd) {
  if (::close(fd) != 0)
    ThrowErrno("close");
}

void Rename(const std::string& from, const std::string& to) {
  if (::rename(from.c_str(), to.c_str()) != 0)
    ThrowErrno(to);
}

void RemoveQuietly(const std::string& path) noexcept {
  ::unlink(path.c_str());
}

std::string LockFileText(const std::string& lockPath) {
  return "Its lock file " + lockPath;
}

[[noreturn]] void ThrowLockFault(const std::string& lockPath, const std::string& fault) {
  throw LockError(LockFileText(lockPath) + " " + fault);
}

// Why the lock file cannot be opened, from what lies at its place; never a link followed.
[[noreturn]] void ThrowUnopenedLock(const std::string& lockPath, int error) {
  struct stat info;
  if (::lstat(lockPath.c_str(), &info) != 0) {
    const std::string folder = FolderOf(lockPath);
    if (::stat(folder.c_str(), &info) != 0)
      throw LockError("Its folder " + folder +
                      " cannot be reached: " + std::generic_category().message(errno) + ".");
    if (!S_ISDIR(info.st_mode))
      throw LockError("Its folder " + folder + " is not a folder.");
    ThrowLockFault(lockPath, "cannot be created: " + std::generic_category().message(error) + ".");
  }
  if (S_ISLNK(info.st_mode)) {
    if (::stat(lockPath.c_str(), &info) != 0)
      ThrowLockFault(lockPath,
                     "is a symbolic link to nothing (a dangling link); a lock file is never "
                     "followed through a link, so remove it.");
    ThrowLockFault(lockPath,
                   "is a symbolic link; a lock file is never followed through a link, so "
                   "remove it.");
  }
  if (S_ISDIR(info.st_mode))
    ThrowLockFault(lockPath, "is a folder; remove it.");
  ThrowLockFault(lockPath, "cannot be opened: " + std::generic_category().message(error) + ".");
}

// The lock file, made when missing; O_NONBLOCK, so that a FIFO put in its place opens at once.
int OpenLockFile(const std::string& lockPath) {
  constexpr int kFlags = O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY;
  int fd = ::open(lockPath.c_str(), O_RDWR | O_CREAT | kFlags, 0666);
  int error = errno;
  // A lock file another user made may be read-only to us; flock needs no write access.
  if (fd < 0 && error == EACCES) {
    fd = ::open(lockPath.c_str(), O_RDONLY | kFlags);
    if (errno != ENOENT)
      error = errno;
  }
  if (fd < 0)
    ThrowUnopenedLock(lockPath, error);
  struct stat info;
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(fd);
    ThrowLockFault(lockPath, "is not a regular file; remove it.");
  }
  return fd;
}

// What a save of target changes; another value means the holder of the lock made progress.
struct FileStamp {
  dev_t device = 0;
  ino_t inode = 0;
  std::int64_t seconds = 0;
  long nanoseconds = 0;
  bool operator==(const FileStamp&) const = default;
};

FileStamp StampOf(const std::string& path) {
  struct stat info;
  if (::stat(path.c_str(), &info) != 0)
    return {};
  return {info.st_dev, info.st_ino, static_cast<std::int64_t>(info.st_mtim.tv_sec),
          info.st_mtim.tv_nsec};
}

void WaitForLock(int fd, const std::string& lockPath, const std::string& target,
                 const LockWait& wait) {
  FileStamp stamp = StampOf(target);
  for (std::chrono::milliseconds waited{0};;) {
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0)
      return;
    if (errno == EINTR)
      continue;
    if (errno != EWOULDBLOCK)
      ThrowLockFault(lockPath, "cannot be locked: " + std::generic_category().message(errno) + ".");
    const FileStamp now = StampOf(target);
    if (now != stamp) {
      stamp = now;
      waited = std::chrono::milliseconds{0};
    }
    if (waited >= wait.Limit)
      throw LockError("It is locked by another program, which holds " + lockPath +
                      "; try again when that program has finished with it.");
    if (wait.Pause)
      wait.Pause(wait.Step);
    else
      std::this_thread::sleep_for(wait.Step);
    waited += wait.Step;
  }
}

// Makes a rename in the folder of path durable. The rename has happened already, so a failure
// here is no failure of the write and is not reported.
void SyncFolderQuietly(const std::string& path) noexcept {
  const int fd = ::open(FolderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0)
    return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

std::optional<std::string> PosixFileSystem::ReadFile(const std::string& path) {
  // O_NONBLOCK: opening a FIFO must not wait for a writer; the type is checked before any read.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) {
    if (errno == ENOENT || errno == ENOTDIR)
      return std::nullopt;
    ThrowErrno(path);
  }
  const OpenFile file(fd);
  struct stat info;
  if (::fstat(fd, &info) != 0)
    ThrowErrno(path);
  CheckReadable(path, info);
  std::string content;
  content.reserve(static_cast<std::size_t>(info.st_size));
  char buffer[65536];
  for (;;) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n == 0)
      return content;
    if (n < 0) {
      if (errno == EINTR)
        continue;
      ThrowErrno(path);
    }
    // The file may grow while it is read.
    if (content.size() + static_cast<std::size_t>(n) > kMaxReadBytes)
      throw ReadError(path, std::string("it is larger than ") + kMaxReadText);
    content.append(buffer, static_cast<std::size_t>(n));
  }
}

std::string PosixFileSystem::ResolveLinks(const std::string& path) {
  // readlink hop by hop rather than realpath: realpath fails on a dangling link, and the file
  // that link names is the one to create.
  std::string current = path;
  for (int hop = 0; hop < kMaxLinkHops; ++hop) {
    struct stat info;
    if (::lstat(current.c_str(), &info) != 0 || !S_ISLNK(info.st_mode))
      return current;
    std::string target(PATH_MAX, '\0');
    const ssize_t n = ::readlink(current.c_str(), target.data(), target.size());
    if (n < 0)
      ThrowErrno(current);
    if (static_cast<std::size_t>(n) >= target.size()) {
      errno = ENAMETOOLONG;
      ThrowErrno(current);
    }
    target.resize(static_cast<std::size_t>(n));
    current = !target.empty() && target.front() == '/' ? target : FolderOf(current) + "/" + target;
  }
  errno = ELOOP;
  ThrowErrno(path);
}

int PosixFileSystem::LockExclusiveBeside(const std::string& target, const LockWait& wait) {
  const std::string lockPath = HiddenBeside(target, kLockSuffix);
  const int fd = OpenLockFile(lockPath);
  try {
    WaitForLock(fd, lockPath, target, wait);
  } catch (...) {
    ::close(fd);
    throw;
  }
  return fd;
}

void PosixFileSystem::Unlock(int lock) noexcept {
  ::close(lock);
}

std::optional<FileAttributes> PosixFileSystem::AttributesOf(const std::string& path) {
  struct stat info;
  if (::stat(path.c_str(), &info) != 0) {
    if (errno == ENOENT || errno == ENOTDIR)
      return std::nullopt;
    ThrowErrno(path);
  }
  return FileAttributes{static_cast<mode_t>(info.st_mode & 07777), info.st_uid, info.st_gid,
                        S_ISREG(info.st_mode)};
}

bool PosixFileSystem::FolderWritable(const std::string& path) noexcept {
  struct stat info;
  return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode) &&
         ::faccessat(AT_FDCWD, path.c_str(), W_OK | X_OK, AT_EACCESS) == 0;
}

void PosixFileSystem::MakeFolders(const std::string& path) {
  for (std::size_t end = path.find('/', 1);; end = path.find('/', end + 1)) {
    const std::string folder = path.substr(0, end);
    if (!folder.empty() && ::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST)
      ThrowErrno(folder);
    if (end == std::string::npos)
      break;
  }
  struct stat info;
  if (::stat(path.c_str(), &info) != 0)
    ThrowErrno(path);
  if (!S_ISDIR(info.st_mode))
    throw std::system_error(ENOTDIR, std::generic_category(), path);
}

FileKind KindOfFile(const std::string& path) noexcept {
  struct stat info;
  if (::stat(path.c_str(), &info) != 0)
    return FileKind::Missing;
  if (S_ISREG(info.st_mode))
    return FileKind::Regular;
  return S_ISDIR(info.st_mode) ? FileKind::Folder : FileKind::Other;
}

namespace {

std::optional<FileIdentity> IdentityIfRegular(const struct stat& info) {
  if (!S_ISREG(info.st_mode))
    return std::nullopt;
  return FileIdentity{info.st_dev, info.st_ino};
}

}  // namespace

std::optional<FileIdentity> RegularFileIdentity(const std::string& path) noexcept {
  struct stat info;
  if (::stat(path.c_str(), &info) != 0)
    return std::nullopt;
  return IdentityIfRegular(info);
}

std::optional<FileIdentity> RegularFileIdentity(int fd) noexcept {
  struct stat info;
  if (::fstat(fd, &info) != 0)
    return std::nullopt;
  return IdentityIfRegular(info);
}

void WriteAll(int fd, std::string_view data) {
  while (!data.empty()) {
    const ssize_t n = ::write(fd, data.data(), data.size());
    if (n < 0) {
      if (errno == EINTR)
        continue;
      ThrowErrno("write");
    }
    data.remove_prefix(static_cast<std::size_t>(n));
  }
}

PendingReplacement BeginReplacement(const std::string& path) {
  PendingReplacement pending;
  pending.target = PosixFiles().ResolveLinks(path);
  RemoveStaleTemporariesBeside(pending.target);
  const std::optional<FileAttributes> old = PosixFiles().AttributesOf(pending.target);
  if (old)
    CheckWritable(pending.target);
  pending.fd = CreateTemporaryBeside(pending.target, old ? old->Mode : 0666, pending.temporary);
  try {
    if (old)
      ApplyAttributes(pending.fd, *old);
  } catch (...) {
    AbandonReplacement(pending);
    throw;
  }
  return pending;
}

void FinishReplacement(PendingReplacement& pending) {
  try {
    Sync(pending.fd);
    const int fd = pending.fd;
    pending.fd = -1;
    Close(fd);
    Rename(pending.temporary, pending.target);
  } catch (...) {
    AbandonReplacement(pending);
    throw;
  }
  pending.temporary.clear();
  SyncFolderQuietly(pending.target);
}

void AbandonReplacement(PendingReplacement& pending) noexcept {
  if (pending.fd >= 0)
    ::close(pending.fd);
  pending.fd = -1;
  if (!pending.temporary.empty())
    RemoveQuietly(pending.temporary);
  pending.temporary.clear();
}

void PosixFileSystem::ReplaceFile(const std::string& path, std::string_view content) {
  PendingReplacement pending = BeginReplacement(path);
  try {
    WriteAll(pending.fd, content);
  } catch (...) {
    AbandonReplacement(pending);
    throw;
  }
  FinishReplacement(pending);
}

FileSystem& PosixFiles() {
  static PosixFileSystem files;
  return files;
}

}  // namespace brevlin
