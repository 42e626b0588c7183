// The window's log yield view: how it opens, what it shows of the worked example, how it follows
// the window's plans and its own length, its errors, and the cant-width curve's click.

#include <QAction>
#include <QApplication>
#include <QBarCategoryAxis>
#include <QChart>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScatterSeries>
#include <QScreen>
#include <QScrollArea>
#include <QSignalSpy>
#include <QTableWidget>
#include <QValueAxis>
#include <QtTest>
#include <cmath>
#include <string>

#include "companions/log_yield/cant_curve_chart.h"
#include "companions/log_yield/log_yield_view.h"
#include "companions/log_yield/pattern_value_panel.h"
#include "companions/log_yield/yield_scale_chart.h"
#include "mainform/main_window_link.h"
#include "mainform/tform1.h"
#include "mainform/widgets/face_image.h"
#include "mainform/widgets/labeled_edit.h"
#include "sawlog/best_pattern/best_pattern_table.h"
#include "sawlog/log_plan/log_plan.h"
#include "sawlog/prices/metric_prices.h"
#include "sawlog/prices/plan_value.h"
#include "sawlog/prices/value_table.h"
#include "sawlog/yield/log_yield.h"
#include "tests/store/temp_folder.h"
#include "tests/window/offscreen_main.h"
#include "tests/window/window_test_support.h"

using brevlin::LogYieldView;
using brevlin::TForm1;

using brevlin::test::TableRows;

namespace {

QAction* YieldAction(const TForm1& form) {
  return form.findChild<QAction*>("LogYieldAct");
}

LogYieldView* OpenView(TForm1& form) {
  YieldAction(form)->trigger();
  return form.findChild<LogYieldView*>();
}

// The view shows its errors itself: no box opens over either window.
bool NoBoxOpen() {
  QCoreApplication::processEvents();
  return QApplication::activeModalWidget() == nullptr &&
         qApp->findChildren<QMessageBox*>().isEmpty();
}

// Lets the window run until the panel's search of the best patterns has ended.
void WaitForSearch(const brevlin::PatternValuePanel* panel) {
  if (!QTest::qWaitFor([panel] { return !panel->Searching(); }, 120000))
    qFatal("the search did not end");
}

// A price list of the most thicknesses the search takes, each a hair thick: on a log of 250
// inches each pattern plans thousands of boards, so the search lasts long enough to watch.
std::string SlowPrices() {
  std::string text = "item,thickness,min_width,price,rule\n";
  for (int i = 1; i <= 50; ++i)
    text += "board,0.0" + std::to_string(10 + i) + ",,1,\n";
  return text + "cant,,,0.5,\nlog,,,300,doyle\n";
}

}  // namespace

class LogYieldViewTest : public QObject {
  Q_OBJECT

 private slots:
  void TheActionSitsOnTheResultsAndTheImagesWithCtrlY() {
    TForm1 form;
    QAction* action = YieldAction(form);
    QVERIFY(action);
    QCOMPARE(action->text(), QString("Log &yield..."));
    QCOMPARE(action->shortcut(), QKeySequence("Ctrl+Y"));
    for (brevlin::FaceImage* image : {form.Image1, form.Image2, form.Image3, form.Image4})
      QVERIFY(image->actions().contains(action));
    QVERIFY(form.actions().contains(action));
  }

  void CtrlYOpensOneViewAndRaisesItAgain() {
    auto form = brevlin::test::ShownForm();
    QVERIFY(form->findChild<LogYieldView*>() == nullptr);
    // Also from a text box, whose own Ctrl+Y would be redo.
    form->DepthEdt->setFocus();
    QTest::keyClick(form->DepthEdt, Qt::Key_Y, Qt::ControlModifier);
    auto* view = form->findChild<LogYieldView*>();
    QVERIFY(view && view->isVisible());
    QVERIFY(!view->isModal());
    QVERIFY(view->isWindow());
    QCOMPARE(form->DepthEdt->text(), QString("20"));
    view->close();
    QTest::keyClick(form->Memo3, Qt::Key_Y, Qt::ControlModifier);
    QVERIFY(view->isVisible());
    YieldAction(*form)->trigger();
    QCOMPARE(form->findChildren<LogYieldView*>().size(), 1);
  }

  // The worked example at the start values, 16 feet long: the view's table and the scale.
  void ShowsTheWorkedExamplesTally() {
    auto form = brevlin::test::ShownForm();
    LogYieldView* view = OpenView(*form);
    QCOMPARE(view->LengthEdit()->text(), QString("16"));
    QCOMPARE(TableRows(view->TallyTable()),
             (QStringList{"Face 1 | 1 board, 11.6 bd ft", "Face 2 | 3 boards, 46.7 bd ft",
                          "Face 3 | 1 board, 11.6 bd ft", "Face 4 | 3 boards, 46.7 bd ft",
                          "Boards | 8 boards, 116.6 bd ft", "Cant 12.0 x 16.0 | 256.0 bd ft",
                          "Total with the cant | 372.6 bd ft"}));
    QCOMPARE(TableRows(view->ScaleTable()),
             (QStringList{"Doyle | 256 | 45.5 %", "Scribner Decimal C | 280 | 33.1 %",
                          "International 1/4-inch | 290 | 28.5 %",
                          "International 1/8-inch | 320 | 16.4 %"}));
    QVERIFY(view->ErrorLabel()->isHidden());
    // The current cant width is marked on the curve at its total.
    const QList<QPointF> marked = view->CurveChart()->CurrentMark()->points();
    QCOMPARE(marked.size(), 1);
    QCOMPARE(marked[0].x(), 12.0);
    QCOMPARE(qRound(marked[0].y() * 10), 3726);
  }

