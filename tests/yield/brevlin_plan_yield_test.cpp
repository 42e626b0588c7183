#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/run_program.h"

namespace {

using brevlin::test::ProgramRun;
using brevlin::test::RunCommand;
using Json = nlohmann::json;

ProgramRun Plan(const std::string& args, const std::string& locale = "LC_ALL=C") {
  return RunCommand(locale + " " + BREVLIN_PLAN_PATH + " " + args + " 2>/dev/null");
}

ProgramRun PlanWithErrors(const std::string& args) {
  return RunCommand(std::string("LC_ALL=C ") + BREVLIN_PLAN_PATH + " " + args + " 2>&1");
}

TEST(BrevlinPlanYield, TheYieldFollowsTheResultsText) {
  const ProgramRun text = Plan("");
  const ProgramRun yield = Plan("--length 16 --yield");
  ASSERT_EQ(yield.status, 0);
  ASSERT_EQ(yield.out.compare(0, text.out.size(), text.out), 0) << yield.out;
  const std::string table = yield.out.substr(text.out.size());
  EXPECT_EQ(table.substr(0, 18), "\nLog yield, 16 ft\n");
  // A 20-inch, 16-foot log: Doyle 256, Scribner Decimal C 28 tens, International 1/4-inch 290.
  for (const char* row :
       {"Boards:              8 boards, 116.6 bd ft", "Cant 12.0 x 16.0:    256.0 bd ft",
        "Total with the cant: 372.6 bd ft", "Doyle                   256          45.5 %",
        "Scribner Decimal C      280          33.1 %",
        "International 1/4-inch  290          28.5 %"})
    EXPECT_NE(table.find(row), std::string::npos) << row << "\n" << table;
}

TEST(BrevlinPlanYield, TheJsonDocumentsShape) {
  const ProgramRun run = Plan("--json --length 16");
  ASSERT_EQ(run.status, 0);
  const Json doc = Json::parse(run.out);
  for (const char* key : {"faces", "cant", "tally", "scale", "overrun_percent"})
    EXPECT_TRUE(doc.contains(key)) << key;
  ASSERT_EQ(doc["faces"].size(), 4u);
  const Json& face2 = doc["faces"][1];
  EXPECT_EQ(face2["face"], 2);
  EXPECT_TRUE(face2["error"].is_null());
  ASSERT_EQ(face2["boards"].size(), 3u);
  const Json& board = face2["boards"][2];
  EXPECT_EQ(board["board"], 3);
  EXPECT_EQ(board["height"], 17.0);
  EXPECT_NEAR(board["width"].get<double>(), 14.2828568570857, 1e-12);
  EXPECT_EQ(board["height_text"], "17");
  EXPECT_EQ(board["width_text"], "14 5/16");
  EXPECT_EQ(doc["cant"]["width"], 12.0);
  EXPECT_EQ(doc["cant"]["height"], 16.0);
  EXPECT_EQ(doc["cant"]["board_feet"], 256.0);
  EXPECT_EQ(doc["tally"]["boards"], 8);
  EXPECT_NEAR(doc["tally"]["with_cant_board_feet"].get<double>(),
              doc["tally"]["board_feet"].get<double>() + 256, 1e-9);
  EXPECT_EQ(doc["scale"]["doyle"], 256);
  EXPECT_EQ(doc["scale"]["scribner_decimal_c"], 280);
  EXPECT_EQ(doc["scale"]["international_quarter_inch"], 290);
  EXPECT_TRUE(doc["scale"]["international_eighth_inch"].is_number());
  EXPECT_TRUE(doc["overrun_percent"]["doyle"].is_number());
}

// 12 to 14 inches over 16 feet: the volume, the recovery and the International scale of the
// taper; a cylinder's document has no "log" and its table no volume.
TEST(BrevlinPlanYield, ATaperedLogsVolumeRecoveryAndScale) {
  const ProgramRun run = Plan("--json --diameter 12 --length 16 --large-end 14");
  ASSERT_EQ(run.status, 0);
  const Json doc = Json::parse(run.out);
  EXPECT_EQ(doc["log"]["large_end"], 14.0);
  EXPECT_NEAR(doc["log"]["cubic_feet"].get<double>(), 14.777, 5e-4);
  EXPECT_NEAR(doc["log"]["cylinder_cubic_feet"].get<double>(), 12.566, 5e-4);
  EXPECT_NEAR(
      doc["log"]["recovery_factor"].get<double>(),
      doc["tally"]["with_cant_board_feet"].get<double>() / doc["log"]["cubic_feet"].get<double>(),
      1e-12);
  EXPECT_EQ(doc["scale"]["international_quarter_inch"], 95);  // the rule's own 1/2 inch
  EXPECT_EQ(doc["log"]["raise"], 1.0);
  EXPECT_EQ(doc["log"]["raise_text"], "Raise the small end 1 in");
  for (const Json& face : doc["faces"])
    for (const Json& board : face["boards"])
      EXPECT_EQ(board["mill_height"].get<double>(), board["height"].get<double>() + 1);
  const Json steep = Json::parse(Plan("--json --diameter 12 --length 16 --large-end 16").out);
  EXPECT_EQ(steep["scale"]["international_quarter_inch"], 110);
  const Json cylinder = Json::parse(Plan("--json --diameter 12 --length 16").out);
  EXPECT_FALSE(cylinder.contains("log"));
  EXPECT_FALSE(cylinder["faces"][0]["boards"][0].contains("mill_height"));

  const ProgramRun table = Plan("--yield --diameter 12 --length 16 --large-end 14");
  EXPECT_NE(table.out.find("Log volume:          14.8 cu ft (12.6 as a cylinder)\n"),
            std::string::npos)
      << table.out;
  EXPECT_NE(table.out.find("Recovery:            9.3 bd ft per cu ft\n"), std::string::npos);
  EXPECT_EQ(Plan("--yield --diameter 12 --length 16").out.find("Log volume"), std::string::npos);
}

// 12 to 16 inches over 16 feet: a board is worth more trimmed shorter and edged wider, unless
// the settings leave it only its full length; the document lists each as sold.
TEST(BrevlinPlanYield, TheTrimSettings) {
  const auto document = [](const std::string& args) {
    return Json::parse(Plan("--json --diameter 12 --length 16 --large-end 16 " + args).out);
  };
  const Json trimmed = document("");
  const Json full = document("--shortest-length 16");
  EXPECT_EQ(document("--length-step 16")["tally"], full["tally"]);
  EXPECT_GT(trimmed["tally"]["board_feet"].get<double>(),
            full["tally"]["board_feet"].get<double>());
  double feet = 0;
  for (const Json& face : trimmed["faces"])
    for (const Json& board : face["boards"]) {
      EXPECT_EQ(std::fmod(board["length_feet"].get<double>(), 2.0), 0.0);
      EXPECT_GE(board["length_feet"].get<double>(), 4.0);
      EXPECT_GE(board["edged_width"].get<double>(), board["width"].get<double>());
      feet += board["edged_width"].get<double>() * board["length_feet"].get<double>() / 12;
    }
  // The short boards of the slabs, each on the step and within the log, sawn from the large end.
  std::size_t shorts = 0;
  for (const Json& face : trimmed["faces"])
    for (const Json& board : face["short_boards"]) {
      ++shorts;
      EXPECT_EQ(std::fmod(board["length_feet"].get<double>(), 2.0), 0.0);
      EXPECT_GE(board["length_feet"].get<double>(), 4.0);
      EXPECT_EQ(board["from_small_end_feet"].get<double>() + board["length_feet"].get<double>(),
                16.0);
      EXPECT_GE(board["width"].get<double>(), 3.0);  // the least board width
      feet += board["width"].get<double>() * board["length_feet"].get<double>() / 12;
    }
  EXPECT_GT(shorts, 0u);
  EXPECT_NEAR(feet, trimmed["tally"]["board_feet"].get<double>(), 1e-9);
  for (const Json& face : full["faces"])
    for (const Json& board : face["boards"]) {
      EXPECT_EQ(board["length_feet"], 16.0);
      EXPECT_EQ(board["edged_width"], board["width"]);
    }
  EXPECT_EQ(PlanWithErrors("--json --length 8 --length-step 0").status, 2);
  EXPECT_EQ(PlanWithErrors("--json --length 8 --shortest-length 41").status, 2);
}

// With --svg a tapered log's faces are drawn from the side too, one band for each board the
// document lists (short boards included); a cylinder's are not.
TEST(BrevlinPlanYield, TheSideViewOfATaperedLog) {
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("brevlin-side-" + std::to_string(getpid()));
  std::filesystem::remove_all(dir);
  const std::string log = "--diameter 20 --length 16 --large-end 24 ";
  ASSERT_EQ(Plan(log + "--yield --svg " + dir.string()).status, 0);
  const Json doc = Json::parse(Plan(log + "--json").out);
  for (const Json& face : doc["faces"]) {
    std::ifstream in(dir / ("side" + std::to_string(face["face"].get<int>()) + ".svg"));
    std::stringstream svg;
    svg << in.rdbuf();
    std::size_t bands = 0;
    const std::string band = "<rect class=\"rectangle\"";
    for (std::size_t at = svg.str().find(band); at != std::string::npos;
         at = svg.str().find(band, at + 1))
      ++bands;
    EXPECT_EQ(bands, face["boards"].size() + face["short_boards"].size()) << face["face"];
    EXPECT_NE(svg.str().find("<polygon"), std::string::npos);
  }
  std::filesystem::remove_all(dir);
  ASSERT_EQ(Plan("--diameter 20 --length 16 --yield --svg " + dir.string()).status, 0);
  EXPECT_TRUE(std::filesystem::exists(dir / "face1.svg"));
  EXPECT_FALSE(std::filesystem::exists(dir / "side1.svg"));
  std::filesystem::remove_all(dir);
}

// A 30-foot tapered log is two Scribner segments east (14 ft at 12 in, 16 ft at 14 in), one west;
// a log list's rows are scaled by the same setting.
TEST(BrevlinPlanYield, TheScribnerSegmentSetting) {
  const auto scribner = [](const std::string& args) {
    return Json::parse(
               Plan("--json --diameter 12 --length 30 " + args).out)["scale"]["scribner_decimal_c"]
        .get<int>();
  };
  const int cylinder = scribner("");
  EXPECT_EQ(scribner("--large-end 15.75 --scribner-segment 40"), cylinder);
  EXPECT_EQ(scribner("--large-end 15.75 --scribner-segment 20"), scribner("--large-end 15.75"));
  EXPECT_NE(scribner("--large-end 15.75"), cylinder);
  EXPECT_EQ(scribner("--scribner-segment 20"), cylinder);  // a cylinder is scaled whole

  const std::string list = "name,diameter,length,large_end\nOak,12,30,15.75\n";
  const auto listed = [&list](const std::string& args) {
    return RunCommand("printf '" + list + "' | LC_ALL=C " + BREVLIN_PLAN_PATH +
                      " --logs - --json " + args + " 2>/dev/null")
        .out;
  };
  const Json east = Json::parse(listed(""));
  const Json west = Json::parse(listed("--scribner-segment 40"));
  EXPECT_EQ(east["logs"][0]["plan"]["scale"]["scribner_decimal_c"], scribner("--large-end 15.75"));
  EXPECT_EQ(west["logs"][0]["plan"]["scale"]["scribner_decimal_c"], cylinder);
  EXPECT_NEAR(east["logs"][0]["plan"]["log"]["cubic_feet"].get<double>(),
              0.005454 * (144 + 12 * 15.75 + 15.75 * 15.75) * 30 / 3, 1e-9);
}

// A list with a large_end column has its large end and volumes in the summary, as the JSON
// document of the same list gives them; a cylinder's row leaves them empty, and a list without
// the column has none of them.
TEST(BrevlinPlanYield, TheSummaryOfATaperedListHasItsVolumes) {
  const auto run = [](const std::string& list, const std::string& args) {
    return RunCommand("printf '" + list + "' | LC_ALL=C " + BREVLIN_PLAN_PATH + " --logs - " +
                      args + " 2>/dev/null")
        .out;
  };
  const auto cells = [](const std::string& line) {
    std::vector<std::string> out(1);
    for (const char c : line)
      if (c == ',')
        out.emplace_back();
      else
        out.back().push_back(c);
    return out;
  };
  const std::string list =
      "name,diameter,length,large_end\nOak,12,16,14\nPine,12,16,\nAsh,20,30,26.5\n";
  std::istringstream summary(run(list, "--summary -"));
  const Json doc = Json::parse(run(list, "--json"));
  std::string line;
  std::getline(summary, line);
  const std::vector<std::string> header = cells(line);
  const auto column = [&header](const std::string& name) {
    return static_cast<std::size_t>(std::find(header.begin(), header.end(), name) - header.begin());
  };
  ASSERT_EQ(column("large_end"), column("overrun_international_quarter_inch_percent") + 1);
  EXPECT_EQ(header.back(), "error");
  for (const Json& log : doc["logs"]) {
    ASSERT_TRUE(std::getline(summary, line));
    const std::vector<std::string> row = cells(line);
    ASSERT_EQ(row.size(), header.size()) << line;
    if (!log["plan"].contains("log")) {
      for (const char* name : {"large_end", "cubic_feet", "cylinder_cubic_feet", "recovery_factor"})
        EXPECT_EQ(row[column(name)], "") << line;
      continue;
    }
    const Json& shape = log["plan"]["log"];
    EXPECT_DOUBLE_EQ(std::stod(row[column("large_end")]), shape["large_end"].get<double>());
    for (const char* name : {"cubic_feet", "cylinder_cubic_feet"})
      EXPECT_NEAR(std::stod(row[column(name)]), shape[name].get<double>(), 1e-6) << name;
    EXPECT_NEAR(std::stod(row[column("recovery_factor")]), shape["recovery_factor"].get<double>(),
                0.05);
  }
  EXPECT_EQ(run("name,diameter,length\nOak,12,16\n", "--summary -").find("large_end"),
            std::string::npos);
}

TEST(BrevlinPlanYield, JsonWithoutALengthHasNoBoardFeetAndNumbersTakeAPoint) {
  const ProgramRun run =
      Plan("--json --diameter 20,5 --format decimal",
           std::string("LOCPATH=") + BREVLIN_TEST_LOCPATH + " LC_ALL=de_DE.UTF-8");
  ASSERT_EQ(run.status, 0);
  const Json doc = Json::parse(run.out);
  EXPECT_TRUE(doc["length_feet"].is_null());
  EXPECT_TRUE(doc["tally"]["board_feet"].is_null());
  EXPECT_TRUE(doc["cant"]["board_feet"].is_null());
  EXPECT_TRUE(doc["scale"]["doyle"].is_null());
  EXPECT_TRUE(doc["tally"]["boards"].is_number());
  // The comma is the box's separator; the document's numbers are JSON's.
  EXPECT_NE(doc["faces"][0]["boards"][0]["height_text"].get<std::string>().find(','),
            std::string::npos);
  EXPECT_EQ(doc["inputs"]["diameter"], 20.5);
}

TEST(BrevlinPlanYield, AFaceInErrorIsInTheDocumentAndFailsTheRun) {
  // Flat sawing below the bed's first step: face 1 lists 19 boards, then the invalid operation.
  const ProgramRun run = Plan(
      "--json --length 8 --cant-width 0 --min-blade-height -0.5 "
      "--blade-thick 0");
  EXPECT_EQ(run.status, 1);
  const Json doc = Json::parse(run.out);
  ASSERT_EQ(doc["faces"].size(), 1u);
  EXPECT_EQ(doc["faces"][0]["error"], "Invalid floating point operation");
  EXPECT_EQ(doc["faces"][0]["boards"].size(), 19u);
  EXPECT_TRUE(doc["tally"]["board_feet"].is_null());
  EXPECT_TRUE(doc["overrun_percent"]["doyle"].is_null());
  EXPECT_EQ(doc["scale"]["doyle"], 128);  // the scale needs no plan: (20 - 4)^2 x 8 / 16

  const ProgramRun unread = Plan("--json --diameter 0");
  EXPECT_EQ(unread.status, 1);
  EXPECT_EQ(Json::parse(unread.out)["error"], "Floating point division by zero");
}

TEST(BrevlinPlanYield, RefusedLengthsAndUsage) {
  struct Case {
    const char* args;
    int status;
    const char* says;
  };
  const Case cases[] = {
      {"--length 0 --yield", 1, "The log length must be a whole number of feet from 1 to 40"},
      {"--length 41 --yield", 1, "The log length must be a whole number of feet from 1 to 40"},
      {"--length 8.5 --json", 1, "The log length must be a whole number of feet from 1 to 40"},
      {"--length ten --yield", 1, "The log length must be a whole number of feet from 1 to 40"},
      {"--length 12.5 --best", 1, "The log length must be a whole number of feet from 1 to 40"},
      {"--yield", 2, "--yield needs --length FEET"},
      {"--length 8", 2, "--length goes with --pdf, --yield, --json or --best"},
      {"--yield --json --length 8", 2, "--yield does not go with --json"},
      {"--json --pdf x.pdf", 2, "do not go with --pdf"},
      {"--large-end 14 --json", 2, "--large-end needs --length FEET"},
      {"--large-end '' --length 8 --yield", 2, "--large-end needs the log's large-end diameter"},
      {"--logs - --large-end 14", 2, "--large-end does not go with --logs"},
      {"--scribner-segment 30 --json", 2, "--scribner-segment takes 20 (east side) or 40"},
      {"--diameter 12 --length 16 --large-end 11 --json", 1,
       "The large end must be a diameter from the small end's up to 1000 inches, not '11'"},
      {"--diameter 12 --length 16 --large-end 11 --yield", 1,
       "The large end must be a diameter from the small end's up to 1000 inches, not '11'"},
  };
  for (const Case& c : cases) {
    const ProgramRun run = PlanWithErrors(c.args);
    EXPECT_EQ(run.status, c.status) << c.args;
    EXPECT_NE(run.out.find(c.says), std::string::npos) << c.args << ": " << run.out;
  }
}

}  // namespace
