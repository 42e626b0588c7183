// The decimal separator of the user's regional settings, here German ones (a decimal comma).

#include <QAction>
#include <QEvent>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

#include "companions/log_list/log_list_model.h"
#include "companions/log_list/log_list_window.h"
#include "mainform/price_list_dialog.h"
#include "mainform/tform1.h"
#include "mainform/widgets/labeled_edit.h"
#include "mainform/widgets/page_control.h"
#include "mainform/widgets/radio_group.h"
#include "tests/window/offscreen_main.h"
#include "tests/window/window_test_support.h"

// Runs the main form, the log list and the price list under a locale with a decimal comma, and
// checks both what they show and what they write to disk. Each test asks the system locale first
// and skips itself when the separator is not a comma, so a run under another locale checks nothing
// here. The tests share no state: each builds its own form or dialog, and those that need files
// use a temporary folder.
class TForm1LocaleTest : public QObject {
  Q_OBJECT

 private slots:
  void ReadsAndWritesTheLocalesSeparator() {
    if (QLocale::system().decimalPoint() != QStringLiteral(","))
      QSKIP("run under LC_ALL=de_DE.UTF-8");
    auto form = brevlin::test::ShownForm();
    QCOMPARE(form->DecimalSeparator(), ',');
    // sendEvent delivers the event before it returns, so the next check sees the separator as the
    // form's handling of the change left it.
    QEvent localeChange(QEvent::LocaleChange);
    QCoreApplication::sendEvent(form.get(), &localeChange);
    QCOMPARE(form->DecimalSeparator(), ',');

    form->TextGrp->SetItemIndex(0);
    form->DepthEdt->setText("20,5");
    form->ThickEdt->setText("1,0");
    form->SawBtnClick();
    QCOMPARE(brevlin::test::MemoLines(form->Memo3).at(0),
             QStringLiteral("Diameter: 20,5, Board Thickness: 1,0, Blade Thickness: 0,0"));
    // The point is not this locale's separator: the diameter's default.
    form->DepthEdt->setText("20.5");
    // "20.5" counts as no number, so the plan takes 24, which is neither the 20,5 planned before
    // nor the 20 the box shows at start.
    form->SawBtnClick();
    QCOMPARE(brevlin::test::MemoLines(form->Memo3).at(0),
             QStringLiteral("Diameter: 24,0, Board Thickness: 1,0, Blade Thickness: 0,0"));
  }

  // A point is no separator here: the box says so and names the default planned instead.
  // A log list's file holds points, so that it reads back under any locale; the table shows the
  // numbers with a comma here.
  void ALogListShowsCommasAndWritesPoints() {
    if (QLocale::system().decimalPoint() != QStringLiteral(","))
      QSKIP("run under LC_ALL=de_DE.UTF-8");
    auto form = brevlin::test::ShownForm();
    // The action has to run before the lookup below, which finds the log list window among the
    // form's children.
    form->findChild<QAction*>("LogListAct")->trigger();
    auto* window = form->findChild<brevlin::LogListWindow*>();
    QTemporaryDir dir;
    QFile english(dir.filePath("english.csv"));
    QVERIFY(english.open(QIODevice::WriteOnly));
    english.write("name,diameter,length,cant_width\nOak,19.5,12,6.25\n");
    // Closing flushes the buffered text, so the window reads the complete file.
    english.close();
    window->OpenFile(english.fileName());
    QAbstractItemModel* model = window->Model();
    QCOMPARE(model->index(0, brevlin::LogListModel::kDiameter).data().toString(), QString("19,5"));
    QCOMPARE(model->index(0, brevlin::LogListModel::kCantWidth).data().toString(), QString("6,25"));
    // The file has no board thickness column; the value is typed with a comma, as a user here
    // would, and must come out as 1.5 in the saved row.
    QVERIFY(model->setData(model->index(0, brevlin::LogListModel::kBoardThick), "1,5"));
    window->PlanAll();
    // Planning goes on after PlanAll returns, so the test keeps the event loop running for up to
    // 60 seconds until the window is idle. Only then does an empty error cell mean that the row
    // was planned.
    QTRY_VERIFY_WITH_TIMEOUT(!window->Busy(), 60000);
    QCOMPARE(model->index(0, brevlin::LogListModel::kError).data().toString(), QString());
    window->SaveFile(dir.filePath("saved.csv"));
    QFile saved(dir.filePath("saved.csv"));
    QVERIFY(saved.open(QIODevice::ReadOnly));
    // The line breaks on both sides pin the whole row: thickness 1.5, three empty fields, then
    // cant width 6.25. The file is opened without text mode, so the carriage returns stay visible.
    QVERIFY2(saved.readAll().contains("\r\nOak,19.5,12,1.5,,,,6.25\r\n"), "points in the file");
  }

