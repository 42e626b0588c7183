#include <gtest/gtest.h>

#include <algorithm>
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
  EXPECT_EQ(bad.out,
            "Invalid floating point operation\n"
            "Check \"Cant width\": it is negative and wider than the log.\n");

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

// The window reads the separator from the locale's name (through Qt), whether or not the C library
// has that locale installed; the tool must read the same one.
TEST(BrevlinPlan, SeparatorIsTheWindowsWhetherOrNotTheLocaleIsInstalled) {
  const std::string installed = "LOCPATH=" BREVLIN_TEST_LOCPATH " ";
  const std::string missing = "LOCPATH=/nonexistent ";
  struct Case {
    std::string environment;
    const char* firstLine;
  };
  const Case cases[] = {
      {installed + "LC_ALL=de_DE.UTF-8",
       "Diameter: 20,5, Board Thickness: 1,0, Blade Thickness: 0,0"},
      {missing + "LC_ALL=de_DE.UTF-8",
       "Diameter: 20,5, Board Thickness: 1,0, Blade Thickness: 0,0"},
      {missing + "LC_ALL= LC_NUMERIC=fr_FR.UTF-8 LANG=en_US.UTF-8",
       "Diameter: 20,5, Board Thickness: 1,0, Blade Thickness: 0,0"},
      {missing + "LC_ALL= LC_NUMERIC= LANG=pt_BR.UTF-8",
       "Diameter: 20,5, Board Thickness: 1,0, Blade Thickness: 0,0"},
      {missing + "LC_ALL=de_CH.UTF-8",
       "Diameter: 24.0, Board Thickness: 1.0, Blade Thickness: 0.0"},
      {"LC_ALL=C", "Diameter: 24.0, Board Thickness: 1.0, Blade Thickness: 0.0"},
  };
  const std::string warning =
      "brevlin-plan: --diameter \"20,5\" is not a number; the default 24 is used\n";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.environment);
    const PlanRun r = Plan("--diameter 20,5 --format decimal --face 1", c.environment);
    EXPECT_EQ(r.status, 0);
    // Where the comma is no decimal separator the default is planned, and said so first.
    std::string out = r.out;
    if (std::string(c.firstLine).find("24.0") != std::string::npos) {
      EXPECT_EQ(out.substr(0, warning.size()), warning);
      out.erase(0, warning.size());
    }
    EXPECT_EQ(out.substr(0, out.find('\n')), c.firstLine);
  }
}

// The start texts of the options left out are written with the locale's separator, so a comma
// locale plans the values a point locale does, not the defaults ("0.00" would give 0.045).
TEST(BrevlinPlan, StartValuesAreTheSameUnderACommaLocale) {
  const PlanRun point = Plan("--format decimal");
  const PlanRun comma = Plan("--format decimal", "LOCPATH=/nonexistent LC_ALL=de_DE.UTF-8");
  EXPECT_EQ(comma.status, 0);
  std::string expected = point.out;
  std::replace(expected.begin(), expected.end(), '.', ',');
  EXPECT_EQ(comma.out, expected);
  EXPECT_NE(comma.out.find("Blade Thickness: 0,0\n"), std::string::npos);
}

// The window takes its default for a box's text that is no number, and so does the tool; but
// a command line is typed once and not seen again, so the tool says what it took.
TEST(BrevlinPlan, AnOptionThatIsNoNumberIsPlannedAsItsDefaultWithAWarning) {
  const PlanRun r = Plan(
      "--diameter 20in --cant-width=abc --cant-width '' --blade-thick 1_000 --board-thick 2 "
      "--min-board-width \"$(printf '\\033[2J')\" --min-blade-height 1.5 --format decimal --face "
      "1");
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out.substr(0, r.out.find("Diameter: ")),
            "brevlin-plan: --diameter \"20in\" is not a number; the default 24 is used\n"
            "brevlin-plan: --cant-width \"\" is not a number; the default 12 is used\n"
            "brevlin-plan: --blade-thick \"1_000\" is not a number; the default 0.045 is used\n"
            "brevlin-plan: --min-board-width \"\\x1b[2J\" is not a number; the default 3 is "
            "used\n");
  EXPECT_NE(r.out.find("Diameter: 24.0, Board Thickness: 2.0, Blade Thickness: 0.0\n"),
            std::string::npos)
      << r.out;
  // The default is written as the window would show it.
  const PlanRun comma = Plan("--blade-thick x --face 1", "LOCPATH=/nonexistent LC_ALL=de_DE.UTF-8");
  EXPECT_EQ(comma.out.substr(0, comma.out.find('\n')),
            "brevlin-plan: --blade-thick \"x\" is not a number; the default 0,045 is used");
  EXPECT_EQ(Plan("--diameter 20 --face 1").out.find("brevlin-plan:"), std::string::npos);
}

// An empty length is no length: each mode that takes one refuses it as bad usage.
TEST(BrevlinPlan, AnEmptyLengthIsRefusedEverywhere) {
  for (const char* args : {"--yield --length ''", "--json --length ''", "--json --length=",
                           "--pdf /nonexistent/x.pdf --length ''", "--json --length ' '"}) {
    const PlanRun r = Plan(args);
    EXPECT_EQ(r.status, 2) << args;
    EXPECT_EQ(r.out.substr(0, r.out.find('\n')),
              "brevlin-plan: --length needs the log's length in whole feet (1 to 40)")
        << args;
  }
}

TEST(BrevlinPlan, AnErrorLineIsFollowedByItsLikelyCause) {
  struct Case {
    const char* args;
    const char* error;
  };
  const Case cases[] = {
      {"--diameter 0",
       "Floating point division by zero\n"
       "Check \"Minimum Log Diameter\": a diameter of zero leaves no log.\n"},
      {"--min-board-width 30",
       "Invalid floating point operation\n"
       "Check \"Minimum board width\": it is wider than the log's diameter.\n"},
      {"--board-thick 0 --blade-thick 0",
       "Floating point division by zero\n"
       "Check \"Board Thickness\": with the blade thickness it adds up to zero or less.\n"},
      {"--diameter 1e3000",
       "Floating point overflow\nCheck \"Minimum Log Diameter\": the value is too large.\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args);
    const PlanRun r = Plan(std::string(c.args) + " --face 1");
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, c.error);
  }
}

}  // namespace