  // In millimetres the same boards in cubic metres, and the metric scales where the inch rules are.
  void InMillimetresShowsTheMetricTables() {
    auto form = brevlin::test::ShownForm();
    LogYieldView* view = OpenView(*form);
    form->SetUnits(brevlin::Units::Millimetres);
    QCOMPARE(view->LengthEdit()->text(), QString("4.8768"));  // the one length, in metres
    QCOMPARE(form->LogLengthEdt()->text(), QString("4.8768"));
    brevlin::test::ClickWidget(form->SawBtn);
    QCOMPARE(view->TallyTable()->horizontalHeaderItem(0)->text(), QString("Log of 4.88 m"));
    QCOMPARE(TableRows(view->TallyTable()),
             (QStringList{"Face 1 | 1 board, 0.027 m3", "Face 2 | 3 boards, 0.110 m3",
                          "Face 3 | 1 board, 0.027 m3", "Face 4 | 3 boards, 0.110 m3",
                          "Boards | 8 boards, 0.275 m3", "Cant 304.8 x 406.4 mm | 0.604 m3",
                          "Total with the cant | 0.879 m3"}));
    const QStringList scales = TableRows(view->ScaleTable());
    QCOMPARE(scales.size(), 8);
    QCOMPARE(scales[0], QString("JAS | 1.200 m3 | 73.3 %"));
    QCOMPARE(scales[4], QString("Brereton | - | -"));  // a cylinder has no large end
    QCOMPARE(view->ScaleTable()->horizontalHeaderItem(1)->text(), QString("Volume"));
    // Back in inches, the next plan shows the inch tables again.
    form->SetUnits(brevlin::Units::Inches);
    QCOMPARE(form->LogLengthEdt()->text(), QString("16"));
    brevlin::test::ClickWidget(form->SawBtn);
    QCOMPARE(view->ScaleTable()->horizontalHeaderItem(1)->text(), QString("Scale (bd ft)"));
    QCOMPARE(TableRows(view->ScaleTable())[0], QString("Doyle | 256 | 45.5 %"));
  }

  // In millimetres the view's length is in metres and need not be whole feet; the charts are in
  // millimetres and cubic metres, the curve on a 5 mm grid whose click types whole millimetres.
  void InMillimetresALogOfAnyLengthWithMetricCharts() {
    auto form = brevlin::test::ShownForm();
    LogYieldView* view = OpenView(*form);
    form->SetUnits(brevlin::Units::Millimetres);
    QCOMPARE(view->findChild<QLabel*>()->parentWidget(), view->LengthEdit()->parentWidget());
    view->LengthEdit()->setText("4.2");
    QCOMPARE(form->LogLengthEdt()->text(), QString("4.2"));  // the one length
    QVERIFY(!view->LengthEdit()->toolTip().contains("feet"));
    QVERIFY(view->ErrorLabel()->isHidden());
    QCOMPARE(view->TallyTable()->horizontalHeaderItem(0)->text(), QString("Log of 4.20 m"));
    QCOMPARE(TableRows(view->TallyTable()).last(), QString("Total with the cant | 0.757 m3"));
    brevlin::CantCurveChart* curve = view->CurveChart();
    const auto title = [curve](Qt::Orientation axis) {
      return curve->chart()->axes(axis).constFirst()->titleText();
    };
    QCOMPARE(title(Qt::Horizontal), QString("Cant width (mm)"));
    QCOMPARE(title(Qt::Vertical), QString("Cubic metres"));
    // The bars in cubic metres: the sawn volume and the total beside each scale in m3.
    auto* bars = view->findChild<brevlin::YieldScaleChart*>();
    QVERIFY(bars);
    QCOMPARE(bars->chart()->axes(Qt::Vertical).constFirst()->titleText(), QString("Cubic metres"));
    QCOMPARE(qobject_cast<QBarCategoryAxis*>(bars->chart()->axes(Qt::Horizontal).constFirst())
                 ->categories(),
             (QStringList{"Boards", "Total", "JAS", "Rev. JAS", "Hoppus", "Frustum"}));
    QCOMPARE(curve->Points()->count(), 102);  // 0 to 505 mm of a 508 mm log
    QCOMPARE(curve->Points()->at(61).x(), 305.0);
    const QList<QPointF> mark = curve->CurrentMark()->points();
    QCOMPARE(mark.size(), 1);
    QCOMPARE(mark[0].x(), 304.8);
    QCOMPARE(qRound(mark[0].y() * 1000), 757);
    emit curve->Points()->clicked(QPointF(306, 0.7));
    QCOMPARE(form->CantwEdt->text(), QString("305"));
    QCOMPARE(curve->CurrentMark()->points().constFirst().x(), 305.0);
    // Without prices the best patterns are ranked in cubic metres, headed in millimetres.
    brevlin::PatternValuePanel* panel = view->ValuePanel();
    WaitForSearch(panel);
    QVERIFY(panel->PriceLabel()->text().endsWith("in cubic metres"));
    QVERIFY(panel->GainLabel()->text().contains("by cubic metres with the cant"));
    QCOMPARE(panel->BestTable()->horizontalHeaderItem(2)->text(), QString("Cant (mm)"));
    QCOMPARE(panel->BestTable()->horizontalHeaderItem(3)->text(), QString("m3"));
    // A length the plan refuses is marked and shown in the view.
    view->LengthEdit()->setText("0");
    QVERIFY(!view->ErrorLabel()->isHidden());
    const QString refused(
        "The log length must be a positive number of metres up to 304.8, not '0'");
    QCOMPARE(view->LengthEdit()->toolTip(), refused);
    QVERIFY2(view->ErrorLabel()->text().startsWith(refused),
             qPrintable(view->ErrorLabel()->text()));
    QVERIFY(form->LogLengthEdt()->toolTip().contains(refused));
    // Back in inches: the caption and the charts' units follow.
    view->LengthEdit()->setText("4.8768");
    form->SetUnits(brevlin::Units::Inches);
    QCOMPARE(view->LengthEdit()->text(), QString("16"));
    QCOMPARE(title(Qt::Horizontal), QString("Cant width (in)"));
    WaitForSearch(panel);
    QCOMPARE(panel->BestTable()->horizontalHeaderItem(2)->text(), QString("Cant width"));
    QCOMPARE(panel->BestTable()->horizontalHeaderItem(3)->text(), QString("Bd ft"));
  }

