#include "companions/log_list/log_list_item.h"

#include <stdexcept>

namespace brevlin {

namespace {

constexpr std::string SawInputs::*kInputOfCell[] = {
    nullptr,
    &SawInputs::diameter,
    nullptr,
    &SawInputs::boardThick,
    &SawInputs::bladeThick,
    &SawInputs::minBoardWidth,
    &SawInputs::minBladeHeight,
    &SawInputs::cantWidth,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
};
static_assert(std::size(kInputOfCell) == kCellCount);

}  // namespace

std::string SawInputs::*InputOfCell(int cell) {
  return kInputOfCell[cell];
}

std::string& CellText(LogCells& cells, int cell) {
  if (cell == kNameCell)
    return cells.name;
  if (cell == kLengthCell)
    return cells.length;
  if (cell == kLargeEndCell)
    return cells.largeEnd;
  if (cell == kSawForCell)
    return cells.sawFor;
  if (cell == kSpeciesCell)
    return cells.species;
  if (cell == kMoistureCell)
    return cells.moisture;
  return cells.inputs.*kInputOfCell[cell];
}

const std::string& CellText(const LogCells& cells, int cell) {
  return CellText(const_cast<LogCells&>(cells), cell);
}

LogListItem::LogListItem(std::int64_t line, const LogCells& cells) : line_(line) {
  std::size_t size = 0;
  for (int cell = 0; cell < kCellCount; ++cell)
    size += CellText(cells, cell).size();
  text_.reserve(size);
  for (int cell = 0; cell < kCellCount; ++cell) {
    text_ += CellText(cells, cell);
    if (cell < kCellCount - 1)
      ends_[cell] = static_cast<std::uint32_t>(text_.size());
  }
}

std::string_view LogListItem::Cell(int cell) const {
  const std::size_t begin = cell == 0 ? 0 : ends_[cell - 1];
  const std::size_t end = cell == kCellCount - 1 ? text_.size() : ends_[cell];
  return std::string_view(text_).substr(begin, end - begin);
}

LogCells LogListItem::Cells() const {
  LogCells cells;
  for (int cell = 0; cell < kCellCount; ++cell)
    CellText(cells, cell) = std::string(Cell(cell));
  return cells;
}

void LogListItem::SetCell(int cell, std::string_view text) {
  // A row's text stays far below 4 GB: an edit box and a file row hold no more than a few MB.
  if (text_.size() - Cell(cell).size() + text.size() > UINT32_MAX)
    throw std::length_error("log list cell");
  const std::size_t begin = cell == 0 ? 0 : ends_[cell - 1];
  const std::int64_t growth =
      static_cast<std::int64_t>(text.size()) - static_cast<std::int64_t>(Cell(cell).size());
  text_.replace(begin, Cell(cell).size(), text);
  for (int later = cell; later < kCellCount - 1; ++later)
    ends_[later] = static_cast<std::uint32_t>(ends_[later] + growth);
  text_.shrink_to_fit();
}

void LogListItem::SetReadProblem(LogListReadProblem problem) {
  problem_ = std::make_unique<LogListReadProblem>(std::move(problem));
}

void LogListItem::SetResult(LogListRowResult result) {
  result_ = std::make_unique<LogListRowResult>(std::move(result));
}

LogListRowResult KeptResult(const LogResult& result,
                            std::shared_ptr<const LogListPlannedWith> plannedWith) {
  LogListRowResult kept;
  kept.plannedWith = std::move(plannedWith);
  kept.error = result.Error;
  if (result.Failure)
    kept.cause = result.Failure->cause.box;
  if (result.Planned() && result.Yield) {
    const LogYield& yield = *result.Yield;
    kept.boards = yield.Boards;
    kept.tally = yield.BoardFeet;
    kept.withCant = yield.WithCantBoardFeet;
    kept.hasSold = result.SoldBoardFeet.has_value();
    kept.soldBoardFeet = result.SoldBoardFeet.value_or(Extended(0));
    kept.scales = {yield.Scale.Doyle, yield.Scale.ScribnerDecimalC,
                   yield.Scale.InternationalQuarterInch, yield.Scale.InternationalEighthInch};
    kept.overrun = yield.Overrun.InternationalQuarterInch;
  }
  if (result.Planned() && result.Metric) {
    const MetricYield& yield = *result.Metric;
    kept.boards = yield.Boards;
    kept.hasSold = result.SoldBoardFeet.has_value();
    kept.soldBoardFeet = result.SoldBoardFeet.value_or(Extended(0));
    kept.metric = std::make_shared<const LogListMetricResult>(LogListMetricResult{
        yield.LengthMetres, yield.CubicMetres, yield.WithCantCubicMetres, yield.Scales});
  }
  return kept;
}

LogResult ResultOfRow(const LogListEntry& entry, const LogListRowResult& kept) {
  LogResult result = UnplannedLogResult(entry);
  result.Error = kept.error;
  if (kept.Planned() && kept.metric) {
    MetricYield yield;
    yield.LengthMetres = kept.metric->lengthMetres;
    yield.Boards = kept.boards;
    yield.CubicMetres = kept.metric->cubicMetres;
    yield.WithCantCubicMetres = kept.metric->withCantCubicMetres;
    yield.Scales = kept.metric->scales;
    result.Metric = std::move(yield);
    if (kept.hasSold)
      result.SoldBoardFeet = kept.soldBoardFeet;
  } else if (kept.Planned()) {
    LogYield yield;
    yield.LengthFeet = result.LengthFeet;
    yield.Boards = kept.boards;
    yield.BoardFeet = kept.tally;
    yield.WithCantBoardFeet = kept.withCant;
    yield.Scale = {kept.scales[0], kept.scales[1], kept.scales[2], kept.scales[3]};
    yield.Overrun.InternationalQuarterInch = kept.overrun;
    result.Yield = std::move(yield);
    if (kept.hasSold)
      result.SoldBoardFeet = kept.soldBoardFeet;
  }
  return result;
}

}  // namespace brevlin
