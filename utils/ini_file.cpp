#include "utils/ini_file.h"

#include <system_error>
#include <utility>

#include "utils/errors.h"
#include "utils/ini_lines.h"
#include "utils/locked_update.h"
#include "utils/write_failure.h"

namespace brevlin {

namespace {

constexpr std::string_view kLineEnd = "\r\n";

using Lines = std::vector<IniLine>;

bool HasLineBreak(std::string_view text) {
  return text.find_first_of("\r\n") != std::string_view::npos;
}

bool HasOuterBlank(std::string_view text) {
  return !text.empty() && (IsIniBlank(text.front()) || IsIniBlank(text.back()));
}

void CheckSectionName(std::string_view section) {
  if (HasLineBreak(section) || section.find(']') != std::string_view::npos ||
      HasOuterBlank(section))
    throw InputRefused(
        "An INI section name cannot hold a line break or \"]\", nor begin or end "
        "with a blank");
}

void CheckKey(std::string_view key) {
  if (key.empty() || HasLineBreak(key) || key.find('=') != std::string_view::npos ||
      key.front() == '[' || key.front() == ';' || HasOuterBlank(key))
    throw InputRefused(
        "An INI key cannot be empty, hold a line break or \"=\", begin with \"[\" "
        "or \";\", nor begin or end with a blank");
}

// The value as it must stand in the file to read back unchanged.
std::string EncodedValue(std::string_view value) {
  if (HasLineBreak(value))
    throw InputRefused("An INI value cannot hold a line break");
  const bool quotesWouldGo = value.size() >= 2 && value.front() == value.back() &&
                             (value.front() == '"' || value.front() == '\'');
  if (HasOuterBlank(value) || quotesWouldGo)
    return "\"" + std::string(value) + "\"";
  return std::string(value);
}

// Index of the first section named `section`, or the lines' size.
std::size_t FindSection(const Lines& lines, std::string_view section) {
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (lines[i].Type == IniLine::Kind::Section && SameIniName(lines[i].Name, section))
      return i;
  }
  return lines.size();
}

// The index past the last line of the section whose header is at `header`.
std::size_t SectionEnd(const Lines& lines, std::size_t header) {
  std::size_t i = header + 1;
  while (i < lines.size() && lines[i].Type != IniLine::Kind::Section)
    ++i;
  return i;
}

// Inserts `line` after the line `after`, giving that line an end first if it is the last and
// has none.
void InsertAfter(std::string& text, const IniLine& after, const std::string& line) {
  std::size_t at = after.Next;
  if (after.End == after.Next) {
    text.insert(at, kLineEnd);
    at += kLineEnd.size();
  }
  text.insert(at, line);
}

std::string WithValue(std::string text, std::string_view section, std::string_view key,
                      std::string_view value) {
  const std::string encoded = EncodedValue(value);
  const Lines lines = ParseIniLines(text);
  const std::size_t header = FindSection(lines, section);
  if (header == lines.size()) {
    if (!lines.empty() && lines.back().End == lines.back().Next)
      text += kLineEnd;
    text += "[" + std::string(section) + "]" + std::string(kLineEnd);
    text += std::string(key) + "=" + encoded + std::string(kLineEnd);
    return text;
  }
  const std::size_t end = SectionEnd(lines, header);
  std::size_t lastEntry = header;
  for (std::size_t i = header + 1; i < end; ++i) {
    if (lines[i].Type != IniLine::Kind::Entry)
      continue;
    if (SameIniName(lines[i].Name, key)) {
      if (lines[i].Value == value)
        return text;  // reads back as the value already: the line stays as written
      // The key keeps its spelling in the file, as the Windows functions keep it.
      const std::string line = std::string(lines[i].Name) + "=" + encoded + std::string(kLineEnd);
      text.replace(lines[i].Begin, lines[i].Next - lines[i].Begin, line);
      return text;
    }
    lastEntry = i;
  }
  InsertAfter(text, lines[lastEntry], std::string(key) + "=" + encoded + std::string(kLineEnd));
  return text;
}

std::string WithoutSection(std::string text, std::string_view section, bool& found) {
  const Lines lines = ParseIniLines(text);
  const std::size_t header = FindSection(lines, section);
  found = header != lines.size();
  if (!found)
    return text;
  const std::size_t end = SectionEnd(lines, header);
  std::size_t last = header;
  for (std::size_t i = header + 1; i < end; ++i) {
    if (lines[i].Type == IniLine::Kind::Entry)
      last = i;
  }
  text.erase(lines[header].Begin, lines[last].Next - lines[header].Begin);
  return text;
}

std::string TooLargeCause() {
  return std::string("The save would make it larger than ") + kMaxReadText +
         ", the most the program reads, so it was left as it was; delete cases you no longer "
         "need, or keep cases in another file.";
}

constexpr char kUnkeepableCause[] =
    "It holds UTF-16 text or NUL bytes, which a save would spoil; save it as UTF-8 text first.";

}  // namespace

