// Every output of one log says the same about it: the single-log text, --yield and --json, its
// row of the --logs summary and its document in --logs --json, for ordinary and pathological
// logs in both formats, cylinders and tapered logs.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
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
  const char* largeEnd = "";  // "": a cylinder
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
    // Tapered logs.
    {"20", "1", "0", "3", "1", "12", "22"},         // 1/2 inch per 4 feet
    {"30", "2", "0.125", "4", "1", "10", "30"},     // equal ends
    {"12", "1", "0", "3", "1", "0", "120"},         // a huge taper, flat sawn
    {"20", "1", "0", "3", "1", "12", "1e300"},      // a large end beyond every rule
    {"0.01", "1", "0", "3", "1", "12", "4"},        // a tiny small end
    {"1e19", "1e16", "0", "3", "0", "12", "2e19"},  // huge both ends
    {"20", "1", "0", "30", "1", "12", "24"},        // a face in error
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
         " --format " + format + (*log.largeEnd ? std::string(" --large-end ") + log.largeEnd : "");
}

std::string ListOf(const Log& log) {
  const bool tapered = *log.largeEnd != '\0';
  return std::string(
             "name,diameter,board_thick,blade_thick,min_board_width,min_blade_height,"
             "cant_width,length") +
         (tapered ? ",large_end\n" : "\n") + "log," + log.diameter + "," + log.boardThick + "," +
         log.bladeThick + "," + log.minBoardWidth + "," + log.minBladeHeight + "," + log.cantWidth +
         ",16" + (tapered ? std::string(",") + log.largeEnd : "") + "\n";
}

// A number of inches as millimetres, to the digits that divide back to it.
std::string Millimetres(const char* inches) {
  char text[64];
  std::snprintf(text, sizeof text, "%.21Lg", std::strtold(inches, nullptr) * 254 / 10);
  return text;
}

// The log's row in millimetres and metres, as a metric mill writes it.
std::string MetricListOf(const Log& log) {
  const bool tapered = *log.largeEnd != '\0';
  return std::string(
             "name,diameter,board_thick,blade_thick,min_board_width,min_blade_height,"
             "cant_width,length,units") +
         (tapered ? ",large_end\n" : "\n") + "log," + Millimetres(log.diameter) + "," +
         Millimetres(log.boardThick) + "," + Millimetres(log.bladeThick) + "," +
         Millimetres(log.minBoardWidth) + "," + Millimetres(log.minBladeHeight) + "," +
         Millimetres(log.cantWidth) + ",4.8768,mm" +
         (tapered ? std::string(",") + Millimetres(log.largeEnd) : "") + "\n";
}

