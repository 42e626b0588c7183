#pragma once

#include <string>

namespace brevlin {

class LogListModel;

// The table's rows as the log list file the window saves: LogListCsvText of their cells, except
// that a row the file gave as no log, and that has not been edited since, keeps its text: it is
// written as it was read where that reads back as the same row (a row without cells, or one
// read under the header the window writes), else as its cells followed by one more cell that
// holds its text as read, so that it reads back as a row error still, its text kept.
std::string LogListSaveText(const LogListModel& model);

}  // namespace brevlin
