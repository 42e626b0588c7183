#include <gtest/gtest.h>

#include <string>

#include "tests/support/run_program.h"

namespace {

using PlanRun = brevlin::test::ProgramRun;
using brevlin::test::RunCommand;

// Runs the built planner with the given arguments; standard error goes to standard output's end.
PlanRun Plan(const std::string& args, const std::string& locale = "LC_ALL=C") {
  return RunCommand(locale + " " + BREVLIN_PLAN_PATH + " " + args + " 2>&1");
}

const char* const kHeader =
    "Diameter: 20, Board Thickness: 1, Blade Thickness: 0\n"
    "Cant Width: 12, Cant Height: 16, Min Board Width 3\n"
    "\n";
const char* const kOddBoards = "Board 1: Height: 19, Width: 8 11/16\n";
const char* const kEvenBoards =
    "Board 1: Height: 19, Width: 8 11/16\n"
    "Board 2: Height: 18, Width: 12\n"
    "Board 3: Height: 17, Width: 14 5/16\n";

TEST(BrevlinPlan, StartValuesPlanAllFourFaces) {
  const std::string h = kHeader;
  const PlanRun r = Plan("");
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, h + "Face 1\n" + kOddBoards + "\n" + h + "Face 2\n" + kEvenBoards + "\n" + h +
                       "Face 3\n" + kOddBoards + "\n" + h + "Face 4\n" + kEvenBoards);
}

TEST(BrevlinPlan, OptionsTakeBoxTexts) {
  const PlanRun r = Plan("--cant-width=0 --format decimal --board-thick 1 --blade-thick=0.125");
  EXPECT_EQ(r.status, 0);
  EXPECT_NE(r.out.find("Cant Width: 0.0, Cant Height: 20.0, Min Board Width 3.0\n"),
            std::string::npos);
  EXPECT_NE(r.out.find("Board 16: Height: 2.1, Width: 8.7\n"), std::string::npos);
  EXPECT_EQ(r.out.find("Face 2"), std::string::npos);  // flat sawing plans face 1 only
}

TEST(BrevlinPlan, ErrorsAndUsage) {
  const PlanRun bad = Plan("--cant-width=-25");
  EXPECT_EQ(bad.status, 1);
  EXPECT_EQ(bad.out, "Invalid floating point operation\n");

  const PlanRun partial = Plan("--cant-width 0 --min-blade-height=-0.5 --face 1");
  EXPECT_EQ(partial.status, 1);
  EXPECT_NE(partial.out.find("Board 19: "), std::string::npos);
  EXPECT_NE(partial.out.find("\nInvalid floating point operation\n"), std::string::npos);

  EXPECT_EQ(Plan("--face 5").status, 2);
  EXPECT_EQ(Plan("--format roman").status, 2);
  EXPECT_EQ(Plan("--diameter").status, 2);
  EXPECT_EQ(Plan("--depth 20").status, 2);
  const PlanRun help = Plan("--help");
  EXPECT_EQ(help.status, 0);
  EXPECT_EQ(help.out.rfind("Usage: brevlin-plan", 0), 0u);
}

TEST(BrevlinPlan, CommaLocaleReadsAndWritesCommas) {
  const std::string comma = "LOCPATH=" BREVLIN_TEST_LOCPATH " LC_ALL=de_DE.UTF-8";
  const PlanRun r = Plan("--diameter 20,0 --format decimal --face 1", comma);
  EXPECT_EQ(r.status, 0);
  if (r.out.find("Diameter: 24,0") != std::string::npos)
    GTEST_SKIP() << "locale not made";
  EXPECT_EQ(r.out.substr(0, r.out.find('\n')),
            "Diameter: 20,0, Board Thickness: 1,0, Blade Thickness: 0,0");
  // The box texts of the start values use points, which this locale does not accept.
  EXPECT_NE(r.out.find("Min Board Width 3,0"), std::string::npos);
}

}  // namespace
