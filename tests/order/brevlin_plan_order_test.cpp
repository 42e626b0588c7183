// brevlin-plan --order, run as a user would run it.
#include <gtest/gtest.h>

#include <algorithm>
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

}  // namespace
