#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "tests/faults/other_user.h"
#include "tests/store/temp_folder.h"
#include "tests/support/run_program.h"

namespace {

using brevlin::test::OtherUser;
using brevlin::test::TempFolder;
using brevlin::test::WriteBytes;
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

// The window's start inputs saved as Elm, with what --diameter 24 --format decimal changed.
constexpr char kElmSaved[] =
    "[Elm]\r\nDiameter=24\r\nBladeThick=0.00\r\nBoardThick=1.0\r\nMinBoardWidth=3.0\r\n"
    "MinBladeHeight=1.0\r\nCantWidth=12\r\nTextFormat=0\r\n";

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
      // An entry-less case takes the load defaults, not the window's start texts.
      {"--case Ash", defaultsFractional.c_str()},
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
}

TEST_F(PlanCase, ACaseTheFileDoesNotListIsAnError) {
  const std::string missing = folder_.PathOf("none.ini");
  struct Unknown {
    std::string args;
    std::string message;
  };
  const Unknown cases[] = {
      {"--case Elm " + CaseFile(), "There is no case \"Elm\" in " + file_},
      {"--case 'Oak 2' " + CaseFile(), "There is no case \"Oak 2\" in " + file_},
      {"--case '' " + CaseFile(), "There is no case \"\" in " + file_},
      {"--case Oak --case-file " + missing, "There is no case \"Oak\" in " + missing},
      {"--case \"$(printf 'Elm\\033[2J')\" " + CaseFile(),
       "There is no case \"Elm\\x1b[2J\" in " + file_},
  };
  for (const Unknown& c : cases) {
    const PlanRun r = Plan(c.args);
    EXPECT_EQ(r.status, 1) << c.args;
    EXPECT_EQ(r.out, c.message + "\n") << c.args;
  }
}

TEST_F(PlanCase, ReadsCrOnlyLineEnds) {
  WriteBytes(file_, "[Oak]\rDiameter=16\rCantWidth=0\rTextFormat=0\r[Ash]\r");
  EXPECT_EQ(Plan("--list-cases " + CaseFile()).out, "Oak\nAsh\n");
  const PlanRun stored = Plan("--case Oak " + CaseFile());
  EXPECT_EQ(stored.status, 0);
  EXPECT_EQ(stored.out, Plan("--diameter 16 --cant-width 0 --format decimal --blade-thick 0 "
                             "--board-thick 1 --min-board-width 0")
                            .out);
}

TEST_F(PlanCase, ListedNamesPrintWithTheirControlBytesEscaped) {
  struct Listed {
    const char* name;     // as the file holds it
    const char* printed;  // as --list-cases prints it
  };
  const Listed cases[] = {
      {"Oak", "Oak"},
      {"Oak\x1b[2J\x1b[31m\x07", "Oak\\x1b[2J\\x1b[31m\\x07"},
      {"tab\there", "tab\\x09here"},
      {"nul\x01\x1f\x7f", "nul\\x01\\x1f\\x7f"},
      {"back\\slash\\x41", "back\\\\slash\\\\x41"},
      {"Eiche \xC3\xA4 \xE2\x82\xAC \xF0\x9F\x8C\xB2",
       "Eiche \xC3\xA4 \xE2\x82\xAC \xF0\x9F\x8C\xB2"},
      {"C1 \xC2\x9B"
       "2J",
       "C1 \\xc2\\x9b"
       "2J"},
      {"Latin-1 caf\xE9", "Latin-1 caf\\xe9"},
      {"cut \xE2\x82", "cut \\xe2\\x82"},
      {"overlong \xC0\xAF, surrogate \xED\xA0\x80",
       "overlong \\xc0\\xaf, surrogate \\xed\\xa0\\x80"},
  };
  std::string file;
  std::string expected;
  for (const Listed& c : cases) {
    file += std::string("[") + c.name + "]\r\nDiameter=20\r\n";
    expected += std::string(c.printed) + "\n";
  }
  WriteBytes(file_, file);
  const PlanRun r = Plan("--list-cases " + CaseFile());
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, expected);
}

