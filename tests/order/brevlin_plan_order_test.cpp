// brevlin-plan --order, run as a user would run it.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "tests/order/order_tool_test.h"

namespace {

using brevlin::test::ProgramRun;
using brevlin::test::RunCommand;
using Json = nlohmann::json;

using brevlin::test::kOrder;
using brevlin::test::kPile;

class BrevlinPlanOrder : public brevlin::test::OrderToolTest {
 protected:
  BrevlinPlanOrder() : OrderToolTest("brevlin-order") {}
};

TEST_F(BrevlinPlanOrder, GivesTheDocumentOfTheIssue) {
  const ProgramRun run = Plan("--logs pile.csv --order order.csv --json --cant-step 2");
  ASSERT_EQ(run.status, 0) << Err();
  const Json doc = Json::parse(run.out);
  EXPECT_EQ(doc["status"], "optimal");
  EXPECT_EQ(doc["gap"], 0.0);
  EXPECT_EQ(doc["value"], 50.0);
  EXPECT_EQ(doc["cost"], 0.0);
  EXPECT_EQ(doc["margin"], 50.0);
  EXPECT_GE(50.0, doc["greedy_value"].get<double>());
  ASSERT_EQ(doc["order"].size(), 2u);
  EXPECT_EQ(doc["order"][0]["line"], 2);
  EXPECT_EQ(doc["order"][0]["asked"], 4.0);
  EXPECT_EQ(doc["order"][0]["filled"], 4.0);
  EXPECT_EQ(doc["order"][0]["short"], 0.0);
  ASSERT_EQ(doc["logs"].size(), 3u);
  EXPECT_EQ(doc["logs"][0]["name"], "A");
  EXPECT_EQ(doc["logs"][0]["line"], 2);
  EXPECT_EQ(doc["logs"][0]["sawn"], true);
  EXPECT_EQ(doc["logs"][0]["board_thick"], 2.0);
  EXPECT_TRUE(doc["logs"][0]["cant_width"].is_number());
  EXPECT_EQ(doc["logs"][0]["pieces"], Json::parse(R"([{"order_line": 2, "count": 4}])"));
  EXPECT_EQ(doc["logs"][1]["sawn"], false);
  EXPECT_TRUE(doc["logs"][1]["board_thick"].is_null());
  EXPECT_EQ(doc["logs"][2]["pieces"], Json::parse(R"([{"order_line": 3, "count": 2}])"));
}

// A line in quarters is sold lumber: sawn at the sizes table's thickness for it, while a line
// in inches is sawn at its own, as before.
TEST_F(BrevlinPlanOrder, LinesInQuartersAreSawnAtTheSizesTablesThickness) {
  const struct {
    const char* thickness;
    const char* sizes;  // "": no sizes file, the defaults
    double sawn;
  } cases[] = {{"8/4", "", 2.125},
               {"8/4", "sold,sawn\n8/4,2.25\n", 2.25},
               {"2", "", 2.0},
               {"2", "sold,sawn\n2,2.25\n", 2.0},
               {"6/4", "sold,sawn\n8/4,2.25\n", 1.5}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.thickness) + " " + c.sizes);
    Write("Brevlin-sizes.csv", c.sizes);
    if (!*c.sizes)
      std::remove(Path("Brevlin-sizes.csv").c_str());
    Write("order.csv", std::string("thickness,least_width,length,pieces,price_per_piece\n") +
                           c.thickness + ",6,8,4,10\n");
    const ProgramRun run = Plan("--logs pile.csv --order order.csv --json --cant-step 2");
    ASSERT_EQ(run.status, 0) << Err();
    const Json doc = Json::parse(run.out);
    EXPECT_GT(doc["order"][0]["filled"].get<double>(), 0.0);
    int sawn = 0;
    for (const Json& log : doc["logs"])
      if (log["sawn"] == true) {
        EXPECT_EQ(log["board_thick"], c.sawn);
        ++sawn;
      }
    EXPECT_GT(sawn, 0);
  }
}

