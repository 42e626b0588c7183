// The lock every save of the case file takes: a lock another program holds ends the save after
// a bounded wait, and a lock file that cannot be used is named with the reason. The wait counts
// its steps, so no test here waits for the clock.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "mainform/cases/case_file.h"
#include "tests/store/temp_folder.h"
#include "utils/errors.h"

namespace brevlin {
namespace {

using namespace std::chrono_literals;
using test::ReadBytes;
using test::TempFolder;
using test::WriteBytes;

constexpr char kOld[] = "[Ash]\r\nDiameter=9\r\n";

// The lock a save of another program holds, on its own open file, as long as it lives.
class HeldLock {
 public:
  explicit HeldLock(const std::string& lockPath)
      : fd_(::open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644)) {
    EXPECT_GE(fd_, 0);
    EXPECT_EQ(::flock(fd_, LOCK_EX | LOCK_NB), 0);
  }
  ~HeldLock() { Release(); }
  void Release() {
    if (fd_ >= 0)
      ::close(fd_);
    fd_ = -1;
  }

 private:
  int fd_;
};

class CaseFileLock : public ::testing::Test {
 protected:
  void SetUp() override { WriteBytes(Path(), kOld); }
  std::string Path() const { return folder_.PathOf("Brevlin.ini"); }
  std::string LockPath() const { return folder_.PathOf(test::kCaseLockName); }
  // The save's error text; empty when it saved.
  std::string Save(const LockWait& wait) {
    try {
      CaseFile(Path(), PosixFiles(), wait).Save("Oak", CaseInputs{});
    } catch (const WriteError& e) {
      return e.what();
    }
    return std::string();
  }
  static LockWait Counted(std::chrono::milliseconds limit, int& pauses,
                          const std::function<void(int)>& onPause = {}) {
    LockWait wait;
    wait.Limit = limit;
    wait.Step = 50ms;
    wait.Pause = [&pauses, onPause](std::chrono::milliseconds) {
      ++pauses;
      if (onPause)
        onPause(pauses);
    };
    return wait;
  }

  TempFolder folder_;
};

TEST_F(CaseFileLock, ALockHeldByAnotherProgramEndsTheSaveNamingTheLockFile) {
  HeldLock other(LockPath());
  LockWait none;
  none.Limit = 0ms;
  EXPECT_EQ(Save(none), "Unable to write to " + Path() +
                            "\nIt is locked by another program, which holds " + LockPath() +
                            "; try again when that program has finished with it.");
  EXPECT_EQ(ReadBytes(Path()), kOld);
  EXPECT_EQ(folder_.Listing(), test::WithCaseLock("Brevlin.ini"));
}

TEST_F(CaseFileLock, TheWaitTriesEveryStepUpToTheLimit) {
  HeldLock other(LockPath());
  int pauses = 0;
  EXPECT_NE(Save(Counted(150ms, pauses)), "");
  EXPECT_EQ(pauses, 3);
  EXPECT_EQ(ReadBytes(Path()), kOld);
}

TEST_F(CaseFileLock, TheSaveGoesOnOnceTheLockIsFree) {
  HeldLock other(LockPath());
  int pauses = 0;
  EXPECT_EQ(Save(Counted(5000ms, pauses, [&other](int) { other.Release(); })), "");
  EXPECT_EQ(pauses, 1);
  EXPECT_EQ(CaseFile(Path()).CaseNames(), (std::vector<std::string>{"Ash", "Oak"}));
}

// Saves of other programs that each replace the file in turn are progress: the limit counts
// from the last change, so a queue of saves is waited for and a stopped holder is not.
TEST_F(CaseFileLock, TheLimitCountsFromTheLastChangeOfTheFile) {
  HeldLock other(LockPath());
  int pauses = 0;
  const auto anotherSave = [this](int pause) {
    if (pause > 3)
      return;
    WriteBytes(Path() + ".new", kOld);
    std::filesystem::rename(Path() + ".new", Path());
  };
  EXPECT_NE(Save(Counted(50ms, pauses, anotherSave)), "");
  EXPECT_EQ(pauses, 4);
}

// What may stand where the lock file belongs; nothing of it is followed or replaced.
TEST_F(CaseFileLock, ALockFileThatCannotBeUsedIsNamedWithTheReason) {
  const std::string lock = LockPath();
  const struct {
    const char* name;
    std::function<void()> make;
    std::string cause;
  } cases[] = {
      {"a folder", [&] { std::filesystem::create_directory(lock); }, "is a folder; remove it."},
      {"a link to a file",
       [&] {
         WriteBytes(folder_.PathOf("elsewhere"), "");
         std::filesystem::create_symlink(folder_.PathOf("elsewhere"), lock);
       },
       "is a symbolic link; a lock file is never followed through a link, so remove it."},
      {"a dangling link", [&] { std::filesystem::create_symlink(folder_.PathOf("nothing"), lock); },
       "is a symbolic link to nothing (a dangling link); a lock file is never followed through "
       "a link, so remove it."},
      {"a FIFO", [&] { ASSERT_EQ(::mkfifo(lock.c_str(), 0644), 0); },
       "is not a regular file; remove it."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    c.make();
    EXPECT_EQ(Save(LockWait()),
              "Unable to write to " + Path() + "\nIts lock file " + lock + " " + c.cause);
    EXPECT_EQ(ReadBytes(Path()), kOld);
    EXPECT_FALSE(std::filesystem::exists(folder_.PathOf("nothing")));
    std::filesystem::remove_all(lock);
    std::filesystem::remove(folder_.PathOf("elsewhere"));
  }
}

}  // namespace
}  // namespace brevlin
