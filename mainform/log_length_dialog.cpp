#include "mainform/log_length_dialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "mainform/model/log_shape.h"
#include "mainform/model/metric_inputs.h"
#include "sawlog/cut_sheet/cut_sheet.h"

namespace brevlin {

std::string CheckedShownLogLength(const std::string& shown, Units units, char decimalSeparator) {
  if (units == Units::Inches) {
    ParseLogLength(shown, decimalSeparator);
    return shown;
  }
  ParseMetresLogLength(shown, decimalSeparator);
  return FeetLogInputsOf({shown, ""}, decimalSeparator).length;
}

LogLengthDialog::LogLengthDialog(char decimalSeparator, QWidget* parent, Units units)
    : QDialog(parent),
      decimalSeparator_(decimalSeparator),
      units_(units),
      lengthEdit_(new QLineEdit(this)),
      problem_(new QLabel(this)) {
  setWindowTitle(tr("Cut sheet"));
  lengthEdit_->setObjectName("LengthEdt");
  const bool metric = units == Units::Millimetres;
  lengthEdit_->setPlaceholderText(metric ? tr("no volume tally") : tr("no board-foot tally"));
  problem_->setObjectName("ProblemLbl");
  problem_->setStyleSheet("color: #b00000");
  problem_->setWordWrap(true);
  problem_->hide();

  auto* form = new QFormLayout;
  form->addRow(metric ? tr("Log length in metres:") : tr("Log length in feet:"), lengthEdit_);
  auto* hint = new QLabel(metric ? tr("Leave it empty for a sheet without cubic metres.")
                                 : tr("Leave it empty for a sheet without board feet."),
                          this);
  hint->setWordWrap(true);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &LogLengthDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &LogLengthDialog::reject);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addWidget(hint);
  layout->addWidget(problem_);
  layout->addWidget(buttons);
  layout->setSizeConstraint(QLayout::SetFixedSize);
}

void LogLengthDialog::SetLength(const std::string& length) {
  lengthEdit_->setText(QString::fromStdString(length));
  lengthEdit_->selectAll();
}

std::string LogLengthDialog::Length() const {
  return lengthEdit_->text().toStdString();
}

void LogLengthDialog::accept() {
  try {
    CheckedShownLogLength(Length(), units_, decimalSeparator_);
  } catch (const InputRefused& e) {
    problem_->setText(QString::fromStdString(e.what()));
    problem_->show();
    lengthEdit_->setFocus();
    lengthEdit_->selectAll();
    return;
  }
  QDialog::accept();
}

std::optional<std::string> LogLengthDialog::Ask(QWidget* parent, char decimalSeparator,
                                                const std::string& previous, Units units) {
  LogLengthDialog dialog(decimalSeparator, parent, units);
  dialog.SetLength(previous);
  if (dialog.exec() != QDialog::Accepted)
    return std::nullopt;
  return dialog.Length();
}

}  // namespace brevlin