// The boards a line in quarters leaves over are priced at its sold thickness, as the price list
// writes it.
TEST_F(BrevlinPlanOrder, LeftoversOfALineInQuartersArePricedAtItsSoldThickness) {
  // One log, which only a pattern sawn 2.125 for the 8/4 line fills.
  Write("one.csv", "name,diameter,length,blade_thick\nA,20,8,0.125\n");
  Write("order.csv", "thickness,least_width,length,pieces,price_per_piece\n8/4,6,8,1,10\n");
  Write("prices.csv",
        "item,thickness,min_width,price,rule\nboard,8/4,,1.00,\ncant,,,0,\nlog,,,0,doyle\n");
  const ProgramRun run =
      Plan("--logs one.csv --order order.csv --json --cant-step 2 --prices " + Path("prices.csv"));
  ASSERT_EQ(run.status, 0) << Err();
  const Json doc = Json::parse(run.out);
  ASSERT_EQ(doc["logs"][0]["board_thick"], 2.125);
  EXPECT_EQ(doc["order"][0]["filled"], 1.0);
  // The piece's 10 and the other boards at the 8/4 price, a board foot of 2 inches each.
  EXPECT_GT(doc["value"].get<double>(), 10.0 + 1.0);
}

TEST_F(BrevlinPlanOrder, WritesTheCsvTables) {
  const ProgramRun run = Plan("--logs pile.csv --order order.csv --cant-step 2");
  ASSERT_EQ(run.status, 0) << Err();
  std::istringstream lines(run.out);
  std::string line;
  std::getline(lines, line);
  EXPECT_EQ(line,
            "status,gap,value,cost,margin,greedy_value,kept,logs_sawn,order_value,leftover_value,"
            "goal,solver");
  std::getline(lines, line);
  EXPECT_EQ(line.substr(0, 30), "optimal,0,50.000,0.000,50.000,");
  EXPECT_NE(run.out.find("\nline,thickness,least_width,length,unit,asked,filled,short\n"
                         "2,2,6,8,pieces,4,4,0\n3,1,4,16,pieces,2,2,0\n"),
            std::string::npos);
  EXPECT_NE(run.out.find("\n3,B,no,,,,,,,\n"), std::string::npos);
}

TEST_F(BrevlinPlanOrder, FewestLogsNamesTheLinesLeftShort) {
  Write("order.csv", "thickness,least_width,length,pieces\n2,6,8,4\n2,30,8,1\n");
  const ProgramRun run = Plan("--logs pile.csv --order order.csv --fewest-logs --json");
  EXPECT_EQ(run.status, 1);
  const Json doc = Json::parse(run.out);
  EXPECT_EQ(doc["cannot_fill"], Json::parse("[3]"));
  EXPECT_EQ(doc["order"][1]["short"], 1.0);
  EXPECT_EQ(doc["left_short"], Json::parse("[]"));
  EXPECT_NE(Err().find("The pile cannot fill line 3 of the order, whatever is sawn"),
            std::string::npos);
}

// The goal named in the document with the solver that ran; the program written for any solver
// to try, CPLEX LP or MPS by the file's name, beside the answer.
TEST_F(BrevlinPlanOrder, TellsTheGoalAndWritesTheProgram) {
  for (const char* goal : {"fill", "margin", "fewest-logs"}) {
    const ProgramRun run = Plan(std::string("--logs pile.csv --order order.csv --json --goal ") +
                                goal + " --write-model order.lp");
    ASSERT_EQ(run.status, 0) << Err();
    const Json doc = Json::parse(run.out);
    std::string name = goal;
    std::replace(name.begin(), name.end(), '-', '_');
    EXPECT_EQ(doc["goal"], name);
    EXPECT_EQ(doc["solver"], "cbc") << "coinor-cbc is installed by tools/install-deps.sh";
    EXPECT_EQ(doc["filled_share"], 1.0);
    EXPECT_EQ(Read("order.lp").rfind("\\* Problem: brevlin_order", 0), 0u) << Read("order.lp");
  }
  ASSERT_EQ(Plan("--logs pile.csv --order order.csv --write-model order.MPS").status, 0) << Err();
  EXPECT_NE(Read("order.MPS").find("\nNAME"), std::string::npos);
  // Like every output, never over an input.
  const std::string order = Read("order.csv");
  EXPECT_EQ(Plan("--logs pile.csv --order order.csv --write-model order.csv").status, 2);
  EXPECT_NE(Err().find("nothing was written"), std::string::npos) << Err();
  EXPECT_EQ(Read("order.csv"), order);
}

