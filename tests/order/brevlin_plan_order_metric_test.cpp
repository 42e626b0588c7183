// brevlin-plan --units mm --order: a pile and an order in millimetres and metres against the same
// pile and order in inches and feet.
#include <gtest/gtest.h>

#include <cmath>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "tests/order/order_tool_test.h"

namespace {

using brevlin::test::ProgramRun;
using Json = nlohmann::ordered_json;

// Every input given, so that neither units' defaults come in; the lengths are whole feet.
constexpr char kPileInches[] =
    "name,diameter,length,board_thick,blade_thick,min_board_width,min_blade_height,cant_width\n"
    "A,20,8,1,0.125,3,1,8\n"
    "B,20,6,1,0.125,3,1,8\n"
    "C,10,16,1,0.125,3,1,6\n";
constexpr char kPileMillimetres[] =
    "name,diameter,length,board_thick,blade_thick,min_board_width,min_blade_height,cant_width\n"
    "A,508,2.4384,25.4,3.175,76.2,25.4,203.2\n"
    "B,508,1.8288,25.4,3.175,76.2,25.4,203.2\n"
    "C,254,4.8768,25.4,3.175,76.2,25.4,152.4\n";

constexpr double kMillimetresPerInch = 25.4;
constexpr double kCubicMetresPerBoardFoot = 0.002359737216;

using Table = std::vector<std::vector<std::string>>;

// The CSV tables of the run, each a header row and its rows.
std::vector<Table> Tables(const std::string& text) {
  std::vector<Table> tables(1);
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    if (line.empty()) {
      tables.emplace_back();
      continue;
    }
    std::vector<std::string> cells;
    std::istringstream row(line + ",");
    for (std::string cell; std::getline(row, cell, ',');)
      cells.push_back(cell);
    tables.back().push_back(cells);
  }
  return tables;
}

double Number(const std::string& cell) {
  return std::stod(cell);
}

class BrevlinPlanOrderMetric : public brevlin::test::OrderToolTest {
 protected:
  BrevlinPlanOrderMetric() : OrderToolTest("brevlin-order-metric") {}
  void SetUp() override {
    OrderToolTest::SetUp();
    Write("pile-in.csv", kPileInches);
    Write("pile-mm.csv", kPileMillimetres);
  }
};

struct SameOrder {
  const char* name;
  const char* inches;
  const char* millimetres;
};

// The same order in both units: priced by the piece, and unpriced with a line in board feet.
const SameOrder kSameOrders[] = {
    {"priced pieces",
     "thickness,least_width,length,pieces,price_per_piece\n2,6,8,4,10\n1,4,16,2,5\n",
     "thickness,least_width,length,pieces,price_per_piece\n50.8,152.4,2.4384,4,10\n"
     "25.4,101.6,4.8768,2,5\n"},
    {"unpriced board feet",
     "thickness,least_width,length,pieces,board_feet\n2,6,8,,20\n1,4,16,2,\n",
     "thickness,least_width,length,pieces,board_feet\n50.8,152.4,2.4384,,20\n"
     "25.4,101.6,4.8768,2,\n"},
};

