#include "utils/ini_lines.h"

namespace brevlin {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && IsIniBlank(text.front()))
    text.remove_prefix(1);
  while (!text.empty() && IsIniBlank(text.back()))
    text.remove_suffix(1);
  return text;
}

std::string_view Unquoted(std::string_view value) {
  if (value.size() >= 2 && value.front() == value.back() &&
      (value.front() == '"' || value.front() == '\''))
    return value.substr(1, value.size() - 2);
  return value;
}

char LowerAscii(char c) {
  return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

void Classify(std::string_view text, IniLine& line) {
  const std::string_view content = Trimmed(text);
  if (content.empty() || content.front() == ';')
    return;
  if (content.front() == '[') {
    const std::size_t close = content.find(']');
    if (close == std::string_view::npos)
      return;
    line.Type = IniLine::Kind::Section;
    line.Name = Trimmed(content.substr(1, close - 1));
    return;
  }
  const std::size_t equals = content.find('=');
  if (equals == std::string_view::npos)
    return;
  line.Type = IniLine::Kind::Entry;
  line.Name = Trimmed(content.substr(0, equals));
  line.Value = Unquoted(Trimmed(content.substr(equals + 1)));
}

}  // namespace

bool IsIniBlank(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f';
}

bool SameIniName(std::string_view a, std::string_view b) {
  if (a.size() != b.size())
    return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (LowerAscii(a[i]) != LowerAscii(b[i]))
      return false;
  }
  return true;
}

std::vector<IniLine> ParseIniLines(std::string_view text) {
  std::vector<IniLine> lines;
  std::size_t start =
      text.substr(0, kByteOrderMark.size()) == kByteOrderMark ? kByteOrderMark.size() : 0;
  while (start < text.size()) {
    const std::size_t newline = text.find('\n', start);
    IniLine line;
    line.Begin = start;
    line.Next = newline == std::string_view::npos ? text.size() : newline + 1;
    line.End = newline == std::string_view::npos ? text.size() : newline;
    // Only CR LF ends a line with a CR: a lone CR at the very end stays in the text (as a blank),
    // so that a writer sees the line has no end yet.
    if (newline != std::string_view::npos && line.End > start && text[line.End - 1] == '\r')
      --line.End;
    Classify(text.substr(start, line.End - start), line);
    lines.push_back(line);
    start = line.Next;
  }
  return lines;
}

}  // namespace brevlin
