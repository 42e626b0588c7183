// The program's one log length: the main window shows it, and the log yield, the cut sheet's
// prompt and the log list's double-click all read or set that one.

#include <QFile>
#include <QLineEdit>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

#include "companions/log_list/log_list_model.h"
#include "companions/log_list/log_list_window.h"
#include "companions/log_yield/log_yield_view.h"
#include "mainform/log_length_dialog.h"
#include "mainform/tform1.h"
#include "tests/cutsheet/dialog_answers.h"
#include "tests/support/modal_driver.h"
#include "tests/window/offscreen_main.h"
#include "tests/window/window_test_support.h"

using brevlin::LogListWindow;
using brevlin::LogYieldView;
using brevlin::TForm1;
using brevlin::test::ModalDriver;

namespace {

LogYieldView* OpenYield(TForm1& form) {
  form.findChild<QAction*>("LogYieldAct")->trigger();
  return form.findChild<LogYieldView*>();
}

LogListWindow* OpenList(TForm1& form) {
  form.findChild<QAction*>("LogListAct")->trigger();
  return form.findChild<LogListWindow*>();
}

// Takes the prompt's offered length, then cancels.
ModalDriver::Answer TakeOffered(QString& offered) {
  return [&offered](QWidget* w) {
    auto* dialog = qobject_cast<brevlin::LogLengthDialog*>(w);
    if (dialog == nullptr)
      return false;
    offered = dialog->findChild<QLineEdit*>("LengthEdt")->text();
    dialog->reject();
    return true;
  };
}

}  // namespace

class OneLogLengthTest : public QObject {
  Q_OBJECT

 private slots:
  // A 12 ft row double-clicked: the window, the open yield view and the next cut sheet say 12.
  void TheLogListsDoubleClickSetsIt() {
    auto form = brevlin::test::ShownForm();
    LogYieldView* yield = OpenYield(*form);
    LogListWindow* list = OpenList(*form);
    QTemporaryDir dir;
    QFile file(dir.filePath("logs.csv"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("name,diameter,length\nOak,20,16\nElm,24, 12 \nAsh,18,\n");
    file.close();
    list->OpenFile(file.fileName());
    list->UseRow(1);
    QCOMPARE(form->DepthEdt->text(), QString("24"));
    QCOMPARE(form->LogLengthEdt()->text(), QString("12"));
    QCOMPARE(yield->LengthEdit()->text(), QString("12"));
    QCOMPARE(yield->TallyTable()->horizontalHeaderItem(0)->text(), QString("Log of 12 ft"));
    // A length the log rules take: the sheet asks only for its file.
    ModalDriver answers;
    answers.Then(brevlin::test::AnswerFile(dir.path(), "twelve"));
    form->findChild<QAction*>("SaveCutSheetAct")->trigger();
    QVERIFY(answers.AllAnswered());
    QVERIFY(QFile::exists(dir.filePath("twelve.pdf")));
  }

  // A refused length is offered in the cut sheet's prompt; a length typed there becomes the
  // length, and an empty one makes a sheet without a tally and leaves the length as it was.
  void TheCutSheetsPromptOffersAndSetsIt() {
    auto form = brevlin::test::ShownForm();
    form->LogLengthEdt()->setText("14.5");
    QTemporaryDir dir;
    QString offered;
    ModalDriver answers;
    answers.Then(TakeOffered(offered));
    form->findChild<QAction*>("SaveCutSheetAct")->trigger();
    QCOMPARE(offered, QString("14.5"));

    answers.Then(brevlin::test::AnswerLength("10"));
    answers.Then(brevlin::test::AnswerFile(dir.path(), "ten"));
    form->findChild<QAction*>("SaveCutSheetAct")->trigger();
    QCOMPARE(form->LogLengthEdt()->text(), QString("10"));

    form->LogLengthEdt()->setText("41");
    answers.Then(brevlin::test::AnswerLength(""));
    answers.Then(brevlin::test::AnswerFile(dir.path(), "plain"));
    form->findChild<QAction*>("SaveCutSheetAct")->trigger();
    QVERIFY(answers.AllAnswered());
    QVERIFY(QFile::exists(dir.filePath("plain.pdf")));
    QCOMPARE(form->LogLengthEdt()->text(), QString("41"));
  }
};

BREVLIN_QTEST_MAIN(OneLogLengthTest)
#include "one_log_length_test.moc"
