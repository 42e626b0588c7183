#pragma once

#include <string>
#include <string_view>

namespace brevlin::plan {

// Bytes from a file, made safe to print on a terminal: a control byte (0x00 to 0x1F, 0x7F),
// each byte of a C1 control (U+0080 to U+009F) and each byte that is no part of well-formed
// UTF-8 print as \xhh; a backslash prints as \\; everything else as it is:
//   "Oak\x1b[2J" -> "Oak\\x1b[2J"   "a\\b" -> "a\\\\b"   "caf\xe9" -> "caf\\xe9"   "Eiche ä" as is
std::string TerminalText(std::string_view bytes);

// The same for text of several lines: each line as TerminalText writes it, the LFs between them
// kept. Every message the tool prints goes through it, as does the summary shown on a terminal.
std::string TerminalLines(std::string_view bytes);

}  // namespace brevlin::plan