  // In millimetres the value is that of a cubic metre with the recovery against the list's
  // metric scale, and the best patterns are in millimetres, as the tool gives them from the same
  // plan; a click on one types its millimetres into the boxes and saws it.
  void InMillimetresTheValueAndTheBestPatternsAreMetric() {
    brevlin::test::TempFolder folder;
    brevlin::test::WriteBytes(folder.PathOf("Brevlin-prices.csv"),
                              "item,thickness,min_width,price,rule,units\n"
                              "board,25,,400,,mm\nboard,50,,380,,mm\ncant,,,300,,mm\n"
                              "log,,,80,jas,\n");
    auto form = brevlin::test::ShownForm();
    form->ExeDir = folder.Dir();
    form->SetUnits(brevlin::Units::Millimetres);
    LogYieldView* view = OpenView(*form);
    view->LengthEdit()->setText("4.2");
    brevlin::PatternValuePanel* panel = view->ValuePanel();
    WaitForSearch(panel);
    QVERIFY(panel->ValueTable()->isVisible());

    const brevlin::LogPlan plan = brevlin::LogPlan::Make(form->PlanRequest());
    const brevlin::MetricYield yield = brevlin::MetricYieldOf(plan);
    const brevlin::PriceList prices = *brevlin::LoadPriceList(folder.PathOf("Brevlin-prices.csv"));
    QStringList cells;
    for (const QString& row : TableRows(panel->ValueTable()))
      for (const QString& cell : row.split(" | "))
        if (!cell.isEmpty())
          cells << cell;
    QStringList expected;
    for (const brevlin::YieldRow& row :
         brevlin::ValueRows(brevlin::MetricPlanValueOf(plan, yield, prices), '.'))
      expected << QString::fromStdString(row.Label) << QString::fromStdString(row.Value);
    cells.sort();
    expected.sort();
    QCOMPARE(cells, expected);
    QVERIFY(expected.contains("Recovery (JAS)"));
    QVERIFY(expected.contains("Log cost (JAS)"));

    QTableWidget* best = panel->BestTable();
    QCOMPARE(best->horizontalHeaderItem(1)->text(), QString("Thick (mm)"));
    QVERIFY(!best->isColumnHidden(4));
    const brevlin::BestPatterns found = brevlin::FindBestPatterns(plan, &prices);
    const std::vector<brevlin::PatternRow> rows = brevlin::PatternRows(found, '.');
    QCOMPARE(best->rowCount(), static_cast<int>(rows.size()));
    for (int r = 0; r < best->rowCount(); ++r) {
      const brevlin::PatternRow& p = rows[static_cast<std::size_t>(r)];
      QCOMPARE(TableRows(best)[r],
               QString::fromStdString(p.Label + " | " + p.BoardThick + " | " + p.CantWidth + " | " +
                                      p.BoardFeet + " | " + p.Value));
    }
    QVERIFY(panel->GainLabel()->text().contains(QString::fromStdString(GainText(found, '.'))));

    const QString thick = QString::fromStdString(found.Best[1].Point.BoardThickText);
    const QString cant = QString::fromStdString(found.Best[1].Point.CantWidthText);
    QVERIFY2(thick == "25" || thick == "50", qPrintable(thick));
    const QString value = best->item(1, 4)->text();
    const brevlin::test::PlanCounter plans(form->Memo3);
    QTest::mouseClick(best->viewport(), Qt::LeftButton, {},
                      best->visualItemRect(best->item(1, 2)).center());
    QCOMPARE(form->ThickEdt->text(), thick);
    QCOMPARE(form->CantwEdt->text(), cant);
    QCOMPARE(plans.Count(), 1);
    WaitForSearch(panel);
    // The pattern applied is now the current one, at the value it was ranked at.
    QCOMPARE(best->item(best->rowCount() - 1, 1)->text(), thick);
    QCOMPARE(best->item(best->rowCount() - 1, 4)->text(), value);
    QVERIFY(NoBoxOpen());
    form->SetUnits(brevlin::Units::Inches);
  }

