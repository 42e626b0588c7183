/*
 * Splits the text of a table file into numbered rows of cells, and holds the helpers for reading
 * such files and wording their errors. ReadTableRows cuts the text into lines and gives each one
 * that is not blank to RowOf, which parses it with a fresh libcsv parser. A line that cannot be
 * parsed becomes a row with a problem instead of an exception, so the lines after it are still
 * read.
 */
#include "sawlog/sizes/table_rows.h"

#include <csv.h>

#include <algorithm>
#include <cctype>
#include <new>
#include <system_error>

#include "utils/csv_field.h"
#include "utils/errors.h"
#include "utils/posix_file_system.h"

// Each line is parsed on its own by libcsv in strict mode, as the price list is, so that a stray
// quote is a problem of its line rather than a quoted run that swallows the rows after it.

namespace brevlin {

namespace {

constexpr char kByteOrderMark[] = "\xEF\xBB\xBF";

// Serves both libcsv, as the blanks it trims around a cell, and ReadTableRows, as the test for a
// blank line, so the two agree.
int IsBlank(unsigned char c) {
  return c == ' ' || c == '\t';
}

// Owns the libcsv state: csv_free runs on each way out of RowOf, exceptions included. Copying is
// deleted because two copies would free the same buffer.
struct Parser {
  csv_parser p{};
  Parser() {
    if (csv_init(&p, CSV_STRICT | CSV_STRICT_FINI) != 0)
      throw std::bad_alloc();
    csv_set_space_func(&p, IsBlank);
  }
  ~Parser() { csv_free(&p); }
  Parser(const Parser&) = delete;
  Parser& operator=(const Parser&) = delete;
};

// Called by libcsv with the pointer given last to csv_parse or csv_fini, which must therefore be a
// vector of strings.
void AddCell(void* bytes, std::size_t size, void* cells) {
  static_cast<std::vector<std::string>*>(cells)->emplace_back(static_cast<const char*>(bytes),
                                                              size);
}

TableRow RowOf(std::string_view text, std::int64_t line) {
  TableRow row{line, {}, {}};
  if (text.find('\0') != std::string_view::npos) {
    row.problem = "the line holds a NUL byte: the file is a text file (CSV in UTF-8)";
    row.holdsNul = true;
    return row;
  }
  Parser parser;
  // csv_parse stops short of the full size on an error. The line comes without its break, so its
  // last cell is delivered only by csv_fini, which in strict mode also fails on a quote left open.
  const bool parsed =
      csv_parse(&parser.p, text.data(), text.size(), AddCell, nullptr, &row.cells) == text.size() &&
      csv_fini(&parser.p, AddCell, nullptr, &row.cells) == 0;
  if (!parsed) {
    if (csv_error(&parser.p) != CSV_EPARSE)
      throw std::bad_alloc();
    // Cells read ahead of the bad quote are dropped, so that a row with a problem has none.
    row.cells.clear();
    row.problem =
        "a quote (\") out of place: a quoted cell starts and ends on its line, and a quote "
        "inside it is doubled";
  }
  return row;
}

std::string Lowered(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

}  // namespace

std::vector<TableRow> ReadTableRows(std::string_view text) {
  // Left in place, the mark would become part of the first column's name.
  if (text.substr(0, 3) == kByteOrderMark)
    text.remove_prefix(3);
  std::vector<TableRow> rows;
  std::int64_t number = 1;
  while (!text.empty()) {
    const std::size_t end = std::min(text.find_first_of("\r\n"), text.size());
    const std::string_view line = text.substr(0, end);
    if (std::any_of(line.begin(), line.end(), [](char c) { return !IsBlank(c); }))
      rows.push_back(RowOf(line, number));
    std::size_t next = end;
    if (next < text.size())
      next += text.compare(next, 2, "\r\n") == 0 ? 2 : 1;
    text.remove_prefix(next);
    ++number;
  }
  return rows;
}

std::string TableLine(const std::vector<std::string>& cells) {
  std::string line;
  for (std::size_t i = 0; i < cells.size(); ++i)
    line += (i > 0 ? "," : "") + CsvField(cells[i]);
  return line;
}

// The result runs parallel to names, which must be in lower case because only the header's cells
// are lowered. For names key, name, radial and tangential, the header "radial,Key" gives 1, -1, 0,
// -1.
std::vector<int> TableColumns(const TableRow& header, const std::vector<std::string>& names,
                              std::vector<std::string>& problems) {
  std::vector<int> at(names.size(), -1);
  for (std::size_t i = 0; i < header.cells.size(); ++i) {
    const std::string name = Lowered(header.cells[i]);
    const auto known = std::find(names.begin(), names.end(), name);
    if (known == names.end()) {
      problems.push_back("the header names a column \"" + header.cells[i] + "\"");
      continue;
    }
    int& column = at[known - names.begin()];
    if (column >= 0)
      problems.push_back("the header names the column \"" + name + "\" twice");
    column = static_cast<int>(i);
  }
  return at;
}

// The slash is kept with the folder: "prices/list.csv" gives "prices/" and the name, and a path
// without a slash gives the name alone.
std::string FileBeside(const std::string& path, const char* name) {
  const std::size_t slash = path.rfind('/');
  return (slash == std::string::npos ? std::string() : path.substr(0, slash + 1)) + name;
}

std::optional<std::string> ReadTableFile(const std::string& path, std::size_t mostBytes,
                                         std::string_view holds) {
  std::optional<std::string> text;
  try {
    text = PosixFiles().ReadFile(path);
  } catch (const std::system_error& e) {
    throw ReadError(path, e.code().message());
  }
  // The size is checked once the file has been read; a file of exactly mostBytes passes.
  if (text && text->size() > mostBytes)
    throw ReadError(path, "it is larger than " + std::to_string(mostBytes / 1'000'000) +
                              " MB, far more than " + std::string(holds));
  return text;
}

std::string LineProblems(const std::vector<std::pair<std::int64_t, std::string>>& problems) {
  std::string text;
  for (const auto& [line, problem] : problems)
    text += (text.empty() ? "" : "\n") + ("Line " + std::to_string(line) + ": " + problem);
  return text;
}

}  // namespace brevlin
