// The window in millimetres: View > Units converts the boxes, names the units in the captions and
// tooltips, plans the same log in inches and writes the results in millimetres.

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QtTest>

#include "mainform/tform1.h"
#include "mainform/widgets/face_image.h"
#include "mainform/widgets/labeled_edit.h"
#include "mainform/widgets/radio_group.h"
#include "tests/window/offscreen_main.h"
#include "tests/window/window_test_support.h"

using brevlin::TForm1;
using brevlin::Units;
using brevlin::test::MemoLines;
using brevlin::test::ShownForm;

namespace {

void Choose(TForm1& form, const char* action) {
  form.findChild<QAction*>(action)->trigger();
}

QStringList BoxTexts(const TForm1& form) {
  return {form.DepthEdt->text(),       form.CantwEdt->text(),     form.ThickEdt->text(),
          form.BladeEdt->text(),       form.MinWidthEdt->text(),  form.MinBladeEdt->text(),
          form.LogLengthEdt()->text(), form.LargeEndEdt()->text()};
}

}  // namespace

class TForm1UnitsTest : public QObject {
  Q_OBJECT

 private slots:
  // Each box keeps its value across the switch, and the planner is given the same log.
  void MillimetresConvertTheBoxesAndPlanTheSameLog() {
    auto form = ShownForm();
    form->LargeEndEdt()->setText("22.5");
    const brevlin::LogPlanRequest inches = form->PlanRequest();
    Choose(*form, "MillimetresAct");
    QCOMPARE(form->ShownUnits(), Units::Millimetres);
    QCOMPARE(BoxTexts(*form),
             (QStringList{"508", "304.8", "25.4", "0", "76.2", "25.4", "4.8768", "571.5"}));
    const brevlin::LogPlanRequest metric = form->PlanRequest();
    QCOMPARE(metric.units, Units::Millimetres);
    QCOMPARE(metric.log.length, std::string("16"));
    QCOMPARE(metric.log.largeEnd, std::string("22.5"));
    for (const auto& field : brevlin::kInputFields)
      QCOMPARE(std::stod(metric.inputs.Texts.*field.text),
               std::stod(inches.inputs.Texts.*field.text));
    // Switched back unedited, each box shows its text as it was typed.
    Choose(*form, "InchesAct");
    QCOMPARE(BoxTexts(*form), (QStringList{"20", "12", "1.0", "0.00", "3.0", "1.0", "16", "22.5"}));
  }

  // Back in inches a whole millimetre reads as a rounded inch text; switched back unedited the box
  // shows what it was typed as, an edited one is converted as typed.
  void InchesShowARoundedTextAndGiveTheTypedOneBack() {
    auto form = ShownForm();
    Choose(*form, "MillimetresAct");
    form->DepthEdt->setText("600");
    form->ThickEdt->setText("25");
    form->LogLengthEdt()->setText("4.2");
    Choose(*form, "InchesAct");
    QCOMPARE(BoxTexts(*form).mid(0, 7),
             (QStringList{"23.622", "12", "0.984", "0.00", "3.0", "1.0", "13.78"}));
    form->ThickEdt->setText("1");
    Choose(*form, "MillimetresAct");
    QCOMPARE(BoxTexts(*form).mid(0, 7),
             (QStringList{"600", "304.8", "25.4", "0", "76.2", "25.4", "4.2"}));
  }

  // The captions and tooltips say the units typed; a text that is no number stays to be marked.
  void CaptionsAndTooltipsNameTheUnits() {
    auto form = ShownForm();
    form->CantwEdt->setText("wide");
    Choose(*form, "MillimetresAct");
    QCOMPARE(form->Label3->text(), QStringLiteral("Minimum Log &Diameter (mm)"));
    QCOMPARE(form->Label1->text(), QStringLiteral("mm"));
    QCOMPARE(form->ThickEdt->EditLabel()->text(), QStringLiteral("Board &Thickness (mm)"));
    QCOMPARE(form->LogLengthEdt()->toolTip().contains("metres"), true);
    QVERIFY(form->DepthEdt->toolTip().startsWith("Minimum Log Diameter in mm: above 0."));
    QCOMPARE(form->CantwEdt->text(), QStringLiteral("wide"));
    QVERIFY(form->CantwEdt->property("inputCheck").toInt() != 0);
    Choose(*form, "InchesAct");
    QCOMPARE(form->Label3->text(), QStringLiteral("Minimum Log &Diameter (inches)"));
    QCOMPARE(form->ThickEdt->EditLabel()->text(), QStringLiteral("Board &Thickness"));
    QVERIFY(form->DepthEdt->toolTip().startsWith("Minimum Log Diameter in inches: above 0."));
  }