  void FollowsANewPlanAndItsLength() {
    auto form = brevlin::test::ShownForm();
    LogYieldView* view = OpenView(*form);
    const QStringList before = TableRows(view->TallyTable());
    form->DepthEdt->setText("30");
    QCOMPARE(TableRows(view->TallyTable()), before);  // typing alone plans nothing
    brevlin::test::ClickWidget(form->SawBtn);
    const QStringList after = TableRows(view->TallyTable());
    QVERIFY(after != before);
    QVERIFY(after.contains("Cant 12.0 x 27.5 | 439.9 bd ft"));

    view->LengthEdit()->setText("8");
    QVERIFY(TableRows(view->TallyTable()).contains("Cant 12.0 x 27.5 | 220.0 bd ft"));
    QCOMPARE(view->TallyTable()->horizontalHeaderItem(0)->text(), QString("Log of 8 ft"));
    // The length stays while the window lives, closed and opened again.
    view->close();
    QCOMPARE(OpenView(*form), view);
    QCOMPARE(view->LengthEdit()->text(), QString("8"));
  }

  void ARefusedLengthShowsItsTextInTheView_data() {
    QTest::addColumn<QString>("length");
    for (const char* length : {"0", "41", "16.5", "-8", "ten", ""})
      QTest::newRow(length) << QString(length);
  }
  void ARefusedLengthShowsItsTextInTheView() {
    QFETCH(QString, length);
    auto form = brevlin::test::ShownForm();
    LogYieldView* view = OpenView(*form);
    const QColor plain = view->LengthEdit()->palette().color(QPalette::Base);
    view->LengthEdit()->setText(length);
    // Marked as the main window's length box is, with the same message.
    QVERIFY(view->LengthEdit()->palette().color(QPalette::Base) != plain);
    QCOMPARE(view->LengthEdit()->toolTip(),
             QString("The log length must be a whole number of feet from 1 to 40"));
    QCOMPARE(form->LogLengthEdt()->palette().color(QPalette::Base) != plain, !length.isEmpty());
    QVERIFY(view->ErrorLabel()->isVisible());
    QCOMPARE(view->ErrorLabel()->text(),
             QString("The log length must be a whole number of feet from 1 to 40."));
    QCOMPARE(view->TallyTable()->rowCount(), 0);
    QVERIFY(NoBoxOpen());
    view->LengthEdit()->setText("12");
    QCOMPARE(view->LengthEdit()->palette().color(QPalette::Base), plain);
    QVERIFY(view->ErrorLabel()->isHidden());
    QCOMPARE(view->TallyTable()->rowCount(), 7);
  }

  // Inputs that cannot be planned: the view shows the text the error box would show, and keeps
  // its own boxes closed; a face that fails shows its text in its row as well.
  void InputsThatCannotBePlannedShowTheirTextInTheView() {
    auto form = brevlin::test::ShownForm();
    LogYieldView* view = OpenView(*form);
    // "Saw it!" shows its own box; the view shows the same text and opens none.
    form->DepthEdt->setText("0");
    QString boxText;
    brevlin::test::AnswerNextModal([&boxText](QWidget* dialog) {
      auto* box = qobject_cast<QMessageBox*>(dialog);
      boxText = box ? box->text() : QString("not a message box");
      dialog->close();
    });
    brevlin::test::ClickWidget(form->SawBtn);
    QVERIFY(NoBoxOpen());
    QVERIFY(view->ErrorLabel()->isVisible());
    QCOMPARE(view->ErrorLabel()->text(),
             QString("Floating point division by zero.\nCheck \"Minimum Log Diameter\": a diameter "
                     "of zero leaves no log."));
    QCOMPARE(view->ErrorLabel()->text(), boxText);

    form->DepthEdt->setText("20");
    form->MinBladeEdt->setText("-0.5");
    form->CantwEdt->setText("0");
    emit form->Planned();
    QVERIFY(NoBoxOpen());
    QVERIFY(view->ErrorLabel()->text().startsWith("Face 1: Invalid floating point operation.\n"));
    QVERIFY(TableRows(view->TallyTable()).contains("Face 1 | Invalid floating point operation"));
  }

