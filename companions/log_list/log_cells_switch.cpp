#include "companions/log_list/log_cells_switch.h"

#include <string>

#include "mainform/model/metric_inputs.h"

namespace brevlin {

namespace {

// The cells of a measure, which a change of units converts: the diameter to the large end (the
// name and the sold cells are no measures).
constexpr int kFirstMeasureCell = kDiameterCell;
constexpr int kLastMeasureCell = kLargeEndCell;

Quantity QuantityOfCell(int cell) {
  return cell == kLengthCell ? Quantity::LogLength : Quantity::Section;
}

}  // namespace

LogCells SwitchedCells(LogCells cells, Units from, Units to, char decimalSeparator) {
  if (from == to)
    return cells;
  for (int cell = kFirstMeasureCell; cell <= kLastMeasureCell; ++cell) {
    std::string& text = CellText(cells, cell);
    text = SwitchedText(text, from, to, QuantityOfCell(cell), decimalSeparator);
  }
  return cells;
}

void SwitchItemUnits(LogListItem& item, Units from, Units to, char decimalSeparator) {
  if (from == to)
    return;
  for (int cell = kFirstMeasureCell; cell <= kLastMeasureCell; ++cell)
    item.SetCell(cell, SwitchedText(std::string(item.Cell(cell)), from, to, QuantityOfCell(cell),
                                    decimalSeparator));
}

}  // namespace brevlin
