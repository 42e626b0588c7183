#include "sawlog/log_list/log_list_regular_file.h"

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

[[noreturn]] void Refuse(const std::string& path, const std::string& why) {
  throw LogListError("Cannot open the log list \"" + path + "\": " + why);
}

// Closes the descriptor unless it is handed on.
struct Descriptor {
  int fd;
  ~Descriptor() {
    if (fd >= 0)
      ::close(fd);
  }
};

}  // namespace

RegularLogListFile::RegularLogListFile(const std::string& path) : stream_(nullptr) {
  Descriptor file{::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC)};
  if (file.fd < 0)
    Refuse(path, std::strerror(errno));
  struct stat info {};
  if (::fstat(file.fd, &info) != 0)
    Refuse(path, std::strerror(errno));
  if (S_ISDIR(info.st_mode))
    Refuse(path, "it is a folder");
  if (!S_ISREG(info.st_mode))
    Refuse(path, "it is not a regular file (a pipe, a device or a socket)");
  size_ = static_cast<std::uintmax_t>(info.st_size);
  if (size_ > kMaxWindowLogListBytes)
    Refuse(path, std::string("it is larger than ") + kMaxWindowLogListText +
                     ", the most the window's list holds; plan it with brevlin-plan --logs");
  const int flags = ::fcntl(file.fd, F_GETFL);
  if (flags < 0 || ::fcntl(file.fd, F_SETFL, flags & ~O_NONBLOCK) != 0)
    Refuse(path, std::strerror(errno));
  buffer_ = std::make_unique<__gnu_cxx::stdio_filebuf<char>>(file.fd, std::ios::in, kBufferBytes);
  file.fd = -1;
  stream_.rdbuf(buffer_.get());
}

std::uintmax_t RegularLogListFile::BytesRead() const {
  const off_t at = ::lseek(buffer_->fd(), 0, SEEK_CUR);
  return at < 0 ? 0 : std::min(static_cast<std::uintmax_t>(at), size_);
}

}  // namespace brevlin
