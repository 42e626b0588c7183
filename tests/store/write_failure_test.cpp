#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "mainform/cases/case_file.h"
#include "tests/faults/other_user.h"
#include "tests/store/temp_folder.h"
#include "utils/errors.h"
#include "utils/ini_file.h"

namespace brevlin {
namespace {

using test::OtherUser;
using test::ReadBytes;
using test::TempFolder;
using test::WithCaseLock;
using test::WriteBytes;

constexpr char kOld[] = "; kept\r\n[Oak]\r\nDiameter=20\r\nCantWidth=12\r\n[Ash]\nD=1\n";

// Each system call of a save failing is tested beneath the real calls, in tests/faults.

// The path, and on a line of its own what stands in the way.
TEST(IniFileWriteFailure, UnwritablePlacesGiveTheErrorWithTheFullPathAndTheReason) {
  TempFolder folder;
  WriteBytes(folder.PathOf("plain-file"), "x");
  const struct {
    std::string path;
    std::string cause;  // empty: none
  } cases[] = {
      {folder.PathOf("no-such-folder/Brevlin.ini"),
       "Its folder " + folder.PathOf("no-such-folder") +
           " cannot be reached: No such file or directory."},
      {folder.PathOf("plain-file/Brevlin.ini"),
       "Its folder " + folder.PathOf("plain-file") + " is not a folder."},
      {folder.PathOf(""), "It is a folder."},  // exists but is no file to read or replace
      // a folder that not even root can write into
      {"/proc/Brevlin.ini",
       "Its lock file /proc/.Brevlin.ini.lock cannot be created: No such file or directory."},
  };
  for (const auto& c : cases) {
    IniFile ini(c.path);
    try {
      ini.WriteString("Oak", "Diameter", "20");
      ADD_FAILURE() << c.path;
    } catch (const WriteError& e) {
      EXPECT_EQ(std::string(e.what()),
                "Unable to write to " + c.path + (c.cause.empty() ? "" : "\n" + c.cause));
    }
  }
  EXPECT_EQ(folder.Listing(), "plain-file");
}

// Reading a FIFO would wait for a writer for ever; a device is no case file either.
TEST(IniFileWriteFailure, NoRegularFileIsRefusedWithoutWaiting) {
  TempFolder folder;
  ASSERT_EQ(mkfifo(folder.PathOf("Brevlin.ini").c_str(), 0600), 0);
  const std::pair<std::string, std::string> refusals[] = {
      {folder.PathOf("Brevlin.ini"), "It is a named pipe (FIFO), not a regular file."},
      {"/dev/null", "It is a device, not a regular file."},
  };
  for (const auto& [path, cause] : refusals) {
    try {
      CaseFile(path).Save("Oak", CaseInputs{});
      ADD_FAILURE() << path;
    } catch (const WriteError& e) {
      EXPECT_EQ(std::string(e.what()), "Unable to write to " + path + "\n" + cause);
    }
  }
  EXPECT_EQ(folder.Listing(), "Brevlin.ini");
}

// A folder and a file that belong to the user that saves, as the user's own files do, with modes
// that refuse the save. As root the modes would not bind: the save runs as another user, who
// owns them.
struct RefusedSave {
  const char* name;
  mode_t folderMode;
  mode_t fileMode;
  std::string cause;  // "LOCK": the lock file's, which comes first
};

TEST(IniFileWriteFailure, ModesThatRefuseTheSaveLeaveTheFileAsItWas) {
  const std::string unreadable =
      "It cannot be read: Permission denied. A save reads it first, to keep what else it holds.";
  const RefusedSave cases[] = {
      {"read-only folder", 0555, 0644, "LOCK"},
      {"read-only file", 0755, 0444, "It cannot be written: Permission denied."},
      {"unreadable file", 0755, 0200, unreadable},
      {"file of mode 000", 0755, 0000, unreadable},
  };
  for (const RefusedSave& c : cases) {
    SCOPED_TRACE(c.name);
    TempFolder folder;
    const std::string path = folder.PathOf("Brevlin.ini");
    WriteBytes(path, kOld);
    for (const std::string& owned : {folder.PathOf(""), path})
      OtherUser::HandOver(owned);
    ASSERT_EQ(chmod(path.c_str(), c.fileMode), 0);
    ASSERT_EQ(chmod(folder.PathOf("").c_str(), c.folderMode), 0);
    {
      OtherUser other;
      ASSERT_EQ(access(folder.PathOf("").c_str(), X_OK), 0)
          << "the other user cannot reach " << folder.Dir() << " (a TMPDIR it may not enter?)";
      try {
        IniFile(path).WriteString("Oak", "Diameter", "24");
        ADD_FAILURE() << "saved";
      } catch (const WriteError& e) {
        const std::string cause = c.cause != "LOCK"
                                      ? c.cause
                                      : "Its lock file " + folder.PathOf(test::kCaseLockName) +
                                            " cannot be created: Permission denied.";
        EXPECT_EQ(std::string(e.what()), "Unable to write to " + path + "\n" + cause);
      }
    }
    ASSERT_EQ(chmod(path.c_str(), 0600), 0);
    EXPECT_EQ(ReadBytes(path), kOld);
    // No temporary left behind; the lock stays where the folder could take it.
    EXPECT_EQ(folder.Listing(), c.folderMode == 0555 ? "Brevlin.ini" : WithCaseLock("Brevlin.ini"));
  }
}

// The user's own folder for the case file, still to be made under a home the user may not write.
TEST(IniFileWriteFailure, AHomeThatCannotTakeTheUsersFolderSaysSo) {
  TempFolder home;
  const std::string own = home.PathOf(".config/Brevlin/Brevlin.ini");
  OtherUser::HandOver(home.PathOf(""));
  ASSERT_EQ(chmod(home.PathOf("").c_str(), 0555), 0);
  {
    OtherUser other;
    try {
      CaseFile(CaseFilePlace{own, own, true}).Save("Oak", CaseInputs{});
      ADD_FAILURE() << "saved";
    } catch (const WriteError& e) {
      std::string folder = home.Dir();
      folder.pop_back();  // its trailing '/'
      EXPECT_EQ(std::string(e.what()), "Unable to write to " + own + "\nThe folder " + folder +
                                           " cannot be written: Permission denied.");
    }
  }
  ASSERT_EQ(chmod(home.PathOf("").c_str(), 0700), 0);
  EXPECT_EQ(home.Listing(), "");
}

TEST(IniFileReplace, KeepsModeAndFollowsLinks) {
  TempFolder folder;
  const std::string path = folder.PathOf("Brevlin.ini");
  WriteBytes(path, kOld);
  ASSERT_EQ(chmod(path.c_str(), 0640), 0);
  ASSERT_EQ(symlink("Brevlin.ini", folder.PathOf("link.ini").c_str()), 0);
  IniFile(folder.PathOf("link.ini")).WriteString("Ash", "D", "2");
  struct stat info;
  ASSERT_EQ(lstat(path.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 07777, 0640u);
  ASSERT_EQ(lstat(folder.PathOf("link.ini").c_str(), &info), 0);
  EXPECT_TRUE(S_ISLNK(info.st_mode));
  EXPECT_EQ(ReadBytes(path), "; kept\r\n[Oak]\r\nDiameter=20\r\nCantWidth=12\r\n[Ash]\nD=2\r\n");
}

// A save writes through links, as users of linked dotfiles expect: the link stays, the file it
// names (made when missing) takes the case.
TEST(IniFileReplace, WritesThroughWorkingAndDanglingLinks) {
  struct LinkCase {
    const char* name;
    std::vector<std::pair<const char*, const char*>> links;  // link -> what it names
    const char* file;                                        // the file written in the end
    bool fileExists;
  };
  const LinkCase cases[] = {
      {"working link", {{"Brevlin.ini", "real.ini"}}, "real.ini", true},
      {"dangling link", {{"Brevlin.ini", "real.ini"}}, "real.ini", false},
      {"dangling link into a subfolder", {{"Brevlin.ini", "sub/real.ini"}}, "sub/real.ini", false},
      {"chain with a dangling end",
       {{"Brevlin.ini", "mid.ini"}, {"mid.ini", "real.ini"}},
       "real.ini",
       false},
  };
  for (const LinkCase& c : cases) {
    SCOPED_TRACE(c.name);
    TempFolder folder;
    ASSERT_EQ(mkdir(folder.PathOf("sub").c_str(), 0700), 0);
    for (const auto& [link, target] : c.links)
      ASSERT_EQ(symlink(target, folder.PathOf(link).c_str()), 0);
    if (c.fileExists)
      WriteBytes(folder.PathOf(c.file), kOld);
    CaseFile(folder.PathOf("Brevlin.ini")).Save("Elm", CaseInputs{});
    for (const auto& link : c.links) {
      struct stat info;
      ASSERT_EQ(lstat(folder.PathOf(link.first).c_str(), &info), 0);
      EXPECT_TRUE(S_ISLNK(info.st_mode)) << link.first;
    }
    const std::string written = ReadBytes(folder.PathOf(c.file));
    EXPECT_EQ(written.rfind(c.fileExists ? kOld : "[Elm]\r\n", 0), 0u) << written;
    EXPECT_EQ(CaseFile(folder.PathOf("Brevlin.ini")).Load("Elm").Texts.bladeThick, "0.00");
  }
}

TEST(IniFileReplace, ALoopOfLinksIsRefused) {
  TempFolder folder;
  ASSERT_EQ(symlink("b.ini", folder.PathOf("a.ini").c_str()), 0);
  ASSERT_EQ(symlink("a.ini", folder.PathOf("b.ini").c_str()), 0);
  EXPECT_THROW(IniFile(folder.PathOf("a.ini")).WriteString("Oak", "D", "1"), WriteError);
  EXPECT_EQ(folder.Listing(), "a.ini b.ini");
}

TEST(IniFileReplace, NewFileTakesTheUmask) {
  TempFolder folder;
  const mode_t mask = umask(027);
  IniFile(folder.PathOf("Brevlin.ini")).WriteString("Oak", "D", "1");
  umask(mask);
  struct stat info;
  ASSERT_EQ(stat(folder.PathOf("Brevlin.ini").c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 07777, 0640u);
}

}  // namespace
}  // namespace brevlin
