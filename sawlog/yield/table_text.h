#pragma once
// The pieces the inch and the metric yield tables are both written with.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace brevlin {

// Stands for a value that does not exist.
inline constexpr const char* kNoValue = "-";

struct YieldRow {
  std::string Label;
  std::string Value;
};

// The text with blanks after it up to `width` characters; a longer text as it is.
std::string PaddedText(std::string text, std::size_t width);

// "1 board, ", "3 boards, ": the start of a tally's value.
std::string BoardCountText(std::int64_t boards);

// "Log yield, " and the log's length, then each tally row as "Label:" and its value, the values
// lined up two blanks past the longest label.
std::vector<std::string> TallyLines(const std::string& length, const std::vector<YieldRow>& rows);

}  // namespace brevlin
