// brevlin-plan --logs, run as a user would run it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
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
namespace fs = std::filesystem;

const char* kHeader =
    "name,line,diameter,length,boards,tally_bf,with_cant_bf,doyle,scribner_decimal_c,"
    "international_quarter_inch,international_eighth_inch,"
    "overrun_international_quarter_inch_percent,error\n";

// Four logs and a row without a name; "color" is no column of a log list.
const char* kSmallList =
    "name,diameter,length,cant_width,color\n"
    "Oak 1,20,12,0,red\n"
    "\"Oak 2, butt\",18.5,10,,\n"
    ",16,8,10\n"
    "Ash,16,8,10,\n"
    "Tiny,3,8,,\n";

class BrevlinPlanLogs : public brevlin::test::FolderTest {
 protected:
  BrevlinPlanLogs() : FolderTest("brevlin-logs") {}

  // Standard output, standard error to err.txt.
  ProgramRun Plan(const std::string& args) const {
    return RunCommand(std::string("LC_ALL=C ") + BREVLIN_PLAN_PATH + " " + args + " 2>" +
                      Path("err.txt"));
  }
  std::string Err() const { return Read("err.txt"); }
};

// The cells of a summary row before its error cell, which alone may be quoted.
std::vector<std::string> Cells(const std::string& row) {
  std::vector<std::string> cells;
  std::size_t start = 0;
  for (int i = 0; i < 12; ++i) {
    const std::size_t comma = row.find(',', start);
    cells.push_back(row.substr(start, comma - start));
    start = comma + 1;
  }
  return cells;
}

std::string OneDecimal(double value) {
  std::ostringstream text;
  text.precision(1);
  text << std::fixed << value;
  return text.str();
}

TEST_F(BrevlinPlanLogs, ASmallListWithABadRow) {
  const ProgramRun run = Plan("--logs " + Write("list.csv", kSmallList));
  EXPECT_EQ(run.status, 1);  // one row failed; the summary is still whole
  EXPECT_EQ(Err(), "Columns ignored: \"color\" (column 5)\n");
  // Doyle of a 20-inch, 12-foot log: (20 - 4)^2 x 12 / 16 = 192; the 3-inch log has no scale.
  EXPECT_EQ(run.out, std::string(kHeader) +
                         "Oak 1,2,20,12,18,290.5,290.5,192,210,210,235,38.3,\n"
                         "\"Oak 2, butt\",3,18.5,10,10,64.5,205.3,123,130,140,155,46.7,\n"
                         ",4,,,,,,,,,,,The name is missing\n"
                         "Ash,5,16,8,6,33.5,116.8,72,80,85,95,37.4,\n"
                         "Tiny,6,3,8,0,0.0,3.0,,,,,,\n"
                         "TOTAL,,,,34,388.5,615.5,387,420,435,485,41.5,\"4 planned, 1 failed\"\n");
}