std::vector<std::string> Cells(const std::string& line, std::size_t columns) {
  // The rows compared here hold no quoted commas before the error column, which comes last.
  std::vector<std::string> cells;
  std::size_t start = 0;
  for (std::size_t i = 0; i + 1 < columns; ++i) {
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
      const std::string document = Run(options + " --json --length 16", status, stderrLine);
      std::ofstream(Path("list.csv")) << ListOf(log);
      if (stderrLine.rfind("The large end must be", 0) == 0) {
        // Refused before anything is written, and a list's row is refused with the same words.
        EXPECT_EQ(status, 1);
        EXPECT_EQ(document, "");
        const std::string refusal = stderrLine;
        const Json list =
            Json::parse(Run("--logs " + Path("list.csv") + " --json", status, stderrLine));
        EXPECT_EQ(list["logs"][0]["error"], refusal);
        EXPECT_TRUE(list["logs"][0]["plan"].is_null());
        continue;
      }
      const Json single = Json::parse(document);
      const std::string error = FirstError(single);
      EXPECT_EQ(status, error.empty() ? 0 : 1);
      EXPECT_EQ(stderrLine, error);

      const std::string yield = Run(options + " --length 16 --yield", status, stderrLine);
      EXPECT_EQ(status, error.empty() ? 0 : 1);
      // A tapered log's volume is the frustum's everywhere; a cylinder has none.
      EXPECT_EQ(single.contains("log"), *log.largeEnd != '\0');
      if (yield.find("Log yield, ") != std::string::npos) {  // the text got as far as the yield
        EXPECT_EQ(yield.find("Log volume:") != std::string::npos,
                  single.contains("log") && !single["log"]["cubic_feet"].is_null());
      }
      if (single.contains("log") && !single["log"]["cubic_feet"].is_null()) {
        const double ds = single["inputs"]["diameter"], dl = single["log"]["large_end"];
        EXPECT_NEAR(single["log"]["cubic_feet"].get<double>(),
                    0.005454 * (ds * ds + ds * dl + dl * dl) * 16 / 3,
                    1e-12 * single["log"]["cubic_feet"].get<double>());
      }
      // The text ends with the error's own text, without its face.
      if (!error.empty()) {
        EXPECT_NE(error.find(stderrLine), std::string::npos) << stderrLine;
      }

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

      // The row in millimetres and metres is converted to the same log, never misread.
      std::ofstream(Path("metric.csv")) << MetricListOf(log);
      const Json metric = Json::parse(
          Run("--logs " + Path("metric.csv") + " --json --format " + format, status, stderrLine));
      const Json& converted = metric["logs"][0];
      EXPECT_EQ(status, error.empty() ? 0 : 1);
      EXPECT_EQ(converted["error"], entry["error"]);
      EXPECT_EQ(converted["plan"]["length_feet"], single["length_feet"]);
      EXPECT_EQ(converted["plan"]["tally"]["boards"], single["tally"]["boards"]);
      for (std::size_t f = 0; f < single["faces"].size(); ++f)
        EXPECT_EQ(converted["plan"]["faces"][f]["boards"].size(),
                  single["faces"][f]["boards"].size())
            << "face " << f + 1;

      std::istringstream summary(
          Run("--logs " + Path("list.csv") + " --format " + format, status, stderrLine));
      std::string header, row;
      std::getline(summary, header);
      std::getline(summary, row);
      EXPECT_EQ(status, error.empty() ? 0 : 1);
      const std::size_t columns = *log.largeEnd == '\0' ? 13 : 17;
      const std::vector<std::string> cells = Cells(row, columns);
      // The error is the last cell; a list with a large end has its volumes before it.
      EXPECT_EQ(cells.back().find(error.empty() ? "" : "\"" + error), 0u) << cells.back();
      EXPECT_EQ(header.substr(header.rfind(',') + 1), "error");
      if (error.empty() && single.contains("log")) {
        EXPECT_NEAR(std::stod(cells[13]), single["log"]["cubic_feet"].get<double>(), 1e-6) << row;
      }
      if (error.empty()) {
        EXPECT_EQ(cells[4], std::to_string(single["tally"]["boards"].get<long>()));
        // The summary's one decimal against the document's double.
        const double feet = single["tally"]["board_feet"].get<double>();
        EXPECT_NEAR(std::stod(cells[5]), feet, 0.05 + std::fabs(feet) * 1e-15);
      }
    }
  }
}

std::string MetricOptions(const Log& log, const char* format) {
  return std::string("--units mm --diameter ") + Millimetres(log.diameter) + " --board-thick " +
         Millimetres(log.boardThick) + " --blade-thick " + Millimetres(log.bladeThick) +
         " --min-board-width " + Millimetres(log.minBoardWidth) + " --min-blade-height " +
         Millimetres(log.minBladeHeight) + " --cant-width " + Millimetres(log.cantWidth) +
         " --format " + format +
         (*log.largeEnd ? std::string(" --large-end ") + Millimetres(log.largeEnd) : "");
}

