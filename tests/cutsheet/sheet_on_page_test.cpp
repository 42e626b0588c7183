// A cut sheet's text stays on its page: the value's line, longest with a long rule name and
// large sums, goes on as many rows as it needs, and every word of every sheet lies inside the
// page's margins.
#include <gtest/gtest.h>

#include <string>

#include "pdf_words.h"
#include "tests/support/folder_test.h"
#include "tests/support/run_program.h"

namespace brevlin {
namespace {

// The sheet's margin is 12 mm: no word may come nearer the edge than this, in points.
constexpr double kLeastMarginPoints = 30;

class SheetOnPage : public test::FolderTest {
 protected:
  SheetOnPage() : FolderTest("brevlin-sheet-on-page") {}
};

TEST_F(SheetOnPage, EveryWordOfEverySheetIsInsideTheMargins) {
  ASSERT_TRUE(test::HavePdftotext()) << test::kNoPdftotext;
  const char* rules[] = {"doyle", "scribner", "international-1/4", "international-1/8"};
  const char* logs[] = {
      "--diameter 48 --board-thick 2 --blade-thick 0.09 --min-board-width 6 "
      "--min-blade-height 0.5 --cant-width 48 --length 21",
      "--diameter 40 --board-thick 1 --blade-thick 0.09 --min-board-width 4 --cant-width 10 "
      "--length 16",
      "--diameter 30 --board-thick 1 --cant-width 0 --length 40"};
  for (const char* rule : rules) {
    const std::string prices =
        Write("prices.csv", std::string("item,thickness,min_width,price,rule\nboard,1,,1.25,\n"
                                        "board,2,,1.25,\ncant,,,0.85,\nlog,,,450.55,") +
                                rule + "\n");
    for (const char* log : logs) {
      SCOPED_TRACE(std::string(rule) + " " + log);
      const std::string pdf = Path("sheet.pdf");
      const test::ProgramRun run = test::RunCommand(
          "env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM LC_ALL=C " BREVLIN_PLAN_PATH
          " --case-file " +
          Path("Brevlin.ini") + " --prices " + prices + " --pdf " + pdf + " " + log + " 2>&1");
      ASSERT_EQ(run.status, 0) << run.out;
      bool margin = false;
      for (const test::PdfPage& page : test::ReadPdfPages(pdf))
        for (const test::PdfWord& word : page.words) {
          EXPECT_GE(word.xMin, kLeastMarginPoints) << word.text;
          EXPECT_LE(word.xMax, page.width - kLeastMarginPoints) << word.text;
          EXPECT_GE(word.yMin, kLeastMarginPoints) << word.text;
          EXPECT_LE(word.yMax, page.height - kLeastMarginPoints) << word.text;
          margin = margin || word.text == "Margin";
        }
      EXPECT_TRUE(margin) << "the value's margin is on the sheet";
    }
  }
}

}  // namespace
}  // namespace brevlin
