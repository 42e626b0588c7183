// brevlin-plan never destroys what it reads: an output that is the log list or the case file
// (by any name: a link, a hard link, standard output) is refused before anything is written; a
// FIFO or a device as the log list is refused at once instead of waiting for a writer; and the
// temporaries of killed runs are removed by the next run that writes the same file.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "tests/store/temp_folder.h"
#include "tests/support/run_program.h"

namespace brevlin {
namespace {

namespace fs = std::filesystem;
using test::ReadBytes;
using test::TempFolder;
using test::WriteBytes;

constexpr char kList[] = "name,diameter,length\nOak,20,12\nAsh,16,8\n";
constexpr char kCases[] = "[Elm]\r\nDiameter=24\r\n";

std::string Replaced(std::string text, const std::string& name, const std::string& by) {
  for (std::size_t at; (at = text.find(name)) != std::string::npos; at += by.size())
    text.replace(at, name.size(), by);
  return text;
}

class PlanInputsKept : public ::testing::Test {
 protected:
  void SetUp() override {
    WriteBytes(List(), kList);
    WriteBytes(Cases(), kCases);
  }
  std::string List() const { return folder_.PathOf("logs.csv"); }
  std::string Cases() const { return folder_.PathOf("Brevlin.ini"); }
  std::string Dir() const { return folder_.PathOf("out"); }

  // LIST, CASES and DIR in args stand for the files; standard error is what comes back.
  test::ProgramRun Plan(const std::string& args) const {
    std::string line = Replaced(args, "LIST", List());
    line = Replaced(line, "CASES", Cases());
    line = Replaced(line, "DIR", Dir());
    return test::RunCommand("env -u DISPLAY QT_QPA_PLATFORM=offscreen LC_ALL=C " BREVLIN_PLAN_PATH
                            " --case-file " +
                            Cases() + " " + line);
  }

