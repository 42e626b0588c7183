// The main window's cut sheet: its actions on the results and the face images, their shortcuts,
// and the sheet they write from what the window shows.

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QTemporaryDir>
#include <QToolBar>
#include <QtTest>

#include "dialog_answers.h"
#include "mainform/main_window_link.h"
#include "mainform/tform1.h"
#include "mainform/widgets/face_image.h"
#include "mainform/widgets/page_control.h"
#include "mainform/widgets/radio_group.h"
#include "pdf_words.h"
#include "sawlog/log_plan/log_plan.h"
#include "sawlog/prices/plan_value.h"
#include "sawlog/yield/log_yield.h"
#include "tests/support/modal_driver.h"
#include "tests/window/offscreen_main.h"
#include "tests/window/window_test_support.h"

using brevlin::TForm1;
using brevlin::test::AnswerFile;
using brevlin::test::AnswerLength;
using brevlin::test::AnswerMessage;
using brevlin::test::AnswerPrintToFile;
using brevlin::test::Has;
using brevlin::test::ModalDriver;

namespace {

std::vector<std::string> PdfLines(const QString& path) {
  return brevlin::test::FirstPageLines(path.toStdString(), 12);
}

}  // namespace

class CutSheetWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void TheActionsSitOnTheResultsAndTheImagesOnly() {
    TForm1 form;
    auto* print = form.findChild<QAction*>("PrintCutSheetAct");
    auto* save = form.findChild<QAction*>("SaveCutSheetAct");
    auto* yield = form.findChild<QAction*>("LogYieldAct");
    auto* list = form.findChild<QAction*>("LogListAct");
    auto* side = form.findChild<QAction*>("SideViewAct");
    auto* settings = form.findChild<QAction*>("LogSettingsAct");
    QVERIFY(print && save && yield && list && side && settings);
    QCOMPARE(print->text(), QString("&Print cut sheet..."));
    QCOMPARE(save->text(), QString("Save cut sheet as P&DF..."));
    QCOMPARE(print->shortcut(), QKeySequence("Ctrl+P"));
    QCOMPARE(save->shortcut(), QKeySequence("Ctrl+Shift+S"));
    QCOMPARE(form.Memo3->contextMenuPolicy(), Qt::CustomContextMenu);
    for (brevlin::FaceImage* image : {form.Image1, form.Image2, form.Image3, form.Image4}) {
      QCOMPARE(image->contextMenuPolicy(), Qt::ActionsContextMenu);
      QCOMPARE(image->actions(), (QList<QAction*>{print, save, yield, list, side, settings}));
    }
    // In the window's one menu bar, outside the layout; no tool bar or button of their own.
    QCOMPARE(form.findChildren<QMenuBar*>().size(), 1);
    QVERIFY(!form.ClientArea()->isAncestorOf(form.MenuBar()));
    QVERIFY(print->associatedObjects().size() >= 3);  // the window, the File menu, the images
    QVERIFY(form.findChildren<QToolBar*>().isEmpty());
    QCOMPARE(form.Memo1->contextMenuPolicy(), Qt::DefaultContextMenu);
  }

  // The sheet carries the window's inputs, format and case, and lists what the results text
  // lists for the same face.
  void CtrlShiftSWritesTheSheetOfWhatTheWindowShows() {
    auto form = brevlin::test::ShownForm();
    form->CantwEdt->setText("4");
    form->TextGrp->SetItemIndex(0);
    form->CaseName = "Oak 4";
    form->LogLengthEdt()->setText("8");  // a length the log rules take: nothing is asked
    brevlin::test::ClickTab(form->PageControl2->tabBar(), 1);
    const QStringList results = brevlin::test::MemoLines(form->Memo3);
    QCOMPARE(results.last(), QString("Board 7: Height: 13.0, Width: 19.1"));

    QTemporaryDir dir;
    ModalDriver answers;
    answers.Then(AnswerFile(dir.path(), "oak"));
    QTest::keyClick(form.get(), Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    QVERIFY(answers.AllAnswered());
    const QString path = dir.filePath("oak.pdf");
    QVERIFY(QFile::exists(path));
    QVERIFY2(brevlin::test::HavePdftotext(), brevlin::test::kNoPdftotext);
    const auto lines = PdfLines(path);
    QVERIFY(Has(lines, "Cut sheet \u2013 Case: Oak 4"));
    QVERIFY(Has(lines, "No boards on this face"));
    // Face 2's rows against the results text: "Board N: Height: H, Width: W", in one of the
    // list's columns.
    for (int board = 1; board <= 7; ++board) {
      const QStringList parts = results[3 + board].split(QRegularExpression("[:,] *"));
      QVERIFY(parts.size() == 5);
      const QString row = QString("%1 %2 %3").arg(board).arg(parts[2], parts[4]);
      bool found = false;
      for (const std::string& line : lines)
        found = found || (QString::fromStdString(line) + " ").startsWith(row + " ") ||
                QString::fromStdString(line).contains(" " + row + " ");
      QVERIFY2(found, qPrintable(row));
    }
    QVERIFY(Has(lines, "Log total: 141.0 board feet at 8 ft"));
  }

  // With a price list beside the case file the sheet tells the value; a broken one stops it.
  void ThePricesBesideTheCaseFileValueTheSheet() {
    QTemporaryDir dir;
    auto form = brevlin::test::ShownForm();
    form->ExeDir = dir.path().toStdString() + "/";
    QFile prices(dir.filePath("Brevlin-prices.csv"));
    QVERIFY(prices.open(QIODevice::WriteOnly));
    prices.write(
        "item,thickness,min_width,price,rule\nboard,1,,0.95,\ncant,,,0.60,\n"
        "log,,,350,doyle\n");
    prices.close();
    form->LogLengthEdt()->setText("16");
    ModalDriver answers;
    answers.Then(AnswerFile(dir.path(), "valued"));
    QTest::keyClick(form.get(), Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    QVERIFY(answers.AllAnswered());
    QVERIFY(QFile::exists(dir.filePath("valued.pdf")));
    QString text;
    for (const brevlin::test::PdfPage& page :
         brevlin::test::ReadPdfPages(dir.filePath("valued.pdf").toStdString()))
      for (const std::string& line : brevlin::test::PdfLines(page, 0))
        text += QString::fromStdString(line).replace(QChar::Nbsp, ' ') + "\n";
    // The worked example at 16 feet: its 12 x 16 cant, 256 board feet at 0.60.
    QVERIFY2(text.contains("Cant 153.60"), qPrintable(text));
    QVERIFY2(text.contains("Log cost (Doyle)"), qPrintable(text));

    QVERIFY(prices.open(QIODevice::WriteOnly | QIODevice::Truncate));
    prices.write("item,price\nboard,1\n");
    prices.close();
    QString error;
    answers.Then(AnswerMessage(error));
    form->findChild<QAction*>("SaveCutSheetAct")->trigger();
    QVERIFY(answers.AllAnswered());
    QVERIFY2(error.contains("Brevlin-prices.csv: Line 2: the row has no thickness"),
             qPrintable(error));
    QCOMPARE(QDir(dir.path()).entryList({"*.pdf"}), QStringList{"valued.pdf"});
  }

  // At the prices beside the case file a tapered log's sheet lists its boards trimmed to their
  // worth: its total is the valued plan's, less here (wide boards dear) than the most board feet.
  void ATaperedLogsSheetIsTrimmedByValueAtThePrices() {
    QTemporaryDir dir;
    auto form = brevlin::test::ShownForm();
    form->ExeDir = dir.path().toStdString() + "/";
    const char* priceText =
        "item,thickness,min_width,price,rule\nboard,1,,1.00,\nboard,1,12,1.50,\n"
        "cant,,,0.60,\nlog,,,350,doyle\n";
    QFile prices(dir.filePath("Brevlin-prices.csv"));
    QVERIFY(prices.open(QIODevice::WriteOnly));
    prices.write(priceText);
    prices.close();
    form->LogLengthEdt()->setText("16");
    form->LargeEndEdt()->setText("24");

    brevlin::LogPlanRequest request = form->Link().PlanRequest();
    const auto total = [&request] {
      const brevlin::LogYield yield = brevlin::LogYieldOf(brevlin::LogPlan::Make(request));
      return QString("Log total: %1 board feet")
          .arg(static_cast<double>(yield.BoardFeet.value()), 0, 'f', 1);
    };
    const QString byFeet = total();
    request.valuer = brevlin::ValuerAt(brevlin::PriceList::Parse(priceText));
    const QString byValue = total();
    QVERIFY2(byValue != byFeet, qPrintable(byValue));

    ModalDriver answers;
    answers.Then(AnswerFile(dir.path(), "tapered"));
    form->findChild<QAction*>("SaveCutSheetAct")->trigger();
    QVERIFY(answers.AllAnswered());
    QString text;
    for (const brevlin::test::PdfPage& page :
         brevlin::test::ReadPdfPages(dir.filePath("tapered.pdf").toStdString()))
      for (const std::string& line : brevlin::test::PdfLines(page, 0))
        text += QString::fromStdString(line).replace(QChar::Nbsp, ' ') + "\n";
    QVERIFY2(text.contains(byValue), qPrintable(text + byValue));
  }

  void CtrlPAsksTheLengthThenThePrinter() {
    auto form = brevlin::test::ShownForm();
    QTemporaryDir dir;
    const QString path = dir.filePath("printed.pdf");
    form->LogLengthEdt()->setText("12.5");  // refused: asked again
    ModalDriver answers;
    answers.Then(AnswerLength(""));
    answers.Then(AnswerPrintToFile(path));
    QTest::keyClick(form->Memo3, Qt::Key_P, Qt::ControlModifier);
    QVERIFY(answers.AllAnswered());
    QVERIFY(QFile::exists(path));
  }

  void TheResultsMenuKeepsItsOwnItems() {
    TForm1 form;
    QStringList items;  // the shown menu's items, read before it closes (and deletes itself)
    QTimer::singleShot(0, [&items] {
      for (QWidget* top : QApplication::topLevelWidgets()) {
        auto* menu = qobject_cast<QMenu*>(top);
        if (menu == nullptr || !menu->isVisible())
          continue;
        for (QAction* action : menu->actions())
          items << (action->isSeparator() ? QString("-") : action->text());
        menu->close();
      }
    });
    emit form.Memo3->customContextMenuRequested(QPoint(5, 5));
    QTRY_VERIFY(!items.isEmpty());
    QVERIFY(items.size() > 7);
    QVERIFY(items.contains("&Copy\tCtrl+C") || items.contains("&Copy"));  // the memo's own
    QCOMPARE(items.mid(items.size() - 7),
             (QStringList{"-", "&Print cut sheet...", "Save cut sheet as P&DF...", "Log &yield...",
                          "Log &list...", "Side &view...", "Log se&ttings..."}));
  }
};

BREVLIN_QTEST_MAIN(CutSheetWindowTest)
#include "cut_sheet_window_test.moc"