  // A click near a point of the curve puts that point's cant width into the window's box.
  void AClickOnTheCurveSetsTheCantWidth_data() {
    QTest::addColumn<qreal>("x");
    QTest::addColumn<QString>("cantWidth");
    QTest::addColumn<qreal>("marked");
    QTest::newRow("8.1 -> 8") << 8.1 << "8" << 8.0;
    QTest::newRow("12.3 -> 12.25") << 12.3 << "12.25" << 12.25;
    QTest::newRow("0.4 -> 0.5") << 0.4 << "0.5" << 0.5;
    // The diameter itself: the largest square cant, 20 / sqrt(2), is marked.
    QTest::newRow("past the diameter -> 20") << 25.0 << "20" << std::sqrt(200.0);
  }
  void AClickOnTheCurveSetsTheCantWidth() {
    QFETCH(qreal, x);
    QFETCH(QString, cantWidth);
    QFETCH(qreal, marked);
    auto form = brevlin::test::ShownForm();
    LogYieldView* view = OpenView(*form);
    QScatterSeries* points = view->CurveChart()->Points();
    QVERIFY(points);
    QCOMPARE(points->count(), 81);  // 0 to 20 inches in quarters
    brevlin::test::PlanCounter plans(form->Memo3);
    emit points->clicked(QPointF(x, 300));
    QCOMPARE(form->CantwEdt->text(), cantWidth);
    // The click plans, as "Saw it!" does: the window's results are of the new cant width.
    QCOMPARE(plans.Count(), 1);
    QCOMPARE(form->StaleLabel()->text(), QString());
    const QString planned = form->Memo3->toPlainText();
    brevlin::test::ClickWidget(form->SawBtn);
    QCOMPARE(form->Memo3->toPlainText(), planned);
    // The view follows the new cant width.
    const QList<QPointF> mark = view->CurveChart()->CurrentMark()->points();
    QCOMPARE(mark.size(), 1);
    QCOMPARE(mark[0].x(), marked);
  }

  // From the keyboard: the ring starts on the marked width, the arrows move it a quarter inch a
  // step, Home and End go to the ends, and Enter plans with it.
  void TheCurvesPointMovesWithTheArrowKeys() {
    auto form = brevlin::test::ShownForm();
    LogYieldView* view = OpenView(*form);
    QTRY_COMPARE(QApplication::activeWindow(), view);
    brevlin::CantCurveChart* curve = view->CurveChart();
    curve->setFocus(Qt::TabFocusReason);
    QVERIFY(curve->hasFocus());
    const auto ringAt = [curve] {
      const QList<QPointF> ring = curve->KeyPoint()->points();
      return ring.size() == 1 ? ring[0].x() : -1.0;
    };
    QCOMPARE(ringAt(), 12.0);
    const struct {
      Qt::Key key;
      qreal at;
    } steps[] = {{Qt::Key_Left, 11.75}, {Qt::Key_Left, 11.5},  {Qt::Key_Right, 11.75},
                 {Qt::Key_Up, 12.0},    {Qt::Key_Down, 11.75}, {Qt::Key_Home, 0.0},
                 {Qt::Key_Left, 0.0},   {Qt::Key_End, 20.0},   {Qt::Key_Right, 20.0}};
    for (const auto& step : steps) {
      QTest::keyClick(curve, step.key);
      QCOMPARE(ringAt(), step.at);
    }
    QTest::keyClick(curve, Qt::Key_Home);
    for (int i = 0; i < 32; ++i)
      QTest::keyClick(curve, Qt::Key_Right);
    QCOMPARE(form->CantwEdt->text(), QString("12"));  // moving alone changes nothing
    QTest::keyClick(curve, Qt::Key_Return);
    QCOMPARE(form->CantwEdt->text(), QString("8"));
    QVERIFY2(brevlin::test::MemoLines(form->Memo3).at(1).startsWith("Cant Width: 8,"),
             qPrintable(form->Memo3->toPlainText()));
    QCOMPARE(ringAt(), 8.0);  // from the new mark
  }

  void EscAndCtrlWCloseIt() {
    auto form = brevlin::test::ShownForm();
    for (const QKeyCombination keys :
         {QKeyCombination(Qt::Key_Escape), QKeyCombination(Qt::CTRL, Qt::Key_W)}) {
      LogYieldView* view = OpenView(*form);
      QTRY_COMPARE(QApplication::activeWindow(), view);
      QTest::keyClick(view->LengthEdit(), keys.key(), keys.keyboardModifiers());
      QVERIFY(!view->isVisible());
      QVERIFY(form->isVisible());
    }
  }

  // The view follows a load: the loaded case's yield, not the last plan's.
  void FollowsALoad() {
    auto form = brevlin::test::ShownForm();
    LogYieldView* view = OpenView(*form);
    const QStringList before = TableRows(view->TallyTable());
    form->DepthEdt->setText("30");
    QCOMPARE(TableRows(view->TallyTable()), before);
    emit form->Loaded();  // as a load ends, with the case in the boxes
    QVERIFY(TableRows(view->TallyTable()).contains("Cant 12.0 x 27.5 | 439.9 bd ft"));
  }

