#include "dialog_answers.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPushButton>

#include "mainform/log_length_dialog.h"

namespace brevlin::test {

ModalDriver::Answer AnswerLength(const QString& length) {
  return [length](QWidget* w) {
    auto* dialog = qobject_cast<LogLengthDialog*>(w);
    if (dialog == nullptr)
      return false;
    dialog->findChild<QLineEdit*>("LengthEdt")->setText(length);
    dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
    return !dialog->isVisible();
  };
}

ModalDriver::Answer AnswerFile(const QString& folder, const QString& name) {
  return [folder, name](QWidget* w) {
    auto* dialog = qobject_cast<QFileDialog*>(w);
    // selectFile leaves a focused name box alone; type into it instead.
    auto* nameEdit = dialog ? dialog->findChild<QLineEdit*>("fileNameEdit") : nullptr;
    if (nameEdit == nullptr)
      return false;
    dialog->setDirectory(folder);
    nameEdit->setText(name);
    static_cast<QDialog*>(dialog)->accept();  // QFileDialog's own accept checks the name
    return true;
  };
}

ModalDriver::Answer AnswerPrintToFile(const QString& path) {
  return [path](QWidget* w) {
    auto* dialog = qobject_cast<QPrintDialog*>(w);
    auto* printers = dialog ? dialog->findChild<QComboBox*>("printers") : nullptr;
    auto* file = dialog ? dialog->findChild<QLineEdit*>("filename") : nullptr;
    if (printers == nullptr || file == nullptr)
      return false;
    printers->setCurrentIndex(printers->count() - 1);  // printing to a file comes last
    file->setText(path);
    dialog->accept();
    return true;
  };
}

}  // namespace brevlin::test
