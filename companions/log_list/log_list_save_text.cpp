#include "companions/log_list/log_list_save_text.h"

#include <vector>

#include "companions/log_list/log_cells_switch.h"
#include "companions/log_list/log_list_model.h"
#include "sawlog/log_list/log_cells_decimal.h"
#include "sawlog/log_list/log_list_writer.h"

namespace brevlin {

namespace {

constexpr std::string_view kLineEnd = "\r\n";
constexpr std::size_t kRowsPerText = 4096;

// The rows of LogListCsvText, without its header line.
std::string RowsText(const std::vector<LogCells>& rows) {
  const std::string text = LogListCsvText(rows);
  return text.substr(text.find(kLineEnd) + kLineEnd.size());
}

// The cell as LogListCsvText writes it.
std::string FieldText(const std::string& text) {
  LogCells cells;
  cells.name = text;
  std::string row = RowsText({cells});
  row.resize(row.size() - kLineEnd.size());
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
  std::string out = LogListCsvText({});
  std::vector<LogCells> pending;
  const auto flush = [&] {
    if (!pending.empty())
      out += RowsText(pending);
    pending.clear();
  };
  for (int row = 0; row < model.rowCount(); ++row) {
    const LogListItem& item = model.Item(row);
    const LogListReadProblem* problem = item.ReadProblem();
    if (problem == nullptr) {
      pending.push_back(CellsWithPoint(InchCells(model, item), model.DecimalSeparator()));
      if (pending.size() == kRowsPerText)
        flush();
      continue;
    }
    flush();
    if (problem->sourceFits) {
      out += problem->source;
      out += kLineEnd;
    } else {
      std::string line = RowsText({CellsWithPoint(item.Cells(), model.DecimalSeparator())});
      line.resize(line.size() - kLineEnd.size());
      out += line + ',' + FieldText(problem->source);
      out += kLineEnd;
    }
  }
  flush();
  return out;
}

}  // namespace brevlin
