#include "utils/output_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <system_error>

#include "utils/errors.h"

namespace brevlin {

OutputFile::OutputFile(const std::string& path) : path_(path) {
  switch (KindOfFile(path_)) {
    case FileKind::Folder:
      throw WriteError(path_);
    case FileKind::Other:
      // A rename over a device or a FIFO would put a plain file in its place.
      inPlace_ = ::open(path_.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
      if (inPlace_ < 0)
        throw WriteError(path_);
      return;
    case FileKind::Missing:
    case FileKind::Regular:
      break;
  }
  try {
    replacement_ = BeginReplacement(path_);
  } catch (const std::system_error&) {
    throw WriteError(path_);
  }
}

OutputFile::~OutputFile() {
  if (inPlace_ >= 0)
    ::close(inPlace_);
  AbandonReplacement(replacement_);
}

void OutputFile::Write(std::string_view data) {
  try {
    WriteAll(inPlace_ >= 0 ? inPlace_ : replacement_.fd, data);
  } catch (const std::system_error&) {
    throw WriteError(path_);
  }
}

void OutputFile::Commit() {
  if (inPlace_ >= 0) {
    const int fd = inPlace_;
    inPlace_ = -1;
    if (::close(fd) != 0)
      throw WriteError(path_);
    return;
  }
  try {
    FinishReplacement(replacement_);
  } catch (const std::system_error&) {
    throw WriteError(path_);
  }
}

void WriteOutputFile(const std::string& path, std::string_view content) {
  OutputFile file(path);
  file.Write(content);
  file.Commit();
}

}  // namespace brevlin
