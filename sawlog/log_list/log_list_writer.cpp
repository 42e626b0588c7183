#include "sawlog/log_list/log_list_writer.h"

#include <string_view>

#include "sawlog/log_list/log_list_columns.h"
#include "utils/csv_field.h"

namespace brevlin {

namespace {

constexpr std::string_view kLineEnd = "\r\n";
// name, the diameter and the length (the columns every list has), then the other inputs.
std::string Header() {
  std::string header =
      std::string(kNameColumn) + ',' + kInputFields[0].column + ',' + kLengthColumn;
  for (std::size_t i = 1; i < kInputFields.size(); ++i)
    header += std::string(",") + kInputFields[i].column;
  return header;
}

}  // namespace

std::string LogListCsvText(const std::vector<LogCells>& rows) {
  std::string out = Header();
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
    out += kLineEnd;
  }
  return out;
}

}  // namespace brevlin