TEST_F(BrevlinPlanLogs, EveryRowIsTheSingleLogRunAndTheTotalTheirSum) {
  struct Log {
    const char* name;
    const char* options;  // what the single run is given for the row
    const char* row;
  };
  const Log logs[] = {
      {"A", "--diameter 20 --cant-width 12 --length 16", "A,20,16,12,1.0"},
      {"B", "--diameter 31.5 --cant-width 0 --length 9", "B,31.5,9,0,1.0"},
      {"C", "--diameter 12 --cant-width 6 --board-thick 2 --length 10", "C,12,10,6,2"},
      {"D", "--diameter 40 --cant-width 40 --length 14", "D,40,14,40,"},
  };
  std::string list = "name,diameter,length,cant_width,board_thick\n";
  for (const Log& log : logs)
    list += std::string(log.row) + "\n";
  const ProgramRun summary = Plan("--logs " + Write("list.csv", list) + " --json");
  ASSERT_EQ(summary.status, 0) << Err();
  const Json doc = Json::parse(summary.out);
  ASSERT_EQ(doc["logs"].size(), std::size(logs));
  const ProgramRun csv = Plan("--logs " + Path("list.csv"));
  const std::vector<std::string> rows = Lines(csv.out);
  ASSERT_EQ(rows.size(), std::size(logs) + 2);
  // The summary's number columns: boards, tally_bf, with_cant_bf and the four rules' scales.
  const char* const scales[] = {"doyle", "scribner_decimal_c", "international_quarter_inch",
                                "international_eighth_inch"};
  double tally = 0, withCant = 0;
  std::int64_t boards = 0, scaleSums[4] = {};
  for (std::size_t i = 0; i < std::size(logs); ++i) {
    const ProgramRun single = Plan(std::string("--json ") + logs[i].options);
    ASSERT_EQ(single.status, 0) << logs[i].name;
    const Json one = Json::parse(single.out);
    EXPECT_EQ(doc["logs"][i]["plan"], one) << logs[i].name;
    EXPECT_EQ(doc["logs"][i]["line"], i + 2);
    const std::vector<std::string> cells = Cells(rows[i + 1]);
    EXPECT_EQ(cells[4], std::to_string(one["tally"]["boards"].get<int>())) << logs[i].name;
    EXPECT_EQ(cells[6], OneDecimal(one["tally"]["with_cant_board_feet"])) << logs[i].name;
    for (std::size_t rule = 0; rule < 4; ++rule) {
      EXPECT_EQ(cells[7 + rule], std::to_string(one["scale"][scales[rule]].get<int>()))
          << logs[i].name << " " << scales[rule];
      scaleSums[rule] += one["scale"][scales[rule]].get<std::int64_t>();
    }
    tally += one["tally"]["board_feet"].get<double>();
    withCant += one["tally"]["with_cant_board_feet"].get<double>();
    boards += one["tally"]["boards"].get<std::int64_t>();
  }
  const Json& totals = doc["totals"];
  EXPECT_EQ(totals["planned"], 4);
  EXPECT_EQ(totals["failed"], 0);
  EXPECT_EQ(totals["boards"], boards);
  EXPECT_NEAR(totals["board_feet"].get<double>(), tally, 1e-9);
  EXPECT_NEAR(totals["with_cant_board_feet"].get<double>(), withCant, 1e-9);
  const std::vector<std::string> total = Cells(rows.back());
  EXPECT_EQ(total[0], "TOTAL");
  EXPECT_EQ(total[4], std::to_string(boards));
  EXPECT_EQ(total[5], OneDecimal(tally));
  EXPECT_EQ(total[6], OneDecimal(withCant));
  for (std::size_t rule = 0; rule < 4; ++rule) {
    EXPECT_EQ(totals["scale"][scales[rule]], scaleSums[rule]) << scales[rule];
    EXPECT_EQ(total[7 + rule], std::to_string(scaleSums[rule])) << scales[rule];
  }
  EXPECT_EQ(rows.back().substr(rows.back().find('"')), "\"4 planned, 0 failed\"");
}

// Every cell of a row without quotes.
std::vector<std::string> AllCells(const std::string& row) {
  std::vector<std::string> cells;
  std::istringstream in(row);
  for (std::string cell; std::getline(in, cell, ',');)
    cells.push_back(cell);
  return cells;
}

std::string Fixed(double value, int decimals) {
  std::ostringstream text;
  text.precision(decimals);
  text << std::fixed << value;
  return text.str();
}

