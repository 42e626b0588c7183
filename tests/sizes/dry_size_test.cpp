#include "sawlog/sizes/dry_size.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/store/temp_folder.h"

namespace brevlin {
namespace {

const Species& Of(const char* key) {
  static const SpeciesTable table = SpeciesTable::BuiltIn();
  const Species* species = table.Find(key);
  if (species == nullptr)
    throw SpeciesError(std::string("no species ") + key);
  return *species;
}

long double DryWidth(Extended middleAbovePith, Extended width, const Drying& drying) {
  const Extended half = width / Extended(2);
  return DryBoardSize(
             {-half, half, middleAbovePith - Extended(0.5L), middleAbovePith + Extended(0.5L)},
             drying)
      .width.value();
}

TEST(Species, TheHandbooksFiguresForEachBuiltInSpecies) {
  const SpeciesTable table = SpeciesTable::BuiltIn();
  EXPECT_EQ(table.All().size(), 21u);
  const struct {
    const char* key;
    long double radial, tangential;
  } figures[] = {{"white-oak", 5.6L, 10.5L},       {"red-oak", 4.0L, 8.6L},
                 {"sugar-maple", 4.8L, 9.9L},      {"black-cherry", 3.7L, 7.1L},
                 {"beech", 5.5L, 11.9L},           {"douglas-fir", 4.8L, 7.6L},
                 {"western-redcedar", 2.4L, 5.0L}, {"engelmann-spruce", 3.8L, 7.1L}};
  for (const auto& f : figures) {
    EXPECT_EQ(Of(f.key).radial.value(), f.radial) << f.key;
    EXPECT_EQ(Of(f.key).tangential.value(), f.tangential) << f.key;
  }
  EXPECT_EQ(table.Find("Red-Oak"), table.Find("red-oak"));
  EXPECT_EQ(table.Find("red oak"), nullptr);
  for (const Species& s : table.All())
    EXPECT_LT(s.radial, s.tangential) << s.key;
}

TEST(DryBoardSize, AFlatSawnBoardFarFromThePithShrinksTangentially) {
  const Drying drying(Of("red-oak"), Extended(8));
  // 10 x (1 - 0.086 x 22/30)
  EXPECT_NEAR(DryWidth(Extended(1e6L), Extended(10), drying), 9.369333L, 1e-5L);
  // Its thickness runs across the rings.
  EXPECT_NEAR(
      DryBoardSize({Extended(-5), Extended(5), Extended(7), Extended(8)}, drying).thickness.value(),
      1 - 0.04L * 22 / 30, 1e-15L);
}

TEST(DryBoardSize, ABoardThroughThePithShrinksLessAcrossItsWidth) {
  const Drying drying(Of("red-oak"), Extended(8));
  const long double throughPith = DryWidth(Extended(0), Extended(10), drying);
  const long double halfWay = DryWidth(Extended(4), Extended(10), drying);
  const long double bark = DryWidth(Extended(9), Extended(10), drying);
  EXPECT_NEAR(throughPith, 10 * (1 - 0.04L * 22 / 30), 1e-12L);  // radially, all across
  EXPECT_GT(throughPith, halfWay);
  EXPECT_GT(halfWay, bark);
  EXPECT_GT(bark, DryWidth(Extended(1e6L), Extended(10), drying));
  // Below the pith as above it.
  EXPECT_NEAR(DryWidth(Extended(-4), Extended(10), drying), halfWay, 1e-15L);
}

TEST(DryBoardSize, ABoardAtTheFibreSaturationPointIsGreen) {
  const Drying green(Of("white-oak"), Extended(30));
  const DrySize size =
      DryBoardSize({Extended(-3), Extended(3), Extended(2), Extended(3.125L)}, green);
  EXPECT_EQ(size.width.value(), 6.0L);
  EXPECT_EQ(size.thickness.value(), 1.125L);
  // Ovendry shrinks by the whole figure.
  EXPECT_NEAR(DryWidth(Extended(1e6L), Extended(10), Drying(Of("white-oak"), Extended(0))),
              10 * (1 - 0.105L), 1e-5L);
  for (long double refused : {-0.5L, 30.5L, 100.0L})
    EXPECT_THROW(Drying(Of("white-oak"), Extended(refused)), InputRefused) << refused;
}

TEST(DryBoardSize, APlannedBoardLiesBelowItsCutAboutTheCentreLine) {
  const BoardPlace place = PlaceInLog(Extended(18), Extended(1), Extended(8), Extended(20));
  EXPECT_EQ(place.left.value(), -4.0L);
  EXPECT_EQ(place.right.value(), 4.0L);
  EXPECT_EQ(place.bottom.value(), 7.0L);
  EXPECT_EQ(place.top.value(), 8.0L);
}

TEST(GreenThicknessFor, SawnSoThatItDriesAndPlanesToTheWantedThickness) {
  const Drying drying(Of("red-oak"), Extended(8));
  const Extended planing(kDefaultPlaningInches);
  const Extended green = GreenThicknessFor(Extended(1), planing, drying);
  EXPECT_NEAR(green.value(), 1.0625L / (1 - 0.04L * 22 / 30), 1e-15L);
  const BoardPlace board = PlaceInLog(Extended(16), green, Extended(8), Extended(20));
  EXPECT_NEAR((DryBoardSize(board, drying).thickness - planing).value(), 1.0L, 1e-15L);
  EXPECT_EQ(GreenThicknessFor(Extended(1), Extended(0), Drying(Of("red-oak"), Extended(30))),
            Extended(1));
}

std::string SpeciesErrorOf(const std::string& text) {
  try {
    SpeciesTable::WithRows(text);
  } catch (const SpeciesError& e) {
    return e.what();
  }
  return "no error";
}

TEST(SpeciesTable, UserRowsAddOrReplaceSpecies) {
  const SpeciesTable table = SpeciesTable::WithRows(
      "Key,Radial,Tangential,Name\nred-oak,4.2,8.9,My red oak\nhard-maple,4.8,9.9,\n");
  ASSERT_EQ(table.All().size(), 22u);
  EXPECT_EQ(table.Find("red-oak")->name, "My red oak");
  EXPECT_EQ(table.Find("red-oak")->tangential.value(), 8.9L);
  EXPECT_EQ(table.Find("hard-maple")->name, "hard-maple");
  EXPECT_EQ(table.All().back().key, "hard-maple");
}

TEST(SpeciesTable, EveryBadRowIsToldWithItsLine) {
  EXPECT_EQ(SpeciesErrorOf("key,radial,tangential\n"
                           "ok,1,2\n"
                           "red oak,4,8\n"
                           ",4,8\n"
                           "ok,3,6\n"
                           "a,0,8\n"
                           "b,4,51\n"
                           "c,4,\n"
                           "d,4,8,9\n"
                           "e,4,\"8\n"
                           "f,4.5,8,5\n"
                           "g,x,1e400\n"),
            "Line 3: the key \"red oak\" must be letters, digits and hyphens, as red-oak\n"
            "Line 4: the key \"\" must be letters, digits and hyphens, as red-oak\n"
            "Line 5: ok is given at line 2 already\n"
            "Line 6: the radial shrinkage must be a percent above 0 and at most 50, written "
            "with a decimal point, not \"0\"\n"
            "Line 7: the tangential shrinkage must be a percent above 0 and at most 50, written "
            "with a decimal point, not \"51\"\n"
            "Line 8: the row has no tangential shrinkage\n"
            "Line 9: the row has 4 cells, the header names 3\n"
            "Line 10: a quote (\") out of place: a quoted cell starts and ends on its line, and "
            "a quote inside it is doubled\n"
            "Line 11: the row has 4 cells, the header names 3\n"
            "Line 12: the radial shrinkage must be a percent above 0 and at most 50, written "
            "with a decimal point, not \"x\"; the tangential shrinkage must be a percent above 0 "
            "and at most 50, written with a decimal point, not \"1e400\"");
  EXPECT_EQ(SpeciesErrorOf("").rfind("The species table is empty", 0), 0u);
  EXPECT_EQ(
      SpeciesErrorOf("key,radial\n").rfind("Line 1: the header has no column \"tangential\"", 0),
      0u);
  EXPECT_EQ(SpeciesErrorOf("key,radial,tangential,colour\n")
                .rfind("Line 1: the header names a column \"colour\"", 0),
            0u);
}

TEST(SpeciesFile, NoFileIsTheBuiltInSpeciesAndABadOneNamesItself) {
  test::TempFolder folder;
  const std::string path = SpeciesFileBeside(folder.PathOf("Brevlin-prices.csv"));
  EXPECT_EQ(path, folder.PathOf(kSpeciesFileName));
  EXPECT_EQ(LoadSpeciesTable(path).All().size(), 21u);
  test::WriteBytes(path, "key,radial,tangential\nlarch,4.5,9.1\n");
  EXPECT_EQ(LoadSpeciesTable(path).Find("larch")->radial.value(), 4.5L);
  test::WriteBytes(path, "key,radial,tangential\nlarch,4.5\n");
  try {
    LoadSpeciesTable(path);
    ADD_FAILURE() << "no error";
  } catch (const SpeciesError& e) {
    EXPECT_EQ(std::string(e.what()),
              "The species table " + path + ":\nLine 2: the row has no tangential shrinkage");
  }
  EXPECT_THROW(LoadSpeciesTable(folder.Dir()), ReadError);
}

}  // namespace
}  // namespace brevlin
