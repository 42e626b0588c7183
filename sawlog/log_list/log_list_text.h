#pragma once
// Small text helpers of the log list reader.

#include <string>
#include <string_view>
#include <vector>

namespace brevlin {

// The cell without the blanks and control characters (codes up to 32) at its ends, as the
// input boxes' parser trims them.
std::string_view TrimmedCell(std::string_view cell);

// The text in double quotes for a message, cut to its first 40 bytes (at a character's start)
// followed by "..." when longer.
std::string QuotedForMessage(std::string_view text);

// Each line of text headed with `head` and ": ", as a file's name heads its errors:
//   EachLineHeaded("order.csv", "Line 2: ...\nLine 3: ...") == "order.csv: Line 2: ...\norder.csv:
//   Line 3: ..."
std::string EachLineHeaded(std::string_view head, std::string_view text);

std::string JoinTexts(const std::vector<std::string>& texts, std::string_view separator);

}  // namespace brevlin