// A list in millimetres: each row is the single log planned in millimetres, at lengths that
// are no whole feet too, and the TOTAL their sums in cubic metres.
TEST_F(BrevlinPlanLogs, EveryMetricRowIsTheSingleMetricRunAndTheTotalTheirSum) {
  struct Log {
    const char* options;
    const char* row;
  };
  const Log logs[] = {
      {"--diameter 508 --cant-width 300 --length 4.2 --large-end 600", "A,508,4.2,300,600"},
      {"--diameter 406.4 --cant-width 0 --length 4.8768", "B,406.4,4.8768,0,"},
      {"--diameter 355.6 --cant-width 150 --length 3.6 --large-end 431.8", "C,355.6,3.6,150,431.8"},
      {"--diameter 320 --length 3", "D,320,3,,"},
  };
  std::string list = "name,diameter,length,cant_width,large_end\n";
  for (const Log& log : logs)
    list += std::string(log.row) + "\n";
  const ProgramRun json = Plan("--units mm --logs " + Write("list.csv", list) + " --json");
  ASSERT_EQ(json.status, 0) << Err();
  const Json doc = Json::parse(json.out);
  EXPECT_EQ(doc["units"], "mm");
  ASSERT_EQ(doc["logs"].size(), std::size(logs));
  const ProgramRun csv = Plan("--units mm --logs " + Path("list.csv"));
  ASSERT_EQ(csv.status, 0) << Err();
  const std::vector<std::string> rows = Lines(csv.out);
  ASSERT_EQ(rows.size(), std::size(logs) + 2);
  EXPECT_EQ(rows[0],
            "name,line,units,diameter,length,boards,cubic_metres,with_cant_cubic_metres,jas,"
            "revised_jas,hoppus,hoppus_feet,brereton,huber,smalian,frustum,"
            "recovery_frustum_percent,large_end,error");
  const char* const scales[] = {"jas",      "revised_jas", "hoppus",  "hoppus_feet",
                                "brereton", "huber",       "smalian", "frustum"};
  double withCant = 0, frustum = 0;
  std::int64_t boards = 0;
  for (std::size_t i = 0; i < std::size(logs); ++i) {
    const ProgramRun single = Plan(std::string("--units mm --json ") + logs[i].options);
    ASSERT_EQ(single.status, 0) << logs[i].row;
    const Json one = Json::parse(single.out);
    EXPECT_EQ(doc["logs"][i]["plan"], one) << logs[i].row;
    // Every trimmed board runs the log's length or less: 4.2 m is 13.78 feet, no whole number.
    for (const Json& face : one["faces"])
      for (const Json& board : face["boards"])
        EXPECT_LE(board.value("length_feet", 0.0),
                  one["length_metres"].get<double>() / 0.3048 + 1e-9);
    const std::vector<std::string> cells = AllCells(rows[i + 1]);
    EXPECT_EQ(cells[2], "mm");
    EXPECT_EQ(std::stod(cells[4]), one["length_metres"].get<double>()) << logs[i].row;
    EXPECT_EQ(cells[5], std::to_string(one["tally"]["boards"].get<int>())) << logs[i].row;
    EXPECT_EQ(cells[7], Fixed(one["tally"]["with_cant_cubic_metres"].get<double>(), 4))
        << logs[i].row;
    for (std::size_t k = 0; k < std::size(scales); ++k) {
      const Json& volume = one["scale"][scales[k]];
      EXPECT_EQ(cells[8 + k], volume.is_null() ? "" : Fixed(volume.get<double>(), 4))
          << logs[i].row << " " << scales[k];
    }
    withCant += one["tally"]["with_cant_cubic_metres"].get<double>();
    frustum += one["scale"]["frustum"].get<double>();
    boards += one["tally"]["boards"].get<std::int64_t>();
  }
  const Json& totals = doc["totals"];
  EXPECT_EQ(totals["planned"], 4);
  EXPECT_EQ(totals["boards"], boards);
  EXPECT_NEAR(totals["with_cant_cubic_metres"].get<double>(), withCant, 1e-12);
  EXPECT_NEAR(totals["scale"]["frustum"].get<double>(), frustum, 1e-12);
  EXPECT_NEAR(totals["recovery_percent"]["frustum"].get<double>(), withCant / frustum * 100, 1e-9);
  EXPECT_EQ(rows.back().substr(0, 15), "TOTAL,,mm,,," + std::to_string(boards) + ",");
  EXPECT_NE(rows.back().find("," + Fixed(withCant, 4) + ","), std::string::npos) << rows.back();
  EXPECT_NE(rows.back().find("," + Fixed(withCant / frustum * 100, 1) + ","), std::string::npos)
      << rows.back();

  // The same list in inches refuses the lengths that are no whole feet, with the row's units.
  const ProgramRun inches = Plan("--logs " + Write("units.csv",
                                                   "name,diameter,length,units\nA,508,4.2,mm\n"
                                                   "B,508,4.8768,mm\n"));
  EXPECT_EQ(inches.status, 1);
  EXPECT_NE(inches.out.find("must come to a whole number of feet"), std::string::npos)
      << inches.out;
  EXPECT_NE(inches.out.find("\nB,3,20,16,"), std::string::npos) << inches.out;
}

