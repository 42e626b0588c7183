// brevlin-plan with a price list: the value, the best patterns and the log list's columns, run
// as a user would run it.
#include <gtest/gtest.h>

#include <cstdio>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/folder_test.h"
#include "tests/support/run_program.h"

namespace {

using brevlin::test::Lines;
using brevlin::test::ProgramRun;
using brevlin::test::RunCommand;
using Json = nlohmann::json;

constexpr char kPrices[] =
    "item,thickness,min_width,price,rule\n"
    "board,1,,0.95,\nboard,1,8,1.20,\nboard,1.25,,1.05,\nboard,2,,0.85,\nboard,2,10,1.00,\n"
    "cant,,,0.60,\nlog,,,350,doyle\n";

class BrevlinPlanPrices : public brevlin::test::FolderTest {
 protected:
  BrevlinPlanPrices() : FolderTest("brevlin-prices") {}
  void SetUp() override {
    FolderTest::SetUp();
    prices_ = Write("prices.csv", kPrices);
  }

  // Standard output, and standard error after it when `withErrors`.
  ProgramRun Plan(const std::string& args, bool withErrors = false) const {
    return RunCommand(std::string("LC_ALL=C ") + BREVLIN_PLAN_PATH + " " + args +
                      (withErrors ? " 2>&1" : " 2>/dev/null"));
  }
  // Standard error alone.
  ProgramRun Errors(const std::string& args) const {
    return RunCommand(std::string("LC_ALL=C ") + BREVLIN_PLAN_PATH + " " + args +
                      " 2>&1 >/dev/null");
  }
  Json Document(const std::string& args) const {
    const ProgramRun run = Plan(args);
    EXPECT_EQ(run.status, 0) << args;
    return Json::parse(run.out);
  }

