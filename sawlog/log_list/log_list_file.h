#pragma once

#include <istream>
#include <memory>
#include <string>

namespace brevlin {

// The log list file at path, open for LogListReader, as InputFile opens it with pipes taken:
// "Cannot open the log list \"PATH\": it is not a regular file" for a named FIFO, a device or a
// socket, "... it is a folder", or the system's reason.
std::unique_ptr<std::istream> OpenLogListFile(const std::string& path);

}  // namespace brevlin
