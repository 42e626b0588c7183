#pragma once
// The one way the program writes a CSV field, for every CSV file it writes.

#include <string>
#include <string_view>
#include <vector>

namespace brevlin {

// The text as one CSV field (RFC 4180). It goes in double quotes, each quote inside doubled,
// when it holds a comma, a quote, a CR or an LF, or begins or ends with a blank or a tab (which
// a reader drops around an unquoted field).
//
// A text that a spreadsheet would take for a formula is written so that it shows as text: a
// text whose first character is =, +, - or @ (after any blanks), or that begins with a tab or a
// CR, gets an apostrophe in front and is quoted. So does such a text behind one or more
// apostrophes, so that CsvCellText can tell the added apostrophe from one that was typed. A
// number (a sign, digits with at most one point or comma, an exponent) is no formula and is
// written as it is:
//   "=1+2" -> "\"'=1+2\""   "-5" -> "-5"   "-5,5" -> "\"-5,5\""   "'=x" -> "\"''=x\""
//   "Oak \"2\", butt" -> "\"Oak \"\"2\"\", butt\""
std::string CsvField(std::string_view text);

// The cells as one CSV line, each written by CsvField, ended by an LF.
//   {"Oak", "1,5"} -> "Oak,\"1,5\"\n"
std::string CsvLine(const std::vector<std::string>& cells);

// The text that CsvField was given, from the field's unquoted text: the apostrophe it put in
// front of a formula is taken off; every other text is as it is.
//   "'=1+2" -> "=1+2"   "''=x" -> "'=x"   "'quoted'" -> "'quoted'"   "-5" -> "-5"
std::string_view CsvCellText(std::string_view field);

}  // namespace brevlin
