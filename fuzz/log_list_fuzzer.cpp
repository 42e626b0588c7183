// The log list reader on arbitrary bytes: it gives logs, row errors or one LogListError and
// nothing else; it gives the same whether the input comes whole or one byte per read; every log
// is sound and lines rise; and the logs, written out again as CSV by a writer of its own, read
// back as the same logs on the lines that writer counts.
// Input: a byte whose lowest bit picks the decimal separator (0 '.', 1 ','), then the file.

#include <cstdint>
#include <optional>
#include <sstream>
#include <streambuf>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "fuzz/fuzz_check.h"
#include "fuzz/fuzz_input.h"
#include "sawlog/log_list/log_list_error.h"
#include "sawlog/log_list/log_list_reader.h"

namespace brevlin::fuzz {
namespace {

// One byte per read, so that every boundary in the text falls between two reads.
class TrickleBuf : public std::streambuf {
 public:
  explicit TrickleBuf(std::string_view text) : text_(text) {}

 protected:
  int_type underflow() override {
    if (next_ == text_.size())
      return traits_type::eof();
    char* byte = const_cast<char*>(text_.data()) + next_++;
    setg(byte, byte, byte + 1);
    return traits_type::to_int_type(*byte);
  }

 private:
  std::string_view text_;
  std::size_t next_ = 0;
};

struct Reading {
  std::vector<LogListEntry> entries;
  std::vector<std::string> warnings;
  std::optional<std::string> error;
};

// The window's texts, as numbers of the user's separator: a list written back with them in its
// cells must read as the same logs.
SawInputs CurrentInputs(char separator) {
  SawInputs inputs = StartInputs(separator);
  inputs.diameter = "24";
  inputs.boardThick = std::string("1") + separator + "25";
  inputs.cantWidth = "";  // a current text may be empty too
  return inputs;
}

Reading Read(std::streambuf& buffer, char separator) {
  std::istream in(&buffer);
  Reading reading;
  try {
    LogListReader reader(in, CurrentInputs(separator), separator);
    reading.warnings = reader.Warnings();
    while (std::optional<LogListEntry> entry = reader.Next())
      reading.entries.push_back(std::move(*entry));
  } catch (const LogListError& e) {
    reading.error = e.what();
  }
  return reading;
}

std::int64_t LineOf(const LogListEntry& entry) {
  return std::visit([](const auto& e) { return e.line; }, entry);
}

bool SameRow(const LogRow& a, const LogRow& b) {
  for (const LogListColumnName& column : kInputColumns)
    if (a.inputs.*column.box != b.inputs.*column.box)
      return false;
  return a.name == b.name && a.lengthFeet == b.lengthFeet;
}

bool SameEntry(const LogListEntry& a, const LogListEntry& b) {
  if (a.index() != b.index() || LineOf(a) != LineOf(b))
    return false;
  if (const auto* error = std::get_if<LogRowError>(&a))
    return error->text == std::get<LogRowError>(b).text;
  return SameRow(std::get<LogRow>(a), std::get<LogRow>(b));
}

bool IsBlank(char c) {
  return static_cast<unsigned char>(c) <= 32;
}

void CheckSound(const LogRow& row) {
  Require(!row.name.empty() && !IsBlank(row.name.front()) && !IsBlank(row.name.back()),
          "a name is given, trimmed", row.name);
  Require(!row.inputs.diameter.empty(), "a diameter is given", row.name);
  Require(row.lengthFeet >= kShortestLogFeet && row.lengthFeet <= kLongestLogFeet,
          "the length is 1 to 40", row.name);
  Require(row.name.find('\0') == std::string::npos, "no NUL in a name", row.name);
}

// Line breaks as a text editor counts them: LF, CR LF and a lone CR.
std::int64_t LineBreaks(std::string_view text) {
  std::int64_t breaks = 0;
  for (std::size_t i = 0; i < text.size(); ++i)
    if (text[i] == '\n' || (text[i] == '\r' && (i + 1 == text.size() || text[i + 1] != '\n')))
      ++breaks;
  return breaks;
}

std::string QuotedCell(std::string_view cell) {
  std::string quoted = "\"";
  for (char c : cell) {
    quoted += c;
    if (c == '"')
      quoted += '"';
  }
  return quoted + "\"";
}

// The logs as a list with every column, each cell quoted, in a column order of its own; and the
// line each log's row starts on.
std::string WriteList(const std::vector<const LogRow*>& rows, std::vector<std::int64_t>& lines) {
  std::string text =
      "cant_width,Length,min_blade_height,name,blade_thick,DIAMETER,board_thick,"
      "min_board_width\r\n";
  std::int64_t line = 2;
  for (const LogRow* row : rows) {
    const SawInputs& in = row->inputs;
    const std::string cells[] = {in.cantWidth,      std::to_string(row->lengthFeet),
                                 in.minBladeHeight, row->name,
                                 in.bladeThick,     in.diameter,
                                 in.boardThick,     in.minBoardWidth};
    std::string record;
    for (const std::string& cell : cells)
      record += (record.empty() ? "" : ",") + QuotedCell(cell);
    lines.push_back(line);
    line += LineBreaks(record) + 1;
    text += record + (line % 2 == 0 ? "\n" : "\r\n");
  }
  return text;
}

void CheckWrittenBack(const std::vector<LogListEntry>& entries, char separator) {
  std::vector<const LogRow*> rows;
  for (const LogListEntry& entry : entries)
    if (const auto* row = std::get_if<LogRow>(&entry))
      rows.push_back(row);
  if (rows.empty())
    return;
  std::vector<std::int64_t> lines;
  const std::string text = WriteList(rows, lines);
  if (text.size() > kMaxRecordBytes)
    return;  // a row written with its quotes doubled may pass the limit
  std::stringbuf buffer(text);
  const Reading again = Read(buffer, separator);
  Require(!again.error && again.warnings.empty(), "the list written back reads without fault",
          again.error.value_or(""));
  Require(again.entries.size() == rows.size(), "the list written back has every log");
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const auto* row = std::get_if<LogRow>(&again.entries[i]);
    Require(row != nullptr, "a log written back is a log", rows[i]->name);
    Require(SameRow(*row, *rows[i]), "a log written back reads the same", rows[i]->name);
    Require(row->line == lines[i], "a log written back starts on the line written", rows[i]->name);
  }
}

void Check(std::string_view text, char separator) {
  std::stringbuf whole{std::string(text)};
  const Reading reading = Read(whole, separator);
  TrickleBuf trickle(text);
  const Reading trickled = Read(trickle, separator);

  Require(reading.error == trickled.error, "byte by byte, the same error",
          reading.error.value_or(""));
  Require(reading.warnings == trickled.warnings, "byte by byte, the same warnings");
  Require(reading.entries.size() == trickled.entries.size(), "byte by byte, the same entries");
  for (std::size_t i = 0; i < reading.entries.size(); ++i)
    Require(SameEntry(reading.entries[i], trickled.entries[i]), "byte by byte, the same entry");

  std::int64_t last = 1;
  const std::int64_t lines = LineBreaks(text) + 1;
  for (const LogListEntry& entry : reading.entries) {
    const std::int64_t line = LineOf(entry);
    Require(line > last && line <= lines, "lines rise and lie in the file");
    last = line;
    if (const auto* row = std::get_if<LogRow>(&entry))
      CheckSound(*row);
    else
      Require(!std::get<LogRowError>(entry).text.empty(), "a row error says why");
  }
  CheckWrittenBack(reading.entries, separator);
}

}  // namespace
}  // namespace brevlin::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  brevlin::fuzz::FuzzInput input(data, size);
  const char separator = (input.Byte() & 1) == 0 ? '.' : ',';
  brevlin::fuzz::Check(input.Rest(), separator);
  return 0;
}
