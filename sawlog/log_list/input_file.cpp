#include "sawlog/log_list/input_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "sawlog/log_list/log_list_error.h"

namespace brevlin {

namespace {

constexpr std::size_t kBufferBytes = 64 * 1024;

// Closes the descriptor unless it is handed on.
struct Descriptor {
  int fd;
  ~Descriptor() {
    if (fd >= 0)
      ::close(fd);
  }
};

// An anonymous pipe, as a shell passes one (its descriptor's link reads "pipe:[N]"), has a writer
// from its start; a named FIFO may never get one.
bool IsAnonymousPipe(int fd) {
  char link[64] = {};
  const std::string self = "/proc/self/fd/" + std::to_string(fd);
  const ssize_t n = ::readlink(self.c_str(), link, sizeof link - 1);
  return n > 0 && std::strncmp(link, "pipe:", 5) == 0;
}

// Why the open file is not read; nullptr when it is.
const char* Refusal(int fd, const struct stat& info, InputPipes pipes) {
  if (S_ISDIR(info.st_mode))
    return "it is a folder";
  if (S_ISREG(info.st_mode))
    return nullptr;
  if (pipes == InputPipes::Refused)
    return "it is not a regular file (a pipe, a device or a socket)";
  if (S_ISFIFO(info.st_mode) && IsAnonymousPipe(fd))
    return nullptr;
  return "it is not a regular file";
}

[[noreturn]] void Refuse(const std::string& path, std::string_view what, const std::string& why) {
  throw LogListError("Cannot open the " + std::string(what) + " \"" + path + "\": " + why);
}

}  // namespace

InputFile::InputFile(const std::string& path, std::string_view what, InputPipes pipes)
    : std::istream(nullptr) {
  // O_NONBLOCK: a FIFO opens at once instead of waiting for a writer, and is refused below.
  Descriptor file{::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC)};
  if (file.fd < 0)
    Refuse(path, what, std::strerror(errno));
  struct stat info {};
  if (::fstat(file.fd, &info) != 0)
    Refuse(path, what, std::strerror(errno));
  if (const char* why = Refusal(file.fd, info, pipes))
    Refuse(path, what, why);
  if (S_ISREG(info.st_mode))
    size_ = static_cast<std::uintmax_t>(info.st_size);
  // Reads wait for a pipe's writer, as they do on standard input.
  const int flags = ::fcntl(file.fd, F_GETFL);
  if (flags < 0 || ::fcntl(file.fd, F_SETFL, flags & ~O_NONBLOCK) != 0)
    Refuse(path, what, std::strerror(errno));
  buffer_ = std::make_unique<__gnu_cxx::stdio_filebuf<char>>(file.fd, std::ios::in, kBufferBytes);
  file.fd = -1;
  rdbuf(buffer_.get());
}

std::uintmax_t InputFile::BytesRead() const {
  const off_t at = ::lseek(buffer_->fd(), 0, SEEK_CUR);
  return at < 0 ? 0 : std::min(static_cast<std::uintmax_t>(at), size_);
}

}  // namespace brevlin
