#pragma once
// How a message names a file the run reads.

#include <string>

namespace brevlin::plan {

// The input's path, or "standard input" for "-".
std::string InputName(const std::string& path);

// The input's error headed with its name, "pile.csv: ...", unless the error names the path
// already ("Cannot open the log list \"pile.csv\": ...").
std::string WithInputName(const std::string& path, const std::string& error);

}  // namespace brevlin::plan
