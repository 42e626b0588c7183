#include "sawlog/log_list/csv_separator.h"

#include <optional>
#include <sstream>
#include <string_view>

#include "sawlog/log_list/log_list_text.h"

namespace brevlin {

namespace {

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

}  // namespace

CsvHeader SettleCsvSeparator(CsvRecordReader& records, CsvRecord first,
                             const std::function<CsvRecord()>& next,
                             const std::function<bool(const std::vector<std::string>&)>& names) {
  CsvHeader header{std::move(first)};
  if (const std::optional<char> separator = SeparatorLine(header.record)) {
    records.SetSeparator(*separator);
    header.record = next();
    header.commaSeparated = false;
    return header;
  }
  if (names(header.record.cells))
    return header;
  for (const LogListSeparator& other : kOtherSeparators) {
    if (HeaderText(header.record).find(other.separator) == std::string::npos)
      continue;
    CsvRecord split = SplitAgain(header.record, other.separator);
    if (split.problem.empty() && names(split.cells)) {
      records.SetSeparator(other.separator);
      header.record = std::move(split);
      header.commaSeparated = false;
      return header;
    }
    header.seemingly = &other;
    return header;
  }
  return header;
}

}  // namespace brevlin