  TempFolder folder_;
};

TEST_F(PlanInputsKept, AnOutputThatIsAnInputIsRefusedAndBothStayAsTheyWere) {
  const struct {
    const char* name;
    const char* args;
    const char* refusal;  // what the message says the output is
  } cases[] = {
      {"summary onto the list", "--logs LIST --summary LIST 2>&1", "is the log list"},
      {"summary onto a link to the list", "--logs LIST --summary DIR/link 2>&1", "is the log list"},
      {"summary onto a hard link of the list", "--logs LIST --summary DIR/hard 2>&1",
       "is the log list"},
      {"JSON appended to the list", "--logs LIST --json 2>&1 >>LIST", "is the log list"},
      {"PDF onto the list", "--logs LIST --pdf LIST 2>&1", "is the log list"},
      {"summary onto the case file", "--logs LIST --summary CASES 2>&1", "is the case file"},
      {"summary onto the list read as standard input", "--logs - --summary LIST 2>&1 <LIST",
       "is the log list"},
      {"standard output appended to the list", "--logs LIST 2>&1 >>LIST", "is the log list"},
      {"cut sheet onto the case file", "--pdf CASES --length 8 2>&1", "is the case file"},
      {"drawing onto a link to the case file", "--svg DIR --face 1 2>&1 >/dev/null",
       "is the case file"},
      {"PNG onto a link to the case file", "--png DIR 2>&1 >/dev/null", "is the case file"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    fs::create_directories(Dir());
    fs::create_symlink(List(), Dir() + "/link");
    fs::create_hard_link(List(), Dir() + "/hard");
    fs::create_symlink(Cases(), Dir() + "/face1.svg");
    fs::create_symlink(Cases(), Dir() + "/face1.png");
    const std::string before = folder_.Listing();
    const test::ProgramRun run = Plan(c.args);
    EXPECT_EQ(run.status, 2) << run.out;
    EXPECT_EQ(run.out.rfind("brevlin-plan: ", 0), 0u) << run.out;
    EXPECT_NE(run.out.find(c.refusal), std::string::npos) << run.out;
    EXPECT_EQ(ReadBytes(List()), kList);
    EXPECT_EQ(ReadBytes(Cases()), kCases);
    EXPECT_EQ(folder_.Listing(), before);
    fs::remove_all(Dir());
  }
  const test::ProgramRun run = Plan("--logs LIST --summary LIST 2>&1");
  EXPECT_EQ(run.out, "brevlin-plan: --summary " + List() + " is the log list " + List() +
                         "; writing it would replace the log list, so nothing was written. "
                         "Choose another file.\n");
}

// The price list beside the case file is kept whether or not the run reads it: each output onto
// it (by its name or a link) was written with status 0, the list gone.
TEST_F(PlanInputsKept, NoOutputReplacesThePriceListBesideTheCaseFile) {
  constexpr char kPrices[] =
      "item,thickness,price,rule\nboard,1,0.95,\ncant,,0.5,\nlog,,300,doyle\n";
  constexpr char kOrder[] = "thickness,least_width,length,pieces\n1,4,8,2\n";
  const std::string prices = folder_.PathOf("Brevlin-prices.csv");
  const std::string order = folder_.PathOf("order.csv");
  WriteBytes(prices, kPrices);
  WriteBytes(order, kOrder);
  const struct {
    const char* name;
    std::string args;
  } cases[] = {
      {"summary", "--logs LIST --summary " + prices},
      {"cut sheet", "--pdf " + prices},
      {"cut sheet with a length, which reads the list", "--pdf " + prices + " --length 8"},
      {"log list PDF", "--logs LIST --pdf " + prices},
      {"order PDF", "--logs LIST --order " + order + " --pdf " + prices},
      {"drawing through a link", "--svg DIR --face 1"},
      {"standard output", "--json 2>&1 >>" + prices},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    fs::create_directories(Dir());
    fs::create_symlink(prices, Dir() + "/face1.svg");
    const std::string before = folder_.Listing();
    const test::ProgramRun run =
        Plan(c.args.find("2>&1") == std::string::npos ? c.args + " 2>&1" : c.args);
    EXPECT_EQ(run.status, 2) << run.out;
    EXPECT_EQ(run.out.rfind("brevlin-plan: ", 0), 0u) << run.out;
    EXPECT_NE(run.out.find(" is the price list " + prices +
                           "; writing it would replace the price list, so nothing was written."),
              std::string::npos)
        << run.out;
    EXPECT_EQ(ReadBytes(prices), kPrices);
    EXPECT_EQ(folder_.Listing(), before);
    fs::remove_all(Dir());
  }
}

TEST_F(PlanInputsKept, OutputsApartFromTheInputsAreWritten) {
  fs::create_directories(Dir());
  for (const char* args : {"--logs LIST --summary DIR/s.csv 2>&1", "--svg DIR 2>&1 >DIR/text",
                           "--logs - --summary DIR/t.csv 2>&1 <LIST"}) {
    const test::ProgramRun run = Plan(args);
    EXPECT_EQ(run.status, 0) << args << "\n" << run.out;
  }
  EXPECT_TRUE(fs::exists(Dir() + "/s.csv") && fs::exists(Dir() + "/face4.svg") &&
              fs::exists(Dir() + "/t.csv"));
}

// A FIFO with no writer made every mode wait in open() for ever.
TEST_F(PlanInputsKept, AFifoOrADeviceAsTheLogListIsRefusedInEveryMode) {
  const std::string fifo = folder_.PathOf("fifo");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
  const char* modes[] = {
      "",
      "--json",
      "--summary DIR/s.csv",
#ifdef BREVLIN_PLAN_HAS_QT
      "--pdf DIR/l.pdf",
#endif
  };
  fs::create_directories(Dir());
  for (const std::string& list : {fifo, std::string("/dev/zero")}) {
    for (const char* mode : modes) {
      SCOPED_TRACE(list + " " + mode);
      const test::ProgramRun run = Plan("--logs " + list + " " + mode + " 2>&1 >/dev/null");
      EXPECT_EQ(run.status, 1);
      EXPECT_EQ(run.out, "Cannot open the log list \"" + list + "\": it is not a regular file\n");
      EXPECT_EQ(folder_.Listing(), "Brevlin.ini fifo logs.csv out");
      EXPECT_TRUE(fs::is_empty(Dir()));
    }
  }
  // A pipe the shell hands over by name has its writer from the start and is read.
  const test::ProgramRun piped = Plan("--logs /dev/stdin --summary DIR/s.csv 2>&1 <LIST");
  EXPECT_EQ(piped.status, 0) << piped.out;
}

// A temporary as a writer leaves it: flock'ed while the writer lives, free once it is killed.
class Temporary {
 public:
  Temporary(const std::string& path, bool held)
      : fd_(::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644)) {
    EXPECT_GE(fd_, 0);
    EXPECT_EQ(::write(fd_, "part", 4), 4);
    if (held)
      EXPECT_EQ(::flock(fd_, LOCK_EX | LOCK_NB), 0);
    else
      Close();
  }
  ~Temporary() { Close(); }
  void Close() {
    if (fd_ >= 0)
      ::close(fd_);
    fd_ = -1;
  }

 private:
  int fd_;
};

TEST_F(PlanInputsKept, TheNextRunRemovesTheTemporariesThatKilledRunsLeft) {
  const struct {
    const char* name;
    const char* args;
    const char* target;
  } outputs[] = {
      {"summary", "--logs LIST --summary DIR/s.csv", "s.csv"},
      {"drawing", "--svg DIR --face 1 >/dev/null", "face1.svg"},
#ifdef BREVLIN_PLAN_HAS_QT
      {"list PDF", "--logs LIST --pdf DIR/l.pdf", "l.pdf"},
      {"cut sheet", "--pdf DIR/c.pdf --length 8", "c.pdf"},
#endif
  };
  for (const auto& o : outputs) {
    SCOPED_TRACE(o.name);
    fs::create_directories(Dir());
    const std::string stem = Dir() + "/." + o.target + ".tmp-";
    const Temporary killed(stem + "4000001-0", false);
    const Temporary killedToo(stem + "17-3", false);
    const Temporary live(stem + "4000002-0", true);  // another run writing the same file now
    const Temporary otherTarget(Dir() + "/.other.tmp-5-0", false);
    const test::ProgramRun run = Plan(std::string(o.args) + " 2>&1");
    EXPECT_EQ(run.status, 0) << run.out;
    std::string listing;
    for (const auto& entry : fs::directory_iterator(Dir()))
      listing += entry.path().filename().string() + " ";
    EXPECT_FALSE(fs::exists(stem + "4000001-0"));
    EXPECT_FALSE(fs::exists(stem + "17-3"));
    EXPECT_TRUE(fs::exists(stem + "4000002-0")) << listing;
    EXPECT_TRUE(fs::exists(Dir() + "/.other.tmp-5-0")) << listing;
    EXPECT_TRUE(fs::exists(Dir() + "/" + o.target)) << listing;
    fs::remove_all(Dir());
  }
}

}  // namespace
}  // namespace brevlin