  std::string prices_;
};

std::vector<std::string> Cells(const std::string& row) {
  std::vector<std::string> cells;
  std::istringstream in(row);
  for (std::string cell; std::getline(in, cell, ',');)
    cells.push_back(cell);
  return cells;
}

TEST_F(BrevlinPlanPrices, TheBestPatternIsWhatPlanningItGives) {
  const Json doc = Document("--diameter 22 --json --best --length 12 --prices " + prices_);
  const Json& best = doc["best"];
  ASSERT_EQ(best.size(), 5u);
  for (std::size_t i = 1; i < best.size(); ++i)
    EXPECT_GE(best[i - 1]["value"].get<double>(), best[i]["value"].get<double>());
  EXPECT_GT(best[0]["value"].get<double>(), doc["value"]["total"].get<double>());
  // The first pattern typed into the boxes gives its board feet and value.
  std::ostringstream args;
  args.precision(17);
  args << "--diameter 22 --json --length 12 --prices " << prices_ << " --board-thick "
       << best[0]["board_thick"].get<double>() << " --cant-width "
       << best[0]["cant_width"].get<double>();
  const Json single = Document(args.str());
  EXPECT_NEAR(single["value"]["total"].get<double>(), best[0]["value"].get<double>(), 1e-9);
  EXPECT_NEAR(single["tally"]["with_cant_board_feet"].get<double>(),
              best[0]["with_cant_board_feet"].get<double>(), 1e-9);
  // The value's parts add up.
  const Json& v = doc["value"];
  EXPECT_NEAR(v["boards"].get<double>() + v["cant"].get<double>(), v["total"].get<double>(), 1e-9);
  EXPECT_NEAR(v["total"].get<double>() - v["log_cost"].get<double>(), v["margin"].get<double>(),
              1e-9);
  EXPECT_EQ(v["log_rule"], "doyle");

  const Json bare = Document("--diameter 22 --json --best");
  EXPECT_TRUE(bare["value"].is_null());
  ASSERT_EQ(bare["best"].size(), 5u);
  EXPECT_TRUE(bare["best"][0]["value"].is_null());
  EXPECT_EQ(bare["best"][0]["board_thick"], 1.0);
  // Ranked at 16 feet, and the figures are those of 16 feet, said to be assumed.
  EXPECT_EQ(bare["length_feet"], 16);
  EXPECT_EQ(bare["length_assumed"], true);
  EXPECT_FALSE(doc.contains("length_assumed"));
  EXPECT_EQ(bare["tally"]["with_cant_board_feet"],
            Document("--diameter 22 --json --length 16")["tally"]["with_cant_board_feet"]);
  // The current pattern and the gain, as the text gives them.
  EXPECT_EQ(bare["best_current"]["board_thick"], 1.0);
  EXPECT_EQ(bare["best_current"]["with_cant_board_feet"], bare["tally"]["with_cant_board_feet"]);
  EXPECT_NEAR(bare["best_gain"].get<double>(),
              bare["best"][0]["with_cant_board_feet"].get<double>() -
                  bare["best_current"]["with_cant_board_feet"].get<double>(),
              1e-9);
  EXPECT_NEAR(doc["best_gain"].get<double>(),
              best[0]["value"].get<double>() - doc["best_current"]["value"].get<double>(), 1e-9);
  EXPECT_EQ(doc["best_current"]["value"], doc["value"]["total"]);
}

TEST_F(BrevlinPlanPrices, TheBestPrintsTheTopFiveAndTheCurrentPattern) {
  const ProgramRun run = Plan("--best --prices " + prices_);
  ASSERT_EQ(run.status, 0);
  const std::vector<std::string> lines = Lines(run.out);
  ASSERT_EQ(lines.size(), 9u) << run.out;
  EXPECT_EQ(lines[0], "Best patterns, 16 ft, by value, of 141 planned");
  EXPECT_EQ(lines[2].substr(0, 3), "1  ");
  EXPECT_EQ(lines[7].substr(0, 16), "Current  1.0    ");
  EXPECT_EQ(lines[8].substr(0, 31), "Gain over the current pattern: ");
}

// A cant priced by its size: the yield names what it sells as, the document says the same, and
// the best pattern's cant is one the list prices (or none).
TEST_F(BrevlinPlanPrices, ACantPricedBySizeIsNamedInEveryOutput) {
  const std::string ties = Write("ties.csv",
                                 "item,thickness,min_width,price,rule,per,name\n"
                                 "board,1,,0.95,,,\ncant,7,9,40,,piece,tie\nlog,,,350,doyle,,\n");
  const ProgramRun run = Plan("--yield --length 12 --prices " + ties);
  ASSERT_EQ(run.status, 0);
  EXPECT_NE(run.out.find("\nCant (tie 7x9):    40.00\n"), std::string::npos) << run.out;
  const Json doc = Document("--json --length 12 --prices " + ties);
  EXPECT_EQ(doc["value"]["cant"], 40.0);
  EXPECT_EQ(doc["value"]["cant_sold_as"], "tie 7x9");
  const Json rest = Document("--json --length 12 --cant-width 4 --prices " + ties);
  EXPECT_EQ(rest["value"]["cant"], 0.0);
  EXPECT_EQ(rest["value"]["cant_sold_as"], "slabs and boards to resaw");
  EXPECT_FALSE(
      Document("--json --length 12 --prices " + prices_)["value"].contains("cant_sold_as"));
  const Json best = Document("--json --best --length 12 --prices " + ties);
  for (const Json& p : best["best"]) {
    const double cant = p["cant_width"].get<double>();
    EXPECT_TRUE(cant == 0 || cant >= 7) << cant;
  }
}

TEST_F(BrevlinPlanPrices, TheYieldShowsTheValue) {
  const ProgramRun run = Plan("--yield --length 12 --prices " + prices_);
  ASSERT_EQ(run.status, 0);
  // The 12 x 16 cant: 192 board feet at 0.60; 192 board feet Doyle at 350 a thousand.
  for (const char* line :
       {"\nValue\n", "\nCant:             115.20\n", "\nLog cost (Doyle):  67.20\n"})
    EXPECT_NE(run.out.find(line), std::string::npos) << line << run.out;
}

#ifdef BREVLIN_PLAN_PDF
// The text of a PDF's pages (from..to) with every run of blanks, no-break spaces too, as one
// blank; empty without pdftotext.
std::string PdfText(const std::string& path, int from, int to) {
  std::string text = RunCommand("pdftotext -f " + std::to_string(from) + " -l " +
                                std::to_string(to) + " " + path + " - 2>/dev/null")
                         .out;
  for (std::size_t at; (at = text.find("\xc2\xa0")) != std::string::npos;)
    text.replace(at, 2, " ");
  std::string out;
  for (char c : text)
    if (!(c == ' ' && !out.empty() && out.back() == ' '))
      out += c;
  return out;
}

// The money of a "Label:   12.34" line of the value table under the yield's.
std::string ValueOf(const std::string& yield, const std::string& label) {
  for (const std::string& line : Lines(yield.substr(yield.find("\nValue\n"))))
    if (line.rfind(label + ":", 0) == 0)
      return line.substr(line.find_last_of(' ') + 1);
  return "(no " + label + ")";
}

TEST_F(BrevlinPlanPrices, TheCutSheetShowsTheValueOnlyWithPrices) {
  const ProgramRun yield = Plan("--yield --length 12 --prices " + prices_);
  ASSERT_EQ(yield.status, 0);
  const std::string valued = (dir_ / "valued.pdf").string(), bare = (dir_ / "bare.pdf").string();
  ASSERT_EQ(Plan("--pdf " + valued + " --length 12 --prices " + prices_).status, 0);
  ASSERT_EQ(Plan("--pdf " + bare + " --length 12").status, 0);
  if (RunCommand("command -v pdftotext >/dev/null").status != 0)
    GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
  // The sheet's figures are the yield's: each face, the sums, the log's cost and the margin.
  const std::string sheet = PdfText(valued, 1, 99);
  std::string faces = "Value of the boards: ";
  for (int face = 1; face <= 4; ++face) {
    const std::string label = "Face " + std::to_string(face);
    faces += (face > 1 ? " " : "") + label + " " + ValueOf(yield.out, label);
  }
  EXPECT_NE(sheet.find(faces), std::string::npos) << faces << "\n" << sheet;
  const std::string sums = "Value: Boards " + ValueOf(yield.out, "Boards") + " Cant 115.20 Total " +
                           ValueOf(yield.out, "Total") + " Log cost (Doyle) 67.20 Margin " +
                           ValueOf(yield.out, "Margin");
  EXPECT_NE(sheet.find(sums), std::string::npos) << sums << "\n" << sheet;
  const std::string plain = PdfText(bare, 1, 99);
  EXPECT_NE(plain.find("Log total:"), std::string::npos) << plain;
  EXPECT_EQ(plain.find("Value"), std::string::npos) << plain;

  // A log list's sheets are valued at each log's own length.
  const std::string list = Write("logs.csv", "name,diameter,length\nOak,20,12\n");
  const std::string listPdf = (dir_ / "list.pdf").string();
  ASSERT_EQ(Plan("--logs " + list + " --pdf " + listPdf + " --prices " + prices_).status, 0);
  EXPECT_NE(PdfText(listPdf, 2, 2).find(sums), std::string::npos) << PdfText(listPdf, 2, 2);
}
#endif

TEST_F(BrevlinPlanPrices, TheLogListGainsTheColumnsInItsOrder) {
  std::string list = "name,diameter,length,cant_width\n";
  for (int i = 0; i < 40; ++i)
    list += "Log " + std::to_string(i) + "," + std::to_string(10 + i % 23) + "," +
            std::to_string(8 + i % 9) + "," + (i % 3 == 0 ? "0" : "") + "\n";
  list += "Bad,0,8,\n";
  const std::string path = Write("logs.csv", list);
  const ProgramRun run = Plan("--logs " + path + " --best --prices " + prices_);
  EXPECT_EQ(run.status, 1);  // the diameter of 0 fails
  const std::vector<std::string> lines = Lines(run.out);
  ASSERT_EQ(lines.size(), 43u);
  EXPECT_EQ(lines[0],
            "name,line,diameter,length,boards,tally_bf,with_cant_bf,doyle,scribner_decimal_c,"
            "international_quarter_inch,international_eighth_inch,"
            "overrun_international_quarter_inch_percent,value,log_cost,margin,best_board_thick,"
            "best_cant_width,best_with_cant_bf,best_value,best_gain,error");
  for (int i = 0; i < 40; ++i)
    EXPECT_EQ(Cells(lines[i + 1])[0], "Log " + std::to_string(i));
  // Two logs against their own runs.
  for (const int i : {7, 30}) {
    const std::vector<std::string> cells = Cells(lines[i + 1]);
    std::string args = "--json --best --prices " + prices_ + " --diameter " +
                       std::to_string(10 + i % 23) + " --length " + std::to_string(8 + i % 9);
    if (i % 3 == 0)
      args += " --cant-width 0";
    const Json doc = Document(args);
    char money[32];
    std::snprintf(money, sizeof money, "%.2f", doc["value"]["total"].get<double>());
    EXPECT_EQ(cells[12], money) << i;
    std::snprintf(money, sizeof money, "%.2f", doc["best"][0]["value"].get<double>());
    EXPECT_EQ(cells[18], money) << i;
    EXPECT_EQ(std::stod(cells[15]), doc["best"][0]["board_thick"].get<double>()) << i;
    EXPECT_EQ(std::stod(cells[16]), doc["best"][0]["cant_width"].get<double>()) << i;
  }
  // The failed log: its name and line, empty cells, then its error (which holds a comma).
  EXPECT_EQ(lines[41].rfind("Bad,42,", 0), 0u) << lines[41];
  EXPECT_NE(lines[41].find(",,,,,,,,,,,,,,,,,\"The diameter cell must be above 0"),
            std::string::npos)
      << lines[41];
  EXPECT_EQ(Cells(lines[42])[0], "TOTAL");
}

// A log of which no pattern plans whole fails as its plan does: status 1, the failure and its
// likely cause on standard error, after the table.
TEST_F(BrevlinPlanPrices, TheBestOfALogThatCannotBePlannedFailsWithItsCause) {
  // No price list beside this case file: the search is of the current thickness alone.
  const std::string thin = "--diameter 20 --blade-thick 0 --board-thick 0.0001 --case-file " +
                           (dir_ / "Brevlin.ini").string();
  const ProgramRun plan = Plan(thin, true);
  ASSERT_EQ(plan.status, 1);
  const std::string cause = "Check \"Board Thickness\": boards this thin are too many to list.";
  ASSERT_NE(plan.out.find(cause), std::string::npos) << plan.out;

  const ProgramRun best = Errors("--best " + thin);
  EXPECT_EQ(best.status, 1);
  EXPECT_EQ(best.out, "Face 1: " + plan.out) << best.out;
  EXPECT_NE(Plan("--best " + thin).out.find("No pattern could be planned whole"),
            std::string::npos);

  // The current pattern plans whole, but not one of the thicknesses priced: the first point
  // searched is named.
  const std::string tooThin = Write("thin.csv",
                                    "item,thickness,price,rule\nboard,0.0001,1,\ncant,,1,\n"
                                    "log,,1,doyle\n");
  const ProgramRun priced = Errors("--best --diameter 20 --blade-thick 0 --prices " + tooThin);
  EXPECT_EQ(priced.status, 1);
  const std::vector<std::string> lines = Lines(priced.out);
  ASSERT_EQ(lines.size(), 2u) << priced.out;
  EXPECT_EQ(lines[0].rfind("No pattern could be planned whole; the first, board thickness 1e-04 "
                           "with a cant width of 0: Face 1: Too many boards to list: ",
                           0),
            0u)
      << lines[0];
  EXPECT_EQ(lines[1], cause);
}

// Prices beyond the bound stop every output that values a log, naming their row; the largest
// the list takes write every sum in full.
TEST_F(BrevlinPlanPrices, PricesAboveTheBoundAreRefusedWithTheirRow) {
  const std::string huge = Write("huge.csv",
                                 "item,thickness,min_width,price,rule\nboard,1,,1e308,\n"
                                 "cant,,,1,\nlog,,,1,doyle\n");
  const std::string refused =
      "The price list " + huge + ": Line 2: the price must be at most 1000000000, not 1e308";
  for (const char* output : {"--best", "--json --length 16", "--yield --length 16"}) {
    const ProgramRun run = Plan(std::string(output) + " --prices " + huge, true);
    EXPECT_EQ(run.status, 1) << output;
    EXPECT_EQ(run.out.rfind(refused, 0), 0u) << output << ": " << run.out;
  }

  const std::string largest = Write("largest.csv",
                                    "item,thickness,min_width,price,rule\nboard,1,,1e9,\n"
                                    "cant,,,1e9,\nlog,,,1e9,doyle\n");
  const Json doc = Document("--diameter 60 --json --best --length 40 --prices " + largest);
  for (const char* money : {"boards", "cant", "total", "log_cost", "margin"})
    EXPECT_TRUE(doc["value"][money].is_number()) << money << ": " << doc["value"][money];
  ASSERT_EQ(doc["best"].size(), 5u);
  for (const Json& pattern : doc["best"])
    EXPECT_TRUE(pattern["value"].is_number()) << pattern;
  const ProgramRun best = Plan("--diameter 60 --best --length 40 --prices " + largest);
  EXPECT_EQ(best.status, 0);
  for (const std::string& line : Lines(best.out))
    EXPECT_LT(line.size(), 80u) << line;
}

// The best pattern plans each thickness priced with every cant width: a list of more than 50
// is refused when read, with the row of the first beyond.
TEST_F(BrevlinPlanPrices, AListOfMoreThicknessesThanTheSearchTakesIsRefused) {
  std::string text = "item,thickness,min_width,price,rule\n";
  for (int i = 1; i <= 58819; ++i) {  // under 1 MB, as the list that froze the search
    char row[32];
    std::snprintf(row, sizeof row, "board,%d.%02d,,1\n", i / 100, i % 100);
    text += row;
  }
  const std::string many = Write("many.csv", text + "cant,,,1,\nlog,,,1,doyle\n");
  const ProgramRun run = Plan("--best --prices " + many, true);
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.out, "The price list " + many +
                         ": Line 52: at most 50 board thicknesses may be priced, and "
                         "0.51-inch boards are one more (the best pattern plans each of them "
                         "with every cant width)\n");
}

