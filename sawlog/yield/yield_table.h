#pragma once
// The yield of a log as rows of a short table, for the command line, the cut sheet and the
// window's yield view alike.

#include <string>
#include <vector>

#include "sawlog/yield/log_yield.h"
#include "sawlog/yield/table_text.h"

namespace brevlin {

inline constexpr const char* kLogVolumeLabel = "Log volume";
inline constexpr const char* kRecoveryLabel = "Recovery";
inline constexpr const char* kBoardsLabel = "Boards";

// Board feet with one decimal and the given separator: "371.2".
std::string BoardFeetText(Extended boardFeet, char decimalSeparator);

// Face by face, the boards and their board feet (or the face's error); then the boards of the log,
// the cant, the total with the cant; a tapered log's volume (the frustum's, and its cylinder's)
// and its recovery (board feet with the cant per cubic foot). "-" stands for a value that does
// not exist.
std::vector<YieldRow> TallyRows(const LogYield& log, char decimalSeparator);

// One row per log rule: its name, the scale in board feet and the overrun in percent with one
// decimal, or "-" where the rule does not apply.
struct ScaleRow {
  std::string Rule;
  std::string Scale;
  std::string Overrun;
};
std::vector<ScaleRow> ScaleRows(const LogYield& log, char decimalSeparator);

// The tally and scale rows as plain text lines, aligned for a terminal.
std::vector<std::string> YieldTableLines(const LogYield& log, char decimalSeparator);

}  // namespace brevlin
