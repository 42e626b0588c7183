// What the keyboard, the mouse wheel and the pointer meet in the main window: Enter on its
// buttons, a listing taller than the results memo, the wheel over the face tabs, the tooltips.

#include <QApplication>
#include <QHelpEvent>
#include <QInputDialog>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTabBar>
#include <QToolTip>
#include <QtTest>

#include "loaddlg/tloaddlg.h"
#include "mainform/tform1.h"
#include "mainform/widgets/face_image.h"
#include "mainform/widgets/labeled_edit.h"
#include "mainform/widgets/page_control.h"
#include "tests/window/offscreen_main.h"
#include "tests/window/window_test_support.h"

using brevlin::test::AnswerNextModal;
using brevlin::test::ClickTab;
using brevlin::test::ClickWidget;
using brevlin::test::MemoLines;
using brevlin::test::PlanCounter;
using brevlin::test::TurnWheel;

namespace {

const QString kHint = QStringLiteral(
    "Right-click for the cut sheet and more:\n"
    "Print cut sheet... (Ctrl+P)\n"
    "Save cut sheet as PDF... (Ctrl+Shift+S)\n"
    "Log yield... (Ctrl+Y)\n"
    "Log list... (Ctrl+L)\n"
    "Side view...\n"
    "Log settings...");

// The line of the memo's text at the top of its view.
int TopLine(const QPlainTextEdit* memo) {
  return memo->cursorForPosition(QPoint(2, 2)).blockNumber();
}

// A 48-inch log flat sawn in half-inch boards: 93 board lines, far more than the memo shows.
void SetLongListing(brevlin::TForm1& form) {
  form.DepthEdt->setText("48");
  form.ThickEdt->setText("0.5");
  form.CantwEdt->setText("0");
}

}  // namespace

class TForm1InputTest : public QObject {
  Q_OBJECT

 private slots:
  void EnterClicksTheFocusedButton() {
    auto form = brevlin::test::ShownForm();
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
      const Qt::KeyboardModifiers keypad =
          key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier;
      form->PageControl1->SetTabIndex(1);
      PlanCounter plans(form->Memo3);
      form->SawBtn->setFocus(Qt::TabFocusReason);
      QTest::keyClick(form->SawBtn, key, keypad);
      QCOMPARE(plans.Count(), 1);
      QCOMPARE(form->PageControl1->TabIndex(), 2);

      brevlin::TLoadDlg picker(form.get());
      form->SetLoadDlg(&picker);
      for (QPushButton* button : {form->SaveBtn, form->LoadBtn}) {
        bool opened = false;
        const bool nameBox = button == form->SaveBtn;
        AnswerNextModal([&](QWidget* dialog) {
          opened = nameBox ? qobject_cast<QInputDialog*>(dialog) != nullptr : dialog == &picker;
          static_cast<QDialog*>(dialog)->reject();
        });
        button->setFocus(Qt::TabFocusReason);
        QTest::keyClick(button, key, keypad);  // returns once the box is closed
        QVERIFY(opened);
      }
      form->SetLoadDlg(nullptr);
    }
  }

  // Enter and keypad Enter in any box plan as "Saw it!" does, and the focus stays in the box.
  void EnterInAnInputBoxPlansAsSawItDoes() {
    auto form = brevlin::test::ShownForm();
    QLineEdit* const boxes[] = {form->DepthEdt,      form->CantwEdt,    form->ThickEdt,
                                form->BladeEdt,      form->MinWidthEdt, form->MinBladeEdt,
                                form->LogLengthEdt()};
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
      const Qt::KeyboardModifiers keypad =
          key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier;
      for (QLineEdit* box : boxes) {
        form->PageControl1->SetTabIndex(1);
        form->PageControl2->SetTabIndex(2);
        form->DepthEdt->setText(box == form->DepthEdt ? "24" : "20");
        PlanCounter plans(form->Memo3);
        box->setFocus(Qt::TabFocusReason);
        QTest::keyClick(box, key, keypad);
        QCOMPARE(plans.Count(), 1);
        QCOMPARE(form->PageControl1->TabIndex(), 2);
        QCOMPARE(form->PageControl2->TabIndex(), 0);
        QVERIFY(MemoLines(form->Memo3)
                    .at(0)
                    .startsWith(box == form->DepthEdt ? "Diameter: 24," : "Diameter: 20,"));
        QCOMPARE(QApplication::focusWidget(), box);
      }
    }
  }

  void ALongListingOpensAtItsStart() {
    auto form = brevlin::test::ShownForm();
    form->PageControl1->SetTabIndex(2);
    QVERIFY(!form->Memo3->verticalScrollBar()->isVisible());  // the start text fits

    SetLongListing(*form);
    ClickWidget(form->SawBtn);
    QCOMPARE(MemoLines(form->Memo3).size(), 4 + 93);
    QTRY_VERIFY(form->Memo3->verticalScrollBar()->isVisible());  // laid out after the handler
    QCOMPARE(TopLine(form->Memo3), 0);
    QCOMPARE(form->Memo3->textCursor().position(), 0);

    // Read down, then plan again: the new listing shows from the top.
    QScrollBar* bar = form->Memo3->verticalScrollBar();
    bar->setValue(bar->maximum());
    QVERIFY(TopLine(form->Memo3) > 0);
    ClickWidget(form->SawBtn);
    QCOMPARE(TopLine(form->Memo3), 0);

    // Planned by a face tab while the notes show, it is at its start once the results show.
    bar->setValue(bar->maximum());
    form->PageControl1->SetTabIndex(1);
    PlanCounter plans(form->Memo3);
    ClickTab(form->PageControl2->tabBar(), 1);  // flat sawn: face 2 plans nothing
    ClickTab(form->PageControl2->tabBar(), 0);
    QCOMPARE(plans.Count(), 1);
    form->PageControl1->SetTabIndex(2);
    QCOMPARE(TopLine(form->Memo3), 0);
    QCOMPARE(form->Memo3->textCursor().position(), 0);
  }

  void TheWheelOverTheFaceTabsChangesNothing() {
    auto form = brevlin::test::ShownForm();
    ClickWidget(form->SawBtn);
    const QString results = form->Memo3->toPlainText();
    PlanCounter plans(form->Memo3);
    QTabBar* tabs = form->PageControl2->tabBar();
    for (int notches : {-1, 1, -4}) {
      for (int tab = 0; tab < tabs->count(); ++tab)
        TurnWheel(tabs, tabs->tabRect(tab).center(), notches);
      TurnWheel(form->Image1, form->Image1->rect().center(), notches);
    }
    QCOMPARE(form->PageControl2->TabIndex(), 0);
    QCOMPARE(plans.Count(), 0);
    QCOMPARE(form->Memo3->toPlainText(), results);
  }

  void TheResultsAndImagesNameTheirContextMenu() {
    auto form = brevlin::test::ShownForm();
    QCOMPARE(form->Memo3->toolTip(), kHint);
    for (const brevlin::FaceImage* image : {form->Image1, form->Image2, form->Image3, form->Image4})
      QCOMPARE(image->toolTip(), kHint);
    // The pointer resting over the results shows it.
    form->PageControl1->SetTabIndex(2);
    QWidget* viewport = form->Memo3->viewport();
    const QPoint at = viewport->rect().center();
    QHelpEvent rest(QEvent::ToolTip, at, viewport->mapToGlobal(at));
    QApplication::sendEvent(viewport, &rest);
    QTRY_VERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), kHint);
    QToolTip::hideText();
  }
};

BREVLIN_QTEST_MAIN(TForm1InputTest)
#include "tform1_input_test.moc"
