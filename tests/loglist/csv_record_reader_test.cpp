/*
 * Runs the CSV record reader over short texts and compares its records, each turned into one
 * string, with the strings expected. ReadAll drains a reader until it gives nothing more or
 * throws, and keeps a thrown error as the last string, so the records given before it are checked
 * too. The table's cases are each read twice, from a whole buffer and in pieces; the other tests
 * cover the cell limit, the reader after an error, and a stream that fails. Built texts take their
 * size from the reader's limits, while the expected messages spell out "1 MB" and "1000 cells", so
 * both must change together.
 */
#include "sawlog/log_list/csv_record_reader.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "sawlog/log_list/log_list_error.h"
#include "tests/loglist/test_streams.h"

namespace brevlin {
namespace {

using Records = std::vector<std::string>;

// Each record as "LINE:[cell][cell]" or "LINE! problem"; a thrown error as "throws: text".
Records ReadAll(std::streambuf& buffer) {
  std::istream in(&buffer);
  CsvRecordReader reader(in);
  Records out;
  try {
    while (std::optional<CsvRecord> record = reader.Next()) {
      std::string text = std::to_string(record->line);
      if (!record->problem.empty())
        text += "! " + record->problem;
      else
        text += ":";
      // Cells are added behind a problem as well, so an expected "1! ..." with no bracket after it
      // also proves that a refused record carries no cells.
      for (const std::string& cell : record->cells)
        text += "[" + cell + "]";
      out.push_back(text);
    }
  } catch (const LogListError& e) {
    out.push_back(std::string("throws: ") + e.what());
  }
  return out;
}

const std::string kStrayQuote =
    "! A quote (\") inside a cell: put the whole cell in quotes and double each quote in it, as "
    "in \"12\"\" butt\"";

struct CsvCase {
  const char* name;
  // A std::string, since the NUL case passes its length of 8: a plain C string would end at the
  // NUL, after "a".
  std::string text;
  Records expected;
};

const CsvCase kCases[] = {
    {"lf", "a,b\nc,d\n", {"1:[a][b]", "2:[c][d]"}},
    {"cr lf", "a,b\r\nc,d\r\n", {"1:[a][b]", "2:[c][d]"}},
    {"lone cr", "a\rb\r", {"1:[a]", "2:[b]"}},
    {"no final line break", "a\nb", {"1:[a]", "2:[b]"}},
    {"empty lines skipped", "\n\na\n\r\n\nb\n", {"3:[a]", "6:[b]"}},
    {"empty", "", {}},
    {"only line breaks", "\r\n\n\r", {}},
    {"quoted comma and quote", "\"a,b\",\"c\"\"d\"\n", {"1:[a,b][c\"d]"}},
    {"quoted line breaks keep lines",
     "\"x\ny\",z\n\"p\r\nq\"\r\nr\n",
     {"1:[x\ny][z]", "3:[p\r\nq]", "5:[r]"}},
    {"line breaks at a quoted cell's ends",
     "\"a\r\"\nb\r\"\r\nc\"\nd\n",
     {"1:[a\r]", "3:[b]", "4:[\r\nc]", "6:[d]"}},
    {"empty quoted cell", "\"\",a\n", {"1:[][a]"}},
    {"blanks around cells", " a , \" b \" ,c\t\n", {"1:[a][ b ][c]"}},
    {"empty cells", "a,,\n,\n", {"1:[a][][]", "2:[][]"}},
    {"byte order mark",
     "\xEF\xBB\xBF"
     "a,b\n",
     {"1:[a][b]"}},
    {"byte order mark then quote", "\xEF\xBB\xBF\"a\",b\n", {"1:[a][b]"}},
    {"byte order mark alone", "\xEF\xBB\xBF", {}},
    {"part of a byte order mark", "\xEF\xBBx\n", {"1:[\xEF\xBBx]"}},
    {"byte order mark later", "a\n\xEF\xBB\xBF\n", {"1:[a]", "2:[\xEF\xBB\xBF]"}},
    {"quote inside a cell", "ab\"c,d\ne\n", {"1" + kStrayQuote, "2:[e]"}},
    {"text after a closing quote", "\"ab\"c,d\r\ne\r\n", {"1" + kStrayQuote, "2:[e]"}},
    {"stray quote on a record's second line", "\"a\nb\"c,d\ne\n", {"1" + kStrayQuote, "3:[e]"}},
    {"stray quote on the last line", "a\nb\"c", {"1:[a]", "2" + kStrayQuote}},
    {"nul byte",
     std::string("a\0b,c\nd\n", 8),
     {"1! The row holds a NUL byte: a log list is a text file (saved as CSV in UTF-8)", "2:[d]"}},
    {"quote left open",
     "a\n\"b,c\nd\n",
     {"1:[a]", "throws: The quote opened in the row at line 2 of the log list is never closed"}},
    {"lone quote",
     "\"",
     {"throws: The quote opened in the row at line 1 of the log list is never closed"}},
    {"longest record",
     "a\n" + std::string(kMaxRecordBytes - 1, 'x') + "\nb\n",
     {"1:[a]", "2:[" + std::string(kMaxRecordBytes - 1, 'x') + "]", "3:[b]"}},
    {"record too long",
     "a\n" + std::string(kMaxRecordBytes, 'x') + "\nb\n",
     {"1:[a]",
      "throws: The row at line 2 of the log list is longer than 1 MB; is a quote left "
      "open?"}},
    {"open quote runs into the limit",
     "a\n\"" + std::string(kMaxRecordBytes, '\n'),
     {"1:[a]",
      "throws: The row at line 2 of the log list is longer than 1 MB; is a quote left "
      "open?"}},
};

Records CellsRow(std::size_t cells) {
  std::string row;
  for (std::size_t i = 0; i < cells; ++i)
    row += "[c]";
  return {"1:" + row, "2:[next]"};
}

std::string CellsText(std::size_t cells) {
  std::string text = "c";
  // Starts at 1 because the first cell is there already: 3 cells give "c,c,c".
  for (std::size_t i = 1; i < cells; ++i)
    text += ",c";
  return text + "\nnext\n";
}

TEST(CsvRecordReader, ReadsEachCaseWholeAndPieceByPiece) {
  // At one byte per read, a CR LF, a doubled quote and a byte order mark are all split between
  // reads, so a reader that looks ahead only within its buffer fails here.
  for (const CsvCase& c : kCases) {
    std::stringbuf whole(c.text);
    EXPECT_EQ(ReadAll(whole), c.expected) << c.name;
    // Megabyte records a few kilobytes per read, which is enough to cross every boundary.
    test::TrickleBuf trickle(c.text, c.text.size() < kMaxRecordBytes ? 1 : 4093);
    EXPECT_EQ(ReadAll(trickle), c.expected) << c.name << ", piece by piece";
  }
}

TEST(CsvRecordReader, RefusesARecordOfTooManyCellsAndReadsOn) {
  std::stringbuf most(CellsText(kMaxRecordCells));
  EXPECT_EQ(ReadAll(most), CellsRow(kMaxRecordCells));
  // One cell too many and many too many give the same single problem, and the next row is still
  // read. A row of too many bytes, by contrast, throws and ends the list.
  for (std::size_t cells : {kMaxRecordCells + 1, std::size_t{10000}}) {
    std::stringbuf tooMany(CellsText(cells));
    EXPECT_EQ(ReadAll(tooMany), (Records{"1! The row has more than 1000 cells", "2:[next]"}))
        << cells;
  }
}

TEST(CsvRecordReader, GivesNothingAfterAnError) {
  // The open quote takes in both line breaks, so the first call runs to the end of the text and
  // throws.
  std::stringbuf text("\"a\nb\n");
  std::istream in(&text);
  CsvRecordReader reader(in);
  EXPECT_THROW(reader.Next(), LogListError);
  // After the throw the reader is at its end: a caller that catches the error and asks again gets
  // an empty result, not the same error or half a record.
  EXPECT_FALSE(reader.Next().has_value());
}

TEST(CsvRecordReader, SaysWhyAStreamFailsToRead) {
  // The record finished before the failure is given; the "c" begun after it is dropped and the
  // error comes in its place, so a cut-off row never passes for a whole one.
  test::FailingBuf failing("a,b\nc");
  EXPECT_EQ(ReadAll(failing),
            (Records{"1:[a][b]", "throws: The log list could not be read: Input/output error"}));
}

}  // namespace
}  // namespace brevlin
