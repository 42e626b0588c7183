#include "sawlog/log_list/log_list_regular_file.h"

#include "sawlog/log_list/log_list_error.h"

namespace brevlin {

RegularLogListFile::RegularLogListFile(const std::string& path)
    : file_(path, "log list", InputPipes::Refused) {
  if (file_.Size() > kMaxWindowLogListBytes)
    throw LogListError("Cannot open the log list \"" + path + "\": it is larger than " +
                       kMaxWindowLogListText +
                       ", the most the window's list holds; plan it with brevlin-plan --logs");
}

}  // namespace brevlin
