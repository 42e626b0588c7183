#include "utils/atomic_replace.h"

namespace brevlin {

void ReplaceFileAtomically(FileSystem& files, const std::string& path, std::string_view content) {
  const std::string target = files.ResolveLinks(path);
  const std::optional<FileAttributes> old = files.AttributesOf(target);
  if (old)
    files.CheckWritable(target);
  std::string temporary;
  const int fd = files.CreateTemporaryBeside(target, old ? old->Mode : 0666, temporary);
  bool open = true;
  try {
    if (old)
      files.ApplyAttributes(fd, *old);
    files.WriteAll(fd, content);
    files.Sync(fd);
    open = false;
    files.Close(fd);
    files.Rename(temporary, target);
  } catch (...) {
    if (open)
      files.CloseQuietly(fd);
    files.RemoveQuietly(temporary);
    throw;
  }
  files.SyncFolderQuietly(target);
}

}  // namespace brevlin