// Planned in millimetres at 4.2 m, no whole number of feet: the single log's document and its
// list's, its summary row's error and boards.
TEST_F(OutputsAgree, EveryOutputOfAMetricLogSaysTheSame) {
  for (const Log& log : kLogs) {
    for (const char* format : {"decimal", "fractional"}) {
      const std::string options = MetricOptions(log, format);
      SCOPED_TRACE(options);
      int status = 0;
      std::string stderrLine;
      const std::string document = Run(options + " --json --length 4.2", status, stderrLine);
      std::string list = MetricListOf(log);
      list.replace(list.find(",4.8768,mm"), 10, ",4.2,");
      std::ofstream(Path("metric.csv")) << list;
      const Json listed =
          Json::parse(Run("--units mm --logs " + Path("metric.csv") + " --json --format " + format,
                          status, stderrLine));
      const Json& entry = listed["logs"][0];
      EXPECT_EQ(listed["units"], "mm");
      if (document.empty() || std::stod(log.diameter) <= 0) {
        // Refused before planning: the list's row is refused too.
        EXPECT_EQ(status, 1);
        EXPECT_TRUE(entry["plan"].is_null());
        EXPECT_FALSE(entry["error"].is_null());
        continue;
      }
      const Json single = Json::parse(document);
      const std::string error = FirstError(single);
      EXPECT_EQ(status, error.empty() ? 0 : 1);
      EXPECT_EQ(entry["error"].is_null() ? "" : entry["error"].get<std::string>(), error);
      EXPECT_EQ(entry["plan"], single);

      std::istringstream summary(Run(
          "--units mm --logs " + Path("metric.csv") + " --format " + format, status, stderrLine));
      std::string header, row;
      std::getline(summary, header);
      std::getline(summary, row);
      EXPECT_EQ(status, error.empty() ? 0 : 1);
      const std::vector<std::string> cells = Cells(row, *log.largeEnd == '\0' ? 18 : 19);
      EXPECT_EQ(cells.back().find(error.empty() ? "" : "\"" + error), 0u) << cells.back();
      EXPECT_EQ(cells[4], "4.2");
      if (error.empty()) {
        EXPECT_EQ(cells[5], std::to_string(single["tally"]["boards"].get<long>()));
        const double m3 = single["tally"]["with_cant_cubic_metres"].get<double>();
        EXPECT_NEAR(std::stod(cells[7]), m3, 0.00005 + std::fabs(m3) * 1e-15);
      }
    }
  }
}

// Sawn for a product and dried, the same logs say the same in one log's document and in their
// list's: the row's saw_for, species and moisture cells against the options, with the boards'
// sold board feet in the summary.
TEST_F(OutputsAgree, EveryOutputOfALogSaysTheSameSoldAndDry) {
  const char* sold = " --saw-for 4/4 --species red-oak --moisture 8";
  for (const Log& log : kLogs) {
    if (std::stod(log.diameter) <= 0)
      continue;  // refused by a list before it is planned, as above
    std::string options = Options(log, "decimal");
    options.replace(options.find(" --board-thick "),
                    std::string(" --board-thick ").size() + std::string(log.boardThick).size(), "");
    SCOPED_TRACE(options);
    int status = 0;
    std::string stderrLine;
    const std::string document = Run(options + sold + " --json --length 16", status, stderrLine);
    if (document.empty())
      continue;  // refused before planning, as above
    const Json single = Json::parse(document);
    std::string list = ListOf(log);
    const std::size_t end = list.find('\n');
    list.insert(list.size() - 1, ",4/4,red-oak,8");
    list.insert(end, ",saw_for,species,moisture");
    std::ofstream(Path("list.csv")) << list;
    const Json doc = Json::parse(
        Run("--logs " + Path("list.csv") + " --json --format decimal", status, stderrLine));
    const Json& entry = doc["logs"][0];
    EXPECT_EQ(entry["plan"], single);
    std::istringstream summary(
        Run("--logs " + Path("list.csv") + " --format decimal", status, stderrLine));
    std::string header, row;
    std::getline(summary, header);
    std::getline(summary, row);
    EXPECT_NE(header.find(",saw_for,sold_bf,species,moisture,error"), std::string::npos);
    if (!single.contains("sold") || single["sold"]["sold_board_feet"].is_null() ||
        !FirstError(single).empty())
      continue;
    const double feet = single["sold"]["sold_board_feet"].get<double>();
    char text[64];
    std::snprintf(text, sizeof text, ",4/4,%.1f,red-oak,8,", feet);
    EXPECT_NE(row.find(text), std::string::npos) << row;
  }
}

