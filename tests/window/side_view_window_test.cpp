// The window's side view: its action, one picture a face from the window's plan, and the
// reason in place of the pictures when there are none.

#include <QAction>
#include <QDialog>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include "mainform/canvas/recording_canvas.h"
#include "mainform/painting/image_canvas.h"
#include "mainform/tform1.h"
#include "mainform/widgets/face_image.h"
#include "mainform/widgets/labeled_edit.h"
#include "sawlog/side_view/side_view.h"
#include "tests/window/offscreen_main.h"
#include "tests/window/window_test_support.h"

using brevlin::TForm1;

namespace {

QDialog* OpenView(TForm1& form) {
  form.findChild<QAction*>("SideViewAct")->trigger();
  return form.findChild<QDialog*>("SideView");
}

// The picture DrawSideView makes of the window's plan of `face`.
QImage Expected(const TForm1& form, int face) {
  const brevlin::LogPlan plan = brevlin::LogPlan::Make(form.PlanRequest());
  const brevlin::SideViewSize size = brevlin::SideViewSizeOf(plan);
  QImage image(size.width, size.height, QImage::Format_RGB32);
  image.fill(Qt::white);
  brevlin::ImageCanvas canvas(image);
  brevlin::DrawSideView(plan, plan.Faces().at(face - 1), canvas.Drawing());
  return image;
}

}  // namespace

class SideViewWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void TheActionSitsOnTheResultsAndTheImages() {
    TForm1 form;
    auto* action = form.findChild<QAction*>("SideViewAct");
    QVERIFY(action);
    QCOMPARE(action->text(), QString("Side &view..."));
    for (brevlin::FaceImage* image : {form.Image1, form.Image2, form.Image3, form.Image4})
      QVERIFY(image->actions().contains(action));
  }

  // Each face's picture is the side view of the window's plan, pixel for pixel, and follows the
  // window's next plan while it is shown.
  void EachFaceIsTheSideViewOfThePlan() {
    auto form = brevlin::test::ShownForm();
    form->LogLengthEdt()->setText("16");
    form->LargeEndEdt()->setText("24");
    QDialog* view = OpenView(*form);
    QVERIFY(view && view->isVisible() && !view->isModal());
    for (int face = 1; face <= 4; ++face) {
      auto* label = view->findChild<QLabel*>("SideViewFace" + QString::number(face));
      QVERIFY(label);
      QCOMPARE(label->pixmap().toImage().convertToFormat(QImage::Format_RGB32),
               Expected(*form, face));
    }
    form->LargeEndEdt()->setText("30");
    form->SawBtn->click();
    QCOMPARE(view->findChild<QLabel*>("SideViewFace2")
                 ->pixmap()
                 .toImage()
                 .convertToFormat(QImage::Format_RGB32),
             Expected(*form, 2));
    QVERIFY(view->findChild<QLabel*>("SideViewError") == nullptr);
  }

  void WithoutALengthOrWithAnErrorItSaysWhy() {
    struct Case {
      const char* length;
      const char* thick;
      const char* says;
    };
    for (const Case& c : {Case{"", "1.0", "The side view needs the log length"},
                          Case{"16", "0.0009", "Too many boards to list"}}) {
      auto form = brevlin::test::ShownForm();
      form->LogLengthEdt()->setText(c.length);
      form->ThickEdt->setText(c.thick);
      form->BladeEdt->setText("0");
      form->CantwEdt->setText("0.5");
      QDialog* view = OpenView(*form);
      auto* why = view->findChild<QLabel*>("SideViewError");
      QVERIFY2(why && why->text().contains(c.says), qPrintable(why ? why->text() : c.says));
      QVERIFY(view->findChild<QLabel*>("SideViewFace1") == nullptr);
    }
  }
};

BREVLIN_QTEST_MAIN(SideViewWindowTest)
#include "side_view_window_test.moc"
