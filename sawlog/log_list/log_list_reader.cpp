#include "sawlog/log_list/log_list_reader.h"

#include <sstream>
#include <string_view>

#include "sawlog/log_list/csv_separator.h"
#include "sawlog/log_list/log_cells_decimal.h"
#include "sawlog/log_list/log_list_error.h"
#include "sawlog/log_list/log_list_text.h"
#include "utils/csv_field.h"

namespace brevlin {

namespace {

CsvRecord ReadHeaderRecord(CsvRecordReader& records) {
  std::optional<CsvRecord> header = records.Next();
  if (!header)
    throw LogListError(
        "The log list is empty: it needs a header row naming the columns name, diameter and "
        "length");
  if (!header->problem.empty())
    throw LogListError("The log list's header row (line " + std::to_string(header->line) +
                       ") cannot be read: " + header->problem);
  return std::move(*header);
}

// Reads the header row, after a "sep=" line if there is one, and sets the records' separator: a
// header whose cells are separated by semicolons or tabs is read so when only that way it names
// the required columns. Otherwise a header row that holds one of them says so in its error.
LogListColumns ReadHeader(CsvRecordReader& records, std::string& source) {
  const CsvHeader header = SettleCsvSeparator(
      records, ReadHeaderRecord(records), [&records] { return ReadHeaderRecord(records); },
      NamesRequiredColumns);
  source = header.commaSeparated ? header.record.source : std::string();
  if (header.seemingly != nullptr) {
    try {
      return ReadLogListColumns(header.record.cells);
    } catch (const LogListError& e) {
      throw LogListError(std::string(e.what()) + "; its cells seem separated by " +
                         header.seemingly->name +
                         ": a log list separates them by commas, or names its separator in a "
                         "first line such as \"sep=;\"");
    }
  }
  return ReadLogListColumns(header.record.cells);
}

bool AllEmpty(const std::vector<std::string>& cells, std::size_t from = 0) {
  for (std::size_t i = from; i < cells.size(); ++i)
    if (!TrimmedCell(cells[i]).empty())
      return false;
  return true;
}

}  // namespace

LogListReader::LogListReader(std::istream& in, const SawInputs& currentInputs,
                             char decimalSeparator, Units listUnits)
    : records_(in),
      columns_(ReadHeader(records_, headerSource_)),
      currentInputs_(currentInputs),
      decimalSeparator_(decimalSeparator),
      listUnits_(listUnits) {
  if (!columns_.ignored.empty())
    warnings_.push_back("Columns ignored: " + JoinTexts(columns_.ignored, ", "));
}

std::optional<LogListEntry> LogListReader::Next() {
  if (finished_)
    return std::nullopt;
  try {
    std::optional<LogListEntry> entry = ReadNext();
    finished_ = !entry;
    return entry;
  } catch (...) {
    finished_ = true;
    throw;
  }
}

std::optional<LogListEntry> LogListReader::ReadNext() {
  while (std::optional<CsvRecord> record = records_.Next()) {
    if (record->problem.empty() && AllEmpty(record->cells))
      continue;
    anyRow_ = true;
    lastSource_ = std::move(record->source);
    return ReadRow(std::move(*record));
  }
  if (!anyRow_)
    throw LogListError("The log list holds no logs: it has only its header row");
  return std::nullopt;
}

LogListEntry LogListReader::ReadRow(CsvRecord record) {
  lastCells_ = LogCells{};
  if (!record.problem.empty())
    return LogRowError{record.line, record.problem};
  const std::vector<std::string>& cells = record.cells;
  if (cells.size() > columns_.count && !AllEmpty(cells, columns_.count))
    return LogRowError{record.line,
                       "The row has " + std::to_string(cells.size()) +
                           " cells but the header names " + std::to_string(columns_.count) +
                           " columns; is a comma in a name not in quotes?",
                       Cells(cells)};
  // A file's numbers take a point (or, where no comma separates the cells, a comma): the rows
  // read as the user's separator writes them.
  lastCells_ = CellsInSeparator(Cells(cells), decimalSeparator_, records_.Separator() != ',');
  return ReadLogCells(record.line, lastCells_, currentInputs_, decimalSeparator_, listUnits_);
}

LogCells LogListReader::Cells(const std::vector<std::string>& cells) const {
  const auto cell = [&cells](std::size_t i) {
    return i < cells.size() ? std::string(CsvCellText(cells[i])) : std::string();
  };
  LogCells texts;
  texts.name = cell(columns_.name);
  texts.length = cell(columns_.length);
  if (columns_.largeEnd)
    texts.largeEnd = cell(*columns_.largeEnd);
  for (std::size_t i = 0; i < std::size(kInputColumns); ++i)
    if (columns_.inputs[i])
      texts.inputs.*kInputColumns[i].box = cell(*columns_.inputs[i]);
  if (columns_.units)
    texts.units = cell(*columns_.units);
  if (columns_.sawFor)
    texts.sawFor = cell(*columns_.sawFor);
  if (columns_.species)
    texts.species = cell(*columns_.species);
  if (columns_.moisture)
    texts.moisture = cell(*columns_.moisture);
  return texts;
}

}  // namespace brevlin