TEST_F(BrevlinPlanOrder, BadInputsSayWhat) {
  struct Case {
    std::string args;
    int status;
    std::string error;
  };
  Write("bad.csv", "thickness,least_width,length,pieces\n2,6,8,4\nx,6,8,4\n");
  const Case cases[] = {
      {"--logs pile.csv --order bad.csv", 1, "Line 3: the thickness must be a number"},
      {"--logs pile.csv --order missing.csv", 1, "Cannot open the order"},
      {"--order order.csv", 2, "--order needs --logs FILE"},
      {"--logs pile.csv --fewest-logs", 2, "go with --order"},
      {"--logs pile.csv --goal margin", 2, "go with --order"},
      {"--logs pile.csv --order order.csv --goal most", 2,
       "--goal takes fill, margin or fewest-logs, not 'most'"},
      {"--logs pile.csv --order order.csv --write-model no-such-folder/order.mps", 1,
       "Unable to write to no-such-folder/order.mps"},
      {"--logs pile.csv --order order.csv --time-limit 0", 2, "--time-limit takes a number"},
      {"--logs pile.csv --order order.csv --summary s.csv", 2, "--order does not go with"},
  };
  for (const Case& c : cases) {
    const ProgramRun run = Plan(c.args);
    EXPECT_EQ(run.status, c.status) << c.args;
    EXPECT_NE(Err().find(c.error), std::string::npos) << c.args << ": " << Err();
  }
}

// Names and cells come from files as bytes: a Latin-1 name or cell aborted the document's writer.
// Each byte that is no UTF-8 is written as U+FFFD, as the log list's document writes it.
TEST_F(BrevlinPlanOrder, WritesAWholeDocumentForBytesThatAreNoUtf8) {
  Write("pile.csv",
        "name,diameter,length,blade_thick\n"
        "caf\xe9,20,8,0.125\n"
        "D,caf\xe9,8,0.125\n");
  const ProgramRun run = Plan("--logs pile.csv --order order.csv --json");
  EXPECT_EQ(run.status, 1) << Err();  // the row without a number
  const Json doc = Json::parse(run.out);
  ASSERT_EQ(doc["logs"].size(), 2u);
  EXPECT_EQ(doc["logs"][0]["name"], "caf\xef\xbf\xbd");
  EXPECT_EQ(doc["logs"][0]["sawn"], true);
  EXPECT_NE(doc["logs"][1]["error"].get<std::string>().find("\"caf\xef\xbf\xbd\""),
            std::string::npos)
      << doc["logs"][1]["error"];
  EXPECT_EQ(Json::parse(Plan("--logs pile.csv --json").out)["logs"][0]["name"],
            doc["logs"][0]["name"]);
}

// A FIFO without a writer held the run for ever; it is refused before anything is read.
TEST_F(BrevlinPlanOrder, RefusesAFifoAsTheOrder) {
  ASSERT_EQ(::mkfifo(Path("order.fifo").c_str(), 0600), 0);
  EXPECT_EQ(Plan("--logs pile.csv --order order.fifo").status, 1);
  EXPECT_EQ(Err(), "Cannot open the order \"order.fifo\": it is not a regular file\n");
}

// "-" is standard input for the order as for the pile, but only one of them can read it.
TEST_F(BrevlinPlanOrder, ReadsTheOrderFromStandardInput) {
  const std::string fromFile = Plan("--logs pile.csv --order order.csv").out;
  EXPECT_EQ(Plan("--logs pile.csv --order - < order.csv").out, fromFile) << Err();
  EXPECT_EQ(Plan("--logs pile.csv --order /dev/stdin < order.csv").out, fromFile) << Err();
  EXPECT_EQ(Plan("--logs - --order order.csv < pile.csv").out, fromFile) << Err();

  Write("bad.csv", "thickness,least_width,length,pieces\n2,6,8,4\nx,6,8,4\n");
  EXPECT_EQ(Plan("--logs pile.csv --order - < bad.csv").status, 1);
  EXPECT_EQ(Err(),
            "standard input: Line 3: the thickness must be a number above 0 and at most 1000, "
            "not \"x\"\n");
  EXPECT_EQ(Plan("--logs - --order - < order.csv").status, 2);
  EXPECT_NE(Err().find("--logs and --order cannot both read standard input"), std::string::npos)
      << Err();
}

