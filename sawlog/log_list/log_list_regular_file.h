#pragma once

#include <cstdint>
#include <ext/stdio_filebuf.h>
#include <istream>
#include <memory>
#include <string>

namespace brevlin {

// The largest log list the window opens: some two million rows, which its table holds in well
// under a gigabyte.
inline constexpr std::uintmax_t kMaxWindowLogListBytes = 64 * 1024 * 1024;
inline constexpr const char* kMaxWindowLogListText = "64 MB";

// A log list file opened for the window. The open does not wait (a FIFO would wait there for a
// writer) and the file's type and size are checked before anything is read. Throws LogListError
// naming the path and the reason for a file that cannot be opened, a folder, anything but a
// regular file, or a file larger than kMaxWindowLogListBytes.
class RegularLogListFile {
 public:
  explicit RegularLogListFile(const std::string& path);
  RegularLogListFile(const RegularLogListFile&) = delete;
  RegularLogListFile& operator=(const RegularLogListFile&) = delete;

  std::istream& Stream() { return stream_; }
  std::uintmax_t Size() const { return size_; }
  // How far the stream has read, for a progress bar; at most Size().
  std::uintmax_t BytesRead() const;

 private:
  std::unique_ptr<__gnu_cxx::stdio_filebuf<char>> buffer_;  // owns the descriptor
  std::istream stream_;
  std::uintmax_t size_ = 0;
};

}  // namespace brevlin
