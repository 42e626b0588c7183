#include "mainform/case_boxes.h"

#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <algorithm>

namespace brevlin {

namespace {
constexpr int kMaxCaseNameLength = 255;
}  // namespace

std::optional<QString> AskCaseName(QWidget* owner, const QString& offered) {
  QInputDialog box(owner);
  box.setWindowTitle(QStringLiteral("Save Sawlog case"));
  box.setLabelText(QStringLiteral("Enter a case name"));
  box.setInputMode(QInputDialog::TextInput);
  box.setTextValue(offered);
  // The limit is for typing: a stored name that is longer must not be cut to another name.
  if (auto* field = box.findChild<QLineEdit*>())
    field->setMaxLength(std::max<int>(kMaxCaseNameLength, offered.size()));
  if (box.exec() != QDialog::Accepted)
    return std::nullopt;
  return box.textValue();
}

bool ConfirmOverwrite(QWidget* owner) {
  QMessageBox box(QMessageBox::Question, QStringLiteral("Confirm"),
                  QStringLiteral("Case exists.  Overwite it?"), QMessageBox::Yes | QMessageBox::No,
                  owner);
  box.setDefaultButton(QMessageBox::Yes);
  box.setEscapeButton(QMessageBox::No);
  return box.exec() == QMessageBox::Yes;
}

void ShowMessage(QWidget* owner, const std::string& text) {
  QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Brevlin"), QString::fromStdString(text),
                  QMessageBox::Ok, owner);
  box.exec();
}

}  // namespace brevlin
