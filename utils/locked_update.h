#pragma once

#include <functional>
#include <optional>
#include <string>

#include "utils/file_system.h"

namespace brevlin {

// What a save makes of a file's content: the old content (nullopt when there is no file yet)
// in, the new content out, or nullopt to leave the file as it is. It may throw, with the same
// effect.
using FileChange = std::function<std::optional<std::string>(std::optional<std::string> old)>;

// One read-modify-write of the file at path (after following links, a dangling link included):
// under the exclusive lock of the file (FileSystem::LockExclusiveBeside, waited for as `wait`
// says), the file is read once, and `change` of it replaces it at most once
// (FileSystem::ReplaceFile, which also removes the temporaries of killed saves). Saves of any
// number of processes through here are serialized, so none loses another's change, and a reader
// sees the old file or the new one, whole. Throws std::system_error when the file cannot be read or
// replaced, or is no regular file (a folder, a FIFO, a device), and LockError when the lock cannot
// be taken; whatever `change` throws passes through. The file is then as it was.
void UpdateFileLocked(FileSystem& files, const std::string& path, const FileChange& change,
                      const LockWait& wait = LockWait());

}  // namespace brevlin
