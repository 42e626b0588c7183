#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "mainform/canvas/recording_canvas.h"
#include "mainform/model/results_sink.h"
#include "mainform/painting/image_canvas.h"
#include "mainform/painting/painter_canvas.h"
#include "pdf_words.h"
#include "printing/cut_sheet_page.h"
#include "printing/cut_sheet_pdf.h"
#include "sawlog/cut_sheet/cut_sheet.h"
#include "sawlog/sizes/sold_lines.h"
#include "sawlog/sizes/species.h"
#include "tests/drawing/drawn_face.h"

namespace brevlin {
namespace {

using test::PdfLines;
using test::PdfPage;
using Lines = std::vector<std::string>;

// Box height of an 11-point word in Liberation Sans (ascent + descent = 1.117 em), a little
// under so rounding does not matter; only the face drawings' numbers are smaller.
constexpr double kReadable = 11 * 1.1;

CutSheet Sheet(const SawInputs& inputs, const std::string& length, int itemIndex = 1,
               const std::string& caseName = "") {
  const LogPlanRequest plan{
      PlanInputs{inputs, kFaceImageSide, kFaceImageSide, '.'}, itemIndex, {length, ""}};
  return CutSheet::Make(LogPlan::Make(plan, LogPlanKeeps::TextAndDrawings),
                        CutSheetRequest{caseName});
}

SawInputs Log(const char* depth, const char* thick, const char* blade, const char* minWidth,
              const char* minBlade, const char* cant) {
  return SawInputs{depth, cant, thick, blade, minWidth, minBlade};
}

class CutSheetPdf : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(test::HavePdftotext()) << test::kNoPdftotext;
    ASSERT_TRUE(dir_.isValid());
  }

  // Writes the sheet and reads its single page back.
  PdfPage Write(const CutSheet& sheet, const QPageSize& paper = QPageSize(QPageSize::A4)) {
    const QString path = dir_.filePath("sheet.pdf");
    WriteCutSheetPdf(sheet, path.toStdString(), paper);
    const std::vector<PdfPage> pages = test::ReadPdfPages(path.toStdString());
    EXPECT_EQ(pages.size(), 1u);
    return pages.empty() ? PdfPage{} : pages.front();
  }

  QTemporaryDir dir_;
};

// Each expected line appears, in this order, among the page's lines.
void ExpectInOrder(const Lines& lines, const Lines& expected) {
  auto at = lines.begin();
  for (const std::string& want : expected) {
    at = std::find(at, lines.end(), want);
    ASSERT_NE(at, lines.end()) << "missing or out of order: " << want;
    ++at;
  }
}

long Count(const Lines& lines, const std::string& line) {
  return std::count(lines.begin(), lines.end(), line);
}

const char* const kTurn = "Turn the log 90 degrees counter-clockwise";

TEST_F(CutSheetPdf, StartValuesWithTallyReadAsTheResultsText) {
  const PdfPage page = Write(Sheet(SawInputs{}, "8", 1, "Oak 20"));
  EXPECT_NEAR(page.width, 595, 1);  // A4
  EXPECT_NEAR(page.height, 842, 1);
  const Lines lines = PdfLines(page, kReadable);
  const std::string head = "Board Height Width Bd ft Cut";
  ExpectInOrder(lines, {"Cut sheet \u2013 Case: Oak 20",
                        "Face 1",
                        head,
                        "1 19 8 11/16 5.8",
                        "Face total: 5.8 board feet",
                        kTurn,
                        "Face 2",
                        head,
                        "1 19 8 11/16 5.8",
                        "2 18 12 8.0",
                        "3 17 14 5/16 9.5",
                        "Face total: 23.3 board feet",
                        kTurn,
                        "Face 3",
                        head,
                        "1 19 8 11/16 5.8",
                        "Face total: 5.8 board feet",
                        kTurn,
                        "Face 4",
                        head,
                        "1 19 8 11/16 5.8",
                        "2 18 12 8.0",
                        "3 17 14 5/16 9.5",
                        "Face total: 23.3 board feet",
                        "Log total: 58.3 board feet at 8 ft"});
  EXPECT_EQ(Count(lines, kTurn), 3);

  // The inputs wrap between items, never inside one.
  std::string inputs;
  for (auto line = lines.begin() + 1; line != lines.end() && *line != "Face 1"; ++line)
    inputs += "|" + *line + "|";
  for (const char* item :
       {"Diameter: 20", "Board thickness: 1", "Blade thickness: 0", "Min board width: 3",
        "Min blade height: 1", "Cant width: 12", "Cant height: 16", "Log length: 8 ft"}) {
    const bool whole = inputs.find(std::string("|") + item + " ") != std::string::npos ||
                       inputs.find(std::string(" ") + item + " ") != std::string::npos ||
                       inputs.find(std::string(" ") + item + "|") != std::string::npos;
    EXPECT_TRUE(whole) << item << " in " << inputs;
  }
}

