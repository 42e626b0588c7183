// The price list saved as cases are saved: under the file's lock, and only over the text the
// editor read, so that a save of another window in between is never lost unasked.

#include "sawlog/prices/price_file_save.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

#include <chrono>
#include <string>

#include "tests/store/temp_folder.h"

namespace brevlin {
namespace {

constexpr char kOld[] = "item,price\nboard,1,,0.95\ncant,,,0.6\nlog,,,350,doyle\n";
constexpr char kOther[] =
    "item,thickness,min_width,price,rule\nboard,1,,1.10,\ncant,,,0.60,\n"
    "log,,,350,doyle\n";

PriceList Mine() {
  return PriceList::Parse("item,thickness,price,rule\nboard,2,0.85,\ncant,,0.5,\nlog,,300,doyle\n");
}

class PriceFileSave : public ::testing::Test {
 protected:
  std::string Path() const { return folder_.PathOf(kPriceFileName); }
  test::TempFolder folder_;
};

// Window A saved after window B read the file: B's save finds A's text and writes nothing.
TEST_F(PriceFileSave, OnlyTheTextReadIsReplaced) {
  const struct {
    const char* name;
    std::optional<std::string> read;  // what the editor read
    std::optional<std::string> now;   // what the file holds at the save
    bool saved;
  } cases[] = {
      {"unchanged", kOld, kOld, true},
      {"no file, still none", std::nullopt, std::nullopt, true},
      {"changed by another save", kOld, kOther, false},
      {"made by another save", std::nullopt, kOther, false},
      {"removed by another program", kOld, std::nullopt, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::remove(Path().c_str());
    if (c.now)
      test::WriteBytes(Path(), *c.now);
    const PriceSave save = SavePriceListIfUnchanged(Path(), Mine(), c.read);
    EXPECT_EQ(save.saved, c.saved);
    if (c.saved) {
      EXPECT_EQ(test::ReadBytes(Path()), Mine().Text());
    } else {
      EXPECT_EQ(save.found, c.now);
      EXPECT_EQ(c.now ? test::ReadBytes(Path()) : std::string(), c.now.value_or(""));
    }
  }
  // The lock stays beside the file, as the case file's does; no temporary is left.
  EXPECT_EQ(folder_.Listing(), std::string(".") + kPriceFileName + ".lock");
}

TEST_F(PriceFileSave, ALockHeldByAnotherProgramEndsTheSaveAndKeepsTheFile) {
  test::WriteBytes(Path(), kOld);
  const std::string lockPath = folder_.PathOf(std::string(".") + kPriceFileName + ".lock");
  const int lock = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  ASSERT_GE(lock, 0);
  ASSERT_EQ(::flock(lock, LOCK_EX | LOCK_NB), 0);
  try {
    LockWait noWait;
    noWait.Limit = std::chrono::milliseconds(0);
    SavePriceListIfUnchanged(Path(), Mine(), kOld, false, noWait);
    ADD_FAILURE() << "saved";
  } catch (const WriteError& e) {
    EXPECT_EQ(std::string(e.what()),
              "Unable to write to " + Path() + "\nIt is locked by another program, which holds " +
                  lockPath + "; try again when that program has finished with it.");
  }
  ::close(lock);
  EXPECT_EQ(test::ReadBytes(Path()), kOld);
}

TEST_F(PriceFileSave, AFolderThatCannotBeMadeSaysWhy) {
  test::WriteBytes(folder_.PathOf("config"), "a file");
  const std::string path = folder_.PathOf("config/Brevlin/") + kPriceFileName;
  try {
    SavePriceListIfUnchanged(path, Mine(), std::nullopt, true);
    ADD_FAILURE() << "saved";
  } catch (const WriteError& e) {
    EXPECT_EQ(std::string(e.what()), "Unable to write to " + path + "\n" +
                                         folder_.PathOf("config") +
                                         " is a file, not a folder, so " +
                                         folder_.PathOf("config/Brevlin") + " cannot be made.");
  }
}

TEST(PriceFileChanges, TellTheLinesGoneAndTheLinesCome) {
  const struct {
    const char* name;
    std::optional<std::string> before;
    std::optional<std::string> after;
    std::size_t most;
    std::vector<std::string> changed;
  } cases[] = {
      {"a price changed",
       "item,price\nboard,1,,0.95\r\ncant,,,0.6\n",
       "item,price\nboard,1,,1.10\ncant,,,0.6\n",
       20,
       {"- board,1,,0.95", "+ board,1,,1.10"}},
      {"the same lines", "a\nb\n", "a\r\nb", 20, {}},
      {"a line twice", "a\n", "a\na\n", 20, {"+ a"}},
      {"made", std::nullopt, "a\nb\n", 20, {"+ a", "+ b"}},
      {"removed", "a\n", std::nullopt, 20, {"- a"}},
      {"cut short", "a\nb\nc\n", "", 2, {"- a", "- b", "... and 1 more changed line"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ChangedLines(c.before, c.after, c.most), c.changed);
  }
}

}  // namespace
}  // namespace brevlin
