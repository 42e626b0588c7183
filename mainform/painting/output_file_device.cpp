#include "mainform/painting/output_file_device.h"

#include <string_view>
#include <utility>

#include "utils/errors.h"

namespace brevlin {

OutputFileDevice::OutputFileDevice(std::string path) : path_(std::move(path)) {}

bool OutputFileDevice::open(OpenMode mode) {
  if (file_ || (mode & ~(WriteOnly | Truncate | Unbuffered)) != 0 || !(mode & WriteOnly))
    return false;
  try {
    file_.emplace(path_);
  } catch (const Error& e) {
    setErrorString(QString::fromStdString(e.what()));
    failed_ = true;
    return false;
  }
  return QIODevice::open(mode | Unbuffered);
}

qint64 OutputFileDevice::writeData(const char* data, qint64 size) {
  if (!file_ || failed_)
    return -1;
  try {
    file_->Write(std::string_view(data, static_cast<std::size_t>(size)));
  } catch (const Error& e) {
    setErrorString(QString::fromStdString(e.what()));
    failed_ = true;
    return -1;
  }
  return size;
}

void OutputFileDevice::Commit() {
  if (!file_ || failed_)
    throw WriteError(path_);
  QIODevice::close();
  file_->Commit();
}

}  // namespace brevlin
