#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "companions/log_list/log_list_item.h"

namespace brevlin {

// The most rows the window's list holds: with the file's limit (kMaxWindowLogListBytes) it
// keeps the table within some 600 MB when every row is planned.
inline constexpr std::int64_t kMaxWindowLogListRows = 2'000'000;

struct LoadedLogList {
  std::vector<LogListItem> items;
  std::vector<int> errorRows;  // the rows that are no log, whatever the boxes
  std::vector<std::string> warnings;
};

// Reads the log list file at path (bytes) into rows for the window's table. The file is opened
// as RegularLogListFile opens it. A row whose cells are read keeps them, also when they make it
// no log (a missing name); a row that cannot be read as cells (a stray quote, more cells than
// the header) keeps its error, its cells where it had any, and its text as read. progress is told
// the bytes read and the file's size now and then, and may throw to stop the read. Throws
// LogListError for a file that cannot be read as a whole or that has more than
// kMaxWindowLogListRows rows.
LoadedLogList LoadLogList(const std::string& path, char decimalSeparator,
                          const std::function<void(std::uintmax_t, std::uintmax_t)>& progress);

}  // namespace brevlin
