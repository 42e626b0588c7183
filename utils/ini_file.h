#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "utils/file_system.h"
#include "utils/ini_text.h"
#include "utils/posix_file_system.h"

namespace brevlin {

struct IniEntry {
  std::string Key;
  std::string Value;
  bool OnlyWhereStored = false;  // written only over a value the section already has
};

// Whether a save may rewrite the text without losing it: text with a UTF-16 byte order mark
// (FF FE or FE FF) or a NUL byte is not the 8-bit text this class reads, and an 8-bit line
// added to it would spoil it.
//   "[Oak]\r\n" -> true   "\xFF\xFE[\0O\0" -> false   "a\0b" -> false   "" -> true
bool IsKeepableIniText(std::string_view text);

// An INI file read and written as the Windows profile functions do it, for files that people
// also edit by hand:
// - section names and keys match without regard to the case of ASCII letters; the first
//   matching section, and in it the first matching key, is the one read and written;
// - blanks around names, keys and values do not count on reading, and one pair of matching
//   quotes around a value is dropped (a written value that would lose blanks or quotes that
//   way is written inside double quotes, so every value reads back as written);
// - LF-only and CR-only lines and a UTF-8 byte order mark are read (see IniLineReader); written
//   lines end with CR LF;
// - a write changes one line or adds one: a new key goes after the last entry of its section,
//   a new section at the end of the file; every other byte stays as it was;
// - text is bytes (UTF-8 as typed), never converted.
//
// Nothing is cached: every call reads the file anew, once, and every write is one locked
// read-modify-write that replaces the file atomically (see UpdateFileLocked) before it returns.
// A missing file reads as empty; every reader throws ReadError for a file that cannot be read,
// and for one that FileSystem::ReadFile refuses (no regular file, or above kMaxReadBytes).
// Constructing touches no file.
class IniFile {
 public:
  // A write waits for another program's lock on the file as `lockWait` says.
  explicit IniFile(std::string path, FileSystem& files = PosixFiles(),
                   LockWait lockWait = LockWait());

  const std::string& Path() const { return path_; }

  // The whole file, read once, for the questions of one load.
  IniText Read() const;

  // Each of these reads the file once (see IniText and IniSection).
  std::vector<std::string> SectionNames() const;
  // The entries of the section as "key=value" lines; none when there is no such section.
  std::vector<std::string> SectionEntries(std::string_view section) const;
  std::string ReadString(std::string_view section, std::string_view key,
                         std::string_view defaultValue) const;
  std::int32_t ReadInteger(std::string_view section, std::string_view key,
                           std::int32_t defaultValue) const;

  // Creates the file, the section and the keys as needed, else replaces each key's value, all
  // in one replacement of the file: a crash leaves every entry old or every entry new. A key
  // whose line already reads as the value keeps its line byte for byte.
  // Throws WriteError(Path()) when the file cannot be replaced, and WriteError(Path(), cause)
  // when it exists but cannot be read or is refused for reading (so that nothing in it is lost),
  // when its lock cannot be taken (the cause names the lock file and why), when it holds text
  // this class cannot keep (see IsKeepableIniText) and when the new text would be above
  // kMaxReadBytes, which no reader would take; the file is then as it was. Throws InputRefused,
  // before any file is touched, for a section or key the file cannot hold (empty key, a line
  // break, "]" in a section name, "=" in a key, a key opening with "[" or ";", blanks at either
  // end) or a value with a line break.
  void WriteStrings(std::string_view section, const std::vector<IniEntry>& entries);
  void WriteString(std::string_view section, std::string_view key, std::string_view value);
  void WriteInteger(std::string_view section, std::string_view key, std::int32_t value);

  // Removes the first section named `section`: its header line and its lines up to its last
  // entry; lines after that (blank lines, a comment above the next section) and every other
  // byte stay. False, and the file untouched, when there is no such section. Throws as
  // WriteStrings does.
  bool EraseSection(std::string_view section);

 private:
  // One locked replacement of the file by what change makes of its text; nullopt from change
  // leaves the file as it is.
  void Update(const std::function<std::optional<std::string>(std::string)>& change);

  std::string path_;
  FileSystem& files_;
  LockWait lockWait_;
};

}  // namespace brevlin
