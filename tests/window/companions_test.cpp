// The windows beside the main window come from their own library, loaded at their first use:
// the program starts without Qt Charts and Qt Print Support, finds the library where it is
// installed, and tells in an error box when it is not there or when others could have written it.

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "tests/store/temp_folder.h"
#include "tests/support/run_program.h"

namespace {

namespace fs = std::filesystem;
using brevlin::test::TempFolder;

// The probe in FOLDER/bin, as an installed program lies, and the modules folder beside it.
class CompanionWindows : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::create_directory(folder_.PathOf("bin"));
    fs::copy_file(BREVLIN_COMPANIONS_PROBE, Probe());
  }
  std::string Library() const { return ModulesFolder() + "/brevlin-companions.so"; }
  void Install() const {
    fs::create_directories(ModulesFolder());
    fs::copy_file(BREVLIN_COMPANIONS_LIBRARY, Library());
  }
  std::string Probe() const { return folder_.PathOf("bin/companions_probe"); }
  std::string ModulesFolder() const {
    return (fs::path(folder_.PathOf("bin")) / BREVLIN_MODULE_DIR).lexically_normal().string();
  }
  brevlin::test::ProgramRun Run() const {
    return brevlin::test::RunCommand("QT_QPA_PLATFORM=offscreen '" + Probe() + "' 2>/dev/null");
  }

  TempFolder folder_;
};

TEST_F(CompanionWindows, LoadedAtTheirFirstUseNotAtStart) {
  Install();
  const brevlin::test::ProgramRun run = Run();
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out,
            "at start: charts no, print no\n"
            "yield view: shown\n"
            "then: charts yes, print yes\n");
}

TEST_F(CompanionWindows, AMissingLibraryIsAnErrorBoxAndTheWindowGoesOn) {
  const brevlin::test::ProgramRun run = Run();
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out,
            "at start: charts no, print no\n"
            "error: Unable to load " +
                Library() +
                ": there is no such file.\n"
                "yield view: none\n"
                "then: charts no, print no\n");
}

TEST_F(CompanionWindows, ALibraryOthersCouldHaveWrittenIsAnErrorBoxThatSaysWhy) {
  Install();
  ASSERT_EQ(chmod(ModulesFolder().c_str(), 0775), 0);
  const brevlin::test::ProgramRun run = Run();
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out,
            "at start: charts no, print no\n"
            "error: Unable to load " +
                Library() + ": its folder " + ModulesFolder() +
                " may be written by its group; a module is loaded only from a file and a "
                "folder that belong to root or to you and that no one else may write.\n"
                "yield view: none\n"
                "then: charts no, print no\n");
}

}  // namespace
