// brevlin-plan sawing for a sold thickness and drying its boards, run as a user would run it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <string>

#include "tests/sizes/sizes_tool_test.h"

namespace {

using brevlin::test::ProgramRun;
using Json = nlohmann::json;

class BrevlinPlanSizes : public brevlin::test::SizesToolTest {
 protected:
  BrevlinPlanSizes() : SizesToolTest("brevlin-sizes") {}
  Json Document(const std::string& args) const {
    const ProgramRun run = Plan(args);
    EXPECT_EQ(run.status, 0) << args;
    return Json::parse(run.out);
  }
};

// A 4/4 board is sawn 1-1/8 and counted and priced at 1 inch.
TEST_F(BrevlinPlanSizes, ABoardSawnForFourQuartersIsSoldAtAnInch) {
  const Json doc = Document("--diameter 20 --length 12 --json --saw-for 4/4");
  EXPECT_EQ(doc["inputs"]["board_thick"], 1.125);
  const Json& sold = doc["sold"];
  EXPECT_EQ(sold["product"]["sold"], "4/4");
  EXPECT_EQ(sold["product"]["sawn_thickness"], 1.125);
  EXPECT_NEAR(sold["sawn_board_feet"].get<double>(), doc["tally"]["board_feet"].get<double>(),
              1e-9);
  double soldFeet = 0;
  for (const Json& board : sold["boards"]) {
    const double feet = 1.0 * board["width"].get<double>() * 12 / 12;
    EXPECT_NEAR(board["sold_board_feet"].get<double>(), feet, 1e-9);
    EXPECT_FALSE(board.contains("dry_width"));
    soldFeet += feet;
  }
  EXPECT_EQ(sold["boards"].size(), doc["tally"]["boards"].get<std::size_t>());
  EXPECT_NEAR(sold["sold_board_feet"].get<double>(), soldFeet, 1e-9);
  EXPECT_NEAR(sold["sold_board_feet"].get<double>() * 9, sold["sawn_board_feet"].get<double>() * 8,
              1e-9);
  // The 4/4 price, a board foot of the sold inch.
  EXPECT_NEAR(doc["value"]["boards"].get<double>(), soldFeet * 1.00, 1e-9);

  // The same thickness typed in is sold as sawn, at its own price, and tells nothing of "sold".
  const Json typed = Document("--diameter 20 --length 12 --json --board-thick 1.125");
  EXPECT_FALSE(typed.contains("sold"));
  EXPECT_NEAR(typed["value"]["boards"].get<double>(),
              typed["tally"]["board_feet"].get<double>() * 0.50, 1e-9);
}

TEST_F(BrevlinPlanSizes, TheBestPatternSawsQuartersByTheSizesTable) {
  Write("Brevlin-sizes.csv", "sold,sawn\n4/4,1.1875\n");
  const Json doc = Document("--diameter 20 --json --best");
  bool quarters = false;
  for (const Json& p : doc["best"]) {
    if (!p.contains("sold_thickness"))
      continue;
    quarters = true;
    EXPECT_EQ(p["board_thick"], 1.1875);
    EXPECT_EQ(p["sold_thickness"], 1.0);
  }
  EXPECT_TRUE(quarters) << doc["best"].dump();
  // The text names the product each thickness is sawn for, and a log list's search saws alike.
  EXPECT_NE(Plan("--diameter 20 --best").out.find(" 1.1875 (for 4/4) "), std::string::npos);
  Write("logs.csv", "name,diameter,length\nOak,20,12\n");
  const Json list = Document("--logs " + Path("logs.csv") + " --json --best");
  const Json& best = list["logs"][0]["plan"]["best"];
  ASSERT_FALSE(best.empty()) << list.dump();
  EXPECT_TRUE(std::any_of(best.begin(), best.end(), [](const Json& p) {
    return p.contains("sold_thickness");
  })) << best.dump();
}

TEST_F(BrevlinPlanSizes, TheSizesFileBesideThePriceListGivesTheSawnThickness) {
  Write("Brevlin-sizes.csv", "sold,sawn\n4/4,1.1875\n8/4,9/4\n");
  EXPECT_EQ(Document("--diameter 20 --json --saw-for 4/4")["inputs"]["board_thick"], 1.1875);
  EXPECT_EQ(Document("--diameter 20 --json --saw-for 8/4")["inputs"]["board_thick"], 2.25);
  const ProgramRun missing = Plan("--diameter 20 --json --saw-for 5/4", true);
  EXPECT_EQ(missing.status, 1);
  EXPECT_NE(missing.out.find("has no row sold as 5/4"), std::string::npos) << missing.out;
  Write("Brevlin-sizes.csv", "sold,sawn\n4/4,x\n5/4,\n");
  const ProgramRun bad = Plan("--diameter 20 --saw-for 4/4", true);
  EXPECT_EQ(bad.status, 1);
  EXPECT_NE(bad.out.find(":\nLine 2: the sawn thickness \"x\" is not a number"), std::string::npos)
      << bad.out;
  EXPECT_NE(bad.out.find("\nLine 3: the row has no sawn thickness"), std::string::npos) << bad.out;
}

TEST_F(BrevlinPlanSizes, DrySizesOfEachBoardInTheYieldAndTheDocument) {
  const Json doc =
      Document("--diameter 20 --length 12 --json --species red-oak --moisture 8 --board-thick 1");
  const Json& sold = doc["sold"];
  EXPECT_FALSE(sold.contains("product"));
  EXPECT_EQ(sold["drying"]["species"], "red-oak");
  ASSERT_FALSE(sold["boards"].empty());
  for (const Json& board : sold["boards"]) {
    EXPECT_NEAR(board["dry_thickness"].get<double>(), 1 - 0.04 * 22 / 30, 1e-12);
    const double width = board["width"].get<double>();
    // Between all radial and all tangential shrinkage across the width.
    EXPECT_LT(board["dry_width"].get<double>(), width * (1 - 0.04 * 22 / 30));
    EXPECT_GT(board["dry_width"].get<double>(), width * (1 - 0.086 * 22 / 30));
  }
  const ProgramRun yield =
      Plan("--diameter 20 --length 12 --yield --saw-for 4/4 --species red-oak --moisture 8");
  EXPECT_EQ(yield.status, 0);
  EXPECT_NE(yield.out.find("\nSawn for 4/4 (sawn 1.125): "), std::string::npos) << yield.out;
  EXPECT_NE(yield.out.find("\nDry at 8% (Northern red oak), thickness x width in inches:\n"
                           "  Face 1 board 1: sawn 1.125 x "),
            std::string::npos)
      << yield.out;
}

std::string Fixed(double value, int decimals) {
  char text[64];
  std::snprintf(text, sizeof text, "%.*f", decimals, value);
  return text;
}

// The yield's lines and the document say the same of the boards sold and dried, for ordinary
// logs, a flat-sawn one and one whose faces fail (boards wider than the log).
TEST_F(BrevlinPlanSizes, TheYieldAndTheDocumentAgreeOnSoldAndDrySizes) {
  const char* logs[] = {"--diameter 20", "--diameter 31 --cant-width 9 --blade-thick 0.09",
                        "--diameter 26 --cant-width 0",
                        "--diameter 14 --min-board-width 30"};  // no board
  for (const char* log : logs) {
    SCOPED_TRACE(log);
    const std::string args =
        std::string(log) + " --length 10 --saw-for 5/4 --species white-oak --moisture 12";
    const ProgramRun text = Plan(args + " --yield");
    const ProgramRun json = Plan(args + " --json");
    const Json doc = Json::parse(json.out);
    const Json& sold = doc["sold"];
    if (sold["sold_board_feet"].is_null()) {
      // A face that failed: the yield is not printed, nor are the boards sold.
      EXPECT_EQ(text.out.find("Sawn for"), std::string::npos) << text.out;
      continue;
    }
    EXPECT_NE(text.out.find("Sawn for 5/4 (sawn 1.375): " +
                            Fixed(sold["sold_board_feet"].get<double>(), 1) + " bd ft sold, " +
                            Fixed(sold["sawn_board_feet"].get<double>(), 1) + " bd ft sawn"),
              std::string::npos)
        << text.out;
    for (const Json& b : sold["boards"]) {
      const std::string line = "  Face " + std::to_string(b["face"].get<int>()) + " board " +
                               std::to_string(b["board"].get<int>()) + ": sawn " +
                               Fixed(b["thickness"].get<double>(), 3) + " x " +
                               Fixed(b["width"].get<double>(), 3) + ", dry " +
                               Fixed(b["dry_thickness"].get<double>(), 3) + " x " +
                               Fixed(b["dry_width"].get<double>(), 3) + "\n";
      EXPECT_NE(text.out.find(line), std::string::npos) << line << text.out;
    }
    // Every board of the faces planned whole; none of a face that failed part-way.
    std::size_t boards = 0;
    for (const Json& face : doc["faces"])
      if (face["error"].is_null())
        boards += face["boards"].size();
    EXPECT_EQ(sold["boards"].size(), boards);
  }
}

TEST_F(BrevlinPlanSizes, SawForDryPrintsTheGreenThickness) {
  const ProgramRun run = Plan("--saw-for-dry 1 --species red-oak --moisture 8");
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out,
            "Saw 1.095 in green for 1 in dry: red-oak (Northern red oak) at 8%, 0.0625 in planed "
            "off\n");
  EXPECT_EQ(Plan("--saw-for-dry 1 --species red-oak --moisture 30 --planing 0").out,
            "Saw 1.000 in green for 1 in dry: red-oak (Northern red oak) at 30%, 0 in planed "
            "off\n");
  const ProgramRun unknown = Plan("--saw-for-dry 1 --species oak --moisture 8", true);
  EXPECT_EQ(unknown.status, 1);
  EXPECT_NE(unknown.out.find("No species \"oak\": the species are white-oak, red-oak,"),
            std::string::npos)
      << unknown.out;
}

