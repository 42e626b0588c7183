#include "sawlog/log_list/log_list_writer.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "sawlog/log_list/log_cells_decimal.h"
#include "sawlog/log_list/log_list_reader.h"
#include "sawlog/log_list/log_list_text.h"

namespace brevlin {
namespace {

// The cant width comes before the board thickness here, but in the written text board_thick is
// fourth and cant_width last. Inputs not passed stay empty and are written as empty cells.
LogCells Cells(std::string name, std::string diameter, std::string length,
               std::string cantWidth = "", std::string boardThick = "") {
  LogCells cells;
  cells.name = std::move(name);
  cells.length = std::move(length);
  cells.inputs.diameter = std::move(diameter);
  cells.inputs.cantWidth = std::move(cantWidth);
  cells.inputs.boardThick = std::move(boardThick);
  return cells;
}

// The cells of what the reader gives back, given nothing for the current inputs.
std::vector<LogCells> ReadBack(const std::string& text, char separator) {
  std::istringstream in(text);
  LogListReader reader(in, LogCells{}.inputs, separator);
  std::vector<LogCells> rows;
  while (const std::optional<LogListEntry> entry = reader.Next()) {
    if (const auto* error = std::get_if<LogRowError>(&*entry)) {
      ADD_FAILURE() << error->line << ": " << error->text;
      continue;
    }
    const auto& row = std::get<LogRow>(*entry);
    LogCells cells;
    cells.name = row.name;
    cells.length = std::to_string(row.lengthFeet);
    cells.inputs = row.inputs;
    cells.largeEnd = row.largeEnd;
    rows.push_back(cells);
  }
  return rows;
}

bool SameCells(const LogCells& a, const LogCells& b) {
  const SawInputs &x = a.inputs, &y = b.inputs;
  return a.name == b.name && a.length == b.length && a.largeEnd == b.largeEnd &&
         x.diameter == y.diameter && x.cantWidth == y.cantWidth && x.boardThick == y.boardThick &&
         x.bladeThick == y.bladeThick && x.minBoardWidth == y.minBoardWidth &&
         x.minBladeHeight == y.minBladeHeight;
}

// Rows end in CR LF, the last one too. A cell is quoted for a comma, a quote or a line break, a
// lone CR included: the diameter "20,5" with its own quotes becomes """20,5""". Text that starts
// like a formula gets an apostrophe and quotes, while -5 stays bare and -1,5 is quoted only for
// its comma.
TEST(LogListCsvText, WritesTheHeaderAndQuotesOnlyWhatNeedsIt) {
  LogCells every = Cells("Oak", "20", "12", "0", "2");
  every.inputs.bladeThick = "0.25";
  every.inputs.minBoardWidth = "3";
  every.inputs.minBladeHeight = "1.5";
  EXPECT_EQ(LogListCsvText({every, Cells("Oak \"2\", butt", "\"20,5\"", "10"),
                            Cells("Ash\nno. 2", "18", "8\r")}),
            "name,diameter,length,board_thick,blade_thick,min_board_width,min_blade_height,"
            "cant_width\r\n"
            "Oak,20,12,2,0.25,3,1.5,0\r\n"
            "\"Oak \"\"2\"\", butt\",\"\"\"20,5\"\"\",10,,,,,\r\n"
            "\"Ash\nno. 2\",18,\"8\r\",,,,,\r\n");
  // A spreadsheet shows a formula as text; a number is written as it is.
  EXPECT_EQ(LogListCsvText({Cells("=1+2", "-5", "8", "-1,5", "@x")}),
            "name,diameter,length,board_thick,blade_thick,min_board_width,min_blade_height,"
            "cant_width\r\n"
            "\"'=1+2\",-5,8,\"'@x\",,,,\"-1,5\"\r\n");
  // No rows still give a header. The reader refuses such a list, as it holds no logs.
  EXPECT_EQ(LogListCsvText({}),
            "name,diameter,length,board_thick,blade_thick,min_board_width,min_blade_height,"
            "cant_width\r\n");
}

// The large end's column is written only where a row has one: a list of cylinders is the list
// of before.
TEST(LogListCsvText, WritesTheLargeEndWhereARowHasOne) {
  LogCells tapered = Cells("Oak", "20", "12");
  tapered.largeEnd = "22,5";
  EXPECT_EQ(LogListCsvText({Cells("Ash", "18", "8"), tapered}),
            "name,diameter,length,board_thick,blade_thick,min_board_width,min_blade_height,"
            "cant_width,large_end\r\n"
            "Ash,18,8,,,,,,\r\n"
            "Oak,20,12,,,,,,\"22,5\"\r\n");
  const std::vector<LogCells> back =
      ReadBack(LogListCsvText({Cells("Ash", "18", "8"), tapered}), ',');
  ASSERT_EQ(back.size(), 2u);
  EXPECT_EQ(back[0].largeEnd, "");
  EXPECT_EQ(back[1].largeEnd, "22,5");
}

// The sold and dry columns are written where a row has a cell of one, each after the large end,
// and read back as the same product, species and moisture.
TEST(LogListCsvText, WritesTheSoldColumnsWhereARowHasThem) {
  LogCells oak = Cells("Oak", "20", "12");
  oak.sawFor = "4/4";
  oak.moisture = "8";
  LogCells ash = Cells("Ash", "18", "8");
  ash.species = "white-ash";
  ash.largeEnd = "20";
  EXPECT_EQ(LogListCsvText({oak}),
            "name,diameter,length,board_thick,blade_thick,min_board_width,min_blade_height,"
            "cant_width,saw_for,moisture\r\n"
            "Oak,20,12,,,,,,4/4,8\r\n");
  const std::string both = LogListCsvText({oak, ash});
  EXPECT_EQ(both,
            "name,diameter,length,board_thick,blade_thick,min_board_width,min_blade_height,"
            "cant_width,large_end,saw_for,species,moisture\r\n"
            "Oak,20,12,,,,,,,4/4,,8\r\n"
            "Ash,18,8,,,,,,20,,white-ash,\r\n");
  std::istringstream in(both);
  LogListReader reader(in, LogCells{}.inputs, '.');
  const std::optional<LogListEntry> first = reader.Next();
  const std::optional<LogListEntry> second = reader.Next();
  ASSERT_TRUE(first && std::holds_alternative<LogRow>(*first));
  ASSERT_TRUE(second && std::holds_alternative<LogRow>(*second));
  const auto& oakRow = std::get<LogRow>(*first);
  ASSERT_TRUE(oakRow.sawFor && oakRow.moisture);
  EXPECT_EQ(oakRow.sawFor->Text(), "4/4");
  EXPECT_EQ(*oakRow.moisture, Extended(8));
  EXPECT_EQ(std::get<LogRow>(*second).species, "white-ash");
  EXPECT_EQ(LogListCsvText({Cells("Elm", "16", "10")}),
            "name,diameter,length,board_thick,blade_thick,min_board_width,min_blade_height,"
            "cant_width\r\nElm,16,10,,,,,\r\n");
}

// Written and read again, every row comes back with its cells, whatever they hold.
TEST(LogListCsvText, ReadsBackAsTheSameCells) {
  struct RoundTrip {
    // The decimal separator for reading back only; the writer is not told it and separates cells
    // by commas either way.
    char separator;
    std::vector<LogCells> rows;
  };
  // The names with an apostrophe of their own are the hard ones. "=1+2" is written as '=1+2, so
  // the name '=1+2 must be written differently, or both would read back alike. The reader may take
  // off only the apostrophe the writer added, never one from the name.
  const RoundTrip trips[] = {
      {'.',
       {Cells("Oak 1", "20", "12"), Cells("Oak, \"big\" one", "18.5", "40", "0", "1.5"),
        Cells("Ash\r\nno. 2", "16", "1", "-0.5e1", "2"), Cells("'quoted'", "1e1", "8", "12", ""),
        // Formulas, which are written behind an apostrophe, and what looks like one.
        Cells("=cmd|' /C calc'!A0", "+20", "8", "-5"), Cells("@SUM(A1)", "20", "8"),
        Cells("-Oak", "20", "8"), Cells("+1 Ash", "20", "8"), Cells("'=1+2", "20", "8"),
        Cells("''-5", "20", "8"), Cells("'-5", "20", "8"), Cells("'", "20", "8"),
        Cells("\t=1+2", "20", "8"), Cells("\r@x", "20", "8"), Cells("  =x", "20", "8")}},
      {',',
       {Cells("Birke", "20,5", "12", "10,25", "1,0"), Cells("Eiche; alt", "30", "16,0"),
        Cells("-Birke", "20", "8", "-10,5")}},
  };
  for (const RoundTrip& trip : trips) {
    const std::vector<LogCells> back = ReadBack(LogListCsvText(trip.rows), trip.separator);
    // Stops on a difference, since the loop uses the index of one list in the other.
    ASSERT_EQ(back.size(), trip.rows.size());
    for (std::size_t i = 0; i < back.size(); ++i) {
      LogCells expected = trip.rows[i];
      // The reader trims names, so "  =x" comes back as "=x" and the tab before "=1+2" is gone.
      expected.name = std::string(TrimmedCell(expected.name));
      if (expected.length == "16,0")
        expected.length = "16";  // the reader gives the length as a number of feet
      EXPECT_TRUE(SameCells(back[i], expected)) << trip.separator << " row " << i;
    }
  }
}

// Every number cell of a row typed under a comma goes to a file with a point and comes back with
// the comma; the large end and the moisture too, which a tapered or dried list holds.
TEST(LogCellsDecimal, EveryNumberCellTakesAPointAndComesBack) {
  LogCells typed = Cells("Birke 1,5", "20,5", "12", "10,25", "1,5");
  typed.largeEnd = "22,75";
  typed.moisture = "12,5";
  typed.sawFor = "5/4";
  const LogCells file = CellsWithPoint(typed, ',');
  EXPECT_EQ(file.name, "Birke 1,5") << "a name is no number";
  EXPECT_EQ(file.inputs.diameter, "20.5");
  EXPECT_EQ(file.inputs.cantWidth, "10.25");
  EXPECT_EQ(file.largeEnd, "22.75");
  EXPECT_EQ(file.moisture, "12.5");
  EXPECT_EQ(file.sawFor, "5/4");
  const LogCells back = CellsInSeparator(file, ',', false);
  EXPECT_TRUE(SameCells(back, typed));
  EXPECT_EQ(back.moisture, "12,5");
  EXPECT_TRUE(SameCells(CellsInSeparator(file, '.', false), file));
}

// The board thickness cell may be quarters: planned as its inches, written back as typed.
TEST(ReadLogCells, ABoardThicknessInQuartersIsPlannedAsInchesAndKeptAsTyped) {
  const SawInputs current;
  const auto row =
      std::get<LogRow>(ReadLogCells(2, Cells("Oak", "20", "12", "", "5/4"), current, ','));
  EXPECT_EQ(row.inputs.boardThick, "1,25");
  EXPECT_EQ(LogListCsvText({Cells("Oak", "20", "12", "", "5/4")}).find("5/4") != std::string::npos,
            true);
  const auto cant =
      std::get<LogRowError>(ReadLogCells(3, Cells("Oak", "20", "12", "4/4", "0/4"), current, '.'));
  EXPECT_EQ(cant.text,
            "The board_thick cell is not a number: \"0/4\"; The cant_width cell is not a number: "
            "\"4/4\"");
}

// A row in error keeps its cells, so that the window can show them to be mended.
TEST(ReadLogCells, ARowErrorKeepsItsCellsAndALogTakesTheCurrentInputs) {
  SawInputs current;
  current.cantWidth = "8";
  const LogListEntry log = ReadLogCells(7, Cells(" Oak ", " 20 ", "12"), current, '.');
  ASSERT_TRUE(std::holds_alternative<LogRow>(log));
  const auto& row = std::get<LogRow>(log);
  EXPECT_EQ(row.line, 7);
  EXPECT_EQ(row.name, "Oak");
  EXPECT_EQ(row.inputs.diameter, "20");
  EXPECT_EQ(row.inputs.cantWidth, "8");
  EXPECT_EQ(row.lengthFeet, 12);

  const LogListEntry bad = ReadLogCells(9, Cells("", "", "5x", "4"), current, '.');
  ASSERT_TRUE(std::holds_alternative<LogRowError>(bad));
  const auto& error = std::get<LogRowError>(bad);
  EXPECT_EQ(error.line, 9);
  EXPECT_EQ(error.text,
            "The name is missing; The diameter is missing; The log length must be a whole number "
            "of feet from 1 to 40, not \"5x\"");
  ASSERT_TRUE(error.cells);
  EXPECT_TRUE(SameCells(*error.cells, Cells("", "", "5x", "4")));

  EXPECT_TRUE(error.faults.name && error.faults.length);
  EXPECT_EQ(error.faults.inputs, std::vector{&SawInputs::diameter});

  // Each cell at fault, and only those: a good cell beside a bad one is not marked.
  const auto faults = [&current](const LogCells& cells) {
    return std::get<LogRowError>(ReadLogCells(1, cells, current, '.')).faults;
  };
  const LogCellFaults cant = faults(Cells("Ash", "20", "12", "4,5", "1"));
  EXPECT_FALSE(cant.name || cant.length);
  EXPECT_EQ(cant.inputs, std::vector{&SawInputs::cantWidth});
  const LogCellFaults diameter = faults(Cells("Ash", "-2", "41", "", "x"));
  EXPECT_TRUE(!diameter.name && diameter.length);
  EXPECT_EQ(diameter.inputs, (std::vector{&SawInputs::diameter, &SawInputs::boardThick}));
  EXPECT_TRUE(diameter.Input(&SawInputs::boardThick) && !diameter.Input(&SawInputs::cantWidth));
  // A large end is marked on its own cell, also beside another bad cell; against a bad diameter
  // it cannot be checked, and only the diameter is marked.
  const auto withLargeEnd = [](LogCells cells, std::string largeEnd) {
    cells.largeEnd = std::move(largeEnd);
    return cells;
  };
  const struct {
    LogCells cells;
    bool largeEnd;
  } largeEnds[] = {
      {withLargeEnd(Cells("Ash", "20", "12"), "x"), true},
      {withLargeEnd(Cells("Ash", "20", "12"), "18"), true},  // below the small end
      {withLargeEnd(Cells("", "20", "12"), "x"), true},
      {withLargeEnd(Cells("Ash", "x", "12"), "x"), false},
  };
  for (const auto& c : largeEnds) {
    const LogCellFaults marked = faults(c.cells);
    EXPECT_EQ(marked.largeEnd, c.largeEnd) << c.cells.name << "," << c.cells.inputs.diameter;
    EXPECT_FALSE(marked.length);
  }

  std::istringstream in("name,diameter,length\nOak,20,ten\nOak,20,12,extra\n\"Oa\"k,20,12\n");
  LogListReader reader(in, current, '.');
  const auto length = std::get<LogRowError>(*reader.Next());
  ASSERT_TRUE(length.cells);
  EXPECT_EQ(length.cells->length, "ten");
  const auto extra = std::get<LogRowError>(*reader.Next());
  ASSERT_TRUE(extra.cells);
  EXPECT_EQ(extra.cells->name, "Oak");
  EXPECT_FALSE(std::get<LogRowError>(*reader.Next()).cells);  // a stray quote: no cells to keep
}

}  // namespace
}  // namespace brevlin
