#include "sawlog/log_list/log_list_reader.h"

#include <sstream>
#include <string_view>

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

// The separator an Excel-style first line "sep=;" names, if the record is one.
std::optional<char> SeparatorLine(const CsvRecord& record) {
  const std::string_view text = TrimmedCell(record.source);
  if (text.size() == 5 && (text.substr(0, 4) == "sep=" || text.substr(0, 4) == "SEP="))
    return text[4];
  if (text == "sep=" && record.source.find('\t') != std::string::npos)
    return '\t';  // the tab is trimmed as a blank
  return std::nullopt;
}

// The header row's text as its cells give it: the same however the stream was read.
std::string HeaderText(const CsvRecord& header) {
  std::string text;
  for (std::size_t i = 0; i < header.cells.size(); ++i)
    text += (i == 0 ? "" : ",") + header.cells[i];
  return text;
}

// The header's cells split by separator instead of commas.
CsvRecord SplitAgain(const CsvRecord& header, char separator) {
  std::istringstream text(HeaderText(header));
  CsvRecordReader records(text);
  records.SetSeparator(separator);
  std::optional<CsvRecord> split = records.Next();
  if (!split)
    return header;
  split->line = header.line;
  return std::move(*split);
}

// Reads the header row, after a "sep=" line if there is one, and sets the records' separator: a
// header whose cells are separated by semicolons or tabs is read so when only that way it names
// the required columns. Otherwise a header row that holds one of them says so in its error.
LogListColumns ReadHeader(CsvRecordReader& records, std::string& source) {
  CsvRecord header = ReadHeaderRecord(records);
  source = header.source;
  if (const std::optional<char> separator = SeparatorLine(header)) {
    records.SetSeparator(*separator);
    header = ReadHeaderRecord(records);
    source.clear();  // not the header of a comma-separated list
  } else if (!NamesRequiredColumns(header.cells)) {
    for (const LogListSeparator& other : kOtherSeparators) {
      if (HeaderText(header).find(other.separator) == std::string::npos)
        continue;
      CsvRecord split = SplitAgain(header, other.separator);
      if (split.problem.empty() && NamesRequiredColumns(split.cells)) {
        records.SetSeparator(other.separator);
        header = std::move(split);
        source.clear();
        break;
      }
      try {
        return ReadLogListColumns(header.cells);
      } catch (const LogListError& e) {
        throw LogListError(std::string(e.what()) + "; its cells seem separated by " + other.name +
                           ": a log list separates them by commas, or names its separator in a "
                           "first line such as \"sep=;\"");
      }
    }
  }
  return ReadLogListColumns(header.cells);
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

LogListEntry LogListReader::ReadRow(CsvRecord record) const {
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
  const LogCells read =
      CellsInSeparator(Cells(cells), decimalSeparator_, records_.Separator() != ',');
  return ReadLogCells(record.line, read, currentInputs_, decimalSeparator_, listUnits_);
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
