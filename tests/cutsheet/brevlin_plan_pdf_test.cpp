#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "pdf_words.h"
#include "tests/support/folder_test.h"
#include "tests/support/run_program.h"

namespace brevlin {
namespace {

namespace fs = std::filesystem;
using test::Has;
using PlanRun = test::ProgramRun;  // standard output, then standard error

// The built planner with the given arguments, without a display.
PlanRun Plan(const std::string& args) {
  return test::RunCommand(
      "env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM LC_ALL=C " BREVLIN_PLAN_PATH " " +
      args + " 2>&1");
}

class BrevlinPlanPdf : public test::FolderTest {
 protected:
  BrevlinPlanPdf() : FolderTest("brevlin-plan-pdf") {}

  std::string File(const char* name) const { return Path(name); }

  // The lines of the file's first page.
  std::vector<std::string> Lines(const std::string& path) { return test::FirstPageLines(path, 12); }
};

TEST_F(BrevlinPlanPdf, WritesTheSheetWithoutADisplayInBothOptionStyles) {
  const std::string spaced = File("spaced.pdf"), joined = File("joined.pdf");
  EXPECT_EQ(Plan("--pdf " + spaced + " --length 8").status, 0);
  EXPECT_EQ(Plan("--pdf=" + joined + " --length=8 --format=decimal").status, 0);
  ASSERT_TRUE(fs::exists(spaced));
  ASSERT_TRUE(fs::exists(joined));
  ASSERT_TRUE(test::HavePdftotext()) << test::kNoPdftotext;
  const auto fractional = Lines(spaced), decimal = Lines(joined);
  EXPECT_TRUE(Has(fractional, "3 17 14 5/16 9.5"));
  EXPECT_TRUE(Has(fractional, "Log total: 58.3 board feet at 8 ft"));
  EXPECT_TRUE(Has(decimal, "3 17.0 14.3 9.5"));
}

TEST_F(BrevlinPlanPdf, FacesInErrorAreOnTheSheetAndReported) {
  const std::string path = File("error.pdf");
  const PlanRun r =
      Plan("--board-thick 0.0009 --blade-thick 0 --cant-width 0.5 --length 8 --pdf " + path);
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.out.find("Face 2: Too many boards to list: 10707\n"
                       "Face 4: Too many boards to list: 10707\n"),
            std::string::npos)
      << r.out;
  ASSERT_TRUE(fs::exists(path));
  ASSERT_TRUE(test::HavePdftotext()) << test::kNoPdftotext;
  const auto lines = Lines(path);
  EXPECT_TRUE(Has(lines, "This face could not be planned: Too many boards to list: 10707"));
  EXPECT_TRUE(Has(lines, "No boards on this face"));
}

TEST_F(BrevlinPlanPdf, RefusedCommandLines) {
  const std::string path = File("refused.pdf");
  struct Case {
    std::string args;
    int status;
    std::string message;
  };
  const Case cases[] = {
      {"--length 8", 2, "brevlin-plan: --length goes with --pdf, --yield, --json or --best\n"},
      {"--pdf " + path + " --face 2", 2,
       "brevlin-plan: --face does not go with --pdf: the cut sheet holds every face\n"},
      {"--pdf=", 2, "brevlin-plan: --pdf needs a file name\n"},
      {"--pdf " + path + " --svg " + File("svg"), 2,
       "brevlin-plan: --svg and --png do not go with --pdf: the cut sheet has the drawings\n"},
      {"--pdf", 2, "brevlin-plan: --pdf needs a value\n"},
      {"--pdf " + path + " --length eight", 1,
       "The log length must be a whole number of feet from 1 to 40\n"},
      {"--pdf " + path + " --length 1e4000", 1,
       "The log length must be a whole number of feet from 1 to 40\n"},
      {"--pdf " + path + " --length 8.5", 1,
       "The log length must be a whole number of feet from 1 to 40\n"},
      {"--pdf " + path + " --length=-8", 1,
       "The log length must be a whole number of feet from 1 to 40\n"},
      {"--pdf " + dir_.string(), 1, "Unable to write to " + dir_.string() + "\n"},
      {"--pdf " + File("missing/folder/sheet.pdf"), 1,
       "Unable to write to " + File("missing/folder/sheet.pdf") + "\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args);
    const PlanRun r = Plan(c.args);
    EXPECT_EQ(r.status, c.status);
    EXPECT_NE(r.out.find(c.message), std::string::npos) << r.out;
  }
  EXPECT_FALSE(fs::exists(path));
}

}  // namespace
}  // namespace brevlin
