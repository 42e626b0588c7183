#include "utils/ini_lines.h"

#include "utils/trimmed.h"

namespace brevlin {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

std::string_view Trimmed(std::string_view text) {
  return TrimmedBy(text, IsIniBlank);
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

std::string IniNameKey(std::string_view name) {
  std::string key(name);
  for (char& c : key)
    c = LowerAscii(c);
  return key;
}

IniLineReader::IniLineReader(std::string_view text)
    : IniLineReader(text, text.substr(0, kByteOrderMark.size()) == kByteOrderMark
                              ? kByteOrderMark.size()
                              : 0) {}

IniLineReader::IniLineReader(std::string_view text, std::size_t from) : text_(text), start_(from) {}

bool IniLineReader::Next(IniLine& line) {
  if (start_ >= text_.size())
    return false;
  line = IniLine{};
  line.Begin = start_;
  std::size_t end = text_.find_first_of("\r\n", start_);
  // A CR as the text's last byte stays in the line (see the header).
  if (end == text_.size() - 1 && text_[end] == '\r')
    end = std::string_view::npos;
  if (end == std::string_view::npos) {
    line.End = line.Next = text_.size();
  } else {
    line.End = end;
    const bool crLf = text_[end] == '\r' && end + 1 < text_.size() && text_[end + 1] == '\n';
    line.Next = end + (crLf ? 2 : 1);
  }
  Classify(text_.substr(start_, line.End - start_), line);
  start_ = line.Next;
  return true;
}

std::vector<IniLine> ParseIniLines(std::string_view text) {
  std::vector<IniLine> lines;
  IniLineReader reader(text);
  IniLine line;
  while (reader.Next(line))
    lines.push_back(line);
  return lines;
}

}  // namespace brevlin
