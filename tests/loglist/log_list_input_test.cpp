// The log list reader on the inputs a file system and a careless export give it: streams fed as
// they are written, huge garbage, files that cannot be read.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "sawlog/log_list/log_list_error.h"
#include "sawlog/log_list/log_list_file.h"
#include "sawlog/log_list/log_list_reader.h"
#include "tests/loglist/entry_text.h"
#include "tests/loglist/test_streams.h"

namespace brevlin {
namespace {

using test::EntryText;

// Stands for a pipe whose writer is still at work: a reader that looks past the first row's line
// break before giving that row would make a user wait for the second.
TEST(LogListInput, GivesTheFirstLogBeforeTheRestOfTheInputExists) {
  const std::string head = "name,diameter,length\r\nOak,20,12\r\n";
  // The gate stands right behind the CR LF of the first row, and a read beyond it before Open is a
  // test failure. The last row has no line break, so the end of the input must finish it.
  test::GatedBuf buffer(head + "Ash,18,10\r\nElm,14,8", head.size(),
                        [] { ADD_FAILURE() << "read past the first log before it was taken"; });
  std::istream in(&buffer);
  LogListReader reader(in, test::TestCurrentInputs(), '.');

  std::optional<LogListEntry> first = reader.Next();
  ASSERT_TRUE(first.has_value());
  EXPECT_EQ(EntryText(*first), "2 Oak: 20|1.25|0.125|4|2|10 12ft");

  buffer.Open();
  std::vector<std::string> rest;
  while (std::optional<LogListEntry> entry = reader.Next())
    rest.push_back(EntryText(*entry));
  EXPECT_EQ(rest, (std::vector<std::string>{"3 Ash: 18|1.25|0.125|4|2|10 10ft",
                                            "4 Elm: 14|1.25|0.125|4|2|10 8ft"}));
}

constexpr std::uint64_t k50MB = 50'000'000;
constexpr std::uint64_t k5MB = 5'000'000;

// Reads to the end or to the error that stops the list, checking that every log given is a sound
// one. Whether it stopped at an error.
bool ReadToTheEnd(LogListReader& reader, std::size_t& entries) {
  std::int64_t lastLine = 1;
  try {
    while (std::optional<LogListEntry> entry = reader.Next()) {
      // Adds to the caller's count without resetting it, so the caller starts it at 0.
      ++entries;
      const std::int64_t line = std::visit([](const auto& e) { return e.line; }, *entry);
      // Lines must rise but may jump, since empty rows are skipped and a quoted cell can hold line
      // breaks.
      EXPECT_GT(line, lastLine);
      lastLine = line;
      if (const auto* row = std::get_if<LogRow>(&*entry)) {
        EXPECT_FALSE(row->name.empty());
        EXPECT_GE(row->lengthFeet, kShortestLogFeet);
        EXPECT_LE(row->lengthFeet, kLongestLogFeet);
      }
    }
  } catch (const LogListError&) {
    // Whichever LogListError it is will do; an exception of another type leaves the function and
    // fails the test.
    return true;
  }
  return false;
}

// What a case must do behind a good header. kEither is for bytes that can hold quotes, where an
// open quote may or may not run into the size limit.
enum class Outcome { kReadsAll, kStopsEarly, kEither };

struct GarbageCase {
  const char* name;
  std::uint64_t size;
  char (*byte)(std::uint64_t);
  Outcome afterHeader;
};

// Cells and line breaks alone must be read to the end: with no quote or NUL byte, and a line break
// for about one byte in 15, rows stay short and their faults are row errors, which don't stop the
// list. Letters without a line break are one endless row, which must hit the size limit.
const GarbageCase kGarbage[] = {
    {"any bytes", k50MB, [](std::uint64_t r) { return static_cast<char>(r >> 56); },
     Outcome::kEither},
    {"commas, quotes and line breaks", k5MB,
     [](std::uint64_t r) { return ",\"\n\r ab1."[(r >> 40) % 9]; }, Outcome::kEither},
    {"cells and line breaks", k5MB,
     [](std::uint64_t r) { return ",,,,\n1234567890"[(r >> 40) % 15]; }, Outcome::kReadsAll},
    {"no line break", k50MB,
     [](std::uint64_t r) { return static_cast<char>('a' + (r >> 40) % 26); }, Outcome::kStopsEarly},
};

// Either the whole input is read, or the reader stops at an error; one that stops early stops
// within a few rows' limits, not at the end of the input.
TEST(LogListInput, ReadsMegabytesOfGarbageAfterAGoodHeader) {
  const std::string header = "name,diameter,length\n";
  for (const GarbageCase& c : kGarbage) {
    test::GeneratedBuf buffer(header, c.size, c.byte);
    std::istream in(&buffer);
    LogListReader reader(in, test::TestCurrentInputs(), '.');
    std::size_t entries = 0;
    const bool stopped = ReadToTheEnd(reader, entries);
    // Given counts the bytes the buffer has handed out, the header's among them.
    const bool readAll = buffer.Given() == header.size() + c.size;
    // Rules out a third ending: no error, yet input left unread, which would lose logs silently.
    EXPECT_TRUE(stopped || readAll) << c.name;
    if (c.afterHeader == Outcome::kReadsAll) {
      EXPECT_TRUE(!stopped && readAll && entries > 0) << c.name;
    }
    if (c.afterHeader == Outcome::kStopsEarly) {
      // Three times the limit leaves room for reading ahead, yet is far below the 50 MB on offer.
      EXPECT_TRUE(stopped && buffer.Given() < 3 * kMaxRecordBytes) << c.name;
    }
  }
}

// Here even the garbage that reads to its end as rows must be refused, since its first row names
// none of the required columns. The bound shows that the reader gives up at that row and does not
// search on for a header.
TEST(LogListInput, RefusesMegabytesOfGarbageAsTheHeader) {
  for (const GarbageCase& c : kGarbage) {
    test::GeneratedBuf buffer("", c.size, c.byte);
    std::istream in(&buffer);
    EXPECT_THROW(LogListReader(in, test::TestCurrentInputs(), '.'), LogListError) << c.name;
    EXPECT_LT(buffer.Given(), 3 * kMaxRecordBytes) << c.name;
  }
}

// Gives "no error" when nothing is thrown, so a missing error shows up as a plain difference of
// texts.
std::string ErrorOf(const std::function<void()>& read) {
  try {
    read();
  } catch (const LogListError& e) {
    return e.what();
  }
  return "no error";
}

TEST(LogListInput, SaysWhyAFileCannotBeRead) {
  EXPECT_EQ(ErrorOf([] { OpenLogListFile("/nonexistent/logs.csv"); }),
            "Cannot open the log list \"/nonexistent/logs.csv\": No such file or directory");
  // Linux lets a folder be opened for reading and fails only at the first read, so this message
  // needs a check of its own.
  const std::string folder = std::filesystem::temp_directory_path();
  EXPECT_EQ(ErrorOf([&folder] { OpenLogListFile(folder); }),
            "Cannot open the log list \"" + folder + "\": it is a folder");
}

// A FIFO without a writer would block an open for ever; a device is no list.
TEST(LogListInput, RefusesFifosAndDevicesWithoutWaiting) {
  const std::string fifo =
      (std::filesystem::path(::testing::TempDir()) / "brevlin-log-list-fifo").string();
  // A FIFO left by a run that broke off would make mkfifo fail.
  std::filesystem::remove(fifo);
  // Stops the test here, as without the FIFO the loop would only see a message about a missing
  // file.
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  for (const std::string& path : {fifo, std::string("/dev/null"), std::string("/dev/zero")}) {
    EXPECT_EQ(ErrorOf([&path] { OpenLogListFile(path); }),
              "Cannot open the log list \"" + path + "\": it is not a regular file");
  }
  std::filesystem::remove(fifo);
}

TEST(LogListInput, ReadsAFile) {
  const std::filesystem::path path =
      std::filesystem::path(::testing::TempDir()) / "brevlin-log-list-test.csv";
  // The temporary stream closes at the end of this statement, so the file is complete before it is
  // opened for reading; binary mode keeps the CR LF as written.
  std::ofstream(path, std::ios::binary) << "name,diameter,length\r\nOak,20,12\r\n";
  // Owns the stream that the reader takes its rows from at each Next, so it must outlive the
  // reader.
  const std::unique_ptr<std::istream> file = OpenLogListFile(path);
  LogListReader reader(*file, test::TestCurrentInputs(), '.');
  std::optional<LogListEntry> entry = reader.Next();
  ASSERT_TRUE(entry.has_value());
  EXPECT_EQ(EntryText(*entry), "2 Oak: 20|1.25|0.125|4|2|10 12ft");
  EXPECT_FALSE(reader.Next().has_value());
  std::filesystem::remove(path);
}

}  // namespace
}  // namespace brevlin
