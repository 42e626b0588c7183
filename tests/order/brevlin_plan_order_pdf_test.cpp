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
  EXPECT_TRUE(Has(first, "Order: order.csv"));
  EXPECT_TRUE(Has(first, "Status: " + summary[0])) << summary[0];
  EXPECT_TRUE(Has(first, "Value: " + summary[2]));
  EXPECT_TRUE(Has(first, "Cost: " + summary[3]));
  EXPECT_TRUE(Has(first, "Margin: " + summary[4]));
  EXPECT_TRUE(Has(first, "line thickness least_width length unit asked filled short"));
  // The CSV's order lines, one a row, as the page shows them.
  EXPECT_TRUE(Has(first, "2 2 6 8 pieces 4 4 0"));
  EXPECT_TRUE(Has(first, "3 1 4 16 pieces 2 2 0"));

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
