#include "utils/trusted_module.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <link.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

#include "utils/errors.h"

namespace brevlin {

namespace {

constexpr char kRule[] =
    "; a module is loaded only from a file and a folder that belong to root or to you and that no "
    "one else may write";

// Closes the descriptor when it goes, unless kept.
class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() {
    if (fd_ >= 0)
      ::close(fd_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int Get() const { return fd_; }
  void Keep() { fd_ = -1; }

 private:
  int fd_;
};

std::string UserName(uid_t uid) {
  std::vector<char> buffer(16384);
  passwd entry{};
  passwd* found = nullptr;
  std::string text = "user " + std::to_string(uid);
  if (getpwuid_r(uid, &entry, buffer.data(), buffer.size(), &found) == 0 && found != nullptr)
    text += std::string(" (") + found->pw_name + ")";
  return text;
}

// Why `what` ("it", "its folder /x") may not be trusted, or empty when it may.
std::string WhyNotTrusted(const struct stat& status, const std::string& what) {
  if (status.st_uid != 0 && status.st_uid != ::geteuid())
    return what + " belongs to " + UserName(status.st_uid) + ", not to root or to you";
  const bool group = (status.st_mode & S_IWGRP) != 0;
  const bool others = (status.st_mode & S_IWOTH) != 0;
  if (group || others)
    return what + " may be written by " +
           (group && others ? "its group and by others"
            : group         ? "its group"
                            : "others");
  return std::string();
}

[[noreturn]] void Refuse(const std::string& path, const std::string& reason) {
  throw Error(path + ": " + reason);
}

// The folder, checked, open for openat. O_PATH: a folder that may be entered but not listed
// (mode 0711) holds modules as well.
int OpenTrustedFolder(const std::string& path, const std::string& folder) {
  const int fd = ::open(folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) {
    const int error = errno;
    if (error == ENOENT)
      Refuse(path, "there is no such file");
    Refuse(path, "its folder " + folder + " cannot be opened: " + std::strerror(error));
  }
  Descriptor guard(fd);
  struct stat status {};
  if (::fstat(fd, &status) != 0)
    Refuse(path, "its folder " + folder + " cannot be looked at: " + std::strerror(errno));
  const std::string why = WhyNotTrusted(status, "its folder " + folder);
  if (!why.empty())
    Refuse(path, why + kRule);
  guard.Keep();
  return fd;
}

// The file in the open folder, checked. Never waits: a FIFO opens without a writer.
int OpenTrustedFile(const std::string& path, int folder, const std::string& name) {
  const int fd = ::openat(folder, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    const int error = errno;
    if (error == ENOENT)
      Refuse(path, "there is no such file");
    if (error == ELOOP)
      Refuse(path, std::string("it is a symbolic link") + kRule);
    Refuse(path, std::string("it cannot be opened: ") + std::strerror(error));
  }
  Descriptor guard(fd);
  struct stat status {};
  if (::fstat(fd, &status) != 0)
    Refuse(path, std::string("it cannot be looked at: ") + std::strerror(errno));
  if (!S_ISREG(status.st_mode))
    Refuse(path, "it is not a regular file");
  const std::string why = WhyNotTrusted(status, "it");
  if (!why.empty())
    Refuse(path, why + kRule);
  guard.Keep();
  return fd;
}

}  // namespace

void* LoadTrustedModule(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (path.empty() || path.front() != '/' || slash + 1 == path.size())
    Refuse(path, "it is no file's absolute path");
  const std::string folder = slash == 0 ? std::string("/") : path.substr(0, slash);
  Descriptor folder_fd(OpenTrustedFolder(path, folder));
  Descriptor file_fd(OpenTrustedFile(path, folder_fd.Get(), path.substr(slash + 1)));

  // The loader opens the name again; through /proc it reaches the inode checked, whatever
  // the folder holds by now.
  const std::string opened = "/proc/self/fd/" + std::to_string(file_fd.Get());
  void* library = ::dlopen(opened.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (library == nullptr) {
    // The loader names the file by the name it was given: the reason follows that name.
    const char* text = ::dlerror();
    std::string why = text != nullptr ? text : "the loader does not tell why";
    if (why.rfind(opened + ": ", 0) == 0)
      why.erase(0, opened.size() + 2);
    Refuse(path, why);
  }
  // A library loaded now is known by this name from here on: the descriptor stays open while
  // the process lives, or another file opened under its number would pass for this library.
  // One loaded before from the same file keeps its own name, and needs none of this one.
  link_map* map = nullptr;
  if (::dlinfo(library, RTLD_DI_LINKMAP, &map) == 0 && map != nullptr && map->l_name != nullptr &&
      opened == map->l_name)
    file_fd.Keep();
  return library;
}

}  // namespace brevlin