  // The length is the window's one length: typed in either place, it shows in both.
  void ItsLengthIsTheWindowsLength() {
    auto form = brevlin::test::ShownForm();
    QCOMPARE(form->LogLengthEdt()->text(), QString("16"));
    form->LogLengthEdt()->setText("12");
    LogYieldView* view = OpenView(*form);
    QCOMPARE(view->LengthEdit()->text(), QString("12"));
    QCOMPARE(view->TallyTable()->horizontalHeaderItem(0)->text(), QString("Log of 12 ft"));
    form->LogLengthEdt()->setText("8");
    QCOMPARE(view->LengthEdit()->text(), QString("8"));
    QCOMPARE(view->TallyTable()->horizontalHeaderItem(0)->text(), QString("Log of 8 ft"));
    view->LengthEdit()->setText("10");
    QCOMPARE(form->LogLengthEdt()->text(), QString("10"));
    QCOMPARE(form->Link().LogLength(), std::string("10"));
  }

  // The window's large end is the view's log: 20 to 22 inches over 16 feet adds the volume and
  // the recovery, and the International rule reads the measured taper (here its own 1/2 inch
  // per 4 feet); a large end the log cannot have shows its text in the view, as a bad length.
  void TheLargeEndIsTheWindowsLargeEnd() {
    auto form = brevlin::test::ShownForm();
    LogYieldView* view = OpenView(*form);
    const QStringList cylinder = TableRows(view->TallyTable());
    form->LargeEndEdt()->setText("22");
    const QStringList tapered = TableRows(view->TallyTable());
    QCOMPARE(tapered.size(), cylinder.size() + 2);
    QVERIFY(tapered != cylinder.mid(0, cylinder.size()));  // trimmed, edged and short boards
    QCOMPARE(tapered[tapered.size() - 2], QString("Log volume | 38.5 cu ft (34.9 as a cylinder)"));
    QVERIFY(tapered.back().startsWith("Recovery | "));
    QVERIFY(TableRows(view->ScaleTable())[2].startsWith("International 1/4-inch | 290 | "));
    form->LargeEndEdt()->setText("19");
    QVERIFY(view->ErrorLabel()->isVisible());
    QCOMPARE(view->ErrorLabel()->text(),
             QString("The large end must be a diameter from the small end's up to 1000 inches, "
                     "not '19'."));
    QVERIFY(NoBoxOpen());
    form->LargeEndEdt()->clear();
    QCOMPARE(TableRows(view->TallyTable()), cylinder);
  }

  // With prices beside the case file a tapered log's boards are trimmed to their worth at them:
  // the view tallies and values the boards so trimmed, which here (wide boards dear) tally less
  // than the most board feet would.
  void ATaperedLogIsTrimmedByValueAtThePrices() {
    const std::string priceText =
        "item,thickness,min_width,price,rule\nboard,1,,1.00,\nboard,1,12,1.50,\n"
        "cant,,,0.60,\nlog,,,350,doyle\n";
    brevlin::test::TempFolder folder;
    brevlin::test::WriteBytes(folder.PathOf("Brevlin-prices.csv"), priceText);
    auto form = brevlin::test::ShownForm();
    form->ExeDir = folder.Dir();
    LogYieldView* view = OpenView(*form);
    form->LargeEndEdt()->setText("24");
    WaitForSearch(view->ValuePanel());

    brevlin::LogPlanRequest request = form->Link().PlanRequest();
    const auto boardsRow = [&request] {
      const brevlin::LogYield yield = brevlin::LogYieldOf(brevlin::LogPlan::Make(request));
      return QString("Boards | %1 boards, %2 bd ft")
          .arg(yield.Boards)
          .arg(static_cast<double>(yield.BoardFeet.value()), 0, 'f', 1);
    };
    const QString byFeet = boardsRow();
    request.valuer = brevlin::ValuerAt(brevlin::PriceList::Parse(priceText));
    const QString byValue = boardsRow();
    QVERIFY2(byValue != byFeet, qPrintable(byValue));
    QVERIFY2(TableRows(view->TallyTable()).contains(byValue),
             qPrintable(TableRows(view->TallyTable()).join("\n") + "\n" + byValue));
  }

