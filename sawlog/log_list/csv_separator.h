#pragma once
// The separator of a CSV text's cells, told by its header row: commas, or what an Excel-style
// first line "sep=;" names, or semicolons or tabs where only split by one of them the header
// names the columns its file needs. Shared by the log list's reader and the order's.

#include <functional>
#include <string>
#include <vector>

#include "sawlog/log_list/csv_record_reader.h"
#include "sawlog/log_list/log_list_columns.h"

namespace brevlin {

struct CsvHeader {
  CsvRecord record;            // the header row, its cells split by the records' separator
  bool commaSeparated = true;  // record.source is the header's text as it stands
  // A separator the header holds though it names its columns neither way; nullptr otherwise.
  const LogListSeparator* seemingly = nullptr;
};

// `first` is the text's first record. Where it is a "sep=" line, `next` reads the header after it
// (and throws the caller's error for none). Sets the records' separator for the rows after the
// header. `names` tells whether a header's cells name the columns the file needs.
CsvHeader SettleCsvSeparator(CsvRecordReader& records, CsvRecord first,
                             const std::function<CsvRecord()>& next,
                             const std::function<bool(const std::vector<std::string>&)>& names);

}  // namespace brevlin
