#pragma once

#include <cstdint>
#include <istream>
#include <string>

#include "sawlog/log_list/input_file.h"

namespace brevlin {

// The largest log list the window opens: some two million rows, which its table holds in well
// under a gigabyte.
inline constexpr std::uintmax_t kMaxWindowLogListBytes = 64 * 1024 * 1024;
inline constexpr const char* kMaxWindowLogListText = "64 MB";

// A log list file opened for the window, as InputFile opens it with pipes refused; its size is
// checked before anything is read. Throws LogListError naming the path and the reason for a file
// that cannot be opened, a folder, anything but a regular file, or a file larger than
// kMaxWindowLogListBytes.
class RegularLogListFile {
 public:
  explicit RegularLogListFile(const std::string& path);
  RegularLogListFile(const RegularLogListFile&) = delete;
  RegularLogListFile& operator=(const RegularLogListFile&) = delete;

  std::istream& Stream() { return file_; }
  std::uintmax_t Size() const { return file_.Size(); }
  // How far the stream has read, for a progress bar; at most Size().
  std::uintmax_t BytesRead() const { return file_.BytesRead(); }

 private:
  InputFile file_;
};

}  // namespace brevlin