// The sizes and species beside the price list are the sawyer's, kept as it is.
TEST_F(BrevlinPlanSizes, NoOutputReplacesTheSizesOrTheSpeciesTable) {
  const std::string sizes = Write("Brevlin-sizes.csv", "sold,sawn\n4/4,1.1875\n");
  const std::string species = Path("Brevlin-species.csv");
  const struct {
    std::string args, kept, path;
  } cases[] = {
      {"--pdf " + sizes, "the sizes table", sizes},
      {"--pdf " + species, "the species table", species},
  };
  for (const auto& c : cases) {
    const ProgramRun run = Plan("--diameter 20 " + c.args, true);
    EXPECT_EQ(run.status, 2) << c.args << "\n" << run.out;
    EXPECT_NE(run.out.find(" is " + c.kept + " " + c.path + "; writing it would replace " + c.kept),
              std::string::npos)
        << c.args << "\n"
        << run.out;
  }
  EXPECT_EQ(Read("Brevlin-sizes.csv"), "sold,sawn\n4/4,1.1875\n");
  EXPECT_EQ(Read("Brevlin-species.csv"), "");
}

TEST_F(BrevlinPlanSizes, OptionsThatDoNotGoTogetherAreRefused) {
  const struct {
    const char* args;
    const char* error;
  } cases[] = {
      {"--saw-for 4/3", "--saw-for takes a sold thickness, such as 4/4 or 2, not '4/3'"},
      {"--saw-for 4/4 --board-thick 1", "it does not go with --board-thick"},
      {"--saw-for 4/4 --best", "not with --best, --pdf"},
      {"--species red-oak --json", "--species and --moisture go together"},
      {"--moisture 8 --json", "--species and --moisture go together"},
      {"--species red-oak --moisture 31 --json", "--moisture takes a moisture content"},
      {"--species red-oak --moisture 8", "--species and --moisture go with --yield or --json"},
      {"--saw-for-dry 1", "--saw-for-dry needs --species and --moisture"},
      {"--saw-for-dry 0 --species red-oak --moisture 8", "--saw-for-dry takes inches above 0"},
      {"--saw-for-dry 1 --species red-oak --moisture 8 --json", "it goes with --species"},
      {"--planing 0.1 --json", "--planing goes with --saw-for-dry"},
  };
  for (const auto& c : cases) {
    const ProgramRun run = Plan(std::string("--diameter 20 ") + c.args, true);
    EXPECT_EQ(run.status, 2) << c.args;
    EXPECT_NE(run.out.find(c.error), std::string::npos) << c.args << "\n" << run.out;
  }
}

