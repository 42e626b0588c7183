#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/store/temp_folder.h"
#include "tests/support/run_program.h"

namespace {

using brevlin::testing::TempFolder;
using brevlin::testing::WriteBytes;
using PlanRun = brevlin::test::ProgramRun;

PlanRun RunProgram(const std::string& program, const std::string& args) {
  return brevlin::test::RunCommand("LC_ALL=C " + program + " " + args + " 2>&1");
}

PlanRun Plan(const std::string& args) {
  return RunProgram(BREVLIN_PLAN_PATH, args);
}

// Hand-made: LF lines, a byte order mark, blanks, a comment, an entry-less section.
constexpr char kCases[] =
    "\xEF\xBB\xBF; my cases\n"
    "[Oak 20]\n"
    "Diameter = 20\n"
    "BladeThick=0.125\n"
    "BoardThick=1.0\n"
    "MinBoardWidth=3.0\n"
    "MinBladeHeight=1.0\n"
    "CantWidth=0\n"
    "TextFormat=0\n"
    "[Ash]\n"
    "\n"
    "[ birch ]\r\n"
    "Diameter=16\r\n"
    "TextFormat=-5\r\n";

class PlanCase : public ::testing::Test {
 protected:
  void SetUp() override { WriteBytes(file_, kCases); }
  std::string CaseFile() const { return "--case-file '" + file_ + "'"; }

  TempFolder folder_;
  std::string file_ = folder_.PathOf("cases.ini");
};

TEST_F(PlanCase, ListsCaseNamesInFileOrder) {
  const PlanRun r = Plan("--list-cases " + CaseFile());
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, "Oak 20\nAsh\nbirch\n");
  const PlanRun none = Plan("--list-cases --case-file=" + folder_.PathOf("none.ini"));
  EXPECT_EQ(none.status, 0);
  EXPECT_EQ(none.out, "");
}

TEST_F(PlanCase, PlansTheStoredValuesAsALoadWould) {
  struct Equivalence {
    const char* caseArgs;
    const char* plainArgs;
  };
  const char* const defaults =
      "--diameter 20 --blade-thick 0 --board-thick 1 --min-board-width 0 "
      "--min-blade-height 1.0 --cant-width 12";
  const std::string defaultsFractional = std::string(defaults) + " --format fractional";
  const Equivalence cases[] = {
      {"--case 'Oak 20'",
       "--diameter 20 --blade-thick 0.125 --board-thick 1.0 --cant-width 0 --format decimal"},
      {"--case='OAK 20'", "--blade-thick 0.125 --cant-width 0 --format decimal"},
      // Options beside the case change its values, before it or after it.
      {"--case 'Oak 20' --cant-width 12 --format fractional --face 2",
       "--blade-thick 0.125 --cant-width 12 --face 2"},
      {"--diameter=24 --case 'Oak 20'",
       "--diameter 24 --blade-thick 0.125 --cant-width 0 --format decimal"},
      // An entry-less or missing case takes the load defaults, not the window's start texts.
      {"--case Ash", defaultsFractional.c_str()},
      {"--case Elm", defaultsFractional.c_str()},
      // TextFormat -5 gives no option chosen, which writes fractions.
      {"--case birch",
       "--diameter 16 --blade-thick 0 --board-thick 1 --min-board-width 0 "
       "--min-blade-height 1.0 --cant-width 12 --format fractional"},
  };
  for (const Equivalence& c : cases) {
    const PlanRun stored = Plan(std::string(c.caseArgs) + " " + CaseFile());
    const PlanRun plain = Plan(c.plainArgs);
    EXPECT_EQ(stored.status, 0) << c.caseArgs;
    EXPECT_EQ(stored.out, plain.out) << c.caseArgs;
    EXPECT_NE(stored.out.find("Board 1:"), std::string::npos) << c.caseArgs;
  }
  EXPECT_EQ(Plan("--case Elm --case-file /no/such/folder/Brevlin.ini").out,
            Plan(defaultsFractional).out);
}

TEST_F(PlanCase, DefaultCaseFileIsBesideTheProgram) {
  const std::string program = folder_.PathOf("brevlin-plan");
  std::filesystem::copy_file(BREVLIN_PLAN_PATH, program);
  WriteBytes(folder_.PathOf("Brevlin.ini"), "[Beside]\r\nCantWidth=0\r\n");
  const PlanRun r = RunProgram(program, "--list-cases");
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, "Beside\n");
  EXPECT_EQ(RunProgram(program, "--case Beside --face 1").out,
            Plan("--case-file " + folder_.PathOf("Brevlin.ini") + " --case Beside --face 1").out);
}

TEST(PlanCaseUsage, BadCaseOptions) {
  EXPECT_EQ(Plan("--case").status, 2);
  EXPECT_EQ(Plan("--case-file").status, 2);
  EXPECT_EQ(Plan("--cases x").status, 2);
  EXPECT_NE(Plan("--help").out.find("--list-cases"), std::string::npos);
}

}  // namespace