// At a price list's prices a tapered log's boards are trimmed to their worth, the same in every
// output: one log's document, its yield's value and its document in a list. The list dears wide
// boards, so that some board is trimmed shorter than board feet would trim it.
TEST_F(OutputsAgree, EveryOutputOfALogAtPricesSaysTheSame) {
  const std::string prices = Path("prices.csv");
  std::ofstream(prices) << "item,thickness,min_width,price,rule\n"
                           "board,1,,1.00,\nboard,1,7,1.50,\nboard,2,,2.00,\nboard,2,9,4.00,\n"
                           "cant,,,0.50,\nlog,,,300,doyle\n";
  bool trimmedByValue = false;
  for (const Log& log : kLogs) {
    if (*log.largeEnd == '\0' || std::stod(log.diameter) <= 0)
      continue;
    const std::string options = Options(log, "decimal");
    SCOPED_TRACE(options);
    int status = 0;
    std::string stderrLine;
    const std::string document =
        Run(options + " --json --length 16 --prices " + prices, status, stderrLine);
    if (document.empty())
      continue;  // refused before planning
    const Json single = Json::parse(document);
    const Json byFeet = Json::parse(Run(options + " --json --length 16", status, stderrLine));
    trimmedByValue = trimmedByValue || single["faces"] != byFeet["faces"];

    std::ofstream(Path("list.csv")) << ListOf(log);
    const Json list = Json::parse(
        Run("--logs " + Path("list.csv") + " --json --format decimal --prices " + prices, status,
            stderrLine));
    EXPECT_EQ(list["logs"][0]["plan"], single);

    const std::string yield =
        Run(options + " --length 16 --yield --prices " + prices, status, stderrLine);
    if (single["value"].is_null() || single["value"]["total"].is_null())
      continue;
    const std::size_t total = yield.find("\nTotal:");
    ASSERT_NE(total, std::string::npos) << yield;
    EXPECT_NEAR(std::stod(yield.substr(total + 7)), single["value"]["total"].get<double>(), 0.005);
  }
  EXPECT_TRUE(trimmedByValue);
}

// Valued at a price list that prices cants by size: the single document and the list's say the
// same, the value's cant as the text's yield gives it, what it sells as named in both.
TEST_F(OutputsAgree, EveryOutputOfALogSaysTheSameValuedWithCantSizes) {
  std::ofstream(Path("prices.csv")) << "item,thickness,min_width,price,rule,per,name\n"
                                       "board,1,,0.95,,,\nboard,2,,0.85,,,\n"
                                       "cant,,,0.25,,,\ncant,7,9,32,,piece,tie\n"
                                       "cant,6,6,0.8,,board-foot,timber\nlog,,,300,doyle,,\n";
  const std::string prices = " --prices " + Path("prices.csv");
  int valued = 0;
  for (const Log& log : kLogs) {
    if (std::stod(log.diameter) <= 0)
      continue;  // refused by a list before it is planned, as above
    const std::string options = Options(log, "decimal") + prices;
    SCOPED_TRACE(options);
    int status = 0;
    std::string stderrLine;
    const std::string document = Run(options + " --json --length 16", status, stderrLine);
    if (document.empty())
      continue;  // refused before planning, as above
    const Json single = Json::parse(document);
    std::ofstream(Path("list.csv")) << ListOf(log);
    const Json doc = Json::parse(Run(
        "--logs " + Path("list.csv") + " --json --format decimal" + prices, status, stderrLine));
    EXPECT_EQ(doc["logs"][0]["plan"], single);
    if (single["value"].is_null() || single["value"]["cant"].is_null())
      continue;
    const Json& value = single["value"];
    const std::string yield = Run(options + " --length 16 --yield", status, stderrLine);
    if (yield.find("\nValue\n") == std::string::npos)
      continue;  // the text stops at a face's error
    char money[64];
    std::snprintf(money, sizeof money, "%.2f", value["cant"].get<double>());
    const std::string label = value.contains("cant_sold_as")
                                  ? "\nCant (" + value["cant_sold_as"].get<std::string>() + "):"
                                  : std::string("\nCant:");
    const std::size_t at = yield.find(label);
    ASSERT_NE(at, std::string::npos) << label << yield;
    const std::string line = yield.substr(at + 1, yield.find('\n', at + 1) - at - 1);
    EXPECT_EQ(line.substr(line.find_last_of(' ') + 1), money) << line;
    EXPECT_EQ(value.contains("cant_sold_as"), !single["cant"].is_null()) << value;
    ++valued;
  }
  EXPECT_GT(valued, 3);
}

}  // namespace