// A case saved in the window with a product and a drying is planned as loading it there plans
// it: sold and dried, the product only while the board thickness is its sawn one, the options
// before the case's.
TEST_F(BrevlinPlanSizes, ACasesProductAndDryingAreTakenAsTheWindowTakesThem) {
  const std::string sold = "\r\nSawFor=4/4\r\nSpecies=red-oak\r\nMoisture=8\r\n";
  Write("Brevlin.ini", "[Oak]\r\nDiameter=20\r\nBoardThick=1.125\r\nTextFormat=1" + sold +
                           "[Thin]\r\nDiameter=20\r\nBoardThick=1.0\r\nTextFormat=1" + sold +
                           "[Teak]\r\nDiameter=20\r\nSpecies=teak\r\nMoisture=8\r\n");
  const Json oak = Document("--case Oak --length 12 --json");
  EXPECT_EQ(oak["sold"]["product"]["sold"], "4/4");
  EXPECT_EQ(oak["sold"]["drying"]["species"], "red-oak");
  EXPECT_EQ(
      Plan("--case Oak --length 12 --yield").out,
      Plan("--case Oak --length 12 --yield --saw-for 4/4 --species red-oak --moisture 8").out);

  const Json thin = Document("--case Thin --length 12 --json");
  EXPECT_FALSE(thin["sold"].contains("product"));  // sawn 1 inch: sold as sawn
  EXPECT_EQ(thin["sold"]["drying"]["species"], "red-oak");
  const Json given = Document("--case Oak --length 12 --json --species white-oak --moisture 12");
  EXPECT_EQ(given["sold"]["drying"]["species"], "white-oak");

  const ProgramRun teak = Plan("--case Teak --length 12 --yield", true);
  EXPECT_EQ(teak.status, 1);
  EXPECT_NE(teak.out.find("No species \"teak\""), std::string::npos) << teak.out;
  EXPECT_EQ(Plan("--case Teak").status, 0);  // the faces' text needs no species
}

