#include "sawlog/log_list/log_list_writer.h"

#include <string_view>

#include "sawlog/log_list/log_list_columns.h"
#include "utils/csv_field.h"

namespace brevlin {

namespace {

constexpr std::string_view kLineEnd = "\r\n";

// The optional columns after the inputs, in the order they are written.
struct OptionalColumn {
  const char* name;
  std::string LogCells::*cell;
  bool LogListWrittenColumns::*written;
};
constexpr OptionalColumn kOptionalColumns[] = {
    {kLargeEndColumn, &LogCells::largeEnd, &LogListWrittenColumns::largeEnd},
    {kSawForColumn, &LogCells::sawFor, &LogListWrittenColumns::sawFor},
    {kSpeciesColumn, &LogCells::species, &LogListWrittenColumns::species},
    {kMoistureColumn, &LogCells::moisture, &LogListWrittenColumns::moisture}};

}  // namespace

void LogListWrittenColumns::Add(const LogCells& cells) {
  for (const OptionalColumn& column : kOptionalColumns)
    this->*column.written = this->*column.written || !(cells.*column.cell).empty();
}

std::string LogListCsvHeader(const LogListWrittenColumns& columns) {
  std::string header =
      std::string(kNameColumn) + ',' + kInputFields[0].column + ',' + kLengthColumn;
  for (std::size_t i = 1; i < kInputFields.size(); ++i)
    header += std::string(",") + kInputFields[i].column;
  for (const OptionalColumn& column : kOptionalColumns)
    if (columns.*column.written)
      header += std::string(",") + column.name;
  header += kLineEnd;
  return header;
}

std::string LogListCsvRow(const LogCells& cells, const LogListWrittenColumns& columns) {
  std::string out = CsvField(cells.name);
  out += ',';
  out += CsvField(cells.inputs.*kInputFields[0].text);
  out += ',';
  out += CsvField(cells.length);
  for (std::size_t i = 1; i < kInputFields.size(); ++i) {
    out += ',';
    out += CsvField(cells.inputs.*kInputFields[i].text);
  }
  for (const OptionalColumn& column : kOptionalColumns) {
    if (columns.*column.written) {
      out += ',';
      out += CsvField(cells.*column.cell);
    }
  }
  out += kLineEnd;
  return out;
}

std::string LogListCsvText(const std::vector<LogCells>& rows) {
  LogListWrittenColumns columns;
  for (const LogCells& cells : rows)
    columns.Add(cells);
  std::string out = LogListCsvHeader(columns);
  for (const LogCells& cells : rows)
    out += LogListCsvRow(cells, columns);
  return out;
}

}  // namespace brevlin
