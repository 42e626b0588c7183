#include "sawlog/log_list/log_list_file.h"

#include "sawlog/log_list/input_file.h"

namespace brevlin {

std::unique_ptr<std::istream> OpenLogListFile(const std::string& path) {
  return std::make_unique<InputFile>(path, "log list", InputPipes::Taken);
}

}  // namespace brevlin
