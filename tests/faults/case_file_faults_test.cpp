// The case file under faults of the system, not of a test double: folders and files this user
// may not write, a full disk, each system call of a save failing, and a crash between writing the
// new file and putting it in place. After each the old file is whole and the save ends with the
// error the window shows, "Unable to write to" and the file's path.

#include <fcntl.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <string>
#include <vector>

#include "mainform/cases/case_file.h"
#include "tests/faults/file_size_limit.h"
#include "tests/faults/other_user.h"
#include "tests/store/temp_folder.h"
#include "utils/errors.h"

namespace brevlin {
namespace {

using test::FileSizeLimit;
using test::OtherUser;
using test::ReadBytes;
using test::TempFolder;
using test::WithCaseLock;
using test::WriteBytes;

constexpr char kOldFile[] =
    "; kept by hand\r\n"
    "[Pine]\r\nDiameter=16\r\nNote=not ours\r\n"
    "[Oak]\r\nDiameter=20\r\nBladeThick=0.00\r\nBoardThick=1.0\r\nMinBoardWidth=3.0\r\n"
    "MinBladeHeight=1.0\r\nCantWidth=12\r\nTextFormat=1\r\n";

// A file that may not grow past this is full long before a case is written.
constexpr rlim_t kFullDiskBytes = 16;

std::string SaveOak(const std::string& folder, const char* diameter) {
  CaseInputs inputs;
  inputs.Texts.diameter = diameter;
  try {
    CaseFile(CaseFilePath(folder)).Save("Oak", inputs);
  } catch (const WriteError& e) {
    return e.what();
  }
  return "saved";
}

// The probe program, run with a fault preloaded into it.
struct ProbeRun {
  std::string out;
  int status = 0;
};

// `fault` as the shim names it, or nullptr for none; with `onlyCall` only that call fails.
ProbeRun RunProbe(const std::string& folder, const char* diameter, const char* fault,
                  const char* onlyCall = nullptr) {
  int pipeFds[2];
  if (pipe(pipeFds) != 0)
    return {"pipe failed", -1};
  const pid_t pid = fork();
  if (pid == 0) {
    dup2(pipeFds[1], STDOUT_FILENO);
    close(pipeFds[0]);
    close(pipeFds[1]);
    if (fault != nullptr) {
      setenv("LD_PRELOAD", BREVLIN_FAULT_SHIM, 1);
      setenv("BREVLIN_FAULT", fault, 1);
      if (onlyCall != nullptr)
        setenv("BREVLIN_FAULT_CALL", onlyCall, 1);
      // The shim comes before a sanitizer's runtime in the list of libraries.
      const char* asan = std::getenv("ASAN_OPTIONS");
      setenv("ASAN_OPTIONS",
             (std::string(asan != nullptr ? asan : "") + ":verify_asan_link_order=0").c_str(), 1);
    }
    execl(BREVLIN_CASE_FILE_PROBE, BREVLIN_CASE_FILE_PROBE, folder.c_str(), "Oak", diameter,
          static_cast<char*>(nullptr));
    _exit(127);
  }
  close(pipeFds[1]);
  ProbeRun run;
  char buffer[512];
  for (ssize_t n; (n = read(pipeFds[0], buffer, sizeof buffer)) > 0;)
    run.out.append(buffer, static_cast<std::size_t>(n));
  close(pipeFds[0]);
  waitpid(pid, &run.status, 0);
  return run;
}

class CaseFileFaults : public ::testing::Test {
 protected:
  std::string Folder() const { return folder_.Dir(); }
  std::string Path() const { return folder_.PathOf("Brevlin.ini"); }
  // The error of a save, with what stood in its way.
  std::string Refusal(const std::string& cause) const {
    return "Unable to write to " + Path() + "\n" + cause;
  }
  // A folder that is not ours to write: the lock cannot be made there, and the error says so.
  std::string LockRefusal() const {
    return Refusal("Its lock file " + folder_.PathOf(test::kCaseLockName) +
                   " cannot be created: Permission denied.");
  }
  void WriteOldFile(mode_t mode) {
    WriteBytes(Path(), kOldFile);
    ASSERT_EQ(chmod(Path().c_str(), mode), 0);
  }
  void SetFolderMode(mode_t mode) { ASSERT_EQ(chmod(Folder().c_str(), mode), 0); }
  std::string Listing() const { return folder_.Listing(); }

