// brevlin-plan --order --pdf, read back with pdftotext.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "tests/cutsheet/pdf_words.h"
#include "tests/order/order_tool_test.h"

namespace {

using brevlin::test::Has;
using brevlin::test::PdfLines;
using brevlin::test::PdfPage;
using brevlin::test::ProgramRun;
using brevlin::test::RunCommand;

class BrevlinPlanOrderPdf : public brevlin::test::OrderToolTest {
 protected:
  BrevlinPlanOrderPdf() : OrderToolTest("brevlin-order-pdf") {}
  void SetUp() override {
    if (!brevlin::test::HavePdftotext())
      FAIL() << brevlin::test::kNoPdftotext;
    OrderToolTest::SetUp();
  }
  ProgramRun Plan(const std::string& args) const {
    return OrderToolTest::Plan("--logs pile.csv --order order.csv --cant-step 2 " + args);
  }
};

std::vector<std::string> CsvRow(const std::string& text, std::size_t index) {
  std::istringstream lines(text);
  std::string line;
  for (std::size_t i = 0; i <= index; ++i)
    std::getline(lines, line);
  std::vector<std::string> cells;
  std::istringstream row(line);
  std::string cell;
  while (std::getline(row, cell, ','))
    cells.push_back(cell);
  return cells;
}

TEST_F(BrevlinPlanOrderPdf, TheOrderPageAgreesWithTheCsvAndEachSawnLogHasItsSheet) {
  const ProgramRun csv = Plan("");
  ASSERT_EQ(csv.status, 0) << Err();
  const ProgramRun pdf = Plan("--pdf order.pdf");
  ASSERT_EQ(pdf.status, 0) << Err();
  EXPECT_EQ(pdf.out, "");

  const std::vector<PdfPage> pages = brevlin::test::ReadPdfPages(Path("order.pdf"));
  ASSERT_FALSE(pages.empty());
  const std::vector<std::string> first = PdfLines(pages[0], 0);
  const std::vector<std::string> summary = CsvRow(csv.out, 1);  // status,gap,value,cost,margin
  ASSERT_GE(summary.size(), 5u);
  ASSERT_EQ(summary[0], "optimal");
  ASSERT_EQ(summary[4], "50.000");
  // The plan in the words of the order's view, its figures the CSV's.
  EXPECT_TRUE(Has(first, "Order: order.csv"));
  EXPECT_TRUE(Has(first, "Status: Best possible"));
  EXPECT_TRUE(Has(first, "Margin: 50.00"));
  EXPECT_TRUE(Has(first, "Logs sawn: 2 of 3"));
  EXPECT_TRUE(Has(first, "B: left unsawn"));
  EXPECT_TRUE(Has(first, "Line 2, 2x6x8: 4 pieces asked, 4 pieces filled, none short"));
  EXPECT_TRUE(Has(first, "Line 3, 1x4x16: 2 pieces asked, 2 pieces filled, none short"));
  bool sawnA = false;
  for (const std::string& line : first)
    sawnA = sawnA || (line.rfind("A: saw 2-inch boards, ", 0) == 0 &&
                      line.find("4 pieces 2x6x8 (order line 2)") != std::string::npos);
  EXPECT_TRUE(sawnA);

  // A and C are sawn, B is not: a sheet for each sawn log, with its pieces under the heading.
  std::vector<std::string> notes;
  for (std::size_t p = 1; p < pages.size(); ++p)
    for (const std::string& line : PdfLines(pages[p], 0))
      if (line.rfind("For the order:", 0) == 0 || line.rfind("Cut sheet", 0) == 0)
        notes.push_back(line);
  const std::vector<std::string> expected = {
      "Cut sheet \u2013 Case: A, line 2", "For the order: line 2: 4 pieces",
      "Cut sheet \u2013 Case: C, line 4", "For the order: line 3: 2 pieces"};
  EXPECT_EQ(notes, expected);
}

// The pile and order of the fixture in millimetres and metres, every input given.
TEST_F(BrevlinPlanOrderPdf, AMetricOrderIsWrittenInMillimetresMetresAndCubicMetres) {
  Write("pile-mm.csv",
        "name,diameter,length,board_thick,blade_thick,min_board_width,min_blade_height,cant_width\n"
        "A,508,2.4384,25.4,3.175,76.2,25.4,203.2\n"
        "C,254,4.8768,25.4,3.175,76.2,25.4,152.4\n");
  Write("order-mm.csv",
        "thickness,least_width,length,pieces\n50.8,152.4,2.4384,4\n25.4,101.6,4.8768,2\n");
  const ProgramRun pdf = OrderToolTest::Plan(
      "--units mm --logs pile-mm.csv --order order-mm.csv --format decimal --pdf order.pdf");
  ASSERT_EQ(pdf.status, 0) << Err();
  const std::vector<PdfPage> pages = brevlin::test::ReadPdfPages(Path("order.pdf"));
  ASSERT_EQ(pages.size(), 3u);
  const std::vector<std::string> first = PdfLines(pages[0], 0);
  EXPECT_TRUE(Has(first, "Line 2, 50.8x152.4x2.4384: 4 pieces asked, 4 pieces filled, none short"));
  EXPECT_TRUE(Has(first, "Line 3, 25.4x101.6x4.8768: 2 pieces asked, 2 pieces filled, none short"));
  bool sawnA = false;
  for (const std::string& line : first)
    sawnA = sawnA || (line.rfind("A: saw 50.8 mm boards, ", 0) == 0 &&
                      line.find(" mm cant: 4 pieces 50.8x152.4x2.4384") != std::string::npos);
  EXPECT_TRUE(sawnA);
  // Without prices the totals are cubic metres, never board feet.
  bool cubicMetres = false;
  for (const std::string& line : first) {
    EXPECT_EQ(line.find("board feet"), std::string::npos) << line;
    cubicMetres = cubicMetres || (line.rfind("Order filled: ", 0) == 0 && line.size() > 3 &&
                                  line.substr(line.size() - 3) == " m3");
  }
  EXPECT_TRUE(cubicMetres);
  for (std::size_t p = 1; p < pages.size(); ++p)
    EXPECT_TRUE(Has(PdfLines(pages[p], 0),
                    "Measurements in mm. Heights are blade heights above the bed; tick each cut "
                    "when made."))
        << "sheet " << p;
}

TEST_F(BrevlinPlanOrderPdf, RefusesToWriteOverAnInput) {
  for (const std::string name : {"order.csv", "pile.csv"}) {
    const std::string before = RunCommand("cat " + Path(name)).out;
    const ProgramRun run = Plan("--pdf " + name);
    EXPECT_EQ(run.status, 2) << name;
    EXPECT_NE(Err().find("nothing was written"), std::string::npos) << Err();
    EXPECT_TRUE(RunCommand("cat " + Path(name)).out == before) << name << " was changed";
  }
  EXPECT_EQ(Plan("--pdf o.pdf --json").status, 2);
}

}  // namespace
