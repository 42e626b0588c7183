#include "companions/log_list/log_cells_switch.h"

#include <optional>
#include <string>
#include <utility>

#include "fendrik/quarter_text.h"
#include "mainform/model/metric_inputs.h"
#include "utils/number_text.h"

namespace brevlin {

namespace {

// The cells of a measure, which a change of units converts: the diameter to the large end (the
// name and the sold cells are no measures).
constexpr int kFirstMeasureCell = kDiameterCell;
constexpr int kLastMeasureCell = kLargeEndCell;

Quantity QuantityOfCell(int cell) {
  return cell == kLengthCell ? Quantity::LogLength : Quantity::Section;
}

// A board thickness in quarters ("5/4") as its inches; any other text as it is.
std::string QuartersAsInches(std::string text, char decimalSeparator) {
  if (const std::optional<Extended> inches = QuartersInches(text))
    return ShortestNumberText(*inches, decimalSeparator);
  return text;
}

// Quarters are inches: out of inches a board thickness in quarters switches as its inches.
std::string SwitchedCell(int cell, std::string text, Units from, Units to, char decimalSeparator) {
  if (cell == kBoardThickCell && from == Units::Inches && from != to)
    text = QuartersAsInches(std::move(text), decimalSeparator);
  return SwitchedText(text, from, to, QuantityOfCell(cell), decimalSeparator);
}

}  // namespace

LogCells SwitchedCells(LogCells cells, Units from, Units to, char decimalSeparator) {
  if (from == to)
    return cells;
  for (int cell = kFirstMeasureCell; cell <= kLastMeasureCell; ++cell) {
    std::string& text = CellText(cells, cell);
    text = SwitchedCell(cell, text, from, to, decimalSeparator);
  }
  return cells;
}

LogCells BoxCellsInInches(LogCells cells, Units from, char decimalSeparator) {
  cells = SwitchedCells(std::move(cells), from, Units::Inches, decimalSeparator);
  cells.inputs.boardThick = QuartersAsInches(std::move(cells.inputs.boardThick), decimalSeparator);
  return cells;
}

void SwitchItemUnits(LogListItem& item, Units from, Units to, char decimalSeparator) {
  if (from == to)
    return;
  for (int cell = kFirstMeasureCell; cell <= kLastMeasureCell; ++cell)
    item.SetCell(cell,
                 SwitchedCell(cell, std::string(item.Cell(cell)), from, to, decimalSeparator));
}

}  // namespace brevlin