  // With prices beside the case file: the plan's value, the best patterns by value; a click on
  // one puts its texts into the boxes and saws it, and the view follows.
  void AClickOnABestPatternAppliesAndPlansIt() {
    brevlin::test::TempFolder folder;
    brevlin::test::WriteBytes(folder.PathOf("Brevlin-prices.csv"),
                              "item,thickness,min_width,price,rule\n"
                              "board,1,,0.95,\nboard,1,8,1.20,\nboard,2,,0.85,\n"
                              "board,2,10,1.00,\ncant,,,0.60,\nlog,,,350,doyle\n");
    auto form = brevlin::test::ShownForm();
    form->ExeDir = folder.Dir();
    LogYieldView* view = OpenView(*form);
    brevlin::PatternValuePanel* panel = view->ValuePanel();
    WaitForSearch(panel);
    QVERIFY(panel->ValueTable()->isVisible());
    // The worked example at 16 feet: its 12 x 16 cant, 256 board feet at 0.60.
    QVERIFY(TableRows(panel->ValueTable()).contains("Face 2 | 56.00 | Cant | 153.60"));
    QTableWidget* best = panel->BestTable();
    QCOMPARE(best->rowCount(), 6);  // five and the current pattern
    QCOMPARE(best->item(5, 0)->text(), QString("Current"));
    QVERIFY(!best->isColumnHidden(4));
    const QString thick = best->item(1, 1)->text();
    const QString cant = best->item(1, 2)->text();
    const QString value = best->item(1, 4)->text();
    const brevlin::test::PlanCounter plans(form->Memo3);
    QTest::mouseClick(best->viewport(), Qt::LeftButton, {},
                      best->visualItemRect(best->item(1, 2)).center());
    QCOMPARE(form->ThickEdt->text(), thick);
    QCOMPARE(form->CantwEdt->text(), cant);
    QCOMPARE(plans.Count(), 1);  // sawn as "Saw it!" saws
    WaitForSearch(panel);
    QVERIFY(brevlin::test::MemoLines(form->Memo3)
                .value(0)
                .startsWith("Diameter: 20, Board Thickness: " + thick));
    // The view follows: the pattern applied is now the current one.
    QCOMPARE(best->item(best->rowCount() - 1, 1)->text(), thick);
    QCOMPARE(best->item(best->rowCount() - 1, 4)->text(), value);
    QVERIFY(NoBoxOpen());
    // The current pattern's row applies nothing.
    QTest::mouseClick(best->viewport(), Qt::LeftButton, {},
                      best->visualItemRect(best->item(best->rowCount() - 1, 0)).center());
    QCOMPARE(plans.Count(), 1);
  }

  // At its opening the view is as large as its tables and charts need, within the screen's
  // available area; every column has a title; the curve's axis follows its points.
  void OpensShowingItsTablesWithTitledColumnsAndAFittedCurve() {
    // No size kept from an earlier test's view.
    QFile::remove(QDir(qEnvironmentVariable("XDG_CONFIG_HOME")).filePath("Brevlin/window.conf"));
    brevlin::test::TempFolder folder;
    brevlin::test::WriteBytes(folder.PathOf("Brevlin-prices.csv"),
                              "item,thickness,min_width,price,rule\n"
                              "board,1,,0.95,\ncant,,,0.60,\nlog,,,350,doyle\n");
    auto form = brevlin::test::ShownForm();
    form->ExeDir = folder.Dir();
    LogYieldView* view = OpenView(*form);
    const QRect area = view->screen()->availableGeometry();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);  // the filled tables
    const QSize needs = view->findChild<QScrollArea*>()->widget()->sizeHint();
    QVERIFY(area.contains(view->frameGeometry()));
    const QSize frame = view->frameGeometry().size() - view->size();
    QVERIFY2(view->width() >= std::min(needs.width(), area.width() - frame.width()) &&
                 view->height() >= std::min(needs.height(), area.height() - frame.height()),
             qPrintable(QString("%1x%2 for %3x%4 in %5x%6")
                            .arg(view->width())
                            .arg(view->height())
                            .arg(needs.width())
                            .arg(needs.height())
                            .arg(area.width())
                            .arg(area.height())));
    QStringList untitled;
    for (const QTableWidget* table : view->findChildren<QTableWidget*>())
      for (int c = 0; c < table->columnCount(); ++c)
        if (!table->isColumnHidden(c) && table->horizontalHeaderItem(c)->text().isEmpty())
          untitled << table->objectName() + QString::number(c);
    QVERIFY2(untitled.isEmpty(), qPrintable(untitled.join(' ')));
    QVERIFY(view->ValuePanel()->findChild<QLabel*>("BestGain")->wordWrap());