TEST_F(BrevlinPlanOrderMetric, GivesThePlanOfTheSameOrderAndPileInInches) {
  for (const SameOrder& order : kSameOrders) {
    SCOPED_TRACE(order.name);
    Write("order-in.csv", order.inches);
    Write("order-mm.csv", order.millimetres);
    const ProgramRun inches = Plan("--logs pile-in.csv --order order-in.csv");
    ASSERT_EQ(inches.status, 0) << Err();
    const ProgramRun metric = Plan("--units mm --logs pile-mm.csv --order order-mm.csv");
    ASSERT_EQ(metric.status, 0) << Err();
    const std::vector<Table> in = Tables(inches.out), mm = Tables(metric.out);
    ASSERT_EQ(in.size(), 3u);
    ASSERT_EQ(mm.size(), 3u);
    const bool priced = std::string(order.name) == "priced pieces";

    // The summary: money as it is, the values without prices in cubic metres.
    EXPECT_EQ(mm[0][0].back(), "units");
    EXPECT_EQ(mm[0][1].back(), "mm");
    for (std::size_t column : {2u, 4u, 8u}) {  // value, margin, order_value
      if (priced)
        EXPECT_EQ(mm[0][1][column], in[0][1][column]);
      else
        EXPECT_NEAR(Number(mm[0][1][column]), Number(in[0][1][column]) * kCubicMetresPerBoardFoot,
                    5e-5);
    }

    // The lines: sizes in mm, lengths in metres, the quantities in the line's own unit.
    ASSERT_EQ(mm[1].size(), in[1].size());
    for (std::size_t r = 1; r < in[1].size(); ++r) {
      const std::vector<std::string>& i = in[1][r];
      const std::vector<std::string>& m = mm[1][r];
      EXPECT_NEAR(Number(m[1]), Number(i[1]) * kMillimetresPerInch, 1e-9);
      EXPECT_NEAR(Number(m[2]), Number(i[2]) * kMillimetresPerInch, 1e-9);
      EXPECT_NEAR(Number(m[3]), Number(i[3]) * 0.3048, 1e-9);
      for (std::size_t c = 4; c < 8; ++c)  // unit, asked, filled, short
        EXPECT_EQ(m[c], i[c]) << "line " << i[0];
    }

    // The logs: each sawn by the same pattern, giving the same pieces.
    ASSERT_EQ(mm[2].size(), in[2].size());
    EXPECT_EQ(mm[2][0][7], "leftover_cubic_metres");
    for (std::size_t r = 1; r < in[2].size(); ++r) {
      const std::vector<std::string>& i = in[2][r];
      const std::vector<std::string>& m = mm[2][r];
      EXPECT_EQ(m[2], i[2]) << "log " << i[1];
      EXPECT_EQ(m[5], i[5]) << "log " << i[1];
      EXPECT_EQ(m[6], i[6]) << "log " << i[1];
      if (i[2] != "yes")
        continue;
      EXPECT_NEAR(Number(m[3]), Number(i[3]) * kMillimetresPerInch, 1e-4);
      EXPECT_NEAR(Number(m[4]), Number(i[4]) * kMillimetresPerInch, 1e-4);
      EXPECT_NEAR(Number(m[7]), Number(i[7]) * kCubicMetresPerBoardFoot, 5e-5);
      EXPECT_NEAR(Number(m[8]), Number(i[8]) * kCubicMetresPerBoardFoot, 5e-5);
    }
  }
}

TEST_F(BrevlinPlanOrderMetric, TheDocumentSaysItsUnits) {
  Write("order-in.csv", kSameOrders[0].inches);
  Write("order-mm.csv", kSameOrders[0].millimetres);
  const ProgramRun inches = Plan("--json --logs pile-in.csv --order order-in.csv");
  ASSERT_EQ(inches.status, 0) << Err();
  const ProgramRun metric = Plan("--json --units mm --logs pile-mm.csv --order order-mm.csv");
  ASSERT_EQ(metric.status, 0) << Err();
  const Json in = Json::parse(inches.out), mm = Json::parse(metric.out);
  EXPECT_FALSE(in.contains("units"));
  EXPECT_EQ(mm.begin().key(), "units");
  EXPECT_EQ(mm["units"], "mm");
  EXPECT_EQ(mm["value"], in["value"]);
  EXPECT_EQ(mm["order"], in["order"]);
  ASSERT_EQ(mm["logs"].size(), in["logs"].size());
  for (std::size_t l = 0; l < in["logs"].size(); ++l) {
    const Json& i = in["logs"][l];
    const Json& m = mm["logs"][l];
    EXPECT_EQ(m["pieces"], i["pieces"]);
    if (i["sawn"].get<bool>()) {
      EXPECT_NEAR(m["board_thick"].get<double>(),
                  i["board_thick"].get<double>() * kMillimetresPerInch, 1e-4);
    }
  }
}

TEST_F(BrevlinPlanOrderMetric, RefusesLengthsThatAreNoWholeFeet) {
  // An order line at 4.2 m: refused, naming its line.
  Write("order-42.csv", "thickness,least_width,length,pieces\n50,150,4.2,4\n");
  const ProgramRun line = Plan("--units mm --logs pile-mm.csv --order order-42.csv");
  EXPECT_EQ(line.status, 1);
  EXPECT_NE(Err().find("order-42.csv: Line 2: "), std::string::npos) << Err();
  EXPECT_EQ(line.out, "");

  // A log at 4.2 m in the pile: that log cannot be sawn, the others are.
  Write("order-mm.csv", kSameOrders[0].millimetres);
  Write("pile-42.csv",
        "name,diameter,length,board_thick,blade_thick,min_board_width,min_blade_height,cant_width\n"
        "A,508,2.4384,25.4,3.175,76.2,25.4,203.2\n"
        "D,508,4.2,25.4,3.175,76.2,25.4,203.2\n");
  const ProgramRun log = Plan("--units mm --logs pile-42.csv --order order-mm.csv");
  EXPECT_EQ(log.status, 1);
  EXPECT_NE(Err().find("pile-42.csv: Line 3: Its length, 4.2 m, is no whole number of feet"),
            std::string::npos)
      << Err();
  EXPECT_NE(log.out.find("\n2,A,yes,"), std::string::npos) << log.out;
  EXPECT_NE(log.out.find("\n3,D,no,"), std::string::npos) << log.out;
}

}  // namespace
