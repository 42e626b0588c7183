// The order typed as a table: each bad cell marked with its own message, a row bad only as a
// whole marking the cells that clash, the table's text read back as the order file it is, and an
// order file's cells placed under their columns.
#include <gtest/gtest.h>

#include <sstream>

#include "sawlog/order/order_error.h"
#include "sawlog/order/order_file.h"
#include "sawlog/order/order_table.h"

namespace brevlin {
namespace {

// thickness, least_width, length, pieces, board_feet, price_per_piece, price_per_board_foot,
// priority, units
using Row = std::vector<std::string>;

TEST(OrderTable, MarksEachBadCellWithItsMessage) {
  const struct {
    Row row;
    std::vector<std::size_t> bad;  // the columns marked
  } cases[] = {
      {{"2", "6", "12", "3", "", "", ""}, {}},
      {{"", "", "", "", "", "", ""}, {}},  // an empty row is skipped, as in a file
      {{"x", "6", "12", "3", "", "", ""}, {0}},
      {{"2", "-1", "12.5", "3", "", "", ""}, {1, 2}},
      {{"2", "6", "12", "2.5", "", "", ""}, {3}},
      {{"2", "6", "12", "", "-4", "", ""}, {4}},
      {{"2", "6", "12", "", "", "", ""}, {3}},        // no quantity
      {{"2", "6", "12", "3", "40", "", ""}, {3, 4}},  // both quantities
      {{"2", "6", "12", "3", "", "1", "2"}, {5, 6}},  // both prices
      {{"2", "6", "12", "3", "", "lots", ""}, {5}},
      {{"2", "6", "12", "3", "", "", "", "0", ""}, {7}},
      {{"2", "6", "12", "3", "", "", "", "2", "mm"}, {8}},
      {{"2", "6", "12", "3", "", "", "", "2", "in"}, {}},
  };
  for (const auto& c : cases) {
    const OrderRowProblems problems = CheckOrderRow(c.row, '.');
    std::vector<std::size_t> bad;
    for (std::size_t i = 0; i < problems.cells.size(); ++i)
      if (!problems.cells[i].empty())
        bad.push_back(i);
    EXPECT_EQ(bad, c.bad) << c.row[0] << "," << c.row[1] << "," << c.row[2] << "," << c.row[3];
    EXPECT_EQ(problems.Bad(), !c.bad.empty());
  }
  const OrderRowProblems thick = CheckOrderRow({"x", "6", "12", "3", "", "", ""}, '.');
  EXPECT_EQ(thick.cells[0], thick.row);
  EXPECT_NE(thick.row.find("thickness"), std::string::npos) << thick.row;
  EXPECT_EQ(thick.row.find("Line"), std::string::npos) << thick.row;
  // The separator is the user's: a comma reads under a comma locale, and not under a point.
  EXPECT_FALSE(CheckOrderRow({"1,5", "6", "12", "3", "", "", ""}, ',').Bad());
  EXPECT_TRUE(CheckOrderRow({"1,5", "6", "12", "3", "", "", ""}, '.').Bad());
}

TEST(OrderTable, ItsTextIsAnOrderFileWithEachRowOnItsLine) {
  const OrderTableRows rows = {{"2", "6", "12", "3", "", "", ""},
                               {"", "", "", "", "", "", ""},
                               {"1", "4", "8", "", "40", "", "0.8"}};
  std::istringstream in(OrderTableText(rows));
  const Order order = ReadOrder(in, '.');
  ASSERT_EQ(order.lines.size(), 2u);
  EXPECT_EQ(order.lines[0].line, 2);
  EXPECT_EQ(order.lines[1].line, 4);
  EXPECT_EQ(order.lines[1].unit, OrderUnit::BoardFeet);
  // A bad row is named by its line, which the table's row shows.
  std::istringstream bad(OrderTableText({{"2", "6", "12", "3", "", "", ""}, {"x"}}));
  try {
    ReadOrder(bad, '.');
    FAIL();
  } catch (const OrderError& e) {
    EXPECT_EQ(std::string(e.what()).rfind("Line 3: ", 0), 0u) << e.what();
  }
}

// Typed under a comma locale, saved with points, read back under either separator; the table
// shows a file's numbers with the user's separator and keeps text that is no number.
TEST(OrderTable, SavesNumbersWithAPointAndShowsThemWithTheUsersSeparator) {
  const OrderTableRows typed = {{"1,5", "5,5", "12", "", "12,25", "", "0,75", "1", "in"},
                                {"5/4", "6", "8", "3", "", "", "", "", ""}};
  const std::string text = OrderFileText(typed, ',');
  EXPECT_EQ(text.find('"'), std::string::npos) << "nothing to quote: " << text;
  EXPECT_NE(text.find("1.5,5.5,12,,12.25,,0.75,1,in"), std::string::npos) << text;
  for (const char separator : {'.', ','}) {
    std::istringstream in(text);
    const Order order = ReadOrder(in, separator);
    ASSERT_EQ(order.lines.size(), 2u);
    EXPECT_EQ(order.lines[0].thickness, Extended(1.5L));
    EXPECT_EQ(order.lines[0].quantity, Extended(12.25L));
    EXPECT_EQ(order.lines[1].thickness, Extended(1.25L));
    std::istringstream again(text);
    const OrderTableFile file = ReadOrderTable(again, separator);
    const std::string mark(1, separator);
    EXPECT_EQ(file.rows[0][0], "1" + mark + "5");
    EXPECT_EQ(file.rows[0][6], "0" + mark + "75");
    EXPECT_EQ(file.rows[1][0], "5/4");
    EXPECT_EQ(file.rows[0][8], "in");
  }
  // A file of cells separated by semicolons holds decimal commas; the table shows them with the
  // user's separator too.
  for (const char separator : {'.', ','}) {
    std::istringstream semicolons("thickness;least_width;length;board_feet\n1,5;6;8;12,5\n");
    const OrderTableFile file = ReadOrderTable(semicolons, separator);
    ASSERT_EQ(file.rows.size(), 1u);
    EXPECT_EQ(file.rows[0][0], "1" + std::string(1, separator) + "5");
    EXPECT_EQ(file.rows[0][4], "12" + std::string(1, separator) + "5");
    EXPECT_TRUE(file.warnings.empty());
  }
  // What the user typed under a point locale is written as typed.
  EXPECT_EQ(OrderFileText({{"1.5", "x,y"}}, '.'), OrderTableText({{"1.5", "x,y"}}));
}

TEST(OrderTable, ReadsAFilesCellsUnderTheirColumns) {
  std::istringstream in(
      "Length,thickness,note,least_width,pieces\n"
      "12,2,first,6,3\n"
      "8,x,,4,\n");
  const OrderTableFile file = ReadOrderTable(in, '.');
  ASSERT_EQ(file.rows.size(), 2u);
  EXPECT_EQ(file.rows[0], (Row{"2", "6", "12", "3", "", "", "", "", ""}));
  EXPECT_EQ(file.rows[1], (Row{"x", "4", "8", "", "", "", "", "", ""}));
  ASSERT_EQ(file.warnings.size(), 1u);
  EXPECT_NE(file.warnings[0].find("note"), std::string::npos);
  std::istringstream empty("");
  EXPECT_THROW(ReadOrderTable(empty, '.'), OrderError);
  std::istringstream open("thickness\n\"2\n");
  EXPECT_THROW(ReadOrderTable(open, '.'), OrderError);
}

}  // namespace
}  // namespace brevlin
