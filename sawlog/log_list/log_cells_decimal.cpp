#include "sawlog/log_list/log_cells_decimal.h"

#include <algorithm>
#include <string>

#include "sawlog/log_list/log_list_columns.h"
#include "sawlog/log_list/log_list_text.h"
#include "utils/parse_float.h"

namespace brevlin {

namespace {

// The cell's decimal mark `from` as `to`, where the cell is a number written with `from` and
// not one with `to` already.
void Remark(std::string& cell, char from, char to) {
  if (from == to || cell.find(from) == std::string::npos)
    return;
  const std::string_view text = TrimmedCell(cell);
  if (ParseFloat(text, to) || !ParseFloat(text, from))
    return;
  std::replace(cell.begin(), cell.end(), from, to);
}

template <typename Change>
LogCells EachNumberCell(LogCells cells, Change change) {
  change(cells.length);
  for (const LogListColumnName& column : kInputColumns)
    change(cells.inputs.*column.box);
  change(cells.largeEnd);
  change(cells.moisture);
  return cells;
}

}  // namespace

std::string CellInSeparator(std::string cell, char decimalSeparator, bool commaToo) {
  Remark(cell, '.', decimalSeparator);
  if (commaToo)
    Remark(cell, ',', decimalSeparator);
  return cell;
}

std::string CellWithPoint(std::string cell, char decimalSeparator) {
  Remark(cell, decimalSeparator, '.');
  return cell;
}

std::string DecimalMarkHint(std::string_view text, char decimalSeparator) {
  const char other = decimalSeparator == '.' ? ',' : '.';
  if (ParseFloat(TrimmedCell(text), decimalSeparator) || !ParseFloat(TrimmedCell(text), other))
    return {};
  return decimalSeparator == '.' ? " (decimals take a point here)"
                                 : " (decimals take a comma here)";
}

LogCells CellsInSeparator(LogCells cells, char decimalSeparator, bool commaToo) {
  return EachNumberCell(std::move(cells), [=](std::string& cell) {
    cell = CellInSeparator(std::move(cell), decimalSeparator, commaToo);
  });
}

LogCells CellsWithPoint(LogCells cells, char decimalSeparator) {
  return EachNumberCell(std::move(cells), [=](std::string& cell) {
    cell = CellWithPoint(std::move(cell), decimalSeparator);
  });
}

}  // namespace brevlin