// What other programs may leave where the case file should be: each is refused at once, with
// the reason, by --list-cases and --case alike.
TEST_F(PlanCase, OddCaseFilesAreErrorsAndNeverWait) {
  const std::string big = folder_.PathOf("big.ini");
  WriteBytes(big, kCases);
  std::filesystem::resize_file(big, (std::size_t{64} << 20) + 1);
  const std::string fifo = folder_.PathOf("fifo.ini");
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  const std::string unreadable = folder_.PathOf("unreadable.ini");
  WriteBytes(unreadable, kCases);
  ASSERT_EQ(chmod(unreadable.c_str(), 0), 0);
  // As root the mode would not bind: the tool then runs as another user, from a copy that user
  // can reach, on a file in a folder it may enter.
  ASSERT_EQ(chmod(folder_.PathOf("").c_str(), 0755), 0);
  TempFolder reachable;
  const std::string copy = OtherUser::CopyProgram(BREVLIN_PLAN_PATH, reachable.Dir());
  const std::string asUser = OtherUser::CommandPrefix();
  for (const std::string& reached : {copy, folder_.PathOf("")})
    ASSERT_EQ(RunProgram(asUser + "test -x", "'" + reached + "'").status, 0)
        << "the other user cannot reach " << reached << " (a TMPDIR it may not enter?)";
  struct Odd {
    std::string caseFile;
    std::string before;   // what the shell puts before the tool
    std::string program;  // the tool
    std::string reason;
  };
  const Odd cases[] = {
      {fifo, "", BREVLIN_PLAN_PATH, "it is not a regular file"},
      {"/dev/zero", "", BREVLIN_PLAN_PATH, "it is not a regular file"},
      {"/dev/stdin", "cat '" + file_ + "' | ", BREVLIN_PLAN_PATH, "it is not a regular file"},
      {folder_.PathOf("."), "", BREVLIN_PLAN_PATH, "it is a folder"},
      {big, "", BREVLIN_PLAN_PATH, "it is larger than 64 MB"},
      {unreadable, asUser, "'" + copy + "'", "Permission denied"},
  };
  for (const Odd& c : cases) {
    for (const std::string action : {"--list-cases", "--case 'Oak 20'"}) {
      const PlanRun r = RunProgram(c.before + "timeout 60 " + c.program,
                                   action + " --case-file '" + c.caseFile + "'");
      EXPECT_EQ(r.status, 1) << c.caseFile << " " << action;
      EXPECT_EQ(r.out, "Unable to read " + c.caseFile + ": " + c.reason + "\n")
          << c.caseFile << " " << action;
    }
  }
}

TEST_F(PlanCase, StandardInputFromAFileLoadsEveryValue) {
  const PlanRun r =
      RunProgram(BREVLIN_PLAN_PATH, "--case 'Oak 20' --case-file /dev/stdin < '" + file_ + "'");
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, Plan("--case 'Oak 20' " + CaseFile()).out);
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

TEST_F(PlanCase, SaveCaseWritesBesideTheProgram) {
  const std::string program = folder_.PathOf("brevlin-plan");
  std::filesystem::copy_file(BREVLIN_PLAN_PATH, program);
  const PlanRun r = RunProgram(program, "--save-case Elm --diameter 24 --format decimal");
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(brevlin::test::ReadBytes(folder_.PathOf("Brevlin.ini")), kElmSaved);
}

