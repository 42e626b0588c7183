#pragma once

#include <string>
#include <string_view>

#include "utils/file_system.h"

namespace brevlin {

// Replaces the file at path (after following links) with one holding content: a temporary file
// beside it is written, flushed to disk and renamed over it, so a crash or a full disk at any
// moment leaves either the old file or the new one, whole. The old file's mode and owner are
// kept; a new file gets 0666 less the umask. A file this process may not write is refused, as
// writing it in place would be. Throws std::system_error; the old file is then
// untouched and the temporary removed.
void ReplaceFileAtomically(FileSystem& files, const std::string& path, std::string_view content);

}  // namespace brevlin