// Everything but the numbers around the log drawings is at least 11 points high.
TEST_F(CutSheetPdf, EveryTextIsReadable) {
  const PdfPage page = Write(Sheet(SawInputs{}, "8"));
  int faceNumbers = 0;
  for (const test::PdfWord& word : page.words) {
    if (word.Height() >= kReadable)
      continue;
    EXPECT_TRUE(word.text.size() == 1 && word.text[0] >= '1' && word.text[0] <= '4')
        << word.text << " is " << word.Height() << " pt high";
    ++faceNumbers;
  }
  EXPECT_EQ(faceNumbers, 16);  // four around each of the four drawings
}

TEST_F(CutSheetPdf, DecimalWithoutLengthHasNoTally) {
  const Lines lines = PdfLines(Write(Sheet(SawInputs{}, "", 0)), kReadable);
  ExpectInOrder(lines, {"Cut sheet", "Face 2", "Board Height Width Cut", "1 19.0 8.7",
                        "2 18.0 12.0", "3 17.0 14.3"});
  for (const std::string& line : lines) {
    EXPECT_EQ(line.find("board feet"), std::string::npos) << line;
    EXPECT_EQ(line.find("Log length"), std::string::npos) << line;
  }
}

TEST_F(CutSheetPdf, FacesWithoutBoardsAndFacesInError) {
  const PdfPage page = Write(Sheet(Log("20", "0.0009", "0", "3", "1", "0.5"), "8"));
  const Lines lines = PdfLines(page, kReadable);
  const std::string failed = "This face could not be planned: Too many boards to list: 10707";
  ExpectInOrder(lines, {"Face 1", "No boards on this face", kTurn, "Face 2", failed, kTurn,
                        "Face 3", "No boards on this face", kTurn, "Face 4", failed,
                        "No log total: a face could not be planned"});
}

TEST_F(CutSheetPdf, InputsThatCannotBePlanned) {
  const Lines lines =
      PdfLines(Write(Sheet(Log("20", "1.0", "0.00", "3.0", "1.0", "-25"), "8")), kReadable);
  ExpectInOrder(lines, {"These inputs cannot be planned: Invalid floating point operation"});
  EXPECT_EQ(Count(lines, "Face 1"), 0);
}

TEST_F(CutSheetPdf, LetterPaper) {
  const PdfPage page = Write(Sheet(SawInputs{}, "8"), QPageSize(QPageSize::Letter));
  EXPECT_NEAR(page.width, 612, 1);
  EXPECT_NEAR(page.height, 792, 1);
  ExpectInOrder(PdfLines(page, kReadable), {"Face 4", "Log total: 58.3 board feet at 8 ft"});
}

// A 40-inch log flat-sawn into half-inch boards: 62 boards in two columns beside the drawing,
// on one page with the log scale under them.
TEST_F(CutSheetPdf, LongListsRunOnInColumns) {
  const PdfPage page = Write(Sheet(Log("40", "0.5", "0.125", "3", "1", "0"), "8", 0));
  const Lines lines = PdfLines(page, kReadable);
  ExpectInOrder(lines, {"Face 1", "Board Height Width Bd ft Cut Board Height Width Bd ft Cut",
                        "1 39.8 6.3 2.1 32 20.4 40.0 13.3", "31 21.0 39.9 13.3 62 1.6 12.5 4.2",
                        "Face total: 654.7 board feet", "Log total: 654.7 board feet at 8 ft",
                        "International 1/8-inch 655 -0.1 %"});
}

// The scale lines under the log total: the cant, the total with it, and each rule's scale and
// overrun.
TEST_F(CutSheetPdf, TheLogScaleUnderTheTotal) {
  ExpectInOrder(PdfLines(Write(Sheet(SawInputs{}, "8")), kReadable),
                {"Log total: 58.3 board feet at 8 ft", "Cant 12 x 16: 128.0 board feet",
                 "Total with the cant: 186.3 board feet", "Log rule Scale (bd ft) Overrun",
                 "Doyle 128 45.5 %", "Scribner Decimal C 140 33.1 %",
                 "International 1/4-inch 135 38.0 %", "International 1/8-inch 150 24.2 %"});
  ExpectInOrder(PdfLines(Write(Sheet(Log("20", "1", "0", "3", "1", "12"), "16", 0)), kReadable),
                {"Cant 12.0 x 16.0: 256.0 board feet", "Total with the cant: 372.6 board feet",
                 "Doyle 256 45.5 %"});
  // A face in error: the scale stays, the overrun has no total to compare.
  ExpectInOrder(PdfLines(Write(Sheet(Log("20", "1", "0", "30", "1", "12"), "8")), kReadable),
                {"No log total: a face could not be planned", "Cant 12 x 16: 128.0 board feet",
                 "Doyle 128 -"});
}