#ifdef BREVLIN_PLAN_PDF
// A case's cut sheet written by the tool has the case's sold and dry lines, as its --yield and
// the window's cut sheet give them (before, the sheet counted every board as sawn).
TEST_F(BrevlinPlanSizes, ACasesCutSheetTellsItsBoardsAsSoldAndDried) {
  Write("Brevlin.ini",
        "[Oak]\r\nDiameter=20\r\nBoardThick=1.125\r\nTextFormat=1\r\nSawFor=4/4\r\n"
        "Species=red-oak\r\nMoisture=8\r\n");
  ASSERT_EQ(Plan("--case Oak --length 12 --pdf " + Path("oak.pdf")).status, 0);
  if (brevlin::test::RunCommand("command -v pdftotext >/dev/null").status != 0)
    GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
  const std::string pdf =
      brevlin::test::RunCommand("pdftotext " + Path("oak.pdf") + " - 2>/dev/null").out;
  const std::string yield = Plan("--case Oak --length 12 --yield").out;
  for (const std::string start :
       {"Sawn for 4/4 (sawn 1.125): ", "Dry at 8% (Northern red oak)", "  Face 2 board 2: sawn "}) {
    const std::size_t at = yield.find(start);
    ASSERT_NE(at, std::string::npos) << start << "\n" << yield;
    std::string line = yield.substr(at, yield.find('\n', at) - at);
    line.erase(0, line.find_first_not_of(' '));
    EXPECT_NE(pdf.find(line), std::string::npos) << line << "\n" << pdf;
  }
}
#endif

}  // namespace
