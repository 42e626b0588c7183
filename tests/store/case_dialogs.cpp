#include "tests/store/case_dialogs.h"

#include <QAbstractButton>
#include <QApplication>
#include <QInputDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include "loaddlg/tloaddlg.h"
#include "tests/support/modal_driver.h"

namespace brevlin::test {

namespace {

std::optional<QString> NameFor(const Script& script, int box) {
  if (box == 1)
    return script.name;
  const auto later = static_cast<std::size_t>(box - 2);
  return later < script.laterNames.size() ? script.laterNames[later] : std::nullopt;
}

void AnswerNameBox(QInputDialog* box, const Script& script, Seen& seen) {
  ++seen.nameBoxes;
  const std::optional<QString> name = NameFor(script, seen.nameBoxes);
  seen.nameTitle = box->windowTitle();
  seen.nameLabel = box->labelText();
  auto* field = box->findChild<QLineEdit*>();
  if (field == nullptr) {
    box->reject();
    return;
  }
  seen.offered = field->text();
  seen.offers << field->text();
  seen.selected = field->selectedText();
  seen.maxLength = field->maxLength();
  if (!name) {
    QTest::keyClick(field, Qt::Key_Escape);
    return;
  }
  if (*name == field->text()) {
    // The offer taken as it is.
  } else if (script.pasteName) {
    field->selectAll();
    field->insert(*name);
  } else {
    if (field->selectedText() != field->text())
      field->selectAll();
    if (name->isEmpty())
      QTest::keyClick(field, Qt::Key_Delete);
    else
      QTest::keyClicks(field, *name);
  }
  seen.typedName = field->text();
  QTest::keyClick(field, Qt::Key_Return);
}

void AnswerQuestion(QMessageBox* box, const Script& script, Seen& seen) {
  ++seen.questions;
  seen.questionText = box->text();
  seen.yesIsDefault = box->defaultButton() == box->button(QMessageBox::Yes);
  seen.escapeIsNo = box->escapeButton() == box->button(QMessageBox::No);
  if (script.questionKey != 0)
    QTest::keyClick(box, static_cast<Qt::Key>(script.questionKey));
  else if (QAbstractButton* button = box->button(script.questionButton))
    button->click();
  else
    box->reject();
}

void AnswerPicker(TLoadDlg* picker, const Script& script, Seen& seen) {
  ++seen.pickers;
  seen.listed.clear();
  for (int i = 0; i < picker->ListBox1->count(); ++i)
    seen.listed << picker->ListBox1->item(i)->text();
  seen.firstSelected =
      picker->ListBox1->selectedItems() == QList<QListWidgetItem*>{picker->ListBox1->item(0)};
  if (script.whilePicking)
    script.whilePicking();
  const QList<QListWidgetItem*> found =
      script.pick ? picker->ListBox1->findItems(*script.pick, Qt::MatchExactly)
                  : QList<QListWidgetItem*>();
  if (found.isEmpty()) {
    picker->CancelBtn->click();
    return;
  }
  picker->ListBox1->setCurrentItem(found.front(), QItemSelectionModel::ClearAndSelect);
  picker->OKBtn->click();
}

void Answer(QWidget* modal, const Script& script, Seen& seen) {
  if (auto* name = qobject_cast<QInputDialog*>(modal)) {
    AnswerNameBox(name, script, seen);
  } else if (auto* picker = qobject_cast<TLoadDlg*>(modal)) {
    AnswerPicker(picker, script, seen);
  } else if (auto* box = qobject_cast<QMessageBox*>(modal)) {
    if (box->button(QMessageBox::Yes) != nullptr) {
      AnswerQuestion(box, script, seen);
      return;
    }
    (box->icon() == QMessageBox::Critical ? seen.errors : seen.messages) << box->text();
    box->accept();
  } else if (auto* dialog = qobject_cast<QDialog*>(modal)) {
    dialog->reject();
  }
}

}  // namespace

Seen Drive(const Script& script, const std::function<void()>& handler) {
  Seen seen;
  ModalDriver driver;
  driver.ThenEvery([&](QWidget* modal) {
    Answer(modal, script, seen);
    return true;
  });
  handler();
  return seen;
}

}  // namespace brevlin::test
