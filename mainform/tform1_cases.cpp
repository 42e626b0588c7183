// The main window's handlers of "Save this case" and "Load a saved case".

#include <QEventLoop>
#include <QLineEdit>
#include <QProgressDialog>
#include <QString>
#include <QTimer>
#include <memory>
#include <optional>

#include "loaddlg/tloaddlg.h"
#include "mainform/case_boxes.h"
#include "mainform/cases/case_file.h"
#include "mainform/cases/case_save.h"
#include "mainform/cases/case_units.h"
#include "mainform/model/metric_inputs.h"
#include "mainform/saw_for_box.h"
#include "mainform/tform1.h"
#include "mainform/widgets/labeled_edit.h"
#include "mainform/widgets/radio_group.h"
#include "utils/errors.h"
#include "utils/qt/run_handler.h"

namespace brevlin {

namespace {

QString BoxText(const std::string& text) {
  return QString::fromStdString(text);
}

// The name to save under, or none when the save ends. The box offers the current case; a refused
// name is told and the box asks again with it, until a good name or Cancel. Cancel saves nothing.
std::optional<std::string> AskSaveName(QWidget* owner, const std::string& current) {
  const QString currentText = BoxText(current);
  QString offered = currentText;
  for (;;) {
    const std::optional<QString> typed = AskCaseName(owner, offered);
    if (!typed)
      return std::nullopt;
    // OK on the current name untouched keeps its own bytes, even where they are no valid UTF-8.
    const std::string name = *typed == currentText ? current : typed->toStdString();
    const CaseNameCheck check = CheckCaseName(name, true);
    if (check.Accepted)
      return name;
    if (!check.Message.empty())
      ShowMessage(owner, check.Message);
    offered = *typed;
  }
}

// The wait for another program's lock on the case file: after the first try a box says what the
// save waits for and offers Cancel; the window keeps drawing itself while it waits, and takes no
// other input, as under any modal box.
LockWait WindowLockWait(QWidget* owner, std::chrono::milliseconds limit) {
  LockWait wait;
  wait.Limit = limit;
  auto box = std::make_shared<std::unique_ptr<QProgressDialog>>();
  wait.Pause = [owner, box](std::chrono::milliseconds step) {
    if (!*box) {
      *box = std::make_unique<QProgressDialog>(
          QStringLiteral("Another program holds the case file; waiting for it to finish."),
          QStringLiteral("Cancel"), 0, 0, owner);
      (*box)->setWindowModality(Qt::WindowModal);
      (*box)->setMinimumDuration(0);
      (*box)->show();
    }
    QEventLoop loop;
    QTimer::singleShot(step, &loop, &QEventLoop::quit);
    loop.exec();
    if ((*box)->wasCanceled())
      throw LockError("The save was cancelled while another program held the case file.");
  };
  return wait;
}

// The case picked from the listing. The file may have changed since it was listed: a case, or a
// file, that is no longer there or can no longer be read loads the defaults.
CaseInputs PickedCase(const CaseFile& cases, const std::string& name) {
  try {
    return cases.Load(name);
  } catch (const ReadError&) {
    return LoadDefaults();
  }
}

// The case as the window shows it in `units`: as stored when it is in them, else through inches.
CaseInputs CaseInUnits(const CaseInputs& stored, Units units, char decimalSeparator) {
  if (stored.TextUnits == units)
    return stored;
  CaseInputs shown = InchCase(stored, decimalSeparator);
  const auto convert = [&](std::string& text, Quantity quantity) {
    text = SwitchedText(text, Units::Inches, units, quantity, decimalSeparator);
  };
  for (const InputField& field : kInputFields)
    convert(shown.Texts.*field.text, Quantity::Section);
  if (shown.LogLength)
    convert(*shown.LogLength, Quantity::LogLength);
  if (shown.LargeEnd)
    convert(*shown.LargeEnd, Quantity::Section);
  shown.TextUnits = units;
  return shown;
}

}  // namespace

void TForm1::SaveBtnClick() {
  RunHandler(this, [this] {
    CaseFile cases(ChooseCaseFile(ExeDir, ConfigDir), PosixFiles(),
                   WindowLockWait(this, CaseLockLimit));
    const std::optional<std::string> asked = AskSaveName(this, CaseName);
    if (!asked)
      return;
    const std::string& name = *asked;
    if (AsksOverwrite(cases.Exists(name), name, CaseName) && !ConfirmOverwrite(this))
      return;
    CaseName = name;
    cases.Save(CaseName, CurrentCase());
    if (!cases.Notice().empty())
      ShowMessage(this, cases.Notice());
  });
}

void TForm1::LoadBtnClick() {
  RunHandler(this, [this] {
    if (LoadDlg == nullptr)
      return;
    CaseFile cases(ChooseCaseFile(ExeDir, ConfigDir), PosixFiles(),
                   WindowLockWait(this, CaseLockLimit));
    LoadDlg->SetCaseNames(cases.CaseNames());
    LoadDlg->SetCaseDeleter([&cases](const std::string& name) {
      cases.Delete(name);
      return cases.CaseNames();
    });
    const int answer = LoadDlg->exec();
    LoadDlg->SetCaseDeleter(nullptr);
    if (answer != TLoadDlg::kOK)
      return;
    CaseName = LoadDlg->SelectedCase;
    ShowCase(CaseInUnits(PickedCase(cases, CaseName), units_, decimalSeparator_));
    ClearResults();
    emit Loaded();
  });
}

CaseInputs TForm1::CurrentCase() const {
  CaseInputs inputs{loadedTexts_.ForSave(Inputs()), TextGrp->ItemIndex(),
                    logLength_->text().toStdString(), largeEnd_->text().toStdString(), units_};
  inputs.SawFor = sawFor_->SoldText();
  inputs.Species = drying_.species;
  inputs.Moisture = drying_.moisture;
  return inputs;
}

void TForm1::ShowCase(const CaseInputs& inputs) {
  DepthEdt->setText(BoxText(inputs.Texts.diameter));
  BladeEdt->setText(BoxText(inputs.Texts.bladeThick));
  ThickEdt->setText(BoxText(inputs.Texts.boardThick));
  MinWidthEdt->setText(BoxText(inputs.Texts.minBoardWidth));
  MinBladeEdt->setText(BoxText(inputs.Texts.minBladeHeight));
  CantwEdt->setText(BoxText(inputs.Texts.cantWidth));
  TextGrp->SetItemIndex(inputs.TextFormat);
  if (inputs.LogLength)  // a case saved before the length was kept leaves it as it is
    logLength_->setText(BoxText(*inputs.LogLength));
  // A case without a large end is a cylinder: the last case's large end is not its.
  largeEnd_->setText(BoxText(inputs.LargeEnd.value_or(std::string())));
  // Likewise the product and the drying: a case without them is sold as sawn.
  sawFor_->Choose(inputs.SawFor.value_or(std::string()));
  DropSawForUnlessSawn();  // a case edited by hand to another thickness is sold as sawn
  SetDrying({inputs.Species.value_or(std::string()), inputs.Moisture.value_or(std::string())});
  loadedTexts_.Remember(inputs.Texts, Inputs());
}

}  // namespace brevlin