// The folder's name is no valid UTF-8: the case file beside the program is still the one read.
TEST_F(PlanCase, ProgramInAFolderNotUtf8) {
  const std::string folder = folder_.PathOf("caf\xE9");
  std::filesystem::create_directory(folder);
  const std::string program = folder + "/brevlin-plan";
  std::filesystem::copy_file(BREVLIN_PLAN_PATH, program);
  WriteBytes(folder + "/Brevlin.ini", "[Beside]\r\nCantWidth=0\r\n");
  const PlanRun listed = RunProgram("'" + program + "'", "--list-cases");
  EXPECT_EQ(listed.status, 0);
  EXPECT_EQ(listed.out, "Beside\n");
  const PlanRun planned = RunProgram("'" + program + "'", "--case Beside --face 1");
  EXPECT_EQ(planned.status, 0);
  EXPECT_EQ(planned.out, Plan("--cant-width 0 --blade-thick 0 --board-thick 1 --min-board-width 0 "
                              "--face 1")
                             .out);
}

TEST(PlanCaseUsage, BadCaseOptions) {
  EXPECT_EQ(Plan("--case").status, 2);
  EXPECT_EQ(Plan("--case-file").status, 2);
  EXPECT_EQ(Plan("--cases x").status, 2);
  EXPECT_NE(Plan("--help").out.find("--list-cases"), std::string::npos);
  EXPECT_NE(Plan("--help").out.find("--save-case"), std::string::npos);
  // --save-case saves; it plans and draws nothing.
  const char* const notWithSave[] = {"--case Oak",  "--list-cases", "--face 1",
                                     "--pdf x.pdf", "--svg d",      "--png d"};
  for (const char* other : notWithSave)
    EXPECT_EQ(Plan(std::string("--save-case Elm --case-file /nonexistent/x.ini ") + other).status,
              2)
        << other;
  EXPECT_EQ(Plan("--save-case").status, 2);
}

TEST_F(PlanCase, SaveCaseStoresTheGivenInputsAndTheStartTexts) {
  const std::string file = folder_.PathOf("new.ini");
  const std::string args = "--case-file '" + file + "' --save-case Elm";
  const PlanRun saved = Plan(args + " --diameter 24 --format decimal");
  EXPECT_EQ(saved.status, 0);
  EXPECT_EQ(saved.out, "");
  EXPECT_EQ(brevlin::test::ReadBytes(file), kElmSaved);
  // Again under the same name, in other letter case: replaced in place without a question.
  EXPECT_EQ(Plan("--case-file '" + file + "' --save-case ELM --cant-width=0").status, 0);
  EXPECT_EQ(brevlin::test::ReadBytes(file),
            "[Elm]\r\nDiameter=20\r\nBladeThick=0.00\r\nBoardThick=1.0\r\nMinBoardWidth=3.0\r\n"
            "MinBladeHeight=1.0\r\nCantWidth=0\r\nTextFormat=1\r\n");
  // A saved case plans as the options it was saved from.
  EXPECT_EQ(Plan(args + " --diameter 18.5 --blade-thick 0.125").status, 0);
  EXPECT_EQ(Plan("--case-file '" + file + "' --case Elm").out,
            Plan("--diameter 18.5 --blade-thick 0.125").out);
  // Into a file kept by hand: every other byte stays.
  EXPECT_EQ(Plan(CaseFile() + " --save-case Elm --diameter 24 --format decimal").status, 0);
  EXPECT_EQ(brevlin::test::ReadBytes(file_), std::string(kCases) + kElmSaved);
}

