#include "tools/brevlin-plan/input_name.h"

namespace brevlin::plan {

std::string InputName(const std::string& path) {
  return path == "-" ? std::string("standard input") : path;
}

std::string WithInputName(const std::string& path, const std::string& error) {
  if (error.find(path) != std::string::npos)
    return error;
  return InputName(path) + ": " + error;
}

}  // namespace brevlin::plan
