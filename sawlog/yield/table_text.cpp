#include "sawlog/yield/table_text.h"

#include <algorithm>

namespace brevlin {

std::string PaddedText(std::string text, std::size_t width) {
  text.resize(std::max(text.size(), width), ' ');
  return text;
}

std::string BoardCountText(std::int64_t boards) {
  return std::to_string(boards) + (boards == 1 ? " board, " : " boards, ");
}

std::vector<std::string> TallyLines(const std::string& length, const std::vector<YieldRow>& rows) {
  std::size_t width = 0;
  for (const YieldRow& r : rows)
    width = std::max(width, r.Label.size());
  std::vector<std::string> lines{"Log yield, " + length};
  for (const YieldRow& r : rows)
    lines.push_back(PaddedText(r.Label + ":", width + 2) + r.Value);
  return lines;
}

}  // namespace brevlin