  TempFolder folder_;
};

struct RefusalCase {
  const char* name;
  mode_t folderMode;
  mode_t fileMode;    // 0: no case file yet
  bool fullDisk;      // else: as a user without special rights
  const char* cause;  // where the lock can be made
};

const RefusalCase kRefusals[] = {
    {"folder not writable, no case file", 0555, 0, false, ""},
    {"folder not writable, case file writable", 0555, 0666, false, ""},
    {"case file read-only", 0777, 0444, false, "It cannot be written: Permission denied."},
    {"disk full, no case file", 0700, 0, true, "It cannot be written: File too large."},
    {"disk full, case file", 0700, 0644, true, "It cannot be written: File too large."},
};

TEST_F(CaseFileFaults, RefusedWritesLeaveTheOldFileWhole) {
  for (const RefusalCase& c : kRefusals) {
    SCOPED_TRACE(c.name);
    std::remove(Path().c_str());
    if (c.fileMode != 0)
      WriteOldFile(c.fileMode);
    SetFolderMode(c.folderMode);
    const std::string before = Listing();
    std::string result;
    if (c.fullDisk) {
      FileSizeLimit full(kFullDiskBytes);
      result = SaveOak(Folder(), "24");
    } else {
      OtherUser other;
      result = SaveOak(Folder(), "24");
    }
    SetFolderMode(0700);
    EXPECT_EQ(result, c.folderMode == 0555 ? LockRefusal() : Refusal(c.cause));
    // No temporary left behind, no file made but the lock where the folder could take it.
    EXPECT_EQ(Listing(), c.folderMode == 0555 ? before : WithCaseLock(before));
    if (c.fileMode != 0) {
      EXPECT_EQ(ReadBytes(Path()), kOldFile);
    }
  }
}

// Each step of a save failing in the system call itself: reading the old file, keeping its
// mode, writing, flushing, closing and renaming the new one.
TEST_F(CaseFileFaults, FailingSystemCallsLeaveTheOldFileWhole) {
  struct FaultCase {
    const char* fault;
    bool withoutOldFile;  // whether the step comes in a save that makes the file
    const char* error;    // the system's text of the error the shim gives
  };
  const FaultCase faults[] = {
      {"read-fails", false, "Input/output error"},
      {"chmod-fails", false, "Operation not permitted"},
      {"full-disk", true, "No space left on device"},
      {"sync-fails", true, "Input/output error"},
      {"close-fails", true, "Input/output error"},
      {"rename-fails", true, "Input/output error"},
  };
  for (const FaultCase& c : faults) {
    for (const bool oldFile : {true, false}) {
      if (!oldFile && !c.withoutOldFile)
        continue;
      SCOPED_TRACE(std::string(c.fault) + (oldFile ? ", old file" : ", new file"));
      std::remove(Path().c_str());
      if (oldFile)
        WriteOldFile(0644);
      const std::string before = Listing();
      const ProbeRun run = RunProbe(Folder(), "24", c.fault);
      EXPECT_TRUE(WIFEXITED(run.status) && WEXITSTATUS(run.status) == 1) << run.status;
      EXPECT_EQ(run.out, Refusal("It cannot be written: " + std::string(c.error) + ".") + "\n");
      if (oldFile) {
        EXPECT_EQ(ReadBytes(Path()), kOldFile);
      }
      // No temporary left behind, and no file made but the lock.
      EXPECT_EQ(Listing(), WithCaseLock(before));
    }
  }
  // Without a fault the same probe saves: the failures above are the faults'.
  const ProbeRun run = RunProbe(Folder(), "24", nullptr);
  EXPECT_EQ(run.out, "saved\n");
  EXPECT_EQ(CaseFile(Path()).Load("Oak").Texts.diameter, "24");
}

// A case is saved in one replacement: the first rename failing leaves nothing of the case, and
// a save whose second rename would fail goes through.
TEST_F(CaseFileFaults, ACaseIsSavedInOneReplacement) {
  WriteOldFile(0644);
  EXPECT_EQ(RunProbe(Folder(), "24", "rename-fails", "1").out,
            Refusal("It cannot be written: Input/output error.") + "\n");
  EXPECT_EQ(ReadBytes(Path()), kOldFile);
  EXPECT_EQ(RunProbe(Folder(), "24", "rename-fails", "2").out, "saved\n");
  EXPECT_EQ(CaseFile(Path()).Load("Oak").Texts.diameter, "24");
}

TEST_F(CaseFileFaults, CrashBeforeTheRenameLeavesTheOldFileWhole) {
  WriteOldFile(0644);
  const ProbeRun crashed = RunProbe(Folder(), "24", "crash-rename");
  ASSERT_TRUE(WIFSIGNALED(crashed.status) && WTERMSIG(crashed.status) == SIGKILL) << crashed.status;
  EXPECT_EQ(ReadBytes(Path()), kOldFile);
  EXPECT_EQ(CaseFile(Path()).CaseNames(), (std::vector<std::string>{"Pine", "Oak"}));
  // The new text stays in a hidden temporary that names no case, until the next save, which
  // goes through and removes it.
  const std::string afterCrash = Listing();
  EXPECT_EQ(afterCrash.rfind(WithCaseLock(".Brevlin.ini.tmp-"), 0), 0u) << afterCrash;
  EXPECT_NE(afterCrash.find(" Brevlin.ini"), std::string::npos) << afterCrash;
  EXPECT_EQ(RunProbe(Folder(), "26", nullptr).out, "saved\n");
  EXPECT_EQ(CaseFile(Path()).Load("Oak").Texts.diameter, "26");
  EXPECT_EQ(CaseFile(Path()).Load("Pine").Texts.diameter, "16");
  EXPECT_EQ(Listing(), WithCaseLock("Brevlin.ini"));
}

// A save killed at a random moment, hundreds of times: each time the case is the old one or
// the new one, all seven values, and a temporary left by a kill is gone after the next save.
// (The moments are random, not timed: nothing here depends on how fast the machine is.)
TEST_F(CaseFileFaults, SavesKilledAtAnyMomentLeaveEveryCaseWhole) {
  constexpr int kKills = 200;
  auto inputsOf = [](const std::string& value) {
    CaseInputs inputs;
    for (const CaseTextEntry& entry : kCaseTextEntries)
      inputs.Texts.*entry.Box = value;
    inputs.TextFormat = value == "1" ? 1 : 0;
    return inputs;
  };
  WriteOldFile(0644);
  CaseFile(Path()).Save("Oak", inputsOf("1"));
  std::srand(12345);
  for (int kill = 0; kill < kKills; ++kill) {
    const pid_t pid = fork();
    if (pid == 0) {
      // Saves the two versions of the case, one after the other, until it is killed.
      for (int n = 0;; ++n) {
        try {
          CaseFile(Path()).Save("Oak", inputsOf(n % 2 == 0 ? "2" : "1"));
        } catch (...) {
          _exit(1);
        }
      }
    }
    ASSERT_GT(pid, 0);
    usleep(static_cast<useconds_t>(std::rand() % 3000));
    ::kill(pid, SIGKILL);
    int status = 0;
    waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the saving process failed";
    const CaseInputs oak = CaseFile(Path()).Load("Oak");
    const std::string value = oak.Texts.diameter;
    ASSERT_TRUE(value == "1" || value == "2") << value;
    for (const CaseTextEntry& entry : kCaseTextEntries)
      ASSERT_EQ(oak.Texts.*entry.Box, value) << entry.Key << " after kill " << kill;
    ASSERT_EQ(oak.TextFormat, value == "1" ? 1 : 0) << "after kill " << kill;
    ASSERT_EQ(CaseFile(Path()).Load("Pine").Texts.diameter, "16");
    // At most the killed save's own temporary: each save removes those before it.
    const std::string listing = Listing();
    ASSERT_LE(std::count(listing.begin(), listing.end(), ' '), 2) << listing;
  }
  CaseFile(Path()).Save("Oak", inputsOf("1"));
  EXPECT_EQ(Listing(), WithCaseLock("Brevlin.ini"));
  EXPECT_EQ(
      ReadBytes(Path()).rfind("; kept by hand\r\n[Pine]\r\nDiameter=16\r\nNote=not ours\r\n", 0),
      0u);
}

// A real full file system: a small tmpfs, where this user may mount one.
TEST_F(CaseFileFaults, FullFileSystem) {
  const std::string mountPoint = folder_.PathOf("small");
  ASSERT_EQ(mkdir(mountPoint.c_str(), 0700), 0);
  if (mount("tmpfs", mountPoint.c_str(), "tmpfs", 0, "size=16k") != 0)
    GTEST_SKIP() << "cannot mount a tmpfs here";
  const std::string folder = mountPoint + "/";
  const std::string path = CaseFilePath(folder);
  WriteBytes(path, kOldFile);
  // Fill what is left of it.
  const int filler = open((mountPoint + "/filler").c_str(), O_WRONLY | O_CREAT, 0600);
  const std::string block(4096, 'x');
  while (write(filler, block.data(), block.size()) > 0) {
  }
  const int fillError = errno;
  close(filler);

  const std::string result = SaveOak(folder, "24");
  const std::string after = ReadBytes(path);
  umount2(mountPoint.c_str(), MNT_DETACH);
  EXPECT_EQ(fillError, ENOSPC);
  EXPECT_EQ(result,
            "Unable to write to " + path + "\nIt cannot be written: No space left on device.");
  EXPECT_EQ(after, kOldFile);
}

}  // namespace
}  // namespace brevlin
