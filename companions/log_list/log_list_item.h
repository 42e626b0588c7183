#pragma once
// One row of the window's log list, kept small so that a list of a million rows fits in memory:
// its cells' texts in one string, what only some rows have behind pointers, and of a planned
// row only what the table shows and the totals add.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "sawlog/log_list/log_list_entry.h"
#include "sawlog/log_list/log_result.h"
#include "utils/extended.h"

namespace brevlin {

// The editable cells of a row, in the table's column order.
enum LogListCell {
  kNameCell,
  kDiameterCell,
  kLengthCell,
  kBoardThickCell,
  kBladeThickCell,
  kMinBoardWidthCell,
  kMinBladeHeightCell,
  kCantWidthCell,
  kLargeEndCell,
  kSawForCell,  // the product, species and moisture the row is sold and dried as
  kSpeciesCell,
  kMoistureCell,
  kCellCount
};

// The cell's box among the inputs; nullptr for the name, the length, the large end and the
// sold cells.
std::string SawInputs::*InputOfCell(int cell);
// The cell's text in LogCells.
std::string& CellText(LogCells& cells, int cell);
const std::string& CellText(const LogCells& cells, int cell);

// A row the file gave that is no log (a stray quote, extra cells, a NUL byte): why, and its
// text as it stands in the file, so that saving the list keeps it.
struct LogListReadProblem {
  std::string error;
  std::string source;
  bool sourceFits = false;  // the source reads back as the same row in a list the window writes
};

// The main window's Saw for, species and moisture as texts, which a row's empty sold cells take;
// "" for none (a choice that cannot be read is named by its error).
struct LogListSoldTexts {
  std::string sawFor;
  std::string species;
  std::string moisture;

  bool operator==(const LogListSoldTexts&) const = default;
};

// What a row's empty cells took when it was planned: the main window's boxes and, where known,
// its sold choice. Shared by the rows planned with it, so a row holds one pointer for both.
struct LogListPlannedWith : SawInputs {
  std::optional<LogListSoldTexts> sold;
};

// What a row planned in millimetres adds: its length, cubic metres and metric scales.
struct LogListMetricResult {
  Extended lengthMetres;
  Extended cubicMetres, withCantCubicMetres;
  std::vector<MetricScaleRow> scales;  // MetricYield::Scales' order
};

// A row's result as the table keeps it.
struct LogListRowResult {
  std::shared_ptr<const LogListPlannedWith> plannedWith;
  std::string error;  // empty when planned whole
  std::int64_t boards = 0;
  Extended tally, withCant;
  Extended soldBoardFeet;                    // with hasSold: for a row sold or dried
  std::array<std::optional<int>, 4> scales;  // Doyle, Scribner, Int 1/4, Int 1/8
  std::optional<Extended> overrun;           // against International 1/4-inch, percent
  InputBox cause = InputBox::None;           // the box a failed plan's likely cause lies in
  bool hasSold = false;                      // beside cause, where a flag costs no room
  // Set for a row planned in millimetres, whose board feet and inch scales are then unset; a
  // pointer, so a row in inches pays one word for it.
  std::shared_ptr<const LogListMetricResult> metric;

  bool Planned() const { return error.empty(); }
};

class LogListItem {
 public:
  LogListItem() = default;
  LogListItem(std::int64_t line, const LogCells& cells);

  std::int64_t Line() const { return line_; }
  std::string_view Cell(int cell) const;
  LogCells Cells() const;
  void SetCell(int cell, std::string_view text);

  const LogListReadProblem* ReadProblem() const { return problem_.get(); }
  void SetReadProblem(LogListReadProblem problem);
  void ClearReadProblem() { problem_.reset(); }

  const LogListRowResult* Result() const { return result_.get(); }
  void SetResult(LogListRowResult result);
  void ClearResult() { result_.reset(); }

 private:
  std::int64_t line_ = 0;  // its line in the file it was read from; 0 for a row added here
  std::string text_;       // the cells one after another
  std::array<std::uint32_t, kCellCount - 1> ends_{};  // where each cell but the last ends
  std::unique_ptr<LogListReadProblem> problem_;
  std::unique_ptr<LogListRowResult> result_;  // nothing until planned, and again after an edit
};

// The one place where the window takes PlanLog's results: what the table keeps of one, and the
// result rebuilt from the row for the totals and for the sheets (its yield has the tally, the
// cant's total and the scales; its faces and boards are gone).
LogListRowResult KeptResult(const LogResult& result,
                            std::shared_ptr<const LogListPlannedWith> plannedWith);
LogResult ResultOfRow(const LogListEntry& entry, const LogListRowResult& kept);

}  // namespace brevlin
