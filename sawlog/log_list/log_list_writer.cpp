#include "sawlog/log_list/log_list_writer.h"

#include <algorithm>
#include <string_view>

#include "sawlog/log_list/log_list_columns.h"
#include "utils/csv_field.h"

namespace brevlin {

namespace {

constexpr std::string_view kLineEnd = "\r\n";
// name, the diameter and the length (the columns every list has), then the other inputs, and
// the large end where a row has one.
std::string Header(bool largeEnds) {
  std::string header =
      std::string(kNameColumn) + ',' + kInputFields[0].column + ',' + kLengthColumn;
  for (std::size_t i = 1; i < kInputFields.size(); ++i)
    header += std::string(",") + kInputFields[i].column;
  if (largeEnds)
    header += std::string(",") + kLargeEndColumn;
  return header;
}

}  // namespace

std::string LogListCsvText(const std::vector<LogCells>& rows) {
  const bool largeEnds = std::any_of(rows.begin(), rows.end(),
                                     [](const LogCells& cells) { return !cells.largeEnd.empty(); });
  std::string out = Header(largeEnds);
  out += kLineEnd;
  for (const LogCells& cells : rows) {
    out += CsvField(cells.name);
    out += ',';
    out += CsvField(cells.inputs.*kInputFields[0].text);
    out += ',';
    out += CsvField(cells.length);
    for (std::size_t i = 1; i < kInputFields.size(); ++i) {
      out += ',';
      out += CsvField(cells.inputs.*kInputFields[i].text);
    }
    if (largeEnds) {
      out += ',';
      out += CsvField(cells.largeEnd);
    }
    out += kLineEnd;
  }
  return out;
}

}  // namespace brevlin
