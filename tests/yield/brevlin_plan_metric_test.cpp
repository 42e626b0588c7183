#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "tests/store/temp_folder.h"
#include "tests/support/run_program.h"

namespace {

using brevlin::test::ProgramRun;
using brevlin::test::RunCommand;
using Json = nlohmann::json;

ProgramRun Plan(const std::string& args) {
  return RunCommand(std::string("LC_ALL=C ") + BREVLIN_PLAN_PATH + " " + args + " 2>/dev/null");
}

ProgramRun PlanWithErrors(const std::string& args) {
  return RunCommand(std::string("LC_ALL=C ") + BREVLIN_PLAN_PATH + " " + args + " 2>&1");
}

// One log as an inch user and a millimetre user type it: diameter, cant width, board and blade
// thickness, narrowest board, lowest cut.
struct Log {
  const char* inches[6];
  const char* millimetres[6];
};

std::string InputOptions(const char* const (&values)[6]) {
  static const char* const kOptions[6] = {"--diameter",        "--cant-width",
                                          "--board-thick",     "--blade-thick",
                                          "--min-board-width", "--min-blade-height"};
  std::string args;
  for (int i = 0; i < 6; ++i)
    args += std::string(" ") + kOptions[i] + "=" + values[i];
  return args;
}

void ExpectSameBoards(const Json& inches, const Json& mm, const std::string& where) {
  EXPECT_EQ(inches["error"], mm["error"]) << where;
  EXPECT_EQ(inches["error_cause"], mm["error_cause"]) << where;
  ASSERT_EQ(inches["faces"].size(), mm["faces"].size()) << where;
  for (std::size_t f = 0; f < inches["faces"].size(); ++f) {
    const Json& a = inches["faces"][f];
    const Json& b = mm["faces"][f];
    EXPECT_EQ(a["error"], b["error"]) << where << " face " << f + 1;
    EXPECT_EQ(a["cause"], b["cause"]) << where << " face " << f + 1;
    ASSERT_EQ(a["boards"].size(), b["boards"].size()) << where << " face " << f + 1;
    for (std::size_t i = 0; i < a["boards"].size(); ++i)
      for (const char* key : {"height", "width"}) {
        const double in = a["boards"][i][key].get<double>();
        EXPECT_NEAR(b["boards"][i][key].get<double>() / 25.4, in, 1e-12 * (1 + std::fabs(in)))
            << where << " face " << f + 1 << " board " << i + 1 << " " << key;
      }
  }
}

// A log typed in millimetres is planned as the same log in inches: the same boards, the same
// errors and causes, in both formats.
TEST(BrevlinPlanMetric, PlansTheSameLogAsInInches) {
  const Log logs[] = {
      {{"20", "12", "1", "0.125", "3", "1"}, {"508", "304.8", "25.4", "3.175", "76.2", "25.4"}},
      {{"24", "0", "2", "0.25", "4", "1.5"}, {"609.6", "0", "50.8", "6.35", "101.6", "38.1"}},
      {{"16", "6", "1.5", "0.0625", "0", "0"}, {"406.4", "152.4", "38.1", "1.5875", "0", "0"}},
      {{"30", "40", "1.25", "0.1", "2", "0.5"}, {"762", "1016", "31.75", "2.54", "50.8", "12.7"}},
      // errors: a board and blade that add up to nothing, no log, a cant wider than the log
      {{"20", "12", "0", "0", "3", "1"}, {"508", "304.8", "0", "0", "76.2", "25.4"}},
      {{"0", "12", "1", "0.1", "3", "1"}, {"0", "304.8", "25.4", "2.54", "76.2", "25.4"}},
      {{"20", "-30", "1", "0.1", "3", "1"}, {"508", "-762", "25.4", "2.54", "76.2", "25.4"}},
      {{"20", "12", "1", "0.1", "30", "1"}, {"508", "304.8", "25.4", "2.54", "762", "25.4"}},
  };
  for (const char* format : {"decimal", "fractional"})
    for (const Log& log : logs) {
      const std::string common = std::string(" --json --format ") + format;
      const ProgramRun inches = Plan(InputOptions(log.inches) + common);
      const ProgramRun mm = Plan(InputOptions(log.millimetres) + common + " --units mm");
      const std::string where = std::string(format) + InputOptions(log.millimetres);
      EXPECT_EQ(inches.status, mm.status) << where;
      ExpectSameBoards(Json::parse(inches.out), Json::parse(mm.out), where);
    }
}

// The results text gives millimetres: to the tenth in decimal, whole in fractional.
TEST(BrevlinPlanMetric, ResultsTextInMillimetres) {
  const std::string log = InputOptions({"508", "304.8", "25.4", "3.175", "76.2", "25.4"});
  const ProgramRun decimal = Plan(log + " --units mm --format decimal --face 1");
  const ProgramRun whole = Plan(log + " --units mm --format fractional --face 1");
  ASSERT_EQ(decimal.status, 0);
  ASSERT_EQ(whole.status, 0);
  EXPECT_NE(decimal.out.find("Diameter: 508.0, Board Thickness: 25.4, Blade Thickness: 3.2"),
            std::string::npos)
      << decimal.out;
  EXPECT_NE(whole.out.find("Diameter: 508, Board Thickness: 25, Blade Thickness: 3"),
            std::string::npos)
      << whole.out;
  const Json doc = Json::parse(Plan(log + " --units mm --format fractional --json").out);
  const Json& board = doc["faces"][0]["boards"][0];
  EXPECT_EQ(board["height_text"],
            std::to_string(static_cast<long>(std::lround(board["height"].get<double>()))));
}

// Without input options a metric log is the round metric defaults; a text that is no number
// takes the metric default, with a warning that says so.
TEST(BrevlinPlanMetric, RoundMetricDefaults) {
  const Json doc = Json::parse(Plan("--units mm --json").out);
  EXPECT_EQ(doc["units"], "mm");
  const Json& in = doc["inputs"];
  for (const auto& [key, mm] : {std::pair{"diameter", 600.0},
                                {"cant_width", 300.0},
                                {"board_thick", 25.0},
                                {"blade_thick", 2.0},
                                {"min_board_width", 75.0},
                                {"min_blade_height", 25.0}})
    EXPECT_NEAR(in[key].get<double>(), mm, 1e-9) << key;
  const ProgramRun typo = PlanWithErrors("--units mm --diameter 60o --face 1");
  EXPECT_NE(typo.out.find("--diameter \"60o\" is not a number; the default 600 is used"),
            std::string::npos)
      << typo.out;
  EXPECT_NE(typo.out.find("Diameter: 600"), std::string::npos) << typo.out;
  // Inches keep their document: no units key.
  EXPECT_FALSE(Json::parse(Plan("--json").out).contains("units"));
}

// The yield in cubic metres: the lumber recomputed from the document's boards, and the JAS
// scales of a 350 mm x 10.40 m log (scaled as 34 cm: the even class below 35).
TEST(BrevlinPlanMetric, YieldInCubicMetres) {
  const std::string log = " --units mm --diameter 350 --length 10.4";
  const Json doc = Json::parse(Plan(log + " --json").out);
  EXPECT_NEAR(doc["length_metres"].get<double>(), 10.4, 1e-12);
  double lumber = 0;
  for (const Json& face : doc["faces"])
    for (const Json& board : face["boards"])
      lumber += 0.025 * board["width"].get<double>() / 1000 * 10.4;
  EXPECT_NEAR(doc["tally"]["cubic_metres"].get<double>(), lumber, 1e-12);
  const double withCant = lumber + doc["cant"]["width"].get<double>() / 1000 *
                                       doc["cant"]["height"].get<double>() / 1000 * 10.4;
  EXPECT_NEAR(doc["tally"]["with_cant_cubic_metres"].get<double>(), withCant, 1e-12);
  EXPECT_NEAR(doc["scale"]["jas"].get<double>(), 1.424, 1e-12);
  EXPECT_NEAR(doc["scale"]["revised_jas"].get<double>(), 1.378, 1e-12);
  EXPECT_NEAR(doc["scale"]["frustum"].get<double>(), M_PI / 4 * 0.35 * 0.35 * 10.4, 1e-12);
  EXPECT_TRUE(doc["scale"]["huber"].is_null());  // no large end
  EXPECT_NEAR(doc["recovery_percent"]["jas"].get<double>(), withCant / 1.424 * 100, 1e-9);

  const ProgramRun text = Plan(log + " --yield");
  ASSERT_EQ(text.status, 0);
  for (const char* row : {"Log yield, 10.40 m", "JAS           1.424 m3", "Revised JAS   1.378 m3",
                          "Brereton      -"})
    EXPECT_NE(text.out.find(row), std::string::npos) << row << "\n" << text.out;
}

// A case saved in millimetres is the same log planned in either units.
TEST(BrevlinPlanMetric, ACaseSavedInMillimetresPlansInBoth) {
  brevlin::test::TempFolder folder;
  const std::string file = " --case-file " + folder.PathOf("Brevlin.ini");
  ASSERT_EQ(Plan("--units mm --save-case Oak --diameter 609.6 --board-thick 50.8" + file).status,
            0);
  const Json inches = Json::parse(Plan("--case Oak --json" + file).out);
  EXPECT_EQ(inches["inputs"]["diameter"], 24.0);
  EXPECT_EQ(inches["inputs"]["board_thick"], 2.0);
  const Json mm = Json::parse(Plan("--units mm --case Oak --json" + file).out);
  EXPECT_NEAR(mm["inputs"]["diameter"].get<double>(), 609.6, 1e-9);
  EXPECT_NEAR(mm["inputs"]["blade_thick"].get<double>(), 2.0, 1e-12);  // the metric start value
  ExpectSameBoards(inches, mm, "case Oak");
}

// A price list in millimetres and a cubic metre values a log planned in either units alike:
// the boards, the cant and the log's cost by the frustum recomputed from the document.
TEST(BrevlinPlanMetric, ValueByTheCubicMetreInEitherUnits) {
  brevlin::test::TempFolder folder;
  const std::string prices = folder.PathOf("prices.csv");
  {
    std::ofstream out(prices);
    out << "item,thickness,min_width,price,rule,units\n"
           "board,50.8,,400,,mm\nboard,50.8,200,500,,mm\ncant,,,250,,mm\nlog,,,60,frustum,\n";
  }
  const std::string both = " --prices " + prices + " --json";
  const Log log{{"20", "10", "2", "0.125", "3", "1"},
                {"508", "254", "50.8", "3.175", "76.2", "25.4"}};
  const std::string metric = "--units mm" + InputOptions(log.millimetres) + " --length 4.8768";
  const Json mm = Json::parse(Plan(metric + both).out);
  const Json inches = Json::parse(Plan(InputOptions(log.inches) + " --length 16" + both).out);
  ExpectSameBoards(inches, mm, "priced log");
  ASSERT_TRUE(mm["value"].is_object()) << mm.dump();
  EXPECT_EQ(mm["value"]["log_rule"], "frustum");
  EXPECT_EQ(mm["value"]["recovery_percent"], mm["recovery_percent"]["frustum"]);
  double boards = 0;
  for (const Json& face : mm["faces"])
    for (const Json& board : face["boards"]) {
      const double width = board["width"].get<double>() / 1000;
      boards += 0.0508 * width * 4.8768 * (width >= 0.2 ? 500 : 400);
    }
  EXPECT_NEAR(mm["value"]["boards"].get<double>(), boards, 1e-9);
  const double cant = mm["cant"]["cubic_metres"].get<double>() * 250;
  EXPECT_NEAR(mm["value"]["cant"].get<double>(), cant, 1e-9);
  const double cost = M_PI / 4 * 0.508 * 0.508 * 4.8768 * 60;
  EXPECT_NEAR(mm["value"]["log_cost"].get<double>(), cost, 1e-9);
  EXPECT_NEAR(mm["value"]["margin"].get<double>(), boards + cant - cost, 1e-9);
  for (const char* key : {"boards", "cant", "total", "log_cost", "margin"})
    EXPECT_NEAR(inches["value"][key].get<double>(), mm["value"][key].get<double>(), 1e-9) << key;

  // A list in inches values the log planned in millimetres as it values it in inches, by an
  // inch rule too where the length is whole feet.
  const std::string inchPrices = folder.PathOf("inches.csv");
  {
    std::ofstream out(inchPrices);
    out << "item,thickness,min_width,price,rule\nboard,2,,0.95,\nboard,2,8,1.1,\ncant,,,0.5,\n"
           "log,,,300,doyle\n";
  }
  const std::string inchList = " --prices " + inchPrices + " --json";
  const Json mmByInches = Json::parse(Plan(metric + inchList).out);
  const Json inchesByInches =
      Json::parse(Plan(InputOptions(log.inches) + " --length 16" + inchList).out);
  EXPECT_EQ(mmByInches["value"]["log_rule"], "doyle");
  for (const char* key : {"boards", "cant", "total", "log_cost", "margin"})
    EXPECT_NEAR(inchesByInches["value"][key].get<double>(), mmByInches["value"][key].get<double>(),
                1e-9)
        << key;

  const ProgramRun text = Plan(metric + " --yield --prices " + prices);
  ASSERT_EQ(text.status, 0);
  EXPECT_NE(text.out.find("Log cost (Frustum):"), std::string::npos) << text.out;
}

// The best pattern in millimetres: the search's best is the plan of its point typed alone, in
// its value and its cubic metres, and a search without a length ranks at 4.8 m.
TEST(BrevlinPlanMetric, TheBestPatternIsThePlanOfItsPoint) {
  brevlin::test::TempFolder folder;
  const std::string prices = folder.PathOf("prices.csv");
  {
    std::ofstream out(prices);
    out << "item,thickness,min_width,price,rule,units\n"
           "board,25,,400,,mm\nboard,25,150,520,,mm\nboard,50,,380,,mm\ncant,,,150,,mm\n"
           "log,,,90,jas,\n";
  }
  const std::string log = "--units mm --diameter 420 --prices " + prices;
  const Json searched = Json::parse(Plan(log + " --best --json").out);
  EXPECT_EQ(searched["length_assumed"], true);
  EXPECT_NEAR(searched["length_metres"].get<double>(), 4.8, 1e-12);
  ASSERT_FALSE(searched["best"].empty()) << searched.dump();
  const Json& best = searched["best"][0];
  const double cant = best["cant_width"].get<double>();
  EXPECT_EQ(std::fmod(cant, 5.0), 0.0) << cant;
  for (const Json& p : searched["best"])
    EXPECT_GE(best["value"].get<double>(), p["value"].get<double>());
  EXPECT_GE(best["value"].get<double>(), searched["best_current"]["value"].get<double>());
  const Json alone =
      Json::parse(Plan(log + " --length 4.8 --json --cant-width " + std::to_string(int(cant)) +
                       " --board-thick " + std::to_string(int(best["board_thick"].get<double>())))
                      .out);
  EXPECT_NEAR(alone["value"]["total"].get<double>(), best["value"].get<double>(), 1e-9);
  EXPECT_NEAR(alone["tally"]["with_cant_cubic_metres"].get<double>(),
              best["with_cant_cubic_metres"].get<double>(), 1e-12);

  const ProgramRun text = Plan(log + " --best");
  ASSERT_EQ(text.status, 0);
  EXPECT_EQ(text.out.rfind("Best patterns, 4.80 m, by value, of ", 0), 0u) << text.out;
  EXPECT_NE(text.out.find("Board thick mm  Cant width mm"), std::string::npos) << text.out;
}

TEST(BrevlinPlanMetric, RefusesWhatItCannotGiveInMillimetres) {
  for (const char* args : {"--units cm", "--units MM"})
    EXPECT_EQ(PlanWithErrors(args).status, 2) << args;
  const ProgramRun noLength = PlanWithErrors("--units mm --length abc --yield");
  EXPECT_EQ(noLength.status, 1);
}

}  // namespace