IniFile::IniFile(std::string path, FileSystem& files, LockWait lockWait)
    : path_(std::move(path)), files_(files), lockWait_(std::move(lockWait)) {}

IniText IniFile::Read() const {
  try {
    return IniText(files_.ReadFile(path_).value_or(std::string()));
  } catch (const std::system_error& e) {
    throw ReadError(path_, e.code().message());
  }
}

std::vector<std::string> IniFile::SectionNames() const {
  return Read().SectionNames();
}

std::vector<std::string> IniFile::SectionEntries(std::string_view section) const {
  return Read().Section(section).Entries();
}

std::string IniFile::ReadString(std::string_view section, std::string_view key,
                                std::string_view defaultValue) const {
  return Read().Section(section).ReadString(key, defaultValue);
}

std::int32_t IniFile::ReadInteger(std::string_view section, std::string_view key,
                                  std::int32_t defaultValue) const {
  return Read().Section(section).ReadInteger(key, defaultValue);
}

bool IsKeepableIniText(std::string_view text) {
  const bool utf16Mark = text.size() >= 2 && ((text[0] == '\xFF' && text[1] == '\xFE') ||
                                              (text[0] == '\xFE' && text[1] == '\xFF'));
  return !utf16Mark && text.find('\0') == std::string_view::npos;
}

void IniFile::Update(const std::function<std::optional<std::string>(std::string)>& change) {
  try {
    UpdateFileLocked(
        files_, path_,
        [&](std::optional<std::string> old) {
          std::string text = std::move(old).value_or(std::string());
          if (!IsKeepableIniText(text))
            throw WriteError(path_, kUnkeepableCause);
          std::optional<std::string> next = change(std::move(text));
          // Written, it would lock every case out: listing and loading refuse such a file.
          if (next && next->size() > kMaxReadBytes)
            throw WriteError(path_, TooLargeCause());
          return next;
        },
        lockWait_);
  } catch (const std::system_error& e) {
    throw WriteFailure(path_, e.code());
  } catch (const ReadError& e) {
    throw WriteError(path_, std::string(e.what()) + ".");
  } catch (const LockError& e) {
    throw WriteError(path_, e.what());
  }
}

namespace {

// The section has the key, with any value.
bool Stored(const std::string& text, std::string_view section, std::string_view key) {
  const IniText ini(text);
  const IniSection found = ini.Section(section);
  return !(found.ReadString(key, "").empty() && found.ReadString(key, "-") == "-");
}

}  // namespace

void IniFile::WriteStrings(std::string_view section, const std::vector<IniEntry>& entries) {
  CheckSectionName(section);
  for (const IniEntry& entry : entries) {
    CheckKey(entry.Key);
    EncodedValue(entry.Value);
  }
  Update([&](std::string text) -> std::optional<std::string> {
    for (const IniEntry& entry : entries)
      if (!entry.OnlyWhereStored || Stored(text, section, entry.Key))
        text = WithValue(std::move(text), section, entry.Key, entry.Value);
    return text;
  });
}

void IniFile::WriteString(std::string_view section, std::string_view key, std::string_view value) {
  WriteStrings(section, {IniEntry{std::string(key), std::string(value)}});
}

bool IniFile::EraseSection(std::string_view section) {
  bool found = false;
  Update([&](std::string text) -> std::optional<std::string> {
    std::string rest = WithoutSection(std::move(text), section, found);
    if (!found)
      return std::nullopt;
    return rest;
  });
  return found;
}

void IniFile::WriteInteger(std::string_view section, std::string_view key, std::int32_t value) {
  WriteString(section, key, std::to_string(value));
}

}  // namespace brevlin
