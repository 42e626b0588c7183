#include "utils/reflow_text.h"

namespace brevlin {

namespace {

// One left-to-right pass that never rescans what it inserted.
std::string ReplaceAll(std::string_view text, std::string_view pattern, std::string_view with) {
  std::string out;
  out.reserve(text.size());
  std::size_t from = 0;
  for (std::size_t at = text.find(pattern); at != std::string_view::npos;
       at = text.find(pattern, from)) {
    out.append(text.substr(from, at - from));
    out.append(with);
    from = at + pattern.size();
  }
  out.append(text.substr(from));
  return out;
}

}  // namespace

std::string ReflowText(std::string_view text) {
  std::string s = ReplaceAll(text, "\r\n\r\n", "\r\r");
  s = ReplaceAll(s, "\r\n", " ");
  return ReplaceAll(s, "\r\r", "\r\n\r\n");
}

}  // namespace brevlin