    // The worked example's curve runs from 372 to 394 board feet: the axis spans about that, not
    // from 0, so that the step shows.
    qreal low = 1e9, high = 0;
    for (const QPointF& point : view->CurveChart()->Points()->points()) {
      low = std::min(low, point.y());
      high = std::max(high, point.y());
    }
    const auto* axis =
        qobject_cast<QValueAxis*>(view->CurveChart()->chart()->axes(Qt::Vertical).constFirst());
    QVERIFY(axis != nullptr);
    QVERIFY2(axis->min() <= low && axis->max() >= high, qPrintable(QString::number(axis->min())));
    QVERIFY2(axis->max() - axis->min() < 2 * (high - low),
             qPrintable(QString::number(axis->min())));
  }

  void WithoutPricesTheBestIsByBoardFeet() {
    brevlin::test::TempFolder folder;
    auto form = brevlin::test::ShownForm();
    form->ExeDir = folder.Dir();
    LogYieldView* view = OpenView(*form);
    brevlin::PatternValuePanel* panel = view->ValuePanel();
    WaitForSearch(panel);
    QVERIFY(panel->ValueTable()->isHidden());
    QVERIFY(panel->BestTable()->isColumnHidden(4));
    QCOMPARE(panel->BestTable()->item(0, 1)->text(), QString("1.0"));
    QVERIFY(panel->GainLabel()->text().contains("by board feet with the cant"));
    QVERIFY(panel->PriceLabel()->text().startsWith("No prices"));
    // A price file with a bad row says so in the view and searches in board feet meanwhile.
    brevlin::test::WriteBytes(folder.PathOf("Brevlin-prices.csv"), "item,price\nboard,1\n");
    view->Refresh();
    WaitForSearch(panel);
    QVERIFY(panel->PriceLabel()->text().contains("Line 2: the row has no thickness"));
    QVERIFY(panel->BestTable()->isColumnHidden(4));
    QVERIFY(NoBoxOpen());
  }

  // The search runs beside the window: the window's thread goes on (the progress moves while it
  // searches), Cancel stops it with what it planned ranked, "Search again" starts it anew, and a
  // window closed while it searches waits for it.
  void TheSearchRunsBesideTheWindowAndCancelStopsIt() {
    brevlin::test::TempFolder folder;
    brevlin::test::WriteBytes(folder.PathOf("Brevlin-prices.csv"), SlowPrices());
    auto form = brevlin::test::ShownForm();
    form->ExeDir = folder.Dir();
    form->DepthEdt->setText("250");
    LogYieldView* view = OpenView(*form);
    brevlin::PatternValuePanel* panel = view->ValuePanel();
    QVERIFY(panel->Searching());
    QVERIFY(panel->SearchProgress()->isVisible());
    QPushButton* button = panel->SearchButton();
    QVERIFY(button->isVisible());
    QCOMPARE(button->text(), QString("Cancel"));
    QVERIFY(panel->GainLabel()->text().startsWith("Searching the best patterns, by value"));
    QVERIFY(QTest::qWaitFor([panel] { return panel->SearchProgress()->value() > 0; }, 120000));
    QVERIFY(panel->Searching());
    const int points = panel->SearchProgress()->maximum();
    // Every thickness, flat sawn and with the cant widths by half inches from the narrowest
    // board (3 inches) up to the square cant.
    QCOMPARE(points, 50 * 350);

    QSignalSpy ended(panel, &brevlin::PatternValuePanel::SearchEnded);
    QTest::mouseClick(button, Qt::LeftButton);
    QVERIFY(ended.wait(120000));
    QVERIFY(!panel->Searching());
    QVERIFY(panel->SearchProgress()->isHidden());
    QCOMPARE(button->text(), QString("Search again"));
    QVERIFY(button->isVisible());
    const QString gain = panel->GainLabel()->text();
    QVERIFY2(gain.startsWith("Search cancelled: best of the "), qPrintable(gain));
    QVERIFY2(gain.contains(QString(" of %1 planned, by value").arg(points)), qPrintable(gain));
    QCOMPARE(panel->BestTable()->item(panel->BestTable()->rowCount() - 1, 0)->text(),
             QString("Current"));
    QVERIFY(NoBoxOpen());

    QTest::mouseClick(button, Qt::LeftButton);
    QVERIFY(panel->Searching());
    QCOMPARE(button->text(), QString("Cancel"));
    form.reset();  // closed while it searches: stopped, and no answer after
  }

  // A log whose own pattern plans whole but none of the thicknesses priced: the view says why,
  // as the tool does.
  void ASearchThatPlansNoPatternSaysWhy() {
    brevlin::test::TempFolder folder;
    brevlin::test::WriteBytes(folder.PathOf("Brevlin-prices.csv"),
                              "item,thickness,price,rule\nboard,0.0001,1,\ncant,,1,\n"
                              "log,,1,doyle\n");
    auto form = brevlin::test::ShownForm();
    form->ExeDir = folder.Dir();
    form->BladeEdt->setText("0");
    brevlin::PatternValuePanel* panel = OpenView(*form)->ValuePanel();
    WaitForSearch(panel);
    const QString text = panel->GainLabel()->text();
    QVERIFY2(text.contains("\nNo pattern could be planned whole; the first, board thickness 1e-04 "
                           "with a cant width of 0: Face 1: Too many boards to list: "),
             qPrintable(text));
    QVERIFY2(text.contains("Check \"Board Thickness\": boards this thin are too many to list."),
             qPrintable(text));
    QCOMPARE(panel->BestTable()->rowCount(), 1);  // the current pattern alone
    QVERIFY(NoBoxOpen());
  }

  // A new plan while it searches drops that search for the new one.
  void ANewPlanDropsTheSearchGoing() {
    brevlin::test::TempFolder folder;
    brevlin::test::WriteBytes(folder.PathOf("Brevlin-prices.csv"), SlowPrices());
    auto form = brevlin::test::ShownForm();
    form->ExeDir = folder.Dir();
    form->DepthEdt->setText("250");
    LogYieldView* view = OpenView(*form);
    brevlin::PatternValuePanel* panel = view->ValuePanel();
    QVERIFY(panel->Searching());
    QSignalSpy ended(panel, &brevlin::PatternValuePanel::SearchEnded);
    form->DepthEdt->setText("12");
    const brevlin::test::PlanCounter plans(form->Memo3);
    form->SawBtn->click();
    QCOMPARE(plans.Count(), 1);
    WaitForSearch(panel);
    QCOMPARE(ended.count(), 1);  // the 12-inch log's, the other dropped
    QVERIFY2(panel->GainLabel()->text().startsWith(QString("Best of %1 planned").arg(50 * 24)),
             qPrintable(panel->GainLabel()->text()));
  }
};

BREVLIN_QTEST_MAIN(LogYieldViewTest)
#include "log_yield_view_test.moc"
