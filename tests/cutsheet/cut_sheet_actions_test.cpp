#include <QAction>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <QtTest>

#include "dialog_answers.h"
#include "mainform/cut_sheet_actions.h"
#include "mainform/log_length_dialog.h"
#include "pdf_words.h"
#include "tests/faults/file_size_limit.h"
#include "tests/support/fake_window_link.h"
#include "tests/support/modal_driver.h"
#include "tests/window/offscreen_main.h"

using brevlin::CutSheetActions;
using brevlin::LogLengthDialog;
using brevlin::test::AnswerFile;
using brevlin::test::AnswerLength;
using brevlin::test::AnswerMessage;
using brevlin::test::AnswerPrintToFile;
using brevlin::test::Has;
using brevlin::test::ModalDriver;

namespace {

ModalDriver::Answer Cancel() {
  return [](QWidget* w) {
    if (auto* dialog = qobject_cast<QDialog*>(w))
      dialog->reject();
    return true;
  };
}

std::vector<std::string> PdfLines(const QString& path) {
  return brevlin::test::FirstPageLines(path.toStdString(), 12);
}

}  // namespace

class CutSheetActionsTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    window_ = std::make_unique<QWidget>();
    memo_ = new QPlainTextEdit(window_.get());
    image_ = new QLabel(window_.get());
    auto* layout = new QVBoxLayout(window_.get());
    layout->addWidget(memo_);
    layout->addWidget(image_);
    link_ = std::make_unique<brevlin::test::FakeWindowLink>(window_.get());
    link_->request.caseName = "Oak 20";
    link_->request.logLength = "";
    actions_ = new CutSheetActions(*link_);
    actions_->AddToMemo(memo_);
    actions_->AddToImage(image_);
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(dir_->isValid());
  }
  void cleanup() {
    window_.reset();
    link_.reset();
    dir_.reset();
  }

  void LengthDialogTakesWholeFeetFromOneToFortyOrNothing() {
    LogLengthDialog dialog('.');
    auto* edit = dialog.findChild<QLineEdit*>("LengthEdt");
    auto* problem = dialog.findChild<QLabel*>("ProblemLbl");
    QVERIFY(edit && problem);
    dialog.show();
    for (const char* refused : {"eight", "0", "-3", "8,5", "1e4000", "12.5", "41", "1000"}) {
      edit->setText(refused);
      dialog.accept();
      QVERIFY2(dialog.isVisible(), refused);
      QVERIFY(problem->isVisible());
      QCOMPARE(problem->text(),
               QString("The log length must be a whole number of feet from 1 to 40"));
    }
    for (const char* taken : {"", "12", "40"}) {
      dialog.show();
      edit->setText(taken);
      dialog.accept();
      QVERIFY2(!dialog.isVisible(), taken);
      QCOMPARE(dialog.result(), int(QDialog::Accepted));
      QCOMPARE(dialog.Length(), std::string(taken));
    }
  }

  void LengthDialogUsesTheWindowsSeparator() {
    ModalDriver answers;
    answers.Then(AnswerLength("9,0"));
    QCOMPARE(LogLengthDialog::Ask(window_.get(), ',', "7"), std::optional<std::string>("9,0"));
    answers.Then(Cancel());
    QCOMPARE(LogLengthDialog::Ask(window_.get(), ',', "7"), std::optional<std::string>());
    QVERIFY(answers.AllAnswered());
  }

  void ActionsHaveTheirShortcutsAndMenus() {
    QCOMPARE(actions_->PrintAction()->text(), QString("&Print cut sheet..."));
    QCOMPARE(actions_->SaveAction()->text(), QString("Save cut sheet as P&DF..."));
    QCOMPARE(actions_->PrintAction()->shortcut(), QKeySequence("Ctrl+P"));
    QCOMPARE(actions_->SaveAction()->shortcut(), QKeySequence("Ctrl+Shift+S"));
    QVERIFY(window_->actions().contains(actions_->PrintAction()));
    QVERIFY(window_->actions().contains(actions_->SaveAction()));
    QCOMPARE(image_->contextMenuPolicy(), Qt::ActionsContextMenu);
    QCOMPARE(image_->actions(), (QList<QAction*>{actions_->PrintAction(), actions_->SaveAction()}));
    std::unique_ptr<QMenu> menu(actions_->MemoContextMenu(memo_));
    const QList<QAction*> items = menu->actions();
    QVERIFY(items.size() > 2);  // the memo's own items stay
    QCOMPARE(items.at(items.size() - 2), actions_->PrintAction());
    QCOMPARE(items.last(), actions_->SaveAction());
  }

  void SaveAsPdfWritesTheSheet() {
    const QString path = dir_->filePath("oak.pdf");
    ModalDriver answers;
    answers.Then(AnswerLength("8"));
    QString offered;
    answers.Then([&offered](QWidget* w) {
      auto* dialog = qobject_cast<QFileDialog*>(w);
      if (dialog == nullptr)
        return false;
      offered = dialog->findChild<QLineEdit*>("fileNameEdit")->text();
      return true;
    });
    answers.Then(AnswerFile(dir_->path(), "oak.pdf"));
    actions_->SaveAction()->trigger();
    QVERIFY(answers.AllAnswered());
    QCOMPARE(offered, QString("Oak 20.pdf"));  // the case names the file
    QVERIFY(QFile::exists(path));
    QVERIFY2(brevlin::test::HavePdftotext(), brevlin::test::kNoPdftotext);
    const auto lines = PdfLines(path);
    QVERIFY(Has(lines, "Cut sheet \u2013 Case: Oak 20"));
    QVERIFY(Has(lines, "3 17 14 5/16 9.5"));
    QVERIFY(Has(lines, "Log total: 58.3 board feet at 8 ft"));
  }

  // A sheet of a window in millimetres gives its sections in mm and says so, its volumes in cubic
  // metres, its length in metres and the metric scales: never a foot or a board foot.
  void InMillimetresTheSheetSaysSo() {
    link_->request.format.LengthUnits = brevlin::Units::Millimetres;
    ModalDriver answers;
    answers.Then(AnswerLength("2.4384"));  // 8 ft
    answers.Then(AnswerFile(dir_->path(), "oak.pdf"));
    actions_->SaveAction()->trigger();
    QVERIFY(answers.AllAnswered());
    QCOMPARE(link_->LogLength(), std::string("8"));  // the window's length, as the plan took it
    QVERIFY2(brevlin::test::HavePdftotext(), brevlin::test::kNoPdftotext);
    const auto lines = brevlin::test::FirstPageLines(dir_->filePath("oak.pdf").toStdString(), 0);
    QVERIFY(Has(lines,
                "Measurements in mm. Heights are blade heights above the bed; tick each "
                "cut when made."));
    // The inch sheet's 17, 14 5/16 and 9.5 board feet: the same board.
    QVERIFY(Has(lines, "Board Height Width m3 Cut"));
    QVERIFY(Has(lines, "3 432 363 0.022"));
    QVERIFY(Has(lines, "Face total: 0.055 m3"));
    QVERIFY(Has(lines, "Log total: 0.138 m3 at 2.44 m"));  // 58.3 board feet at 8 ft
    QVERIFY(Has(lines, "Total with the cant: 0.440 m3"));
    QVERIFY(Has(lines, "Scale Volume Recovery"));
    QVERIFY(Has(lines, "JAS 0.600 m3 73.3 %"));
    for (const std::string& line : lines) {
      if (line.rfind("Hoppus feet", 0) == 0)
        continue;  // the Hoppus scale's own unit in the trade that uses it
      for (const char* inch : {"board feet", "Bd ft", " ft ", "bd ft"})
        QVERIFY2(line.find(inch) == std::string::npos, line.c_str());
    }
  }

  // In millimetres a length of any metres the plan takes is not asked, whole feet or not; the
  // dialog asks in metres, and refuses what the plan refuses.
  void InMillimetresAnyLengthInMetresIsTaken() {
    link_->request.format.LengthUnits = brevlin::Units::Millimetres;
    link_->SetShownLogLength("4.2");
    ModalDriver answers;
    answers.Then(AnswerFile(dir_->path(), "metres.pdf"));
    actions_->SaveAction()->trigger();
    QVERIFY(answers.AllAnswered());
    const auto lines = brevlin::test::FirstPageLines(dir_->filePath("metres.pdf").toStdString(), 0);
    QVERIFY(Has(lines, "Cant width: 305 Cant height: 406 Log length: 4.20 m"));
    QVERIFY(Has(lines, "Log total: 0.237 m3 at 4.20 m"));

    LogLengthDialog dialog('.', nullptr, brevlin::Units::Millimetres);
    auto* edit = dialog.findChild<QLineEdit*>("LengthEdt");
    auto* problem = dialog.findChild<QLabel*>("ProblemLbl");
    QStringList captions;
    for (const QLabel* label : dialog.findChildren<QLabel*>())
      captions << label->text();
    QVERIFY2(captions.contains("Log length in metres:"), qPrintable(captions.join('|')));
    dialog.show();
    for (const char* refused : {"0", "-3", "metres", "1e4000"}) {
      edit->setText(refused);
      dialog.accept();
      QVERIFY2(dialog.isVisible(), refused);
      QVERIFY(problem->isVisible());
    }
    for (const char* taken : {"", "4.2", "12.5"}) {
      dialog.show();
      edit->setText(taken);
      dialog.accept();
      QVERIFY2(!dialog.isVisible(), taken);
      QCOMPARE(dialog.Length(), std::string(taken));
    }
  }

  void TheShortcutSavesWithoutATallyAndTheFileGetsItsSuffix() {
    window_->show();
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    ModalDriver answers;
    answers.Then(AnswerLength(""));
    answers.Then(AnswerFile(dir_->path(), "plain"));
    QTest::keyClick(memo_, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    QVERIFY(answers.AllAnswered());
    const QString path = dir_->filePath("plain.pdf");
    QVERIFY(QFile::exists(path));
    QVERIFY2(brevlin::test::HavePdftotext(), brevlin::test::kNoPdftotext);
    const auto lines = PdfLines(path);
    QVERIFY(Has(lines, "Board Height Width Cut"));
    for (const std::string& line : lines)
      QVERIFY2(line.find("board feet") == std::string::npos, line.c_str());
  }

  // A length the log rules take is not asked again; any other is offered in the dialog.
  void TheWindowsLengthIsAskedOnlyWhenRefused() {
    const struct {
      const char* box;
      bool asked;
    } cases[] = {{"8", false}, {" 8.0 ", false}, {"12.5", true}, {"41", true}, {"", true}};
    for (const auto& c : cases) {
      link_->request.logLength = c.box;
      const QString path = dir_->filePath("sheet.pdf");
      QFile::remove(path);
      ModalDriver answers;
      QString offered;
      if (c.asked)
        answers.Then([&offered](QWidget* w) {
          auto* edit = w->findChild<QLineEdit*>("LengthEdt");
          if (edit == nullptr)
            return false;
          offered = edit->text();
          edit->setText("8");
          qobject_cast<QDialog*>(w)->accept();
          return true;
        });
      answers.Then(AnswerFile(dir_->path(), "sheet.pdf"));
      actions_->SaveAction()->trigger();
      QVERIFY2(answers.AllAnswered(), c.box);
      QCOMPARE(offered, c.asked ? QString(c.box) : QString());
      QVERIFY2(QFile::exists(path), c.box);
    }
  }

  void CancellingWritesNothing() {
    ModalDriver answers;
    answers.Then(Cancel());  // the length
    actions_->SaveAction()->trigger();
    answers.Then(AnswerLength("8"));
    answers.Then(Cancel());  // the file
    actions_->SaveAction()->trigger();
    QVERIFY(answers.AllAnswered());
    QVERIFY(QDir(dir_->path()).isEmpty(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot));
  }

  void AFailedSaveIsShownAndTheWindowGoesOn() {
    ModalDriver answers;
    QString shown;
    answers.Then(AnswerLength("8"));
    answers.Then(AnswerFile(dir_->path(), "missing/folder/sheet.pdf"));
    answers.Then(AnswerMessage(shown));
    actions_->SaveAction()->trigger();
    QVERIFY(answers.AllAnswered());
    QCOMPARE(shown, "Unable to write to " + dir_->filePath("missing/folder/sheet.pdf") + ".");
  }

  // The case file and the price list beside it (there or still to be saved) were replaced by the
  // sheet with only the dialog's question; each is refused with the tool's words before that
  // question, the dialog stays open for another name, and nothing is written.
  void NoSheetReplacesAFileTheProgramKeeps() {
    link_->programFolder = QFile::encodeName(dir_->path() + "/").toStdString();
    const struct {
      const char* name;
      const char* what;
      bool there;
    } kept[] = {
        {"Brevlin.ini", "the case file", true},
        {"Brevlin-prices.csv", "the price list", true},
        {"Brevlin-prices.csv", "the price list", false},
    };
    for (const auto& k : kept) {
      const QString path = dir_->filePath(k.name);
      QFile::remove(path);
      QFile file(path);
      if (k.there)
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write("kept\n") == 5);
      file.close();
      ModalDriver answers;
      QString shown;
      answers.Then(AnswerLength(""));
      answers.Then(AnswerFile(dir_->path(), k.name));
      answers.Then(AnswerMessage(shown));
      answers.Then(Cancel());  // the file dialog, still open
      actions_->SaveAction()->trigger();
      QVERIFY(answers.AllAnswered());
      QCOMPARE(shown, QStringLiteral("%1 is %2 %1; writing it would replace %2, so nothing was "
                                     "written. Choose another file.")
                          .arg(path, k.what));
      QCOMPARE(QFile::exists(path), k.there);
      if (k.there) {
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("kept\n"));
      }
    }
  }

  // A full disk: nothing written shows as a saved sheet, not even an empty file.
  void AFullDiskIsShownAndLeavesNoFile() {
    ModalDriver answers;
    QString shown;
    answers.Then(AnswerLength("8"));
    answers.Then(AnswerFile(dir_->path(), "full.pdf"));
    answers.Then(AnswerMessage(shown));
    {
      const brevlin::test::FileSizeLimit full(0);
      actions_->SaveAction()->trigger();
    }
    QVERIFY(answers.AllAnswered());
    QCOMPARE(shown, "Unable to write to " + dir_->filePath("full.pdf") + ".");
    QVERIFY(QDir(dir_->path()).isEmpty(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot));
  }

  // The print dialog's own "Print to File (PDF)" stands in for a printer.
  void PrintingGoesThroughThePrintDialog() {
    ModalDriver answers;
    const QString path = dir_->filePath("printed.pdf");
    answers.Then(AnswerLength("8"));
    answers.Then(AnswerPrintToFile(path));
    actions_->PrintAction()->trigger();
    QVERIFY(answers.AllAnswered());
    QVERIFY(QFile::exists(path));
    QVERIFY2(brevlin::test::HavePdftotext(), brevlin::test::kNoPdftotext);
    const auto lines = PdfLines(path);
    QVERIFY(Has(lines, "3 17 14 5/16 9.5"));
    QVERIFY(Has(lines, "Log total: 58.3 board feet at 8 ft"));
  }

  // Printed to a file, the sheet goes over no kept file either: the box says why, nothing prints.
  void PrintingToTheCaseFileIsRefused() {
    link_->programFolder = QFile::encodeName(dir_->path() + "/").toStdString();
    const QString cases = dir_->filePath("Brevlin.ini");
    QFile file(cases);
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write("[Oak]\n") == 6);
    file.close();
    ModalDriver answers;
    QString shown;
    answers.Then(AnswerLength("8"));
    answers.Then(AnswerPrintToFile(cases));
    answers.Then(AnswerMessage(shown));
    actions_->PrintAction()->trigger();
    QVERIFY(answers.AllAnswered());
    QCOMPARE(shown,
             QStringLiteral("%1 is the case file %1; writing it would replace the case file, "
                            "so nothing was written. Choose another file.")
                 .arg(cases));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("[Oak]\n"));
  }

  void PrintingCancelledAtTheLengthPrintsNothing() {
    ModalDriver answers;
    answers.Then(Cancel());
    actions_->PrintAction()->trigger();
    QVERIFY(answers.AllAnswered());
  }

 private:
  std::unique_ptr<QWidget> window_;
  QPlainTextEdit* memo_ = nullptr;
  QLabel* image_ = nullptr;
  CutSheetActions* actions_ = nullptr;
  std::unique_ptr<brevlin::test::FakeWindowLink> link_;
  std::unique_ptr<QTemporaryDir> dir_;
};

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  brevlin::test::RunSettingsFolder settings;
  QApplication app(argc, argv);
  CutSheetActionsTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "cut_sheet_actions_test.moc"
