// A module is loaded only from a file and a folder that no one but root and the user could have
// written; every refusal names the file and why, and the modules that may be trusted load.

#include "utils/trusted_module.h"

#include <dlfcn.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>

#include "tests/faults/other_user.h"
#include "tests/store/temp_folder.h"
#include "utils/errors.h"

namespace {

namespace fs = std::filesystem;
using brevlin::LoadTrustedModule;
using brevlin::test::OtherUser;
using brevlin::test::TempFolder;

constexpr char kRule[] =
    "; a module is loaded only from a file and a folder that belong to root or to you and that no "
    "one else may write";

// A folder of modules of mode 0755 with a copy of the module that answers 42.
class TrustedModule : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::create_directory(Folder());
    Chmod(Folder(), 0755);
    fs::copy_file(BREVLIN_MODULE_42, Module());
    Chmod(Module(), 0755);
  }
  std::string Folder() const { return folder_.PathOf("modules"); }
  std::string Module() const { return Folder() + "/answer.so"; }
  static void Chmod(const std::string& path, mode_t mode) {
    ASSERT_EQ(::chmod(path.c_str(), mode), 0) << path;
  }
  // What loading says: "loaded" or the error's text.
  static std::string Outcome(const std::string& path) {
    try {
      LoadTrustedModule(path);
      return "loaded";
    } catch (const brevlin::Error& error) {
      return error.what();
    }
  }
  static int Answer(void* library) {
    auto* answer = reinterpret_cast<int (*)()>(dlsym(library, "BrevlinLoaderTestAnswer"));
    return answer == nullptr ? -1 : answer();
  }
  static std::size_t OpenDescriptors() {
    return static_cast<std::size_t>(
        std::distance(fs::directory_iterator("/proc/self/fd"), fs::directory_iterator()));
  }

  TempFolder folder_;
};

TEST_F(TrustedModule, AModuleOfItsOwnLoadsOnceForAllItsLoads) {
  void* first = LoadTrustedModule(Module());
  EXPECT_EQ(Answer(first), 42);
  const std::size_t open = OpenDescriptors();
  EXPECT_EQ(LoadTrustedModule(Module()), first);
  EXPECT_EQ(LoadTrustedModule(Module()), first);
  EXPECT_EQ(OpenDescriptors(), open) << "a load of a module loaded already keeps a descriptor";
}

// Each load names its module by the descriptor it was opened by: a number used again must not
// bring back the module loaded under it before.
TEST_F(TrustedModule, ModulesLoadedInTurnAreEachTheirOwn) {
  const std::string other = Folder() + "/other.so";
  fs::copy_file(BREVLIN_MODULE_43, other);
  Chmod(other, 0755);
  EXPECT_EQ(Answer(LoadTrustedModule(Module())), 42);
  EXPECT_EQ(Answer(LoadTrustedModule(other)), 43);
}

TEST_F(TrustedModule, WhatOthersCouldHaveWrittenOrSwappedIsRefusedWithItsReason) {
  struct Case {
    const char* name;
    std::function<void()> make;
    std::string outcome;
  };
  const std::string module = Module(), folder = Folder();
  const std::string real = folder + "/real.so";
  const Case cases[] = {
      {"a folder others may write", [&] { Chmod(folder, 0757); },
       module + ": its folder " + folder + " may be written by others" + kRule},
      {"a folder its group may write", [&] { Chmod(folder, 0775); },
       module + ": its folder " + folder + " may be written by its group" + kRule},
      {"a sticky folder all may write", [&] { Chmod(folder, 01777); },
       module + ": its folder " + folder + " may be written by its group and by others" + kRule},
      {"a file its group may write", [&] { Chmod(module, 0775); },
       module + ": it may be written by its group" + kRule},
      {"a file others may write", [&] { Chmod(module, 0646); },
       module + ": it may be written by others" + kRule},
      {"a symbolic link to a module that could be trusted",
       [&] {
         fs::rename(module, real);
         fs::create_symlink(real, module);
       },
       module + ": it is a symbolic link" + kRule},
      {"a FIFO, which is never waited on",
       [&] {
         fs::remove(module);
         ASSERT_EQ(::mkfifo(module.c_str(), 0644), 0);
       },
       module + ": it is not a regular file"},
      {"a folder", [&] { fs::remove(module), fs::create_directory(module); },
       module + ": it is not a regular file"},
      {"no file", [&] { fs::remove(module); }, module + ": there is no such file"},
      {"a folder that may be entered, not listed", [&] { Chmod(folder, 0311); }, "loaded"},
      {"no folder", [&] { fs::remove_all(folder); }, module + ": there is no such file"},
      {"a file where its folder should be",
       [&] {
         fs::remove_all(folder);
         brevlin::test::WriteBytes(folder, "");
       },
       module + ": its folder " + folder + " cannot be opened: Not a directory"},
      {"a file that is no library",
       [&] { brevlin::test::WriteBytes(module, std::string(256, 'x')); },
       module + ": invalid ELF header"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(folder);
    SetUp();
    c.make();
    EXPECT_EQ(Outcome(module), c.outcome);
  }
}

TEST_F(TrustedModule, AModuleOrFolderOfAnotherUserIsRefused) {
  if (::geteuid() != 0)
    GTEST_SKIP() << "only root can give a file to another user";
  for (const std::string& given : {Module(), Folder()}) {
    SCOPED_TRACE(given);
    fs::remove_all(Folder());
    SetUp();
    OtherUser::HandOver(given);
    const std::string what = given == Module() ? "it" : "its folder " + Folder();
    const std::string outcome = Outcome(Module());
    EXPECT_EQ(outcome.rfind(Module() + ": " + what + " belongs to user 65534", 0), 0) << outcome;
    EXPECT_NE(outcome.find(", not to root or to you" + std::string(kRule)), std::string::npos)
        << outcome;
  }
}

}  // namespace
