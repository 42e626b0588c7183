// brevlin-plan loads its Qt modules only when no one but root and the user could have written
// them, and says why it refuses one.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>

#include "tests/faults/other_user.h"
#include "tests/store/temp_folder.h"
#include "tests/support/run_program.h"

namespace {

namespace fs = std::filesystem;
using brevlin::test::OtherUser;
using brevlin::test::ProgramRun;
using brevlin::test::TempFolder;

constexpr char kRule[] =
    "; a module is loaded only from a file and a folder that belong to root or to you and that no "
    "one else may write";

// A copy of the tool with its modules beside it, in a folder of mode 0755.
class PlanModuleRefused : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::create_directory(Folder());
    plan_ = OtherUser::CopyProgram(BREVLIN_PLAN_PATH, Folder() + "/");
    ASSERT_EQ(::chmod(Folder().c_str(), 0755), 0);
  }
  std::string Folder() const { return folder_.PathOf("bin"); }
  std::string Module(const char* kind) const { return Folder() + "/brevlin-plan-" + kind + ".so"; }
  ProgramRun Plan(const std::string& option) const {
    return brevlin::test::RunCommand("env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM '" +
                                     plan_ + "' " + option + " '" + folder_.PathOf("out") +
                                     "' 2>&1");
  }

  TempFolder folder_;
  std::string plan_;
};

TEST_F(PlanModuleRefused, ModulesOthersCouldHaveWrittenAreRefusedWithTheReason) {
  const std::string png = Module("png"), pdf = Module("pdf"), folder = Folder();
  struct Case {
    const char* name;
    std::function<void()> make;
    std::string option;
    std::string message;
  };
  const Case cases[] = {
      {"a module its group may write",
       [&] { fs::permissions(png, fs::perms::group_write, fs::perm_options::add); }, "--png",
       "--png needs its module, built with Qt: " + png + ": it may be written by its group" +
           kRule + "\n"},
      {"a folder others may write", [&] { ASSERT_EQ(::chmod(folder.c_str(), 0757), 0); }, "--pdf",
       "--pdf needs its module, built with Qt: " + pdf + ": its folder " + folder +
           " may be written by others" + kRule + "\n"},
      {"a symbolic link beside the program",
       [&] {
         fs::rename(pdf, folder_.PathOf("elsewhere.so"));
         fs::create_symlink(folder_.PathOf("elsewhere.so"), pdf);
       },
       "--pdf",
       "--pdf needs its module, built with Qt: " + pdf + ": it is a symbolic link" + kRule + "\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.make();
    const ProgramRun run = Plan(c.option);
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.out.find(c.message), std::string::npos) << run.out;
    EXPECT_FALSE(fs::exists(folder_.PathOf("out")));
    fs::remove_all(Folder());
    SetUp();
  }
}

TEST_F(PlanModuleRefused, AModuleOfAnotherUserIsRefused) {
  if (::geteuid() != 0)
    GTEST_SKIP() << "only root can give a file to another user";
  OtherUser::HandOver(Module("png"));
  const ProgramRun run = Plan("--png");
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.out.find(Module("png") + ": it belongs to user 65534"), std::string::npos)
      << run.out;
}

// Installed, the modules are root's, in a folder that others may enter without listing it.
TEST_F(PlanModuleRefused, ModulesOfRootLoadForAnotherUser) {
  if (::geteuid() != 0)
    GTEST_SKIP() << "only root can run the tool as another user";
  TempFolder reachable;
  const std::string copy = OtherUser::CopyProgram(BREVLIN_PLAN_PATH, reachable.Dir());
  const std::string out = reachable.PathOf("out");
  fs::create_directory(out);
  OtherUser::HandOver(out);
  const ProgramRun run = brevlin::test::RunCommand(
      OtherUser::CommandPrefix() + "env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM '" + copy +
      "' --png '" + out + "' 2>&1");
  EXPECT_EQ(run.status, 0) << run.out << " (a TMPDIR the other user may not enter?)";
  EXPECT_TRUE(fs::exists(out + "/face1.png"));
}

TEST_F(PlanModuleRefused, ModulesOfTheUserInAFolderOfItsOwnLoad) {
  EXPECT_EQ(Plan("--png").status, 0);
  EXPECT_TRUE(fs::exists(folder_.PathOf("out/face1.png")));
}

}  // namespace