  // The results text is in millimetres, of the same boards; the drawing is the inch one.
  void TheResultsAreTheSameBoardsInMillimetres() {
    auto form = ShownForm();
    form->SawBtnClick();
    const QStringList inches = MemoLines(form->Memo3);
    const QImage drawing = form->Image1->grab().toImage();
    Choose(*form, "MillimetresAct");
    form->SawBtnClick();
    const QStringList metric = MemoLines(form->Memo3);
    QCOMPARE(metric.size(), inches.size());
    QCOMPARE(metric.at(0),
             QStringLiteral("Diameter: 508, Board Thickness: 25, Blade Thickness: 0"));
    QCOMPARE(form->Image1->grab().toImage(), drawing);
    Choose(*form, "InchesAct");
    form->SawBtnClick();
    QCOMPARE(MemoLines(form->Memo3), inches);
  }

  // The "Saw for" caption keeps clear of the board thickness caption, which the unit makes
  // longer, and of everything else on the panel, in either units and after a switch back; no
  // caption of the row is cut.
  void TheSawForCaptionOverlapsNothing() {
    auto form = ShownForm();
    const auto* label = form->findChild<QLabel*>("SawForLabel");
    QVERIFY(label != nullptr);
    const QLabel* caption = form->ThickEdt->EditLabel();
    const QWidget* panel = label->parentWidget();
    for (const char* units : {"InchesAct", "MillimetresAct", "InchesAct"}) {
      Choose(*form, units);
      QVERIFY2(caption->width() >= caption->sizeHint().width(), units);
      QVERIFY2(label->width() >= label->sizeHint().width(), units);
      QVERIFY2(panel->rect().contains(label->geometry()), units);
      for (const QWidget* other : panel->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (other != label && other->isVisible())
          QVERIFY2(!label->geometry().intersects(other->geometry()),
                   qPrintable(QString("%1: over %2 \"%3\"")
                                  .arg(units, other->metaObject()->className(),
                                       qobject_cast<const QLabel*>(other)
                                           ? static_cast<const QLabel*>(other)->text()
                                           : other->objectName())));
    }
  }

  // In millimetres the cant width box shows its widest value whole ("304.8" was cut to "304."),
  // its unit beside it; back in inches it is as it was laid out.
  void TheCantWidthBoxShowsItsValue() {
    auto form = ShownForm();
    QLineEdit* box = form->CantwEdt;
    const QLabel* unit = form->Label1;
    const QRect laidOut = box->geometry();
    for (const char* units : {"MillimetresAct", "InchesAct", "MillimetresAct"}) {
      Choose(*form, units);
      QVERIFY2(!unit->geometry().intersects(box->geometry()), units);
      QVERIFY2(box->parentWidget()->rect().contains(unit->geometry()), units);
      if (QString(units) == "InchesAct") {
        QCOMPARE(box->geometry(), laidOut);
        continue;
      }
      box->setText("304.8");
      QVERIFY2(box->contentsRect().width() > box->fontMetrics().horizontalAdvance(box->text()),
               units);
    }
  }

  // The setting is kept: the next window starts in millimetres, from the round metric values.
  void TheSettingIsKept() {
    {
      auto form = ShownForm();
      Choose(*form, "MillimetresAct");
    }
    auto form = ShownForm();
    QCOMPARE(form->ShownUnits(), Units::Millimetres);
    QVERIFY(form->findChild<QAction*>("MillimetresAct")->isChecked());
    QCOMPARE(BoxTexts(*form).mid(0, 7),
             (QStringList{"600", "300", "25", "2", "75", "25", "4.8768"}));
    Choose(*form, "InchesAct");
    QCOMPARE(ShownForm()->ShownUnits(), Units::Inches);
  }
};

BREVLIN_QTEST_MAIN(TForm1UnitsTest)
#include "tform1_units_test.moc"