// The same logs in millimetres at whole feet give the boards of the list in inches.
TEST_F(BrevlinPlanLogs, AMetricListAtWholeFeetGivesTheInchListsBoards) {
  const std::string inches = Write("in.csv",
                                   "name,diameter,length,board_thick,blade_thick,min_board_width,"
                                   "min_blade_height,cant_width,large_end\n"
                                   "A,20,16,1,0.125,4,1,10,\nB,14,12,2,0.25,3,1,0,17\n");
  const std::string metric = Write("mm.csv",
                                   "name,diameter,length,board_thick,blade_thick,min_board_width,"
                                   "min_blade_height,cant_width,large_end\n"
                                   "A,508,4.8768,25.4,3.175,101.6,25.4,254,\n"
                                   "B,355.6,3.6576,50.8,6.35,76.2,25.4,0,431.8\n");
  const Json a = Json::parse(Plan("--logs " + inches + " --json").out);
  const Json b = Json::parse(Plan("--units mm --logs " + metric + " --json").out);
  ASSERT_EQ(a["logs"].size(), 2u);
  ASSERT_EQ(b["logs"].size(), 2u);
  for (std::size_t i = 0; i < 2; ++i) {
    const Json& in = a["logs"][i]["plan"];
    const Json& mm = b["logs"][i]["plan"];
    ASSERT_EQ(in["faces"].size(), mm["faces"].size()) << i;
    for (std::size_t f = 0; f < in["faces"].size(); ++f) {
      const Json& x = in["faces"][f]["boards"];
      const Json& y = mm["faces"][f]["boards"];
      ASSERT_EQ(x.size(), y.size()) << i << " face " << f;
      for (std::size_t k = 0; k < x.size(); ++k) {
        EXPECT_NEAR(x[k]["width"].get<double>() * 25.4, y[k]["width"].get<double>(), 1e-9);
        EXPECT_NEAR(x[k]["height"].get<double>() * 25.4, y[k]["height"].get<double>(), 1e-9);
        EXPECT_EQ(x[k].contains("length_feet"), y[k].contains("length_feet"));
        if (x[k].contains("length_feet")) {
          EXPECT_NEAR(x[k]["length_feet"].get<double>(), y[k]["length_feet"].get<double>(), 1e-12);
        }
      }
    }
    EXPECT_NEAR(in["tally"]["with_cant_board_feet"].get<double>() * 0.002359737216,
                mm["tally"]["with_cant_cubic_metres"].get<double>(), 1e-12)
        << i;
  }
}

// Files that are no good list: a message on standard error, status 1, and never a TOTAL row.
TEST_F(BrevlinPlanLogs, BadFilesAreToldAndGiveNoTotal) {
  struct Case {
    const char* what;
    std::string bytes;
    const char* message;  // a part of what standard error says
  };
  const Case cases[] = {
      {"empty", "", "empty"},
      {"header only", "name,diameter,length\n", "no logs"},
      {"no length column", "name,diameter\nA,20\n", "length"},
      {"quote left open", "name,diameter,length\nA,20,8\n\"B,20,8\n", "line 3"},
      {"garbage", std::string("\x01\xff\"\"x\0\n,,\"", 11), ""},
  };
  for (const Case& c : cases) {
    const ProgramRun run = Plan("--logs " + Write("bad.csv", c.bytes));
    EXPECT_EQ(run.status, 1) << c.what;
    EXPECT_EQ(run.out.find("TOTAL"), std::string::npos) << c.what;
    EXPECT_NE(Err().find(c.message), std::string::npos) << c.what << ": " << Err();
    EXPECT_FALSE(Err().empty()) << c.what;
  }
  // The JSON document stays whole: the logs before the break, no totals, the list's error.
  const ProgramRun json =
      Plan("--json --logs " + Write("broken.csv", "name,diameter,length\nA,20,8\n\"B,20,8\n"));
  EXPECT_EQ(json.status, 1);
  const Json doc = Json::parse(json.out);
  EXPECT_EQ(doc["logs"].size(), 1u);
  EXPECT_TRUE(doc["totals"].is_null());
  EXPECT_NE(doc["error"].get<std::string>().find("line 3"), std::string::npos) << doc["error"];
  for (const std::string& path : {Path("missing.csv"), dir_.string()}) {
    const ProgramRun run = Plan("--logs " + path);
    EXPECT_EQ(run.status, 1) << path;
    EXPECT_EQ(run.out, "") << path;
    EXPECT_NE(Err().find(path), std::string::npos) << Err();
  }
}

