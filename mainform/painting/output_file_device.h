#pragma once

#include <QIODevice>
#include <optional>
#include <string>

#include "utils/output_file.h"

namespace brevlin {

// A QIODevice that streams into an OutputFile, so that what Qt writes (a QPdfWriter's document,
// an encoded image) goes through the program's one output-file writer. Qt's writers ignore a
// failed write, so the device keeps the first failure and Commit reports it. The file is made when
// the device is opened (for writing only) and put in place by Commit; a device destroyed without
// Commit leaves an old file as it was and no temporary.
class OutputFileDevice : public QIODevice {
 public:
  explicit OutputFileDevice(std::string path);

  bool open(OpenMode mode) override;
  bool isSequential() const override { return true; }

  // Puts the file in place. Throws WriteError(path) when it was never opened, any write failed,
  // or the file cannot be finished.
  void Commit();

 protected:
  qint64 readData(char*, qint64) override { return -1; }
  qint64 writeData(const char* data, qint64 size) override;

 private:
  std::string path_;
  std::optional<OutputFile> file_;
  bool failed_ = false;
};

}  // namespace brevlin
