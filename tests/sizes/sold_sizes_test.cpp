#include "sawlog/sizes/sold_sizes.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/store/temp_folder.h"

namespace brevlin {
namespace {

WrittenThickness Written(const char* text) {
  const std::optional<WrittenThickness> t = ReadWrittenThickness(text);
  if (!t)
    throw SizesError(std::string("no thickness: ") + text);
  return *t;
}

std::string ErrorOf(const std::string& text) {
  try {
    SizesTable::Parse(text);
  } catch (const SizesError& e) {
    return e.what();
  }
  return "no error";
}

TEST(SizesTable, DefaultsAreTheHardwoodGradeSizesAndSoftwoodDimension) {
  const SizesTable sizes = SizesTable::Defaults();
  const struct {
    const char* sold;
    long double sawn;
  } expected[] = {{"4/4", 1.125L},  {"5/4", 1.375L},  {"6/4", 1.625L},  {"8/4", 2.125L},
                  {"10/4", 2.625L}, {"12/4", 3.125L}, {"16/4", 4.125L}, {"2", 2.0L}};
  ASSERT_EQ(sizes.Sizes().size(), std::size(expected));
  for (const auto& e : expected) {
    const SoldSize* size = sizes.Find(Written(e.sold));
    ASSERT_NE(size, nullptr) << e.sold;
    EXPECT_EQ(size->sawn.inches.value(), e.sawn) << e.sold;
    EXPECT_EQ(size->sold.Text(), e.sold);
  }
  // 8/4 and 2 are both two inches of board feet, sawn differently; 1 inch names 4/4 alone.
  EXPECT_EQ(sizes.Find(Written("1"))->sold.Text(), "4/4");
  EXPECT_EQ(sizes.Find(Written("7")), nullptr);
  EXPECT_EQ(SizesTable::Parse(sizes.Text()).Text(), sizes.Text());
}

TEST(SizesTable, ReadsColumnsInAnyOrderAndWritesThicknessesAsRead) {
  const SizesTable sizes = SizesTable::Parse("\xEF\xBB\xBFSawn,SOLD\r\n1.125,4/4\r\n\r\n9/4,2\n");
  ASSERT_EQ(sizes.Sizes().size(), 2u);
  EXPECT_EQ(sizes.Sizes()[1].sawn.inches.value(), 2.25L);
  EXPECT_EQ(sizes.Text(), "sold,sawn\n4/4,1.125\n2,9/4\n");
  EXPECT_TRUE(SizesTable::Parse("sold,sawn\n").Sizes().empty());
}

TEST(SizesTable, EveryBadRowIsToldWithItsLine) {
  EXPECT_EQ(ErrorOf("sold,sawn\n"
                    "4/4,1.125\n"
                    "5/4,\n"
                    "x,1.375\n"
                    "4/4,1.2\n"
                    "0,1\n"
                    "17,18\n"
                    "6/4,1,5\n"
                    "8/4,\"2.125\n"
                    "10/4,2,625\n"
                    "12/4,100\n"),
            "Line 3: the row has no sawn thickness\n"
            "Line 4: the sold thickness \"x\" is not a number (write inches with a decimal point, "
            "as 1.125, or quarters, as 5/4)\n"
            "Line 5: 4/4 is given at line 2 already\n"
            "Line 6: the sold thickness must be above 0 and at most 16 inches, not \"0\"\n"
            "Line 7: the sold thickness must be above 0 and at most 16 inches, not \"17\"\n"
            "Line 8: the row has 3 cells, the header names 2\n"
            "Line 9: a quote (\") out of place: a quoted cell starts and ends on its line, and a "
            "quote inside it is doubled\n"
            "Line 10: the row has 3 cells, the header names 2\n"
            "Line 11: the sawn thickness must be above 0 and at most 64 inches, not \"100\"");
  const struct {
    const char* text;
    const char* error;
  } wholes[] = {
      {"", "The sizes table is empty: its first row is its header, sold,sawn"},
      {"sold\n4/4\n",
       "Line 1: the header has no column \"sawn\"; a sizes table's first row is its header"},
      {"sold,sawn,Sold\n", "Line 1: the header names the column \"sold\" twice"},
      {"\n\nsold,sawn,price\n", "Line 3: the header names a column \"price\""},
      {"4/4,1.125\n", "Line 1: the header names a column \"4/4\""},
  };
  for (const auto& w : wholes)
    EXPECT_EQ(ErrorOf(w.text).rfind(w.error, 0), 0u) << ErrorOf(w.text);
  EXPECT_EQ(
      ErrorOf(std::string("sold,sawn\n4/4,1\0.1\n", 19)).rfind("Line 2: the line holds a NUL", 0),
      0u);
  EXPECT_THROW(SizesTable({{Written("4/4"), Written("1.125")}, {Written("4/4"), Written("1.25")}}),
               SizesError);
  EXPECT_THROW(SizesTable({{Written("4/4"), Written("0")}}), SizesError);
}

TEST(SizesFile, NoFileIsTheDefaultsAndABadOneNamesItself) {
  test::TempFolder folder;
  const std::string path = SizesFileBeside(folder.PathOf("Brevlin-prices.csv"));
  EXPECT_EQ(path, folder.PathOf(kSizesFileName));
  EXPECT_EQ(SizesFileBeside("Brevlin-prices.csv"), kSizesFileName);
  EXPECT_EQ(LoadSizesTable(path).Text(), SizesTable::Defaults().Text());
  const SizesTable mine = SizesTable::Parse("sold,sawn\n4/4,1.1875\n");
  SaveSizesTable(path, mine);
  EXPECT_EQ(LoadSizesTable(path).Text(), mine.Text());
  test::WriteBytes(path, "sold,sawn\n4/4,thick\n");
  try {
    LoadSizesTable(path);
    ADD_FAILURE() << "no error";
  } catch (const SizesError& e) {
    EXPECT_EQ(std::string(e.what()), "The sizes table " + path +
                                         ":\nLine 2: the sawn thickness \"thick\" is not a "
                                         "number (write inches with a decimal point, as 1.125, "
                                         "or quarters, as 5/4)");
  }
  EXPECT_THROW(LoadSizesTable(folder.Dir()), ReadError);
  EXPECT_THROW(SaveSizesTable(folder.Dir(), mine), WriteError);
}

}  // namespace
}  // namespace brevlin
