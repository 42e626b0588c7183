// Every output of one log says the same about it: the single-log text, --yield and --json, its
// row of the --logs summary and its document in --logs --json, for ordinary and pathological
// logs in both formats.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/run_program.h"

namespace {

using brevlin::test::RunCommand;
using Json = nlohmann::json;
namespace fs = std::filesystem;

struct Log {
  const char* diameter;
  const char* boardThick;
  const char* bladeThick;
  const char* minBoardWidth;
  const char* minBladeHeight;
  const char* cantWidth;
};

const Log kLogs[] = {
    {"20", "1", "0", "3", "1", "12"},        // the start values
    {"30", "2", "0.125", "4", "1", "10"},    // an ordinary log
    {"48", "1", "0.045", "3", "1", "0"},     // flat sawn
    {"1e19", "1e16", "0", "3", "-1", "12"},  // huge: its fractional header fails
    {"1e19", "1e16", "0", "3", "0", "12"},
    {"0.01", "1", "0", "3", "1", "12"},    // tiny: narrower than a board
    {"0", "1", "0", "3", "1", "12"},       // zero: no log
    {"-5", "1", "0", "3", "1", "12"},      // negative
    {"20", "0", "0", "3", "1", "12"},      // no board step
    {"20", "-1", "0", "3", "1", "12"},     // a negative step
    {"20", "1", "0", "30", "1", "12"},     // boards wider than the log
    {"20", "1", "0", "3", "-1", "0"},      // flat sawn below the bed
    {"1e300", "1", "0", "3", "1", "12"},   // beyond every pixel
    {"20", "0.001", "0", "3", "1", "12"},  // too many boards
    {"20", "1", "0", "3", "1", "-30"},     // a cant wider than the log, negative
};

class OutputsAgree : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("brevlin-agree-" + std::to_string(getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  std::string Path(const std::string& name) const { return (dir_ / name).string(); }

  // Standard output; standard error's first line in firstError.
  std::string Run(const std::string& args, int& status, std::string& firstError) const {
    const brevlin::test::ProgramRun run = RunCommand(std::string("LC_ALL=C ") + BREVLIN_PLAN_PATH +
                                                     " " + args + " 2>" + Path("err.txt"));
    status = run.status;
    std::ifstream err(Path("err.txt"));
    firstError.clear();
    std::getline(err, firstError);
    return run.out;
  }

  fs::path dir_;
};

std::string Options(const Log& log, const char* format) {
  return std::string("--diameter ") + log.diameter + " --board-thick " + log.boardThick +
         " --blade-thick " + log.bladeThick + " --min-board-width " + log.minBoardWidth +
         " --min-blade-height " + log.minBladeHeight + " --cant-width " + log.cantWidth +
         " --format " + format;
}

std::string ListOf(const Log& log) {
  return std::string(
             "name,diameter,board_thick,blade_thick,min_board_width,min_blade_height,"
             "cant_width,length\n") +
         "log," + log.diameter + "," + log.boardThick + "," + log.bladeThick + "," +
         log.minBoardWidth + "," + log.minBladeHeight + "," + log.cantWidth + ",16\n";
}

std::vector<std::string> Cells(const std::string& line) {
  // The rows compared here hold no quoted commas before the error column, which comes last.
  std::vector<std::string> cells;
  std::size_t start = 0;
  for (int i = 0; i < 12; ++i) {
    const std::size_t comma = line.find(',', start);
    cells.push_back(line.substr(start, comma - start));
    start = comma + 1;
  }
  cells.push_back(line.substr(start));
  return cells;
}

// "Face 1: text" of the single-log document, or its inputs' error.
std::string FirstError(const Json& doc) {
  if (!doc["error"].is_null())
    return doc["error"];
  for (const Json& face : doc["faces"])
    if (!face["error"].is_null())
      return "Face " + std::to_string(face["face"].get<int>()) + ": " +
             face["error"].get<std::string>();
  return "";
}

TEST_F(OutputsAgree, EveryOutputOfALogSaysTheSame) {
  for (const Log& log : kLogs) {
    for (const char* format : {"decimal", "fractional"}) {
      const std::string options = Options(log, format);
      SCOPED_TRACE(options);
      int status = 0;
      std::string stderrLine;
      const Json single = Json::parse(Run(options + " --json --length 16", status, stderrLine));
      const std::string error = FirstError(single);
      EXPECT_EQ(status, error.empty() ? 0 : 1);
      EXPECT_EQ(stderrLine, error);

      Run(options + " --length 16 --yield", status, stderrLine);
      EXPECT_EQ(status, error.empty() ? 0 : 1);
      // The text ends with the error's own text, without its face.
      if (!error.empty()) {
        EXPECT_NE(error.find(stderrLine), std::string::npos) << stderrLine;
      }

      std::ofstream(Path("list.csv")) << ListOf(log);
      const Json list = Json::parse(
          Run("--logs " + Path("list.csv") + " --json --format " + format, status, stderrLine));
      const Json& entry = list["logs"][0];
      if (std::stod(log.diameter) <= 0) {
        // A list refuses such a row before planning it, where a single log is planned.
        EXPECT_EQ(status, 1);
        EXPECT_NE(entry["error"].get<std::string>().find("diameter"), std::string::npos);
        EXPECT_TRUE(entry["plan"].is_null());
        continue;
      }
      EXPECT_EQ(status, error.empty() ? 0 : 1);
      EXPECT_EQ(entry["error"].is_null() ? "" : entry["error"].get<std::string>(), error);
      EXPECT_EQ(entry["plan"], single);  // the same document, number for number

      std::istringstream summary(
          Run("--logs " + Path("list.csv") + " --format " + format, status, stderrLine));
      std::string header, row;
      std::getline(summary, header);
      std::getline(summary, row);
      EXPECT_EQ(status, error.empty() ? 0 : 1);
      const std::vector<std::string> cells = Cells(row);
      EXPECT_EQ(cells[12].find(error.empty() ? "" : "\"" + error), 0u) << cells[12];
      if (error.empty()) {
        EXPECT_EQ(cells[4], std::to_string(single["tally"]["boards"].get<long>()));
        // The summary's one decimal against the document's double.
        const double feet = single["tally"]["board_feet"].get<double>();
        EXPECT_NEAR(std::stod(cells[5]), feet, 0.05 + std::fabs(feet) * 1e-15);
      }
    }
  }
}

}  // namespace
