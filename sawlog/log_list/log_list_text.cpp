#include "sawlog/log_list/log_list_text.h"

#include "utils/trimmed.h"

namespace brevlin {

namespace {

constexpr std::size_t kMessageBytes = 40;

bool IsUtf8Continuation(char c) {
  return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

}  // namespace

std::string_view TrimmedCell(std::string_view cell) {
  return TrimmedInputText(cell);
}

std::string QuotedForMessage(std::string_view text) {
  if (text.size() <= kMessageBytes)
    return "\"" + std::string(text) + "\"";
  std::size_t cut = kMessageBytes;
  while (cut > 0 && IsUtf8Continuation(text[cut]))
    --cut;
  return "\"" + std::string(text.substr(0, cut)) + "...\"";
}

std::string EachLineHeaded(std::string_view head, std::string_view text) {
  std::string headed;
  for (std::size_t end; (end = text.find('\n')) != std::string_view::npos;
       text.remove_prefix(end + 1))
    headed.append(head).append(": ").append(text.substr(0, end)).append("\n");
  return headed.append(head).append(": ").append(text);
}

std::string JoinTexts(const std::vector<std::string>& texts, std::string_view separator) {
  std::string joined;
  for (std::size_t i = 0; i < texts.size(); ++i) {
    if (i > 0)
      joined += separator;
    joined += texts[i];
  }
  return joined;
}

}  // namespace brevlin
