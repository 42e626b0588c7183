#pragma once

#include <istream>
#include <memory>
#include <string>

namespace brevlin {

// The log list file at path, open for LogListReader. Opening never waits: a named FIFO (which
// would wait for a writer), a device, a socket or a folder is refused from its type before
// anything is read. A pipe that the shell hands over by name (/dev/stdin from a pipe,
// <(command)) is read like standard input. Throws LogListError, with the path and the reason
// ("it is not a regular file", "it is a folder", the system's), when the file cannot be opened
// or is refused.
std::unique_ptr<std::istream> OpenLogListFile(const std::string& path);

}  // namespace brevlin
