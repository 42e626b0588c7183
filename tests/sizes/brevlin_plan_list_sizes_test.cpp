// A log list sawn for sold thicknesses and dried: each row's saw_for, species and moisture cells,
// else the run's options, through the summary and the document, as one log's run says.
#include <gtest/gtest.h>

#include <cstdio>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "tests/sizes/sizes_tool_test.h"

namespace {

using brevlin::test::ProgramRun;
using brevlin::test::RunCommand;
using Json = nlohmann::json;

class ListSizes : public brevlin::test::SizesToolTest {
 protected:
  ListSizes() : SizesToolTest("brevlin-list-sizes") {}
  Json Document(const std::string& args) const { return Json::parse(Plan(args).out); }
};

std::vector<std::string> Split(const std::string& line) {
  std::vector<std::string> cells;
  std::stringstream in(line);
  for (std::string cell; std::getline(in, cell, ',');)
    cells.push_back(cell);
  return cells;
}

std::string OneDecimal(double value) {
  char text[64];
  std::snprintf(text, sizeof text, "%.1f", value);
  return text;
}

// Each row's plan is the one log's document with the same choice, number for number, and its
// summary row gives the product, the sold board feet, the species and the moisture.
TEST_F(ListSizes, EachRowIsSawnAndDriedAsOneLogIs) {
  const struct {
    const char* row;      // name,diameter,length,saw_for,species,moisture
    const char* options;  // the one log's run
    const char* cells;    // the summary's saw_for,sold_bf?,species,moisture (sold_bf checked apart)
  } logs[] = {
      {"Oak,20,12,4/4,red-oak,8",
       "--diameter 20 --length 12 --saw-for 4/4 --species red-oak "
       "--moisture 8",
       "4/4|red-oak|8"},
      {"Ash,24,10,,white-ash,12", "--diameter 24 --length 10 --species white-ash --moisture 12",
       "|white-ash|12"},
      {"Big,30,16,8/4,,", "--diameter 30 --length 16 --saw-for 8/4", "8/4||"},
      {"Pine,18,8,,,", "--diameter 18 --length 8", "||"},
  };
  std::string list = "name,diameter,length,saw_for,species,moisture\n";
  for (const auto& log : logs)
    list += std::string(log.row) + "\n";
  Write("logs.csv", list);
  const Json doc = Document("--logs " + Path("logs.csv") + " --json");
  std::istringstream summary(Plan("--logs " + Path("logs.csv")).out);
  std::string header;
  std::getline(summary, header);
  EXPECT_EQ(header.substr(header.find(",margin,")),
            ",margin,saw_for,sold_bf,species,moisture,error");
  for (std::size_t i = 0; i < std::size(logs); ++i) {
    SCOPED_TRACE(logs[i].row);
    const Json single = Document(std::string(logs[i].options) + " --json");
    const Json& plan = doc["logs"][i]["plan"];
    EXPECT_EQ(plan, single);
    std::string row;
    std::getline(summary, row);
    const std::vector<std::string> cells = Split(row + ",");
    const std::size_t n = cells.size();  // ...,saw_for,sold_bf,species,moisture,error
    EXPECT_EQ(cells[n - 5] + "|" + cells[n - 3] + "|" + cells[n - 2], logs[i].cells);
    EXPECT_EQ(cells[n - 4], single.contains("sold") && !single["sold"]["sold_board_feet"].is_null()
                                ? OneDecimal(single["sold"]["sold_board_feet"].get<double>())
                                : "");
    EXPECT_EQ(cells[n - 1], "");
  }
}

// The run's options stand for the cells a row leaves empty; a row's own cells win.
TEST_F(ListSizes, TheRunsOptionsFillEmptyCells) {
  Write("logs.csv", "name,diameter,length,saw_for,moisture\nA,20,12,,\nB,20,12,8/4,12\n");
  const Json doc =
      Document("--logs " + Path("logs.csv") + " --json --saw-for 4/4 --species red-oak");
  EXPECT_EQ(doc["logs"][0]["error"],
            "The species red-oak needs a moisture content: a moisture "
            "cell or --moisture");
  const Json& b = doc["logs"][1]["plan"];
  EXPECT_EQ(b, Document("--diameter 20 --length 12 --json --saw-for 8/4 --species red-oak "
                        "--moisture 12"));
  const Json both = Document("--logs " + Path("logs.csv") +
                             " --json --saw-for 4/4 --species red-oak --moisture 8");
  EXPECT_EQ(both["logs"][0]["plan"], Document("--diameter 20 --length 12 --json --saw-for 4/4 "
                                              "--species red-oak --moisture 8"));
}

// Each bad cell, and each name the tables lack, is an error of its row alone.
TEST_F(ListSizes, BadCellsAreErrorsOfTheirRow) {
  const struct {
    const char* row;
    const char* error;
  } rows[] = {
      {"A,20,12,3/4,,", "The sizes table "},
      {"B,20,12,four,,", "The saw for cell is not a thickness (4/4 or 2): \"four\""},
      {"C,20,12,,no-such,8", "No species \"no-such\": the species are "},
      {"D,20,12,,red-oak,31", "The moisture cell must be a percent from 0 to 30, not \"31\""},
      {"E,20,12,,red-oak,x", "The moisture cell must be a percent from 0 to 30, not \"x\""},
  };
  std::string list = "name,diameter,length,saw_for,species,moisture\n";
  for (const auto& r : rows)
    list += std::string(r.row) + "\n";
  Write("logs.csv", list + "Good,20,12,4/4,red-oak,8\n");
  const ProgramRun run = Plan("--logs " + Path("logs.csv") + " --json");
  EXPECT_EQ(run.status, 1);
  const Json doc = Json::parse(run.out);
  for (std::size_t i = 0; i < std::size(rows); ++i) {
    SCOPED_TRACE(rows[i].row);
    EXPECT_EQ(doc["logs"][i]["error"].get<std::string>().rfind(rows[i].error, 0), 0u)
        << doc["logs"][i]["error"];
    EXPECT_TRUE(doc["logs"][i]["plan"].is_null());
  }
  EXPECT_TRUE(doc["logs"][std::size(rows)]["error"].is_null());
  EXPECT_EQ(doc["totals"]["planned"], 1);
}

#ifdef BREVLIN_PLAN_PDF
// The list's PDF values each log's sheet as the summary does: at its sold thickness.
TEST_F(ListSizes, TheListsSheetsAreValuedAtTheSoldThickness) {
  Write("logs.csv", "name,diameter,length,saw_for\nOak,20,12,4/4\nAsh,20,12,\n");
  ASSERT_EQ(Plan("--logs " + Path("logs.csv") + " --pdf " + Path("logs.pdf")).status, 0);
  if (RunCommand("command -v pdftotext >/dev/null").status != 0)
    GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
  const std::string pdf = RunCommand("pdftotext " + Path("logs.pdf") + " - 2>/dev/null").out;
  std::istringstream summary(Plan("--logs " + Path("logs.csv")).out);
  std::string row;
  std::getline(summary, row);
  for (const char* name : {"Oak", "Ash"}) {
    std::getline(summary, row);
    const std::vector<std::string> cells = Split(row + ",");
    ASSERT_EQ(cells[0], name);
    // value,log_cost,margin follow the overrun, the thirteenth cell.
    const std::string line = "Total " + cells[12] + " ";
    EXPECT_NE(pdf.find(line), std::string::npos) << line << "\n" << pdf;
  }
}
#endif

}  // namespace
