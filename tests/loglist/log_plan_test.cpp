#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "sawlog/log_list/log_result.h"
#include "tests/loglist/entry_text.h"

namespace brevlin {
namespace {

std::vector<LogResult> PlanList(const std::string& csv, Units units = Units::Inches) {
  std::istringstream in(csv);
  LogListReader reader(in, SawInputs{}, '.', units);
  LogPlanSettings settings;
  settings.ListUnits = settings.Format.LengthUnits = units;
  std::vector<LogResult> results;
  while (const std::optional<LogListEntry> entry = reader.Next())
    results.push_back(PlanLog(*entry, settings));
  return results;
}

struct BoardSize {
  long double thickness, width, lengthFeet;
  bool operator==(const BoardSize&) const = default;
};

std::vector<BoardSize> BoardsOf(const LogResult& log) {
  std::vector<BoardSize> sizes;
  for (const LogFace& face : log.Plan->Faces())
    for (const LogBoard& b : log.Plan->Boards(face))
      sizes.push_back({b.thickness.value(), b.width.value(), b.lengthFeet->value()});
  return sizes;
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

// A list in millimetres plans each log as the same log in inches where its metres are whole
// feet, and any length the plan takes in metres where they are not.
TEST(PlanLog, AMetricListPlansItsLogsInMetres) {
  const std::vector<LogResult> inches =
      PlanList("name,diameter,length,large_end,board_thick\nA,20,16,,\nB,14,12,17,1\nC,24,10,,2\n");
  const std::vector<LogResult> metric = PlanList(
      "name,diameter,length,large_end,board_thick\nA,508,4.8768,,\nB,355.6,3.6576,431.8,25.4\n"
      "C,609.6,3.048,,50.8\nD,508,4.2,,\nE,355.6,4.2,431.8,25.4\n",
      Units::Millimetres);
  ASSERT_EQ(metric.size(), 5u);
  for (std::size_t i = 0; i < inches.size(); ++i) {
    ASSERT_TRUE(metric[i].Planned() && metric[i].Metric) << metric[i].Error;
    EXPECT_FALSE(metric[i].Yield) << i;
    EXPECT_EQ(BoardsOf(metric[i]), BoardsOf(inches[i])) << i;
    EXPECT_EQ(metric[i].Metric->Boards, inches[i].Yield->Boards) << i;
    EXPECT_EQ(metric[i].LengthFeet, inches[i].LengthFeet) << i;
  }
  // 4.2 m: the full length of a cylinder's boards; a tapered log's trimmed within it.
  for (const LogResult& log : {metric[3], metric[4]}) {
    ASSERT_TRUE(log.Planned() && log.Metric) << log.Error;
    EXPECT_EQ(log.LengthFeet, 0);
    EXPECT_EQ(log.LengthMetres->value(), 4.2L);
    EXPECT_NEAR(log.Metric->LengthMetres.value(), 4.2L, 1e-15L);
    const std::vector<BoardSize> boards = BoardsOf(log);
    ASSERT_FALSE(boards.empty());
    for (const BoardSize& b : boards)
      EXPECT_LE(b.lengthFeet, 4.2L / 0.3048L + 1e-12L);
  }
  EXPECT_NEAR(BoardsOf(metric[3]).front().lengthFeet, 4.2L / 0.3048L, 1e-15L);
  EXPECT_EQ(BoardsOf(metric[3]).size(), BoardsOf(inches[0]).size());
  // The same inputs over 4.2 m rather than 16 ft: the same boards across the face, shorter.
  EXPECT_LT(metric[3].Metric->CubicMetres.value(), metric[0].Metric->CubicMetres.value());
}

// Each length cell as a list in millimetres reads it, and as one in inches does.
TEST(LogListReader, ReadsMetresAsTheListsUnitsTakeThem) {
  struct Case {
    const char* length;
    Units list;
    const char* expected;
  };
  const Case cases[] = {
      {"4.2", Units::Millimetres, "2 A: 20|1|0.07874015748031496063|3|1|12 4.2m"},
      {"3.0", Units::Millimetres, "2 A: 20|1|0.07874015748031496063|3|1|12 3m"},
      {"4.8768", Units::Millimetres, "2 A: 20|1|0.07874015748031496063|3|1|12 16ft"},
      {"300", Units::Millimetres, "2 A: 20|1|0.07874015748031496063|3|1|12 300m"},
      {"305", Units::Millimetres,
       "2! The log length must be a positive number of metres up to 304.8, not \"305\""},
      {"0", Units::Millimetres,
       "2! The log length must be a positive number of metres up to 304.8, not \"0\""},
      {"4m", Units::Millimetres,
       "2! The log length must be a positive number of metres up to 304.8, not \"4m\""},
      {"4.2", Units::Inches,
       "2! The log length in metres must come to a whole number of feet from 1 to 40 (4.8768 m "
       "is 16 ft; this is 13.78 ft), not \"4.2\""},
  };
  for (const Case& c : cases) {
    std::istringstream in(std::string("name,diameter,length,units,board_thick,blade_thick,"
                                      "min_board_width,min_blade_height,cant_width\nA,508,") +
                          c.length + ",mm,25.4,2,76.2,25.4,304.8\n");
    LogListReader reader(in, SawInputs{}, '.', c.list);
    EXPECT_EQ(test::EntryText(*reader.Next()), c.expected) << c.length;
  }
}

// The totals of a list in millimetres are its logs' cubic metres and metric scales.
TEST(LogListTotals, SumAMetricListsCubicMetres) {
  const std::vector<LogResult> logs = PlanList(
      "name,diameter,length,large_end\nA,508,4.2,600\nB,0,3\nC,400,3.6,450\n", Units::Millimetres);
  LogListTotals totals;
  for (const LogResult& log : logs)
    totals.Add(log);
  EXPECT_EQ(totals.Planned, 2);
  EXPECT_EQ(totals.Failed, 1);
  const MetricYield& a = *logs[0].Metric;
  const MetricYield& c = *logs[2].Metric;
  EXPECT_EQ(totals.Boards, a.Boards + c.Boards);
  EXPECT_EQ(totals.WithCantCubicMetres.value(),
            (a.WithCantCubicMetres + c.WithCantCubicMetres).value());
  ASSERT_EQ(totals.MetricScales.size(), a.Scales.size());
  for (std::size_t i = 0; i < a.Scales.size(); ++i) {
    const MetricScaleRow& total = totals.MetricScales[i];
    ASSERT_TRUE(total.Volume && a.Scales[i].Volume && c.Scales[i].Volume) << total.Name;
    EXPECT_EQ(total.Volume->value(), (*a.Scales[i].Volume + *c.Scales[i].Volume).value());
    EXPECT_NEAR(total.RecoveryPercent->value(),
                (totals.WithCantCubicMetres / *total.Volume).value() *
                    (total.Key == std::string("hoppus_feet") ? 100 / 0.028316846592L : 100),
                1e-9L)
        << total.Name;
  }
  EXPECT_EQ(totals.TallyBoardFeet.value(), 0.0L);  // no inch yield in millimetres
}

}  // namespace
}  // namespace brevlin
