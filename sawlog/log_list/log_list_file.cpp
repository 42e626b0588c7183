#include "sawlog/log_list/log_list_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <ext/stdio_filebuf.h>

#include <cerrno>
#include <cstring>

#include "sawlog/log_list/log_list_error.h"

namespace brevlin {

namespace {

[[noreturn]] void ThrowCannotOpen(const std::string& path, const std::string& why) {
  throw LogListError("Cannot open the log list \"" + path + "\": " + why);
}

// An anonymous pipe, as a shell passes one (its descriptor's link reads "pipe:[N]"), has a writer
// from its start; a named FIFO may never get one.
bool IsAnonymousPipe(int fd) {
  char link[64] = {};
  const std::string self = "/proc/self/fd/" + std::to_string(fd);
  const ssize_t n = ::readlink(self.c_str(), link, sizeof link - 1);
  return n > 0 && std::strncmp(link, "pipe:", 5) == 0;
}

// The stream over a descriptor (the library's file buffer, as std::ifstream has), which it
// closes.
class DescriptorStream : public std::istream {
 public:
  explicit DescriptorStream(int fd) : std::istream(nullptr), buffer_(fd, std::ios::in) {
    rdbuf(&buffer_);
  }

 private:
  __gnu_cxx::stdio_filebuf<char> buffer_;
};

}  // namespace

std::unique_ptr<std::istream> OpenLogListFile(const std::string& path) {
  // O_NONBLOCK: a FIFO opens at once instead of waiting for a writer, and is refused below.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0)
    ThrowCannotOpen(path, std::strerror(errno));
  struct stat info;
  const char* refusal = nullptr;
  if (::fstat(fd, &info) != 0)
    refusal = std::strerror(errno);
  else if (S_ISDIR(info.st_mode))
    refusal = "it is a folder";
  else if (!S_ISREG(info.st_mode) && !(S_ISFIFO(info.st_mode) && IsAnonymousPipe(fd)))
    refusal = "it is not a regular file";
  // Reads wait for a pipe's writer, as they do on standard input.
  else if (::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK) != 0)
    refusal = std::strerror(errno);
  if (refusal != nullptr) {
    const std::string why = refusal;
    ::close(fd);
    ThrowCannotOpen(path, why);
  }
  return std::make_unique<DescriptorStream>(fd);
}

}  // namespace brevlin
