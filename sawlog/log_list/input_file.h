#pragma once

#include <cstdint>
#include <ext/stdio_filebuf.h>
#include <istream>
#include <memory>
#include <string>
#include <string_view>

namespace brevlin {

// Whether an input may be a pipe that the shell hands over by name (/dev/stdin from a pipe,
// <(command)): the tool reads one as it reads standard input; the window, which cannot tell
// whether a writer will ever come, refuses it.
enum class InputPipes { Refused, Taken };

// A CSV file a run reads (the log list, the order), open for reading. The open never waits (a
// named FIFO would wait there for a writer, and a read of it for ever): a folder, a named FIFO,
// a device or a socket is refused from its type before anything is read. Throws LogListError
// "Cannot open the <what> \"PATH\": <why>", why being the system's reason, "it is a folder" or
// "it is not a regular file" (with InputPipes::Refused, "... (a pipe, a device or a socket)").
class InputFile : public std::istream {
 public:
  InputFile(const std::string& path, std::string_view what, InputPipes pipes);
  InputFile(const InputFile&) = delete;
  InputFile& operator=(const InputFile&) = delete;

  // The size of a regular file when it was opened; 0 for a pipe.
  std::uintmax_t Size() const { return size_; }
  // How far the stream has read, for a progress bar; at most Size().
  std::uintmax_t BytesRead() const;

 private:
  std::unique_ptr<__gnu_cxx::stdio_filebuf<char>> buffer_;  // owns the descriptor
  std::uintmax_t size_ = 0;
};

}  // namespace brevlin
