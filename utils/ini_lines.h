#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace brevlin {

// One line of an INI text, located by byte offsets into that text.
struct IniLine {
  enum class Kind { Other, Section, Entry };
  Kind Type = Kind::Other;
  std::string_view Name;   // section name or key, blanks trimmed
  std::string_view Value;  // an entry's value, blanks trimmed, enclosing quotes removed
  std::size_t Begin = 0;   // first byte of the line (after a byte order mark)
  std::size_t End = 0;     // end of the line's text, before its CR LF or LF
  std::size_t Next = 0;    // start of the next line; the text's size after the last line
};

// Reads an INI text line by line, the way the Windows profile functions read it:
//   "[Oak]"        section "Oak" (text after the first "]" is ignored)
//   " Key = 5 "    entry Key, value "5"
//   "K=\"a b\""    entry K, value a b (one pair of matching ' or " quotes is removed)
//   "; note"       other, as is any line without "=" and not opening a section
// LF, CR LF and a lone CR each end a line ("a\rb\r\nc\nd" is the four lines a, b, c, d), except
// that a CR that is the text's last byte ends no line: it stays in the last line as a blank, so
// that a writer sees that line has no end yet and gives it one before it adds a line.
// A UTF-8 byte order mark before the first line is skipped. Blanks are space, tab, CR, VT and FF.
// The views point into text, which must outlive the reader and its lines. Holds no lines, so a
// text of any size is read in constant memory.
class IniLineReader {
 public:
  explicit IniLineReader(std::string_view text);
  // Goes on from byte `from` of text, which must be where a line begins.
  IniLineReader(std::string_view text, std::size_t from);

  // The next line into `line`; false after the last.
  bool Next(IniLine& line);

 private:
  std::string_view text_;
  std::size_t start_;
};

// Every line of the text, as IniLineReader reads them.
std::vector<IniLine> ParseIniLines(std::string_view text);

// ASCII letters match without regard to case; every other byte only itself.
bool SameIniName(std::string_view a, std::string_view b);

// The name with its ASCII letters in lower case: SameIniName(a, b) exactly when the keys of a and
// b are equal, for sets of names.
std::string IniNameKey(std::string_view name);

bool IsIniBlank(char c);

}  // namespace brevlin