  // The price list's numbers show with a comma, and a comma typed is saved as a point.
  void ThePricesShowCommasAndSavePoints() {
    if (QLocale::system().decimalPoint() != QStringLiteral(","))
      QSKIP("run under LC_ALL=de_DE.UTF-8");
    QTemporaryDir dir;
    const std::string file = QFile::encodeName(dir.filePath("Brevlin-prices.csv")).toStdString();
    QFile prices(QString::fromStdString(file));
    QVERIFY(prices.open(QIODevice::WriteOnly));
    prices.write(
        "item,thickness,min_width,price,rule\nboard,1,,0.95,\ncant,,,0.6,\n"
        "log,,,350,doyle\n");
    // The same QFile is opened again after the save, which works only if it is closed here.
    prices.close();
    brevlin::PriceListDialog dialog(brevlin::PriceFilePlace{file, file, false});
    QCOMPARE(dialog.Table()->item(0, 3)->text(), QString("0,95"));
    // Row 1 is the cant, since the header line takes no table row, and column 3 is the price.
    dialog.Table()->item(1, 3)->setText("0,65");
    dialog.Save();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QVERIFY(prices.open(QIODevice::ReadOnly));
    QVERIFY(prices.readAll().contains("cant,,,0.65,"));
  }

  void APointInABoxIsMarked() {
    if (QLocale::system().decimalPoint() != QStringLiteral(","))
      QSKIP("run under LC_ALL=de_DE.UTF-8");
    auto form = brevlin::test::ShownForm();
    // The hint is kept before any bad text is entered, because a mark adds its line below the hint
    // and must leave it unchanged once the text is good.
    const QString thickHint = form->ThickEdt->toolTip();
    form->ThickEdt->setText("0.25");
    QCOMPARE(form->ThickEdt->toolTip(),
             thickHint +
                 "\n\"0.25\" is no number (the decimal separator is ','): the default 1 "
                 "is used.");
    form->BladeEdt->setText("");
    // The default named is 0,045, not the 0,00 the box shows at start, and it too is written with
    // a comma.
    QVERIFY(form->BladeEdt->toolTip().endsWith("\nThe box is empty: the default 0,045 is used."));
    form->ThickEdt->setText("0,25");
    QCOMPARE(form->ThickEdt->toolTip(), thickHint);
  }

  // What a box shows at start is what is planned, not the default its point text would give.
  void StartTextsAreWrittenWithTheLocalesSeparator() {
    if (QLocale::system().decimalPoint() != QStringLiteral(","))
      QSKIP("run under LC_ALL=de_DE.UTF-8");
    auto form = brevlin::test::ShownForm();
    const QStringList shown = {form->DepthEdt->text(),    form->CantwEdt->text(),
                               form->ThickEdt->text(),    form->BladeEdt->text(),
                               form->MinWidthEdt->text(), form->MinBladeEdt->text()};
    // Were the blade's text "0.00", it would count as no number here and 0,045 would be planned
    // instead of 0.
    QCOMPARE(shown, (QStringList{"20", "12", "1,0", "0,00", "3,0", "1,0"}));
    form->TextGrp->SetItemIndex(0);
    brevlin::test::ClickTab(form->PageControl2->tabBar(), 1);
    // The widths are chords of a circle 20 across: at height 19, 9 above the centre, 2 * sqrt(100
    // - 81) is 8,7; at 18 it is 12,0 and at 17 it is 14,3. The cant height follows likewise from
    // its width of 12: 2 * sqrt(100 - 36) is 16,0.
    QCOMPARE(brevlin::test::MemoLines(form->Memo3),
             (QStringList{"Diameter: 20,0, Board Thickness: 1,0, Blade Thickness: 0,0",
                          "Cant Width: 12,0, Cant Height: 16,0, Min Board Width 3,0", "", "Face 2",
                          "Board 1: Height: 19,0, Width: 8,7", "Board 2: Height: 18,0, Width: 12,0",
                          "Board 3: Height: 17,0, Width: 14,3"}));
  }
};

BREVLIN_QTEST_MAIN(TForm1LocaleTest)
#include "tform1_locale_test.moc"