TEST_F(BrevlinPlanPrices, APriceFileBesideTheCaseFileAndBadOnes) {
  // Beside the case file: --case-file names it.
  Write("Brevlin-prices.csv", kPrices);
  const std::string cases = (dir_ / "Brevlin.ini").string();
  const Json doc = Document("--json --length 12 --case-file " + cases);
  EXPECT_EQ(doc["value"]["cant"], 115.2);

  const ProgramRun missing = Plan("--best --prices " + (dir_ / "none.csv").string(), true);
  EXPECT_EQ(missing.status, 1);
  EXPECT_NE(missing.out.find("none.csv: there is no such file"), std::string::npos) << missing.out;
  const std::string bad = Write("bad.csv", "item,price\nboard,1\n");
  const ProgramRun broken = Plan("--best --prices " + bad, true);
  EXPECT_EQ(broken.status, 1);
  EXPECT_EQ(broken.out, "The price list " + bad + ": Line 2: the row has no thickness\n");
  // The results text alone reads no prices, so a bad file stops nothing there.
  Write("Brevlin-prices.csv", "junk\n");
  EXPECT_EQ(Plan("--case-file " + cases).status, 0);
  EXPECT_EQ(Plan("--best --case-file " + cases).status, 1);

  const ProgramRun usage = Plan("--prices " + prices_, true);
  EXPECT_EQ(usage.status, 2);
  EXPECT_NE(usage.out.find("--prices goes with --best, --yield, --json, --pdf or --logs"),
            std::string::npos);
  const ProgramRun sheet = Plan("--pdf x.pdf --prices " + prices_, true);
  EXPECT_EQ(sheet.status, 2);
  EXPECT_NE(sheet.out.find("--prices with --pdf needs --length"), std::string::npos) << sheet.out;
  EXPECT_EQ(Plan("--best --yield --length 8").status, 2);
}

}  // namespace