// A 60-inch log into half-inch boards (94 of them) goes on to a second page; no cut is lost.
TEST_F(CutSheetPdf, ListsTooLongForAPageCarryOver) {
  const QString path = dir_.filePath("long.pdf");
  WriteCutSheetPdf(Sheet(Log("60", "0.5", "0.125", "3", "1", "0"), "8", 0), path.toStdString(),
                   QPageSize(QPageSize::A4));
  const std::vector<PdfPage> pages = test::ReadPdfPages(path.toStdString());
  ASSERT_EQ(pages.size(), 2u);
  const Lines second = PdfLines(pages[1], kReadable);
  ExpectInOrder(second, {"Face 1, continued", "Face total: 1485.3 board feet",
                         "Log total: 1485.3 board feet at 8 ft"});
  // Every board number once: rows are the lines that start with a number.
  std::vector<int> numbers;
  for (const PdfPage& page : pages) {
    for (const std::string& line : PdfLines(page, kReadable)) {
      std::istringstream row(line);
      int number = 0;
      std::string height, width, feet;
      while (row >> number >> height >> width >> feet)
        numbers.push_back(number);
    }
  }
  std::sort(numbers.begin(), numbers.end());
  ASSERT_EQ(numbers.size(), 94u);
  for (int i = 0; i < 94; ++i)
    EXPECT_EQ(numbers[i], i + 1);
}

// The boards as dried follow the sheet a line each, on as many pages as they need, every line
// once and on its page; a product adds its board feet sold and sawn.
TEST_F(CutSheetPdf, TheBoardsAsSoldAndDriedRunOnToFurtherPages) {
  const LogPlanRequest request{
      PlanInputs{Log("60", "0.5", "0.125", "3", "1", "0"), kFaceImageSide, kFaceImageSide, '.'},
      0,
      {"8", ""}};
  const LogPlan plan = LogPlan::Make(request, LogPlanKeeps::TextAndDrawings);
  CutSheetRequest sold{"Oak"};
  sold.sold.product = SoldSize{*ReadWrittenThickness("2/4"), *ReadWrittenThickness("0.5")};
  sold.sold.drying = Drying(*SpeciesTable::BuiltIn().Find("red-oak"), Extended(8));
  const CutSheet sheet = CutSheet::Make(plan, sold);
  const QString path = dir_.filePath("dried.pdf");
  WriteCutSheetPdf(sheet, path.toStdString(), QPageSize(QPageSize::A4));
  const std::vector<PdfPage> pages = test::ReadPdfPages(path.toStdString());
  ASSERT_GE(pages.size(), 3u);
  Lines all;
  for (const PdfPage& page : pages) {
    for (const test::PdfWord& word : page.words)
      EXPECT_TRUE(word.xMin >= 0 && word.xMax <= page.width && word.yMin >= 0 &&
                  word.yMax <= page.height)
          << word.text;
    const Lines lines = PdfLines(page, kReadable);
    all.insert(all.end(), lines.begin(), lines.end());
  }
  const std::vector<std::string> expected = SoldLines(*sheet.sold, '.');
  ASSERT_EQ(expected.size(), 2u + 94u);
  for (const std::string& line : expected) {
    const std::string words = QString::fromStdString(line).simplified().toStdString();
    EXPECT_EQ(Count(all, words), 1) << words;
  }
}

TEST(CutSheetPdfErrors, ASheetBeyondFiftyPagesWritesNothing) {
  QTemporaryDir dir;
  const QString path = dir.filePath("big.pdf");
  const CutSheet sheet = Sheet(Log("20", "0.0003", "0", "3", "1", "12"), "");
  try {
    WriteCutSheetPdf(sheet, path.toStdString(), QPageSize(QPageSize::A4));
    ADD_FAILURE() << "some 12,000 boards written";
  } catch (const Error& e) {
    EXPECT_STREQ(e.what(), "The cut sheet would take more than 50 pages");
  }
  EXPECT_FALSE(QFile::exists(path));
}

TEST(CutSheetPdfErrors, AnUnwritableFileIsAWriteError) {
  QTemporaryDir dir;
  const QString path = dir.filePath("no/such/folder/sheet.pdf");
  try {
    WriteCutSheetPdf(Sheet(SawInputs{}, ""), path.toStdString(), QPageSize(QPageSize::A4));
    ADD_FAILURE() << "written";
  } catch (const WriteError& e) {
    EXPECT_EQ(e.what(), "Unable to write to " + path.toStdString());
  }
}

// Replayed onto a painter at the image's own size, a face's drawing gives the window's image.
TEST(PainterCanvas, ReplayDrawsTheFaceImage) {
  for (int tab = 0; tab < 4; ++tab) {
    SCOPED_TRACE(tab);
    RecordingCanvas recorded(392, 392);
    brevlin::test::PlanFaceOnto(SawInputs{}, tab + 1, recorded);

    QImage window(392, 392, QImage::Format_RGB32), page(392, 392, QImage::Format_RGB32);
    window.fill(Qt::white);
    page.fill(Qt::white);
    {
      ImageCanvas windowCanvas(window);
      Replay(recorded.Ops(), windowCanvas.Drawing());
    }
    {
      QPainter painter(&page);
      PainterCanvas pageCanvas(painter, QRectF(0, 0, 392, 392), 392, 392);
      Replay(recorded.Ops(), pageCanvas);
    }
    int differing = 0;
    for (int y = 0; y < 392; ++y)
      for (int x = 0; x < 392; ++x)
        differing += window.pixel(x, y) != page.pixel(x, y) ? 1 : 0;
    EXPECT_EQ(differing, 0);
  }
}

}  // namespace
}  // namespace brevlin

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
