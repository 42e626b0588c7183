#include "sawlog/log_list/log_list_reader.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "sawlog/log_list/log_list_error.h"
#include "tests/loglist/entry_text.h"

namespace brevlin {
namespace {

using Texts = std::vector<std::string>;
using test::EntryText;

struct ReadResult {
  Texts entries;  // then "throws: text" when reading threw
  Texts warnings;
};

ReadResult ReadAll(const std::string& text, char separator = '.') {
  std::istringstream in(text);
  ReadResult result;
  try {
    LogListReader reader(in, test::TestCurrentInputs(), separator);
    result.warnings = reader.Warnings();
    while (std::optional<LogListEntry> entry = reader.Next())
      result.entries.push_back(EntryText(*entry));
  } catch (const LogListError& e) {
    result.entries.push_back(std::string("throws: ") + e.what());
  }
  return result;
}

struct ListCase {
  const char* name;
  std::string text;
  Texts expected;
};

const ListCase kLists[] = {
    {"required columns only",
     "name,diameter,length\nOak,20,12\n",
     {"2 Oak: 20|1.25|0.125|4|2|10 12ft"}},
    {"every column, any order and letter case",
     " Length ,NAME,Cant_Width,diameter, board_thick ,BLADE_THICK,min_board_width,"
     "min_blade_height\n8,Pine,0,16,2,0.25,3,1.5\n",
     {"2 Pine: 16|2|0.25|3|1.5|0 8ft"}},
    {"empty cells take the current inputs",
     "name,diameter,length,cant_width,board_thick\nOak,20,12,,\nAsh,18,10, ,\t\n",
     {"2 Oak: 20|1.25|0.125|4|2|10 12ft", "3 Ash: 18|1.25|0.125|4|2|10 10ft"}},
    {"a large end, by its name or its title",
     "name,diameter,length,large_end\nOak,20,12, 22.5 \nAsh,18,10,\nElm,18,10,18\n",
     {"2 Oak: 20|1.25|0.125|4|2|10 12ft to 22.5", "3 Ash: 18|1.25|0.125|4|2|10 10ft",
      "4 Elm: 18|1.25|0.125|4|2|10 10ft to 18"}},
    {"a large end below the diameter or no number",
     "name,diameter,length,Large End\nOak,20,12,19\nAsh,18,10,big\n",
     {"2! The large end must be a diameter from the small end's up to 1000 inches, not '19'",
      "3! The large end must be a diameter from the small end's up to 1000 inches, not 'big'"}},
    {"short rows have empty cells",
     "name,diameter,length,cant_width\nOak,20,12\n",
     {"2 Oak: 20|1.25|0.125|4|2|10 12ft"}},
    {"empty extra cells are no fault",
     "name,diameter,length\nOak,20,12,,\n",
     {"2 Oak: 20|1.25|0.125|4|2|10 12ft"}},
    {"an unquoted decimal comma shifts the cells",
     "name,diameter,length,cant_width\n  Oak 1 , 20,5 ,\t12,wide\n",
     {"2! The row has 5 cells but the header names 4 columns; is a comma in a name not in "
      "quotes?"}},
    // A list says its units: a row in millimetres is converted to the same log in inches, never
    // read as inches.
    {"the units column",
     "name,diameter,length,Units,board_thick,large_end\nA,20,12,in\nB,20,12,\nC,20,12, IN \n"
     "D,508,3.6576,mm,50.8,558.8\nE,20,12,cm\nF,508,3.66,mm\nG,508,3.6576,mm,5/4\n"
     "H,508,3.6576,mm,,480\n",
     {"2 A: 20|1.25|0.125|4|2|10 12ft", "3 B: 20|1.25|0.125|4|2|10 12ft",
      "4 C: 20|1.25|0.125|4|2|10 12ft", "5 D: 20|2|0.125|4|2|10 12ft to 22",
      "6! The units cell must be in or mm, not \"cm\"",
      "7! The log length in metres must come to a whole number of feet from 1 to 40 (4.8768 m is "
      "16 ft; this is 12.01 ft), not \"3.66\"",
      "8! The board_thick cell is not a number: \"5/4\"",
      "9! The large end must be a diameter from the small end's up to 25400 mm, not '480'"}},
    {"cell texts are kept",
     "name,diameter,length,cant_width\n  Oak 1 ,\" 20.50 \",\t12,+1e1\n",
     {"2 Oak 1: 20.50|1.25|0.125|4|2|+1e1 12ft"}},
    // Where a box would take its default, a list's cell is an error: the log is not the one
    // listed. Each names its column.
    {"cells that are no number",
     "name,diameter,length,cant_width,board_thick\n"
     "A,20 1/2,8\nB,20in,8\nC,\"20\"\"\",8\nD,1_000,8\nE,nan,8\nF,inf,8\nG,0x10,8\n"
     "H,1e5000,8\nI,\"20,5\",8\nJ,abc,8\nK,20,8,wide,1.0.0\nL,-5,8\nM,0,8\nN,-0,8\n"
     "O,1e-5000,8\nP,20,8,-5,\n",
     {"2! The diameter cell is not a number: \"20 1/2\"",
      "3! The diameter cell is not a number: \"20in\"",
      "4! The diameter cell is not a number: \"20\"\"",
      "5! The diameter cell is not a number: \"1_000\"",
      "6! The diameter cell is not a number: \"nan\"",
      "7! The diameter cell is not a number: \"inf\"",
      "8! The diameter cell is not a number: \"0x10\"",
      "9! The diameter cell is not a number: \"1e5000\"",
      "10! The diameter cell is not a number: \"20,5\" (decimals take a point here)",
      "11! The diameter cell is not a number: \"abc\"",
      "12! The board_thick cell is not a number: \"1.0.0\"; The cant_width cell is not a number: "
      "\"wide\"",
      "13! The diameter cell must be above 0, not \"-5\"",
      "14! The diameter cell must be above 0, not \"0\"",
      "15! The diameter cell must be above 0, not \"-0\"",
      "16! The diameter cell must be above 0, not \"1e-5000\"", "17 P: 20|1.25|0.125|4|2|-5 8ft"}},
    {"quoted names",
     "name,diameter,length\n\"Oak, \"\"big\"\" one\",20,12\n\"Ash\nno. 2\",18,10\n",
     {"2 Oak, \"big\" one: 20|1.25|0.125|4|2|10 12ft", "3 Ash\nno. 2: 18|1.25|0.125|4|2|10 10ft"}},
    {"rows of empty cells are skipped",
     "name,diameter,length\n,,\nOak,20,12\n  \n\nAsh,18,10",
     {"3 Oak: 20|1.25|0.125|4|2|10 12ft", "6 Ash: 18|1.25|0.125|4|2|10 10ft"}},
    {"byte order mark and cr lf",
     "\xEF\xBB\xBFname,diameter,length\r\nOak,20,12\r\nAsh,18,10\r\n",
     {"2 Oak: 20|1.25|0.125|4|2|10 12ft", "3 Ash: 18|1.25|0.125|4|2|10 10ft"}},
    {"missing cells",
     "name,diameter,length\n,20,12\nOak,,12\nOak,20,\n , ,5x\n",
     {"2! The name is missing", "3! The diameter is missing", "4! The length is missing",
      "5! The name is missing; The diameter is missing; The log length must be a whole number of "
      "feet from 1 to 40, not \"5x\""}},
    {"broken rows",
     "name,diameter,length\nOak 12\" butt,20,12\nA" + std::string(1, '\0') + "h,18,10\nElm,14,8\n",
     {"2! A quote (\") inside a cell: put the whole cell in quotes and double each quote in it, "
      "as in \"12\"\" butt\"",
      "3! The row holds a NUL byte: a log list is a text file (saved as CSV in UTF-8)",
      "4 Elm: 14|1.25|0.125|4|2|10 8ft"}},
    // A sawmill's list of five logs with one bad row: the others are read.
    {"a small list with a bad row",
     "name,diameter,length,cant_width,board_thick\n"
     "Oak 1,20,12,12,1.0\n"
     "Oak 2,18,10,,\n"
     "Ash 1,,8,10,1.25\n"
     "Pine 7,24,16,0,2\n"
     "Elm 3,14,9.5,8,1\n"
     "Walnut,\"16\",8,\"\",\n",
     {"2 Oak 1: 20|1.0|0.125|4|2|12 12ft", "3 Oak 2: 18|1.25|0.125|4|2|10 10ft",
      "4! The diameter is missing", "5 Pine 7: 24|2|0.125|4|2|0 16ft",
      "6! The log length must be a whole number of feet from 1 to 40, not \"9.5\"",
      "7 Walnut: 16|1.25|0.125|4|2|10 8ft"}},
    {"a quote left open stops the list",
     "name,diameter,length\nOak,20,12\n\"Ash,18,10\nElm,14,8\n",
     {"2 Oak: 20|1.25|0.125|4|2|10 12ft",
      "throws: The quote opened in the row at line 3 of the log list is never closed"}},
    {"empty",
     "",
     {"throws: The log list is empty: it needs a header row naming the columns name, "
      "diameter and length"}},
    {"empty lines only",
     "\r\n\n",
     {"throws: The log list is empty: it needs a header row naming "
      "the columns name, diameter and length"}},
    {"header only",
     "name,diameter,length\n",
     {"throws: The log list holds no logs: it has only its header row"}},
    {"header and empty rows",
     "name,diameter,length\r\n,,\r\n",
     {"throws: The log list holds no logs: it has only its header row"}},
    {"header without name",
     "Diameter,Length\nOak,20\n",
     {"throws: The log list's header row must name the columns name, diameter and length; it "
      "lacks name"}},
    {"header without diameter and length",
     "name,dia,len\n",
     {"throws: The log list's header row must name the columns name, diameter and length; it "
      "lacks diameter, length"}},
    {"garbage header",
     "\x89PNG\r\n\x1a\n",
     {"throws: The log list's header row must name the columns name, diameter and length; it "
      "lacks name, diameter, length"}},
    {"a column named twice",
     "name,diameter,length,DIAMETER\n",
     {"throws: The log list's header row names the column \"diameter\" twice"}},
    {"a header with a nul byte",
     std::string("n\0a\0m\0e\0\n\0", 10),
     {"throws: The log list's header row (line 1) cannot be read: The row holds a NUL byte: a log "
      "list is a text file (saved as CSV in UTF-8)"}},
    {"a header with a stray quote",
     "\n\nname,dia\"meter,length\n",
     {"throws: The log list's header row (line 3) cannot be read: A quote (\") inside a cell: put "
      "the whole cell in quotes and double each quote in it, as in \"12\"\" butt\""}},
};

TEST(LogListReader, ReadsEachList) {
  for (const ListCase& c : kLists)
    EXPECT_EQ(ReadAll(c.text).entries, c.expected) << c.name;
}

// Under the millimetre setting a row without a units cell is in millimetres and metres, and a
// row that says in is read in inches: each the same log, its error keeping the cells as typed.
TEST(LogListReader, ReadsARowWithoutUnitsInTheListsUnits) {
  std::istringstream in(
      "name,diameter,length,units,cant_width,board_thick\n"
      "A,508,4.8768,,254,31.75\nB,20,16,in,10,1.25\nC,\"508,5\",4.8768,,,\nD,big,4.8768,,,\n");
  LogListReader reader(in, test::TestCurrentInputs(), ',', Units::Millimetres);
  Texts entries;
  std::optional<LogCells> kept;
  while (std::optional<LogListEntry> entry = reader.Next()) {
    entries.push_back(EntryText(*entry));
    if (const auto* error = std::get_if<LogRowError>(&*entry))
      kept = error->cells;
  }
  EXPECT_EQ(entries, (Texts{"2 A: 20|1,25|0.125|4|2|10 16ft", "3 B: 20|1,25|0.125|4|2|10 16ft",
                            "4 C: 20,01968503937007874|1.25|0.125|4|2|10 16ft",
                            "5! The diameter cell is not a number: \"big\""}));
  ASSERT_TRUE(kept);
  EXPECT_EQ(kept->inputs.diameter, "big");
  EXPECT_EQ(kept->length, "4,8768");
}

TEST(LogListReader, GivesNothingAfterAnError) {
  for (const char* text : {"name,diameter,length\n", "name,diameter,length\n\"x"}) {
    std::istringstream in(text);
    LogListReader reader(in, test::TestCurrentInputs(), '.');
    while (true) {
      try {
        if (!reader.Next())
          break;
      } catch (const LogListError&) {
        break;
      }
    }
    EXPECT_FALSE(reader.Next().has_value()) << text;
  }
}

TEST(LogListReader, WarnsOnceOfTheColumnsItIgnores) {
  const ReadResult result = ReadAll("name,grade,diameter,length,,Notes\nOak,red,20,12,,x\n");
  EXPECT_EQ(result.entries, Texts{"2 Oak: 20|1.25|0.125|4|2|10 12ft"});
  EXPECT_EQ(result.warnings,
            Texts{"Columns ignored: \"grade\" (column 2), \"\" (column 5), \"Notes\" (column 6)"});
  EXPECT_TRUE(ReadAll("name,diameter,length\nOak,20,12\n").warnings.empty());
}

// A list written under one locale reads under any other: a point always, the user's separator
// (as lists written before took it), and a comma where no comma separates the cells; the row
// then holds the number in the user's separator. A comma in a comma-separated file is no
// decimal under a point locale.
TEST(LogListReader, ReadsAPointEverywhereAndACommaWhereNoCommaSeparatesTheCells) {
  const struct {
    const char* text;
    char separator;
    const char* entry;
  } cases[] = {
      {"name,diameter,length\nOak,20.5,12\n", ',', "2 Oak: 20,5|1.25|0.125|4|2|10 12ft"},
      {"name,diameter,length\nOak,\"20,5\",12.0\n", ',', "2 Oak: 20,5|1.25|0.125|4|2|10 12ft"},
      {"name,diameter,length\nOak,20.5,12\n", '.', "2 Oak: 20.5|1.25|0.125|4|2|10 12ft"},
      {"name;diameter;length\nOak;20,5;12,0\n", '.', "2 Oak: 20.5|1.25|0.125|4|2|10 12ft"},
      {"name\tdiameter\tlength\nOak\t20,5\t12\n", '.', "2 Oak: 20.5|1.25|0.125|4|2|10 12ft"},
      {"name,diameter,length\nOak,\"20,5\",12\n", '.',
       "2! The diameter cell is not a number: \"20,5\" (decimals take a point here)"},
      {"name;diameter;length\nOak;20.5.1;12\n", ',',
       "2! The diameter cell is not a number: \"20.5.1\""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(ReadAll(c.text, c.separator).entries, Texts{c.entry}) << c.text << c.separator;
}

TEST(LogListReader, RefusesAHeaderOfTooManyColumns) {
  std::string header = "name,diameter,length";
  for (int i = 3; i < 10000; ++i)
    header += ",x";
  EXPECT_EQ(ReadAll(header + "\nOak,20,12\n").entries,
            Texts{"throws: The log list's header row (line 1) cannot be read: The row has more "
                  "than 1000 cells"});
}

struct LengthCase {
  const char* text;
  char separator;
  int feet;  // 0: refused
};

const LengthCase kLengths[] = {
    {"1", '.', 1},     {"40", '.', 40},    {"12.0", '.', 12},  {"12,0", ',', 12}, {"1e1", '.', 10},
    {"+8", '.', 8},    {"016", '.', 16},   {"0", '.', 0},      {"41", '.', 0},    {"0.5", '.', 0},
    {"12.5", '.', 0},  {"39.999", '.', 0}, {"-8", '.', 0},     {"12,0", '.', 0},  {"12.0", ',', 12},
    {"12 ft", '.', 0}, {"twelve", '.', 0}, {"1e4000", '.', 0}, {"inf", '.', 0},   {"0x10", '.', 0},
};

TEST(LogListReader, ReadsTheLengthAsTheBoxesReadNumbers) {
  for (const LengthCase& c : kLengths) {
    const std::string expected =
        c.feet > 0
            ? "2 Oak: 20|1.25|0.125|4|2|10 " + std::to_string(c.feet) + "ft"
            : std::string("2! The log length must be a whole number of feet from 1 to 40, not \"") +
                  c.text + "\"";
    EXPECT_EQ(ReadAll(std::string("name,diameter,length\nOak,20,\"") + c.text + "\"\n", c.separator)
                  .entries,
              Texts{expected})
        << c.text << " with " << c.separator;
  }
}

TEST(LogListReader, ShortensLongCellsInMessages) {
  const std::string length = "1" + std::string(38, '0') + "\xC3\xA4" + "99";  // a-umlaut at 39
  EXPECT_EQ(ReadAll("name,diameter,length\nOak,20," + length + "\n").entries,
            Texts{"2! The log length must be a whole number of feet from 1 to 40, not \"1" +
                  std::string(38, '0') + "...\""});
}

}  // namespace
}  // namespace brevlin
