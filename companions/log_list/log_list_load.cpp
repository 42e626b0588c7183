#include "companions/log_list/log_list_load.h"

#include <string>
#include <string_view>

#include "companions/log_list/log_cells_switch.h"
#include "sawlog/log_list/log_cells_units.h"
#include "sawlog/log_list/log_list_columns.h"
#include "sawlog/log_list/log_list_error.h"
#include "sawlog/log_list/log_list_reader.h"
#include "sawlog/log_list/log_list_regular_file.h"
#include "sawlog/log_list/log_list_writer.h"

namespace brevlin {

namespace {

constexpr std::int64_t kRowsPerProgress = 4096;

// The header the window writes, without its line break.
std::string WrittenHeader() {
  std::string header = LogListCsvText({});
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

LogListItem ItemOf(const LogListEntry& entry, const std::string& source, bool sameLayout,
                   char decimalSeparator) {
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
  return LogListItem(row.line, cells);
}

// The warning of the sold and dry columns the window's table does not hold, or "".
std::string SoldColumnsWarning(const LogListColumns& columns) {
  std::string names;
  const auto add = [&names](bool named, const char* name) {
    if (named)
      names += (names.empty() ? "" : ", ") + std::string(name);
  };
  add(columns.sawFor.has_value(), kSawForColumn);
  add(columns.species.has_value(), kSpeciesColumn);
  add(columns.moisture.has_value(), kMoistureColumn);
  if (names.empty())
    return names;
  return "Columns not used by this window: " + names +
         " (brevlin-plan --logs plans them; Save as leaves them out)";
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
    list.items.push_back(ItemOf(*entry, reader.LastSource(), sameLayout, decimalSeparator));
    if (rows % kRowsPerProgress == 0 && progress)
      progress(file.BytesRead(), file.Size());
  }
  list.items.shrink_to_fit();
  list.warnings = reader.Warnings();
  if (std::string sold = SoldColumnsWarning(reader.Columns()); !sold.empty())
    list.warnings.push_back(std::move(sold));
  return list;
}

}  // namespace brevlin
