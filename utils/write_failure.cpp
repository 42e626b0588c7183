#include "utils/write_failure.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <optional>

namespace brevlin {

namespace {

std::string FolderOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos)
    return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

std::string Sentence(std::string text) {
  return text + ".";
}

std::string SystemText(int error) {
  return std::generic_category().message(error);
}

// What a path that exists but is no regular file is, as a cause; nullopt for a regular file.
std::optional<std::string> KindCause(const struct stat& info) {
  if (S_ISREG(info.st_mode))
    return std::nullopt;
  if (S_ISDIR(info.st_mode))
    return "It is a folder.";
  if (S_ISFIFO(info.st_mode))
    return "It is a named pipe (FIFO), not a regular file.";
  if (S_ISCHR(info.st_mode) || S_ISBLK(info.st_mode))
    return "It is a device, not a regular file.";
  if (S_ISSOCK(info.st_mode))
    return "It is a socket, not a regular file.";
  return "It is not a regular file.";
}

bool MayAccess(const std::string& path, int mode) {
  // The effective ids decide, as they do for the open that failed.
  return ::faccessat(AT_FDCWD, path.c_str(), mode, AT_EACCESS) == 0;
}

// The file exists: its kind, else which of read and write it refuses.
std::string ExistingFileCause(const std::string& path, const struct stat& info, int error) {
  if (std::optional<std::string> kind = KindCause(info))
    return *kind;
  if (!MayAccess(path, R_OK))
    return "It cannot be read: " + SystemText(EACCES) +
           ". A save reads it first, to keep what else it holds.";
  if (!MayAccess(path, W_OK))
    return Sentence("It cannot be written: " + SystemText(EACCES));
  return Sentence("It cannot be written: " + SystemText(error));
}

// The file is still to be made: the first folder above it that exists tells why it cannot be.
std::string MissingFileCause(const std::string& path, int error) {
  std::string missing = path;
  for (std::string folder = FolderOf(path);; folder = FolderOf(folder)) {
    struct stat info;
    if (::stat(folder.c_str(), &info) == 0) {
      if (!S_ISDIR(info.st_mode))
        return folder + " is a file, not a folder, so " + missing + " cannot be made.";
      if (!MayAccess(folder, W_OK | X_OK))
        return Sentence("The folder " + folder + " cannot be written: " + SystemText(EACCES));
      break;
    }
    if (folder == "/" || folder == ".")
      break;
    missing = folder;
  }
  return Sentence("It cannot be written: " + SystemText(error));
}

}  // namespace

std::string WriteFailureCause(const std::string& path, std::error_code error) noexcept {
  try {
    const int code =
        error.category() == std::generic_category() || error.category() == std::system_category()
            ? error.value()
            : EIO;
    struct stat info;
    if (::stat(path.c_str(), &info) == 0)
      return ExistingFileCause(path, info, code);
    return MissingFileCause(path, code);
  } catch (...) {
    return std::string();
  }
}

WriteError WriteFailure(const std::string& path, std::error_code error) {
  const std::string cause = WriteFailureCause(path, error);
  return cause.empty() ? WriteError(path) : WriteError(path, cause);
}

}  // namespace brevlin