TEST_F(BrevlinPlanLogs, LineEndsAByteOrderMarkAndLongRowsReadAsTheyShould) {
  const std::string lf =
      Plan("--logs " + Write("lf.csv", "name,diameter,length\nA,20,8\nB,16,10\n")).out;
  ASSERT_NE(lf.find("TOTAL"), std::string::npos);
  for (const std::string& bytes :
       {std::string("name,diameter,length\r\nA,20,8\r\nB,16,10\r\n"),
        std::string("\xEF\xBB\xBFname,diameter,length\nA,20,8\nB,16,10")}) {
    const ProgramRun run = Plan("--logs " + Write("other.csv", bytes));
    EXPECT_EQ(run.status, 0) << Err();
    EXPECT_EQ(run.out, lf);
  }
  // A row of 10,000 cells is that row's error; the others are planned.
  std::string wide = "A";
  for (int i = 0; i < 10000; ++i)
    wide += ",1";
  const ProgramRun run =
      Plan("--logs " + Write("wide.csv", "name,diameter,length\n" + wide + "\nB,16,10\n"));
  EXPECT_EQ(run.status, 1);
  const std::vector<std::string> rows = Lines(run.out);
  ASSERT_EQ(rows.size(), 4u) << run.out;
  EXPECT_EQ(rows[1].substr(0, 3), ",2,");
  EXPECT_NE(rows[1].find("more than 1000 cells"), std::string::npos) << rows[1];
  EXPECT_EQ(rows[3].substr(rows[3].find("\"")), "\"1 planned, 1 failed\"");
}

TEST_F(BrevlinPlanLogs, FiftyMegabytesOfGarbageEndInAMessage) {
  // The random bytes are read until the reader gives up: never a crash, never a TOTAL.
  const ProgramRun limited =
      RunCommand(std::string("head -c 50000000 /dev/urandom | LC_ALL=C ") + BREVLIN_PLAN_PATH +
                 " --logs - 2>/dev/null | grep -c TOTAL");
  EXPECT_EQ(limited.out, "0\n");
}

// The first row is out while the list is still being written: the writer waits for it.
TEST_F(BrevlinPlanLogs, RowsAreOutBeforeTheListEnds) {
  for (const std::string format : {"", "--json"}) {
    const std::string out = Path("out.txt");
    const std::string waitForFirst = "i=0; while ! grep -q '\"\\?A' " + out +
                                     " && [ $i -lt 600 ]; do sleep 0.1; i=$((i+1)); done; "
                                     "[ $i -lt 600 ] || echo never >" +
                                     Path("never");
    const std::string command = "( printf 'name,diameter,length\\nA,20,8\\n'; " + waitForFirst +
                                "; printf 'B,16,10\\n' ) | LC_ALL=C " + BREVLIN_PLAN_PATH +
                                " --logs /dev/stdin " + format + " >" + out;
    const ProgramRun run = RunCommand(command);
    EXPECT_EQ(run.status, 0) << format;
    EXPECT_FALSE(fs::exists(Path("never"))) << "the first row came only at the end " << format;
    std::ifstream in(out);
    const std::string text(std::istreambuf_iterator<char>(in), {});
    EXPECT_NE(text.find("B"), std::string::npos) << text;
  }
}

// Cells are read with the user's decimal comma; the summary's numbers keep their point.
TEST_F(BrevlinPlanLogs, NumbersAreWrittenWithAPointUnderADecimalComma) {
  const ProgramRun comma = RunCommand(
      std::string("LOCPATH=") + BREVLIN_TEST_LOCPATH + " LC_ALL=de_DE.UTF-8 " + BREVLIN_PLAN_PATH +
      " --logs " + Write("comma.csv", "name,diameter,length,board_thick\nA,\"20,5\",8,\"1,5\"\n") +
      " 2>/dev/null");
  const ProgramRun point =
      Plan("--logs " + Write("point.csv", "name,diameter,length,board_thick\nA,20.5,8,1.5\n"));
  ASSERT_EQ(point.status, 0);
  EXPECT_EQ(comma.status, 0);
  EXPECT_EQ(comma.out, point.out);
  EXPECT_EQ(Lines(point.out).at(1).substr(0, 11), "A,2,20.5,8,");
}

TEST_F(BrevlinPlanLogs, OutputsThatCannotBeWrittenFail) {
  const std::string list = Write("list.csv", "name,diameter,length\nA,20,8\n");
  ProgramRun run = Plan("--logs " + list + " >/dev/full");
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(Err().find("Unable to write to /dev/full"), std::string::npos) << Err();
  run = Plan("--logs " + list + " --summary " + Path("no/such/folder/s.csv"));
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(Err().find("Unable to write to"), std::string::npos) << Err();
  run = Plan("--logs " + list + " --summary /dev/full");
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(Err().find("Unable to write to /dev/full"), std::string::npos) << Err();

  // The summary file is put in place whole, or not at all: a list that breaks off leaves the
  // old one. The folder holds list.csv, err.txt, s.csv and broken.csv.
  const auto summary = [this] {
    std::ifstream in(Path("s.csv"));
    return std::string(std::istreambuf_iterator<char>(in), {});
  };
  run = Plan("--logs " + list + " --summary " + Path("s.csv"));
  EXPECT_EQ(run.status, 0);
  const std::string whole = summary();
  EXPECT_EQ(Lines(whole).size(), 3u);
  run = Plan("--logs " + Write("broken.csv", "name,diameter,length\nB,16,8\n\"C,1") +
             " --summary " + Path("s.csv"));
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(summary(), whole);
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 4)
      << "no temporary is left";
}