// A log that cannot be sawn is named by its line in the pile, with the likely cause the log list
// gives under it; a huge cell is quoted short.
TEST_F(BrevlinPlanOrder, NamesThePileLineAndTheCauseOfALogThatCannotBeSawn) {
  Write("pile.csv",
        "name,diameter,length\nA,0.0001,8\nB,20,8\nC," + std::string(500000, '7') + "x,8\n");
  const ProgramRun run = Plan("--logs pile.csv --order order.csv --json");
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(Err(),
            "pile.csv: Line 2: No pattern of this log could be planned: Face 1: Invalid floating "
            "point operation\n"
            "Check \"Minimum board width\": it is wider than the log's diameter.\n"
            "pile.csv: Line 4: The diameter cell is not a number: \"" +
                std::string(40, '7') +
                "...\"\n"
                "The pile cannot fill line 3 of the order, whatever is sawn\n");
  const Json doc = Json::parse(run.out);
  EXPECT_EQ(doc["logs"][0]["cause"],
            "Check \"Minimum board width\": it is wider than the log's diameter.");
  EXPECT_TRUE(doc["logs"][1]["error"].is_null());
  EXPECT_TRUE(doc["logs"][1]["cause"].is_null());
}

// Bytes of the files reach a terminal escaped, in the tables and in every message: an escape
// sequence in a name or a header can neither clear the screen nor retitle the window. To a file
// or a pipe the tables keep them, as their data.
TEST_F(BrevlinPlanOrder, ControlBytesReachNoTerminal) {
  Write("pile.csv",
        "name,diameter,length\n"
        "Oak\x1b[2J,20,8\n"
        "Ash,\"20\x1b]0;owned\x07\",8\n");
  Write("order.csv", "thickness,least_width,length,pieces,x\x1b[2J\n2,6,8,4,\n");
  const ProgramRun shown = PlanOnTerminal("--logs pile.csv --order order.csv");
  EXPECT_EQ(shown.status, 1);
  EXPECT_EQ(shown.out.find('\x1b'), std::string::npos) << shown.out;
  EXPECT_NE(shown.out.find("\n2,Oak\\x1b[2J,yes,"), std::string::npos) << shown.out;
  EXPECT_EQ(Err(),
            "order.csv: Columns ignored: \"x\\x1b[2J\" (column 5)\n"
            "pile.csv: Line 3: The diameter cell is not a number: \"20\\x1b]0;owned\"\n");

  const ProgramRun piped = Plan("--logs pile.csv --order order.csv");
  EXPECT_NE(piped.out.find("\n2,Oak\x1b[2J,yes,"), std::string::npos) << piped.out;
}

// An order too large for its bounds, or a limit that comes while the patterns are planned, ends
// the run at once with its cause on standard error and nothing on standard output.
TEST_F(BrevlinPlanOrder, AnOrderPastItsBoundsEndsAtOnceWithItsCause) {
  std::string lines = "thickness,least_width,length,pieces\n";
  for (int i = 0; i < 201; ++i)
    lines += "2,6,8,1\n";
  Write("long.csv", lines);
  struct Case {
    std::string args;
    std::string error;
  } const cases[] = {
      {"--logs pile.csv --order long.csv",
       "long.csv: The order has 201 lines, more than the 200 one order may have"},
      {"--logs pile.csv --order order.csv --time-limit 0.000001",
       "The time limit came before the pile's patterns were planned (0 of 3 logs)"},
  };
  for (const Case& c : cases) {
    const ProgramRun run = Plan(c.args);
    EXPECT_EQ(run.status, 1) << c.args;
    EXPECT_EQ(run.out, "") << c.args;
    EXPECT_EQ(Err().rfind(c.error, 0), 0u) << c.args << ": " << Err();
  }
}

}  // namespace
