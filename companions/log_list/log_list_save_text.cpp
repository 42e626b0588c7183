#include "companions/log_list/log_list_save_text.h"

#include "companions/log_list/log_cells_switch.h"
#include "companions/log_list/log_list_model.h"
#include "sawlog/log_list/log_cells_decimal.h"
#include "sawlog/log_list/log_list_writer.h"

namespace brevlin {

namespace {

constexpr std::string_view kLineEnd = "\r\n";

// The row's line without its line end.
std::string RowText(const LogCells& cells, const LogListWrittenColumns& columns) {
  std::string row = LogListCsvRow(cells, columns);
  row.resize(row.size() - kLineEnd.size());
  return row;
}

// The cell as LogListCsvRow writes it.
std::string FieldText(const std::string& text) {
  LogCells cells;
  cells.name = text;
  std::string row = RowText(cells, {});
  while (!row.empty() && row.back() == ',')  // the other cells, all empty
    row.pop_back();
  return row;
}

// The row's cells as the file holds them: in inches, whatever the window shows.
LogCells InchCells(const LogListModel& model, const LogListItem& item) {
  return SwitchedCells(item.Cells(), model.MainUnits(), Units::Inches, model.DecimalSeparator());
}

}  // namespace

std::string LogListSaveText(const LogListModel& model) {
  // The optional columns are those of every row, so the header is known before the first row.
  LogListWrittenColumns columns;
  for (int row = 0; row < model.rowCount(); ++row)
    columns.Add(model.Item(row).Cells());
  std::string out = LogListCsvHeader(columns);
  for (int row = 0; row < model.rowCount(); ++row) {
    const LogListItem& item = model.Item(row);
    const LogListReadProblem* problem = item.ReadProblem();
    if (problem == nullptr)
      out +=
          LogListCsvRow(CellsWithPoint(InchCells(model, item), model.DecimalSeparator()), columns);
    else if (problem->sourceFits)
      out += problem->source + std::string(kLineEnd);
    else
      out += RowText(CellsWithPoint(item.Cells(), model.DecimalSeparator()), columns) + ',' +
             FieldText(problem->source) + std::string(kLineEnd);
  }
  return out;
}

}  // namespace brevlin