TEST_F(BrevlinPlanLogs, OptionsOfOneLogAreBadUsage) {
  const std::string list = Write("list.csv", "name,diameter,length\nA,20,8\n");
  for (const std::string args :
       {"--length 8", "--face 2", "--yield", "--svg d", "--summary s.csv --json"}) {
    EXPECT_EQ(Plan("--logs " + list + " " + args).status, 2) << args;
  }
  EXPECT_EQ(Plan("--summary s.csv").status, 2);
  // The input options are the defaults of the empty cells.
  const ProgramRun run = Plan("--logs " + list + " --cant-width 0");
  EXPECT_EQ(
      Lines(run.out)[1],
      Lines(
          Plan("--logs " + Write("c.csv", "name,diameter,length,cant_width\nA,20,8,0\n")).out)[1]);
}

TEST_F(BrevlinPlanLogs, DashIsStandardOutputForTheSummary) {
  const std::string list = Write("list.csv", "name,diameter,length\nA,20,8\n");
  // Run in the list's folder, where a file "-" would be written.
  const ProgramRun run = RunCommand("cd " + dir_.string() + " && LC_ALL=C " + BREVLIN_PLAN_PATH +
                                    " --logs list.csv --summary - 2>err.txt");
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out, Plan("--logs " + list).out);
  EXPECT_EQ(Lines(run.out).size(), 3u);
  EXPECT_FALSE(fs::exists(Path("-")));
  EXPECT_EQ(Plan("--logs " + list + " --summary - --json").status, 2);
  EXPECT_EQ(Plan("--summary -").status, 2);
}

// A spreadsheet that opens the summary shows such names as text; numbers stay numbers.
TEST_F(BrevlinPlanLogs, NamesThatLookLikeFormulasAreWrittenAsText) {
  const ProgramRun run = Plan("--logs " + Write("list.csv",
                                                "name,diameter,length\n"
                                                "=cmd|' /C calc'!A0,20,8\n"
                                                "@SUM(A1),20,8\n"
                                                "-2+3,20,8\n"
                                                "\"\t+x\",20,8\n"
                                                "'=1,20,8\n"
                                                "-5,20,8\n"));
  EXPECT_EQ(run.status, 0);
  const std::vector<std::string> lines = Lines(run.out);
  ASSERT_EQ(lines.size(), 8u);
  const auto starts = [&lines](std::size_t i, const std::string& start) {
    return lines.at(i).substr(0, start.size()) == start;
  };
  EXPECT_TRUE(starts(1, "\"'=cmd|' /C calc'!A0\",2,20,")) << lines[1];
  EXPECT_TRUE(starts(2, "\"'@SUM(A1)\",3,")) << lines[2];
  EXPECT_TRUE(starts(3, "\"'-2+3\",4,")) << lines[3];
  EXPECT_TRUE(starts(4, "\"'+x\",5,")) << lines[4];  // the reader trims the tab
  // A list's own guard is read as such (the name is =1), and written again.
  EXPECT_TRUE(starts(5, "\"'=1\",6,")) << lines[5];
  EXPECT_TRUE(starts(6, "-5,7,20,")) << lines[6];
}

// A cell that is no number would plan as another log than the one listed, and its row count as
// planned: it is an error of its row, whatever the options give the empty cells.
TEST_F(BrevlinPlanLogs, CellsThatAreNoNumberAreRowErrors) {
  const ProgramRun run =
      Plan("--logs " +
           Write("list.csv",
                 "name,diameter,length,cant_width\n"
                 "A,20 1/2,8,\nB,20in,8,\nC,\"20\"\"\",8,\nD,1_000,8,\nE,nan,8,\nF,inf,8,\n"
                 "G,0x10,8,\nH,1e5000,8,\nI,\"20,5\",8,\nJ,abc,8,\nK,-20,8,\nL,0,8,\n"
                 "M,20,8,wide\nN,20,8,\n") +
           " --diameter 30 --cant-width 0");
  EXPECT_EQ(run.status, 1);
  const std::vector<std::string> lines = Lines(run.out);
  ASSERT_EQ(lines.size(), 16u);
  for (std::size_t i = 1; i <= 12; ++i)
    EXPECT_NE(lines[i].find("The diameter cell "), std::string::npos) << lines[i];
  EXPECT_NE(lines[9].find("is not a number: \"\"20,5\"\" (decimals take a point here)"),
            std::string::npos)
      << lines[9];
  EXPECT_NE(lines[11].find("must be above 0, not \"\"-20\"\""), std::string::npos) << lines[11];
  EXPECT_NE(lines[13].find("The cant_width cell is not a number: \"\"wide\"\""), std::string::npos)
      << lines[13];
  // The empty cant width takes the option's 0: the whole 20-inch log is flat sawn.
  EXPECT_EQ(lines[14].substr(0, 12), "N,15,20,8,18");
  EXPECT_NE(lines[15].find(",\"1 planned, 13 failed\""), std::string::npos) << lines[15];
}

