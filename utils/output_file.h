#pragma once

#include <string>
#include <string_view>

#include "utils/posix_file_system.h"

namespace brevlin {

// The one way the program writes an output file (drawings, summaries, cut sheets, PDFs, a saved
// log list), whole or piece by piece, so that no failure goes unreported and none leaves a
// truncated file:
//   - a regular file, or a new one, is written as a temporary beside it (after following links,
//     with the old file's mode) and renamed into place by Commit, so a failure, or an end
//     without Commit, leaves the old file as it was, or none, and no temporary; temporaries that
//     killed runs left beside the same target are removed when the next one starts;
//   - anything else that exists at path (a device such as /dev/stdout or /dev/full, a FIFO)
//     cannot be renamed over and is written in place;
//   - a folder is refused.
// Every failure, of the open, a write, the flush, the close or the rename, throws
// WriteError(path).
class OutputFile {
 public:
  explicit OutputFile(const std::string& path);
  ~OutputFile();
  OutputFile(const OutputFile&) = delete;
  OutputFile& operator=(const OutputFile&) = delete;

  const std::string& Path() const { return path_; }

  void Write(std::string_view data);
  // Flushes the file to disk and puts it in place; nothing may be written after it.
  void Commit();

 private:
  std::string path_;
  PendingReplacement replacement_;  // fd -1 when writing in place
  int inPlace_ = -1;                // the device's or FIFO's descriptor
};

// An OutputFile of content, written and committed.
void WriteOutputFile(const std::string& path, std::string_view content);

}  // namespace brevlin
