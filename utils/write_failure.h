#pragma once

#include <string>
#include <system_error>

#include "utils/errors.h"

namespace brevlin {

// Why a file could not be written, as the cause line of its WriteError, found from what is at
// path now and from the system's error code:
//   a FIFO              -> "It is a named pipe (FIFO), not a regular file."
//   /dev/null           -> "It is a device, not a regular file."
//   mode 000            -> "It cannot be read: Permission denied. A save reads it first, to
//                           keep what else it holds."
//   read-only           -> "It cannot be written: Permission denied."
//   under a file x      -> "x is a file, not a folder, so x/Brevlin cannot be made."
//   under a folder y the user may not write, where the file or its folder is still to be made
//                       -> "The folder y cannot be written: Permission denied."
//   anything else       -> "It cannot be written: " and the error's text ("No space left on
//                          device.").
// Never throws (an empty text only when even that could not be made).
std::string WriteFailureCause(const std::string& path, std::error_code error) noexcept;

// WriteError(path) with that cause on its second line.
WriteError WriteFailure(const std::string& path, std::error_code error);

}  // namespace brevlin
