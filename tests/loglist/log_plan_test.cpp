#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "sawlog/log_list/log_result.h"

namespace brevlin {
namespace {

std::vector<LogResult> PlanList(const std::string& csv) {
  std::istringstream in(csv);
  LogListReader reader(in, SawInputs{}, '.');
  std::vector<LogResult> results;
  while (const std::optional<LogListEntry> entry = reader.Next())
    results.push_back(PlanLog(*entry, LogPlanSettings{}));
  return results;
}

// A small list: a good log, a row error, a plan that fails, and the worked example.
TEST(PlanLog, EachRowGetsItsResultAndTheOthersGoOn) {
  const std::vector<LogResult> logs = PlanList(
      "name,diameter,length,cant_width,min_blade_height\n"
      "Oak,20,16,,\n"
      ",18,8,,\n"
      "Ash,20,8,0,-0.5\n"
      "Elm,20,12,,\n");
  struct Expected {
    std::int64_t line;
    const char* name;
    const char* error;
  };
  const Expected expected[] = {
      {2, "Oak", ""},
      {3, "", "The name is missing"},
      {4, "Ash", "Face 1: Invalid floating point operation"},
      {5, "Elm", ""},
  };
  ASSERT_EQ(logs.size(), std::size(expected));
  for (std::size_t i = 0; i < logs.size(); ++i) {
    EXPECT_EQ(logs[i].Line, expected[i].line) << i;
    EXPECT_EQ(logs[i].Name, expected[i].name) << i;
    EXPECT_EQ(logs[i].Error, expected[i].error) << i;
  }
  ASSERT_TRUE(logs[0].Yield);
  EXPECT_EQ(logs[0].Yield->Boards, 8);
  EXPECT_EQ(logs[0].Yield->Scale.Doyle, 256);
  EXPECT_FALSE(logs[1].Yield);
  EXPECT_TRUE(logs[2].Yield);  // a face failed: the yield is there, not whole
}

// The list's totals are the sums of the logs planned alone, and count what failed.
TEST(LogListTotals, SumTheLogsPlannedWhole) {
  const std::vector<LogResult> logs =
      PlanList("name,diameter,length\nA,20,16\nB,24,12\nC,0,8\nD,30,10\n");
  LogListTotals totals;
  for (const LogResult& log : logs)
    totals.Add(log);
  EXPECT_EQ(totals.Logs, 4);
  EXPECT_EQ(totals.Planned, 3);
  EXPECT_EQ(totals.Failed, 1);
  long double withCant = 0;
  std::int64_t boards = 0, doyle = 0;
  for (const char* log : {"20,16", "24,12", "30,10"}) {
    const std::vector<LogResult> alone = PlanList(std::string("name,diameter,length\nX,") + log);
    withCant += alone[0].Yield->WithCantBoardFeet.value();
    boards += alone[0].Yield->Boards;
    doyle += *alone[0].Yield->Scale.Doyle;
  }
  EXPECT_EQ(totals.Boards, boards);
  EXPECT_EQ(totals.WithCantBoardFeet.value(), withCant);
  EXPECT_EQ(totals.Doyle, doyle);
}

}  // namespace
}  // namespace brevlin
