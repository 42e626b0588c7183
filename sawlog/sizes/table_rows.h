#pragma once
// The rows of a small table file (the sizes, the species and the price list), each with its
// line, read on Debian's libcsv.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace brevlin {

// The most a table file may hold: a few rows, far below this.
inline constexpr std::size_t kMaxTableFileBytes = 1'000'000;

// One line of a table file that holds something.
struct TableRow {
  std::int64_t line = 0;           // the first line of the text is 1
  std::vector<std::string> cells;  // unquoted, blanks around them dropped; empty with a problem
  std::string problem;             // why the line cannot be read; the next lines still can
  bool holdsNul = false;           // the problem is a NUL byte in the line
};

// The lines of text that hold something, in order: one row a line (a cell may be quoted, but not
// across lines), split at LF, CR LF or a lone CR; blank lines and a UTF-8 byte order mark
// skipped. A stray quote or a NUL byte is the problem of its line.
std::vector<TableRow> ReadTableRows(std::string_view text);

// The row's cells as a line of the file, each written by CsvField, with no line break.
std::string TableLine(const std::vector<std::string>& cells);

// Where each of the named columns is in a header row, whatever their letter case; -1 for one the
// header does not name. `problems` gains a text for an unknown column and a column named twice.
std::vector<int> TableColumns(const TableRow& header, const std::vector<std::string>& names,
                              std::vector<std::string>& problems);

// The file named `name` in the folder of the file at `path`: the sizes and species files beside the
// price list.
std::string FileBeside(const std::string& path, const char* name);

// The text of a small table file at path, nothing when there is none. Throws ReadError when it
// cannot be read or holds more than `mostBytes`, whose text ends "far more than " + `holds`.
std::optional<std::string> ReadTableFile(const std::string& path, std::size_t mostBytes,
                                         std::string_view holds = "a table of a few rows");

// The problems as the text of a file's error: "Line 3: ...", one a line.
std::string LineProblems(const std::vector<std::pair<std::int64_t, std::string>>& problems);

}  // namespace brevlin
