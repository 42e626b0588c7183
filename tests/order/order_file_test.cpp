// The order file: its lines, and every bad line named with its number.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "sawlog/order/order_error.h"
#include "sawlog/order/order_file.h"

namespace brevlin {
namespace {

Order Read(const std::string& text, char separator = '.') {
  std::istringstream in(text);
  return ReadOrder(in, separator);
}

std::string ErrorOf(const std::string& text, char separator = '.') {
  try {
    Read(text, separator);
  } catch (const OrderError& e) {
    return e.what();
  }
  return "(no error)";
}

TEST(OrderFile, ReadsEachLineWithItsNumberQuantityAndPrice) {
  const Order order = Read(
      "Length,THICKNESS,least_width,pieces,board_feet,price_per_piece,price_per_board_foot,note\n"
      "12,2,6,40,,9.5,,for the barn\n"
      "\n"
      "8, 1 ,6,,300,,1.10,\n"
      "16,2,0,5,,,,\n");
  ASSERT_EQ(order.lines.size(), 3u);
  EXPECT_EQ(order.lines[0].line, 2);
  EXPECT_EQ(order.lines[0].thickness, Extended(2));
  EXPECT_EQ(order.lines[0].leastWidth, Extended(6));
  EXPECT_EQ(order.lines[0].lengthFeet, 12);
  EXPECT_EQ(order.lines[0].unit, OrderUnit::Pieces);
  EXPECT_EQ(order.lines[0].quantity, Extended(40));
  ASSERT_TRUE(order.lines[0].price);
  EXPECT_EQ(order.lines[0].price->unit, OrderPriceUnit::PerPiece);
  EXPECT_EQ(order.lines[0].price->amount, Extended(9.5L));

  EXPECT_EQ(order.lines[1].line, 4);
  EXPECT_EQ(order.lines[1].unit, OrderUnit::BoardFeet);
  EXPECT_EQ(order.lines[1].quantity, Extended(300));
  EXPECT_EQ(order.lines[1].price->unit, OrderPriceUnit::PerBoardFoot);
  EXPECT_EQ(order.lines[1].price->amount, Extended(1.10L));

  EXPECT_EQ(order.lines[2].line, 5);
  EXPECT_FALSE(order.lines[2].price);
  ASSERT_EQ(order.warnings.size(), 1u);
  EXPECT_NE(order.warnings[0].find("\"note\" (column 8)"), std::string::npos);
}

TEST(OrderFile, ReadsNumbersWithTheGivenSeparator) {
  const Order order = Read("thickness,least_width,length,board_feet\n\"1,5\",6,8,\"12,5\"\n", ',');
  EXPECT_EQ(order.lines[0].thickness, Extended(1.5L));
  EXPECT_EQ(order.lines[0].quantity, Extended(12.5L));
  // A file's point reads under any locale; a table's cells only as the boxes take them.
  EXPECT_EQ(Read("thickness,least_width,length,board_feet\n1.5,6,8,12\n", ',').lines[0].thickness,
            Extended(1.5L));
  std::istringstream typed("thickness,least_width,length,board_feet\n1.5,6,8,12\n");
  EXPECT_THROW(ReadTypedOrder(typed, ','), OrderError) << "the point is no separator here";
}

// Numbers written with a point, or with a comma where the cells are separated otherwise, read the
// same under either separator; text that is no number is refused as before.
TEST(OrderFile, ReadsAPointUnderEitherSeparator) {
  const std::string text =
      "thickness,least_width,length,board_feet,price_per_board_foot,priority\n"
      "1.5,5.5,8,12.25,0.75,2.5\n";
  for (const char separator : {'.', ','}) {
    const Order order = Read(text, separator);
    ASSERT_EQ(order.lines.size(), 1u) << separator;
    const OrderLine& line = order.lines[0];
    EXPECT_EQ(line.thickness, Extended(1.5L)) << separator;
    EXPECT_EQ(line.leastWidth, Extended(5.5L)) << separator;
    EXPECT_EQ(line.quantity, Extended(12.25L)) << separator;
    ASSERT_TRUE(line.price) << separator;
    EXPECT_EQ(line.price->amount, Extended(0.75L)) << separator;
    EXPECT_EQ(line.priority, Extended(2.5L)) << separator;
  }
  EXPECT_NE(ErrorOf("thickness,least_width,length,pieces\n1.5.1,6,8,2\n", ',').find("1.5.1"),
            std::string::npos);
  EXPECT_NE(ErrorOf("thickness,least_width,length,pieces\n2,6,8.5,2\n", ',').find("whole"),
            std::string::npos);
}

// A spreadsheet under a comma locale writes its cells separated by semicolons or tabs, with
// decimal commas: such an order reads under either separator, as a log list does.
TEST(OrderFile, ReadsCellsSeparatedBySemicolonsOrTabsWithDecimalCommas) {
  const std::string texts[] = {
      "thickness;least_width;length;board_feet\n1,5;6;8;12,5\n",
      "sep=;\nthickness;least_width;length;board_feet\n1,5;6;8;12.5\n",
      "thickness\tleast_width\tlength\tboard_feet\n1,5\t6\t8\t12,5\n",
  };
  for (const std::string& text : texts) {
    for (const char separator : {'.', ','}) {
      const Order order = Read(text, separator);
      ASSERT_EQ(order.lines.size(), 1u) << text;
      EXPECT_EQ(order.lines[0].thickness, Extended(1.5L)) << text << separator;
      EXPECT_EQ(order.lines[0].quantity, Extended(12.5L)) << text << separator;
      EXPECT_EQ(order.lines[0].line, text.rfind("sep=", 0) == 0 ? 3 : 2);
    }
  }
  // In a comma-separated file a comma separates cells, and "1,5" quoted is read only where the
  // user's decimals take a comma.
  EXPECT_NE(ErrorOf("thickness,least_width,length,board_feet\n\"1,5\",6,8,12\n", '.').find("1,5"),
            std::string::npos);
  const std::string semicolonsNamingNothing = ErrorOf("thick;width\n1;2\n");
  EXPECT_NE(semicolonsNamingNothing.find("seem separated by semicolons"), std::string::npos)
      << semicolonsNamingNothing;
}

TEST(OrderFile, ReadsThicknessesInQuartersAndNoOtherCell) {
  const Order order = Read("thickness,least_width,length,pieces\n5/4,6,8,10\n8/4,4,10,2\n", '.');
  ASSERT_EQ(order.lines.size(), 2u);
  EXPECT_EQ(order.lines[0].thickness, Extended(1.25L));
  EXPECT_EQ(order.lines[1].thickness, Extended(2));
  EXPECT_EQ(ErrorOf("thickness,least_width,length,pieces\n0/4,8/4,8,10\n", '.'),
            "Line 2: the thickness must be a number above 0 and at most 1000, not \"0/4\"; the "
            "least_width must be a number from 0 to 1000, not \"8/4\"");
}

TEST(OrderFile, NamesEveryBadLineWithItsNumber) {
  const std::string error = ErrorOf(
      "thickness,least_width,length,pieces,board_feet,price_per_piece,price_per_board_foot\n"
      "2,6,12,40,,,\n"
      "x,6,12,40,,,\n"
      "2,-1,12.5,40,,,\n"
      "2,6,12,,,,\n"
      "2,6,12,4,100,,\n"
      "2,6,12,2.5,,,\n"
      "2,6,41,0,,1,2\n"
      "2,6,12,4,,,,extra\n"
      "2,6,12,4,,-3,\n");
  EXPECT_EQ(error,
            "Line 3: the thickness must be a number above 0 and at most 1000, not \"x\"\n"
            "Line 4: the least_width must be a number from 0 to 1000, not \"-1\"; the length must "
            "be a whole number of feet, not \"12.5\"\n"
            "Line 5: give either pieces or board_feet\n"
            "Line 6: give either pieces or board_feet\n"
            "Line 7: the pieces must be a whole number\n"
            "Line 8: the length must be a number from 1 to 40, not \"41\"; the pieces must be a "
            "number from 1 to 1000000, not \"0\"; give at most one of price_per_piece and "
            "price_per_board_foot\n"
            "Line 9: the row has 8 cells but the header names 7 columns\n"
            "Line 10: the price_per_piece must be a number from 0 to 1000000000, not \"-3\"");
}

// An order says its units in an optional units column, or is read in the user's: a line in the
// other units is converted to the same line in inches and feet, never misread.
TEST(OrderFile, ConvertsALineInOtherUnits) {
  const std::string text =
      "thickness,least_width,length,pieces,board_feet,Units\n"
      "2,6,12,40,,in\n"
      "50.8,152.4,3.6576,40,,mm\n"
      "50.8,152.4,3.6576,,100,mm\n";
  for (const Units units : {Units::Inches, Units::Millimetres}) {
    std::istringstream in(text);
    const Order order = ReadOrder(in, '.', units);
    ASSERT_EQ(order.lines.size(), 3u);
    for (const OrderLine& line : {order.lines[0], order.lines[1]}) {
      EXPECT_EQ(line.thickness.value(), 2.0L);
      EXPECT_EQ(line.leastWidth.value(), 6.0L);
      EXPECT_EQ(line.lengthFeet, 12);
      EXPECT_FALSE(line.inQuarters);
    }
    // A board-foot quantity is named in its unit, which no units cell changes.
    EXPECT_EQ(order.lines[2].quantity.value(), 100.0L);
  }
  // A line without a units cell is in the order's units: millimetres and metres.
  std::istringstream metric("thickness,least_width,length,pieces\n25.4,101.6,2.4384,7\n");
  const Order order = ReadOrder(metric, '.', Units::Millimetres);
  EXPECT_EQ(order.lines[0].thickness.value(), 1.0L);
  EXPECT_EQ(order.lines[0].leastWidth.value(), 4.0L);
  EXPECT_EQ(order.lines[0].lengthFeet, 8);
  // The same figures read in inches are refused, not taken for millimetres.
  EXPECT_NE(ErrorOf("thickness,least_width,length,pieces\n25.4,101.6,2.4384,7\n"), "(no error)");
}

TEST(OrderFile, RefusesALineInMillimetresThatIsNoLine) {
  EXPECT_EQ(ErrorOf("thickness,least_width,length,pieces,units\n50,150,3.6,40,mm\n2,6,12,4,ft\n"
                    "5/4,6,3.6576,1,mm\n30000,0,3.6576,1,mm\n"),
            "Line 2: the log length in metres must come to a whole number of feet from 1 to 40 "
            "(4.8768 m is 16 ft; this is 11.81 ft), not \"3.6\"\n"
            "Line 3: the units must be in or mm, not \"ft\"\n"
            "Line 4: the thickness must be a number above 0 and at most 25400, not \"5/4\"\n"
            "Line 5: the thickness must be a number above 0 and at most 25400, not \"30000\"");
}

// A line weighs 1 in how much of the order is filled unless its priority says more or less.
TEST(OrderFile, ReadsEachLinesPriority) {
  const Order order = Read(
      "thickness,least_width,length,pieces,priority\n"
      "2,6,12,40,3\n"
      "2,8,12,10,\n"
      "2,8,12,10,0.5\n");
  EXPECT_EQ(order.lines[0].priority, Extended(3));
  EXPECT_EQ(order.lines[1].priority, Extended(1));
  EXPECT_EQ(order.lines[2].priority, Extended(0.5L));
  EXPECT_EQ(ErrorOf("thickness,least_width,length,pieces,priority\n2,6,12,4,0\n2,6,12,4,high\n"),
            "Line 2: the priority must be a number above 0 and at most 1000000, not \"0\"\n"
            "Line 3: the priority must be a number above 0 and at most 1000000, not \"high\"");
}

TEST(OrderFile, RefusesAnUnusableWhole) {
  struct Case {
    const char* text;
    const char* error;
  };
  const Case cases[] = {
      {"", "The order is empty"},
      {"thickness,least_width,length\n2,6,8\n", "must name the columns thickness"},
      {"thickness,least_width,length,pieces,Pieces\n", "names the column \"pieces\" twice"},
      {"thickness,least_width,length,pieces\n\n", "The order has no lines"},
      {"thickness,least_width,length,pieces\n2,6,8,\"4\n", "of the order is never closed"},
  };
  for (const Case& c : cases)
    EXPECT_NE(ErrorOf(c.text).find(c.error), std::string::npos) << c.text << ErrorOf(c.text);
}

std::string FileErrorOf(const std::string& path, InputPipes pipes = InputPipes::Taken) {
  try {
    ReadOrderFile(path, '.', pipes);
  } catch (const OrderError& e) {
    return e.what();
  }
  return "(no error)";
}

std::string TempPath(const std::string& name) {
  return (std::filesystem::path(::testing::TempDir()) / name).string();
}

// A FIFO without a writer would block the open, and then every read, for ever: the tool and the
// window's fill waited there with no way out. Refused from its type, as the log list is.
TEST(OrderFile, RefusesWhatIsNoRegularFileWithoutWaiting) {
  const std::string fifo = TempPath("brevlin-order-fifo");
  std::filesystem::remove(fifo);
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const std::string folder = std::filesystem::temp_directory_path();
  struct Case {
    std::string path;
    InputPipes pipes;
    std::string why;
  };
  const Case cases[] = {
      {"/nonexistent/order.csv", InputPipes::Taken, "No such file or directory"},
      {folder, InputPipes::Taken, "it is a folder"},
      {fifo, InputPipes::Taken, "it is not a regular file"},
      {fifo, InputPipes::Refused, "it is not a regular file (a pipe, a device or a socket)"},
      {"/dev/zero", InputPipes::Taken, "it is not a regular file"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(FileErrorOf(c.path, c.pipes), "Cannot open the order \"" + c.path + "\": " + c.why);
  std::filesystem::remove(fifo);
}

// Each bad line of a file says which file it is in, as the first one does.
TEST(OrderFile, NamesTheFileOnEveryLineOfItsError) {
  const std::string path = TempPath("brevlin-order-lines.csv");
  std::ofstream(path, std::ios::binary) << "thickness,least_width,length,pieces\n"
                                           "x,6,8,4\n"
                                           "2,6,99,4\n";
  EXPECT_EQ(FileErrorOf(path),
            path +
                ": Line 2: the thickness must be a number above 0 and at most 1000, not \"x\"\n" +
                path + ": Line 3: the length must be a number from 1 to 40, not \"99\"");
  std::filesystem::remove(path);
}

// A cell of half a megabyte is quoted by its first 40 bytes, in a row's error and in the warning
// of a column that is ignored.
TEST(OrderFile, ShortensAHugeCellInItsMessages) {
  const std::string huge(500000, 'x');
  const std::string quoted = "\"" + std::string(40, 'x') + "...\"";
  EXPECT_EQ(ErrorOf("thickness,least_width,length,pieces\n" + huge + ",6,8,4\n"),
            "Line 2: the thickness must be a number above 0 and at most 1000, not " + quoted);
  const Order order = Read("thickness,least_width,length,pieces," + huge + "\n2,6,8,4\n");
  EXPECT_EQ(order.warnings, std::vector<std::string>{"Columns ignored: " + quoted + " (column 5)"});
}

}  // namespace
}  // namespace brevlin
