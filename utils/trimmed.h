#pragma once
// Blanks cut from both ends of a text, by the rule of the text's kind.

#include <string_view>

namespace brevlin {

// `text` without the bytes at either end for which isBlank holds.
template <typename IsBlank>
constexpr std::string_view TrimmedBy(std::string_view text, IsBlank isBlank) {
  while (!text.empty() && isBlank(text.front()))
    text.remove_prefix(1);
  while (!text.empty() && isBlank(text.back()))
    text.remove_suffix(1);
  return text;
}

// An input box's rule: bytes of code 32 or less (blanks and control characters) do not count.
//   TrimmedInputText(" \t16 \r") == "16"
constexpr std::string_view TrimmedInputText(std::string_view text) {
  return TrimmedBy(text, [](char c) { return static_cast<unsigned char>(c) <= 32; });
}

}  // namespace brevlin