// Bytes from a list or the command line reach a terminal escaped, as --list-cases writes them:
// an escape sequence in a name can neither clear the screen nor retitle the window. To a file
// or a pipe the summary keeps them, as its data.
TEST_F(BrevlinPlanLogs, ControlBytesReachNoTerminal) {
  const std::string list = Write("list.csv",
                                 "name,diameter,length\n"
                                 "Oak\x1b[2J,20,8\n"
                                 "Ash,\"20\x1b]0;owned\x07\",8\n");  // the BEL is trimmed
  const ProgramRun shown = brevlin::test::RunOnTerminal(
      std::string("LC_ALL=C ") + BREVLIN_PLAN_PATH + " --logs " + list + " 2>" + Path("err.txt"));
  EXPECT_EQ(shown.status, 1);
  EXPECT_EQ(shown.out.find('\x1b'), std::string::npos) << shown.out;
  EXPECT_NE(shown.out.find("\nOak\\x1b[2J,2,20,8,"), std::string::npos) << shown.out;
  EXPECT_NE(shown.out.find("\"\"20\\x1b]0;owned\"\"\""), std::string::npos) << shown.out;

  const ProgramRun piped = Plan("--logs " + list);
  EXPECT_NE(piped.out.find("\nOak\x1b[2J,2,"), std::string::npos) << piped.out;

  EXPECT_EQ(Plan("--logs " + Path("no\x1b[2Jsuch.csv")).status, 1);
  EXPECT_NE(Err().find("Cannot open the log list \"" + Path("no\\x1b[2Jsuch.csv") + "\""),
            std::string::npos)
      << Err();
  EXPECT_EQ(
      Plan("--logs " + Write("head\x1b.csv", "name,diameter,length,x\x1b[2J\nA,20,8,\n")).status,
      0);
  EXPECT_EQ(Err(), "Columns ignored: \"x\\x1b[2J\" (column 4)\n");
  EXPECT_EQ(Plan("--logs " + list + " --bad\x1b[2J").status, 2);
  EXPECT_EQ(Err().find('\x1b'), std::string::npos) << Err();
#ifdef BREVLIN_PLAN_PDF
  EXPECT_EQ(Plan("--logs " + list + " --pdf " + Path("list.pdf")).status, 1);
  EXPECT_NE(Err().find("Line 3: The diameter cell is not a number: \"20\\x1b]0;owned\"\n"),
            std::string::npos)
      << Err();
#endif
}

#ifdef BREVLIN_PLAN_PDF
// In millimetres the totals page is in cubic metres with the metric scales and each sheet in
// millimetres and metres; a single log's sheet too.
TEST_F(BrevlinPlanLogs, AMetricListsPdfIsInCubicMetres) {
  const std::string list =
      Write("mm.csv", "name,diameter,length,large_end\nA,508,4.2,600\nB,406.4,3.6,\n");
  const ProgramRun json = Plan("--units mm --logs " + list + " --json");
  ASSERT_EQ(json.status, 0) << Err();
  const Json totals = Json::parse(json.out)["totals"];
  ASSERT_EQ(Plan("--units mm --logs " + list + " --pdf " + Path("mm.pdf")).status, 0) << Err();
  const std::string first = RunCommand("pdftotext -f 1 -l 1 " + Path("mm.pdf") + " -").out;
  for (const std::string& line :
       {std::string("Logs: 2 (2 planned, 0 failed)"),
        "Boards: " + std::to_string(totals["boards"].get<int>()),
        "With the cant: " + Fixed(totals["with_cant_cubic_metres"].get<double>(), 3) + " m3",
        "Frustum: " + Fixed(totals["scale"]["frustum"].get<double>(), 3) + " m3"})
    EXPECT_NE(first.find(line), std::string::npos) << line << "\n" << first;
  EXPECT_EQ(first.find("bd ft"), std::string::npos) << first;
  const std::string sheet = RunCommand("pdftotext -f 2 -l 2 " + Path("mm.pdf") + " -").out;
  for (const char* text : {"Log length: 4.20 m", "Measurements in mm", "raised 46 mm"})
    EXPECT_NE(sheet.find(text), std::string::npos) << text << "\n" << sheet;

  ASSERT_EQ(Plan("--units mm --diameter 500 --length 4.2 --pdf " + Path("one.pdf")).status, 0)
      << Err();
  const std::string one = RunCommand("pdftotext " + Path("one.pdf") + " -").out;
  for (const char* text : {"Log length: 4.20 m", "Measurements in mm", "Diameter: 500"})
    EXPECT_NE(one.find(text), std::string::npos) << text << "\n" << one;
}

