#include "mainform/cases/case_file_place.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <functional>
#include <string>

#include "mainform/cases/case_file.h"
#include "tests/store/temp_folder.h"
#include "utils/errors.h"

namespace brevlin {
namespace {

using test::ReadBytes;
using test::TempFolder;
using test::WriteBytes;

// The real files, with the program folder's writability set by the test, since root may write
// every folder.
class ProgramFolderFiles : public PosixFileSystem {
 public:
  ProgramFolderFiles(std::string folder, bool writable)
      : folder_(std::move(folder)), writable_(writable) {}
  bool FolderWritable(const std::string& path) noexcept override {
    return path == folder_ ? writable_ : PosixFileSystem::FolderWritable(path);
  }

 private:
  std::string folder_;
  bool writable_;
};

// A program folder and a configuration folder side by side.
struct Folders {
  TempFolder root;
  std::string program = root.PathOf("bin") + "/";
  std::string config = root.PathOf("home/.config/Brevlin") + "/";
  std::string beside = program + "Brevlin.ini";
  std::string own = config + "Brevlin.ini";
  Folders() { mkdir(program.c_str(), 0755); }
  void MakeOwn(const std::string& bytes) {
    PosixFiles().MakeFolders(config);
    WriteBytes(own, bytes);
  }
};

TEST(ChooseCaseFile, TakesTheProgramFolderWhereItIsWritableElseTheUsersOwn) {
  enum Where { kBeside, kOwn };
  struct Case {
    const char* name;
    bool writable, besideExists, ownExists, configKnown;
    Where read, write;
  };
  const Case cases[] = {
      {"writable, no files", true, false, false, true, kBeside, kBeside},
      {"writable, the user's own file too", true, false, true, true, kBeside, kBeside},
      {"not writable, no files", false, false, false, true, kOwn, kOwn},
      {"not writable, a file beside", false, true, false, true, kBeside, kOwn},
      {"not writable, both files", false, true, true, true, kOwn, kOwn},
      {"not writable, the user's own file", false, false, true, true, kOwn, kOwn},
      {"not writable, no config folder known", false, true, false, false, kBeside, kBeside},
  };
  for (const Case& c : cases) {
    Folders folders;
    if (c.besideExists)
      WriteBytes(folders.beside, "[Elm]\r\nDiameter=9\r\n");
    if (c.ownExists)
      folders.MakeOwn("[Ash]\r\nDiameter=7\r\n");
    ProgramFolderFiles files(folders.program, c.writable);
    const CaseFilePlace place =
        ChooseCaseFile(folders.program, c.configKnown ? folders.config : "", files);
    const auto path = [&](Where where) { return where == kBeside ? folders.beside : folders.own; };
    EXPECT_EQ(place.Read, path(c.read)) << c.name;
    EXPECT_EQ(place.Write, path(c.write)) << c.name;
    EXPECT_EQ(place.MakeFolder, c.write == kOwn) << c.name;
  }
}

// Root may write /usr/bin, but an installed program's folder holds no user data.
TEST(ChooseCaseFile, AProgramUnderUsrKeepsCasesInTheUsersFolderEvenWhereWritable) {
  for (const char* program : {"/usr/bin/", "/usr/local/bin/"}) {
    ProgramFolderFiles files(program, true);
    const CaseFilePlace place = ChooseCaseFile(program, "/home/u/.config/Brevlin/", files);
    EXPECT_EQ(place.Write, "/home/u/.config/Brevlin/Brevlin.ini") << program;
    EXPECT_TRUE(place.MakeFolder) << program;
  }
  ProgramFolderFiles files("/usr-not/bin/", true);
  EXPECT_EQ(ChooseCaseFile("/usr-not/bin/", "/home/u/.config/Brevlin/", files).Write,
            "/usr-not/bin/Brevlin.ini");
}

// Run as root with HOME and XDG_CONFIG_HOME unset, a program under /usr/ has no place for cases:
// the shared file is still listed, and a save says why it cannot be made.
TEST(ChooseCaseFile, UnderUsrWithoutAConfigFolderNothingIsWritten) {
  for (const char* program : {"/usr/bin/", "/usr/local/bin/"}) {
    ProgramFolderFiles files(program, true);
    const CaseFilePlace place = ChooseCaseFile(program, "", files);
    EXPECT_EQ(place.Read, std::string(program) + "Brevlin.ini") << program;
    EXPECT_EQ(place.Write, "") << program;
    CaseFile cases(place, files);
    for (const auto& write : {std::function<void()>([&] { cases.Save("Oak", CaseInputs{}); }),
                              std::function<void()>([&] { cases.Delete("Oak"); })}) {
      try {
        write();
        ADD_FAILURE() << program;
      } catch (const Error& e) {
        EXPECT_EQ(std::string(e.what()), kNoCaseFolder) << program;
      }
    }
  }
}

// A shared case file that cannot be read (here a FIFO, which root cannot read either) must not
// keep the user from saving: the user's own file starts empty, and the save says why.
TEST(ChooseCaseFile, AnUnreadableSharedFileLetsTheUserSaveIntoAFileOfTheirOwn) {
  Folders folders;
  ASSERT_EQ(mkfifo(folders.beside.c_str(), 0644), 0);
  ProgramFolderFiles files(folders.program, false);
  CaseFile cases(ChooseCaseFile(folders.program, folders.config, files), files);
  cases.Save("Oak", CaseInputs{});
  EXPECT_EQ(ReadBytes(folders.own).rfind("[Oak]\r\nDiameter=20\r\n", 0), 0u);
  EXPECT_EQ(cases.Notice(), "The case was saved in your own case file, " + folders.own +
                                ", which starts without the cases of the shared case file, "
                                "since that cannot be read (Unable to read " +
                                folders.beside + ": it is not a regular file).");
  CaseFile after(ChooseCaseFile(folders.program, folders.config, files), files);
  EXPECT_EQ(after.CaseNames(), std::vector<std::string>{"Oak"});
  after.Save("Ash", CaseInputs{});
  EXPECT_EQ(after.Notice(), "");
}

TEST(ChooseCaseFile, TheFirstSaveKeepsTheCasesBesideAnUnwritableProgram) {
  Folders folders;
  const std::string stored = "; shared cases\r\n[Elm]\r\nDiameter=9\r\n";
  WriteBytes(folders.beside, stored);
  ProgramFolderFiles files(folders.program, false);

  CaseFile before(ChooseCaseFile(folders.program, folders.config, files), files);
  EXPECT_EQ(before.CaseNames(), std::vector<std::string>{"Elm"});
  EXPECT_EQ(before.Load("Elm").Texts.diameter, "9");
  before.Save("Oak", CaseInputs{});

  EXPECT_EQ(ReadBytes(folders.beside), stored);
  EXPECT_EQ(ReadBytes(folders.own).rfind(stored + "[Oak]\r\nDiameter=20\r\n", 0), 0u);
  struct stat info;
  ASSERT_EQ(stat(folders.config.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0700u);
  // From now on the user's own file is the one, for the window and the planner alike.
  CaseFile after(ChooseCaseFile(folders.program, folders.config, files), files);
  EXPECT_EQ(after.Path(), folders.own);
  EXPECT_EQ(after.CaseNames(), (std::vector<std::string>{"Elm", "Oak"}));
}

TEST(ChooseCaseFile, AConfigFolderThatCannotBeMadeFailsTheSaveWithItsPath) {
  Folders folders;
  WriteBytes(folders.root.PathOf("home"), "a file where the home folder would be");
  ProgramFolderFiles files(folders.program, false);
  CaseFile cases(ChooseCaseFile(folders.program, folders.config, files), files);
  try {
    cases.Save("Oak", CaseInputs{});
    FAIL() << "saved";
  } catch (const WriteError& e) {
    EXPECT_EQ(std::string(e.what()), "Unable to write to " + folders.own + "\n" +
                                         folders.root.PathOf("home") +
                                         " is a file, not a folder, so " +
                                         folders.root.PathOf("home/.config") + " cannot be made.");
  }
  EXPECT_EQ(folders.root.Listing(), "bin home");
}

TEST(ConfigFolderOf, FollowsXdgConfigHomeThenHome) {
  struct Case {
    const char* xdg;
    const char* home;
    const char* folder;
  };
  const Case cases[] = {
      {"/x/conf", "/home/ann", "/x/conf/Brevlin/"},
      {nullptr, "/home/ann", "/home/ann/.config/Brevlin/"},
      {"", "/home/ann", "/home/ann/.config/Brevlin/"},
      {"relative/conf", "/home/ann", "/home/ann/.config/Brevlin/"},
      {nullptr, nullptr, ""},
      {nullptr, "", ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ConfigFolderOf(c.xdg, c.home), c.folder)
        << (c.xdg ? c.xdg : "(unset)") << " " << (c.home ? c.home : "(unset)");
}

TEST(PosixFileSystem, FolderWritableOnlyForAnExistingFolder) {
  TempFolder folder;
  WriteBytes(folder.PathOf("plain"), "x");
  EXPECT_TRUE(PosixFiles().FolderWritable(folder.Dir()));
  EXPECT_FALSE(PosixFiles().FolderWritable(folder.PathOf("plain")));
  EXPECT_FALSE(PosixFiles().FolderWritable(folder.PathOf("missing")));
  EXPECT_FALSE(PosixFiles().FolderWritable("/proc/self/"));
}

}  // namespace
}  // namespace brevlin