TEST_F(PlanCase, SaveCaseRefusals) {
  struct Refusal {
    std::string args;
    std::string message;
  };
  const std::string nameRule =
      "A case name cannot hold a line break, a tab or another control character, or \"]\", and "
      "cannot begin or end with a blank.";
  const std::string utf16 = folder_.PathOf("utf16.ini");
  const std::string fifo = folder_.PathOf("fifo.ini");
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  WriteBytes(utf16, std::string("\xFF\xFE[\0O\0]\0\r\0\n\0", 12));
  const Refusal refusals[] = {
      {"--save-case ''", "Enter a case name"},
      {"--save-case 'Oak]'", nameRule},
      {"--save-case ' Oak'", nameRule},
      {"--save-case \"$(printf 'a\\tb')\"", nameRule},
      {"--save-case Oak --case-file /proc/Brevlin.ini",
       "Unable to write to /proc/Brevlin.ini\nIts lock file /proc/.Brevlin.ini.lock cannot be "
       "created: No such file or directory."},
      {"--save-case Oak --case-file /dev/null",
       "Unable to write to /dev/null\nIt is a device, not a regular file."},
      {"--save-case Oak --case-file " + fifo,
       "Unable to write to " + fifo + "\nIt is a named pipe (FIFO), not a regular file."},
      {"--save-case Oak --diameter \"$(printf '1\\n2')\"", "An INI value cannot hold a line break"},
  };
  for (const Refusal& r : refusals) {
    const PlanRun run = Plan(CaseFile() + " " + r.args);
    EXPECT_EQ(run.status, 1) << r.args;
    EXPECT_EQ(run.out, r.message + "\n") << r.args;
  }
  const PlanRun run = Plan("--save-case Oak --case-file '" + utf16 + "'");
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.out, "Unable to write to " + utf16 +
                         "\nIt holds UTF-16 text or NUL bytes, which a save would spoil; save it "
                         "as UTF-8 text first.\n");
  EXPECT_EQ(brevlin::test::ReadBytes(file_), kCases);
}

// Past the file-size limit the write fails and is reported; the signal does not kill the tool.
TEST_F(PlanCase, SaveCaseUnderAFileSizeLimitReportsTheFailure) {
  const PlanRun run =
      brevlin::test::RunCommand("ulimit -f 0; LC_ALL=C " + std::string(BREVLIN_PLAN_PATH) + " " +
                                CaseFile() + " --save-case Elm 2>&1");
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.out, "Unable to write to " + file_ + "\nIt cannot be written: File too large.\n");
  EXPECT_EQ(brevlin::test::ReadBytes(file_), kCases);
}

// Processes saving different cases into one file at the same moment: each save holds the lock
// for its read-modify-write, so no case is lost or torn.
TEST_F(PlanCase, ConcurrentSavesKeepEveryCaseWhole) {
  constexpr int kProcesses = 8, kSavesEach = 25;
  const std::string file = folder_.PathOf("shared.ini");
  std::string script;
  for (int p = 0; p < kProcesses; ++p) {
    script += "( for i in $(seq 0 " + std::to_string(kSavesEach - 1) +
              "); do v=" + std::to_string(p) + "$i; " + BREVLIN_PLAN_PATH + " --case-file '" +
              file + "' --save-case \"p" + std::to_string(p) +
              " c$i\" --diameter $v --blade-thick $v --board-thick $v --min-board-width $v "
              "--min-blade-height $v --cant-width $v --format decimal || echo failed; done ) & ";
  }
  script += "wait";
  const PlanRun run = brevlin::test::RunCommand(script + " 2>&1");
  EXPECT_EQ(run.out, "");
  const std::string text = brevlin::test::ReadBytes(file);
  int sections = 0;
  for (std::size_t at = text.find('['); at != std::string::npos; at = text.find('[', at + 1))
    ++sections;
  EXPECT_EQ(sections, kProcesses * kSavesEach);
  for (int p = 0; p < kProcesses; ++p) {
    for (int i = 0; i < kSavesEach; ++i) {
      const std::string v = std::to_string(p) + std::to_string(i);
      const std::string whole =
          "[p" + std::to_string(p) + " c" + std::to_string(i) + "]\r\nDiameter=" + v +
          "\r\nBladeThick=" + v + "\r\nBoardThick=" + v + "\r\nMinBoardWidth=" + v +
          "\r\nMinBladeHeight=" + v + "\r\nCantWidth=" + v + "\r\nTextFormat=0\r\n";
      EXPECT_NE(text.find(whole), std::string::npos) << "p" << p << " c" << i;
    }
  }
}

}  // namespace