TEST_F(BrevlinPlanLogs, ThePdfHasATotalsPageThenOnePagePerLog) {
  const std::string list = Write("list.csv", kSmallList);
  const ProgramRun run = Plan("--logs " + list + " --pdf " + Path("list.pdf"));
  EXPECT_EQ(run.status, 1);  // the row without a name
  EXPECT_NE(Err().find("Line 4: The name is missing"), std::string::npos) << Err();
  const ProgramRun info = RunCommand("pdfinfo " + Path("list.pdf") + " | grep '^Pages:'");
  EXPECT_EQ(Lines(info.out).at(0).substr(Lines(info.out)[0].find_last_of(' ') + 1), "6");
  const std::string first = RunCommand("pdftotext -f 1 -l 1 " + Path("list.pdf") + " -").out;
  for (const char* line :
       {"Logs: 5 (4 planned, 1 failed)", "Boards: 34", "Board feet: 388.5 bd ft",
        "With the cant: 615.5 bd ft", "Doyle: 387 bd ft", "International 1/4 inch: 435 bd ft"})
    EXPECT_NE(first.find(line), std::string::npos) << line << "\n" << first;
  const std::string fourth = RunCommand("pdftotext -f 4 -l 4 " + Path("list.pdf") + " -").out;
  EXPECT_NE(fourth.find("The name is missing"), std::string::npos) << fourth;

  // A PDF that cannot be written to its end is told, and leaves no file.
  EXPECT_EQ(Plan("--logs " + list + " --pdf /dev/full").status, 1);
  EXPECT_NE(Err().find("Unable to write to /dev/full"), std::string::npos) << Err();
  EXPECT_EQ(Plan("--logs " + list + " --pdf " + Path("no/such/folder/list.pdf")).status, 1);

  // Standard input cannot be read twice.
  EXPECT_EQ(Plan("--logs - --pdf " + Path("in.pdf") + " <" + list).status, 2);
  EXPECT_FALSE(fs::exists(Path("in.pdf")));
}

// A log that fails gives its error's likely cause on its page, in the summary and in the JSON,
// as the single-log text gives it under the error.
TEST_F(BrevlinPlanLogs, AFailedLogGivesItsLikelyCauseEverywhere) {
  const std::string list =
      Write("list.csv", "name,diameter,min_board_width,length\nWide,20,30,12\n");
  const std::string cause = "Check \"Minimum board width\": it is wider than the log's diameter.";
  EXPECT_EQ(Plan("--logs " + list + " --pdf " + Path("list.pdf")).status, 1);
  EXPECT_NE(Err().find("Line 2: Face 1: Invalid floating point operation\n" + cause),
            std::string::npos)
      << Err();
  const std::string page = RunCommand("pdftotext -raw -f 2 -l 2 " + Path("list.pdf") + " -").out;
  EXPECT_NE(page.find("Invalid floating point operation. Check"), std::string::npos) << page;

  const ProgramRun summary = Plan("--logs " + list);
  EXPECT_NE(summary.out.find("Invalid floating point operation. Check \"\"Minimum board width"),
            std::string::npos)
      << summary.out;
  const Json doc = Json::parse(Plan("--logs " + list + " --json").out);
  EXPECT_EQ(doc["logs"][0]["cause"], cause);
  EXPECT_EQ(doc["logs"][0]["plan"]["faces"][0]["cause"], cause);
}
#endif

}  // namespace
