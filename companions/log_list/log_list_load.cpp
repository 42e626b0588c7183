#include "companions/log_list/log_list_load.h"

#include <string>
#include <string_view>

#include "companions/log_list/log_cells_switch.h"
#include "sawlog/log_list/log_cells_units.h"
#include "sawlog/log_list/log_list_columns.h"
#include "sawlog/log_list/log_list_error.h"
#include "sawlog/log_list/log_list_reader.h"
#include "sawlog/log_list/log_list_regular_file.h"
#include "sawlog/log_list/log_list_text.h"
#include "sawlog/log_list/log_list_writer.h"
#include "utils/number_text.h"

namespace brevlin {

namespace {

constexpr std::int64_t kRowsPerProgress = 4096;

// The header the window writes, without its line break.
std::string WrittenHeader() {
  std::string header = LogListCsvHeader({});
  while (!header.empty() && (header.back() == '\r' || header.back() == '\n'))
    header.pop_back();
  return header;
}

// True when the row error is that of its cells, which the row keeps.
bool IsCellError(const LogRowError& error, char decimalSeparator) {
  if (!error.cells)
    return false;
  const LogListEntry again =
      ReadLogCells(error.line, *error.cells, LogCells{}.inputs, decimalSeparator);
  const auto* same = std::get_if<LogRowError>(&again);
  return same != nullptr && same->text == error.text;
}

LogListItem ItemOf(const LogListEntry& entry, const LogCells& typed, const std::string& source,
                   bool sameLayout, char decimalSeparator) {
  if (const auto* error = std::get_if<LogRowError>(&entry)) {
    if (IsCellError(*error, decimalSeparator)) {
      // The table's rows hold no units cell: a row in millimetres is kept as the same cells in
      // inches, so that it is not read as inches.
      const LogCells& cells = *error->cells;
      return LogListItem(error->line, RowUnits(cells.units, Units::Inches) == Units::Millimetres
                                          ? SwitchedCells(cells, Units::Millimetres, Units::Inches,
                                                          decimalSeparator)
                                          : cells);
    }
    LogListItem item(error->line, error->cells.value_or(LogCells{}));
    // A row without cells stays one whatever the header; one with cells (too many of them) is
    // written back as read only under the header it was read with.
    item.SetReadProblem({error->text, source, !error->cells || sameLayout});
    return item;
  }
  const auto& row = std::get<LogRow>(entry);
  LogCells cells;
  cells.name = row.name;
  cells.length = std::to_string(row.lengthFeet);
  cells.inputs = row.inputs;
  // The row's box text of a board thickness in quarters is its inches; the table keeps the cell
  // as typed ("5/4"), which plans the same and saves back as it was read.
  if (RowUnits(typed.units, Units::Inches) == Units::Inches)
    if (const std::string_view board = TrimmedCell(typed.inputs.boardThick); !board.empty())
      cells.inputs.boardThick = std::string(board);
  cells.largeEnd = row.largeEnd;
  if (row.sawFor)
    cells.sawFor = row.sawFor->Text();
  cells.species = row.species;
  if (row.moisture)
    cells.moisture = ShortestNumberText(*row.moisture, decimalSeparator);
  return LogListItem(row.line, cells);
}

}  // namespace

LoadedLogList LoadLogList(const std::string& path, char decimalSeparator,
                          const std::function<void(std::uintmax_t, std::uintmax_t)>& progress) {
  RegularLogListFile file(path);
  LogListReader reader(file.Stream(), LogCells{}.inputs, decimalSeparator);
  const bool sameLayout = reader.HeaderSource() == WrittenHeader();
  LoadedLogList list;
  std::int64_t rows = 0;
  while (const std::optional<LogListEntry> entry = reader.Next()) {
    if (++rows > kMaxWindowLogListRows)
      throw LogListError("The log list \"" + path + "\" has more than " +
                         std::to_string(kMaxWindowLogListRows) +
                         " rows, the most the window's list holds; plan it with brevlin-plan "
                         "--logs");
    if (std::holds_alternative<LogRowError>(*entry))
      list.errorRows.push_back(static_cast<int>(list.items.size()));
    list.items.push_back(
        ItemOf(*entry, reader.LastCells(), reader.LastSource(), sameLayout, decimalSeparator));
    if (rows % kRowsPerProgress == 0 && progress)
      progress(file.BytesRead(), file.Size());
  }
  list.items.shrink_to_fit();
  list.warnings = reader.Warnings();
  return list;
}

}  // namespace brevlin
