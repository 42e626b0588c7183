#include "mainform/loglist/log_list_writer.h"

#include <string_view>

#include "mainform/loglist/log_list_columns.h"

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

void AppendField(std::string& out, std::string_view field) {
  if (field.find_first_of(",\"\r\n") == std::string_view::npos) {
    out += field;
    return;
  }
  out += '"';
  for (const char c : field) {
    if (c == '"')
      out += '"';
    out += c;
  }
  out += '"';
}

}  // namespace

std::string LogListCsvText(const std::vector<LogCells>& rows) {
  std::string out = Header();
  out += kLineEnd;
  for (const LogCells& cells : rows) {
    AppendField(out, cells.name);
    out += ',';
    AppendField(out, cells.inputs.*kInputFields[0].text);
    out += ',';
    AppendField(out, cells.length);
    for (std::size_t i = 1; i < kInputFields.size(); ++i) {
      out += ',';
      AppendField(out, cells.inputs.*kInputFields[i].text);
    }
    out += kLineEnd;
  }
  return out;
}

}  // namespace brevlin
