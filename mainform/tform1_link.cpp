#include "mainform/tform1_link.h"

#include <QLineEdit>

#include "mainform/tform1.h"
#include "mainform/widgets/job_status_line.h"
#include "mainform/widgets/labeled_edit.h"
#include "mainform/widgets/radio_group.h"

namespace brevlin {

TForm1Link::TForm1Link(TForm1& form) : form_(form) {
  connect(&form, &TForm1::Planned, this, &MainWindowLink::Planned);
  connect(&form, &TForm1::Loaded, this, &MainWindowLink::Loaded);
  connect(&form, &TForm1::UnitsSwitched, this, &MainWindowLink::UnitsChanged);
  connect(form.LogLengthEdt(), &QLineEdit::textChanged, this, &MainWindowLink::LogLengthChanged);
  connect(form.JobLine(), &JobStatusLine::CancelClicked, this, &MainWindowLink::JobCancelClicked);
  for (const InputField& field : kInputFields)
    connect(form.BoxOf(field.box), &QLineEdit::textChanged, this, &MainWindowLink::InputsChanged);
  // The large end changes the log as its length does.
  connect(form.LargeEndEdt(), &QLineEdit::textChanged, this, &MainWindowLink::LogLengthChanged);
}

QWidget* TForm1Link::Window() const {
  return &form_;
}

SawInputs TForm1Link::Inputs() const {
  return form_.PlannedInputs();
}

SoldChoice TForm1Link::Sold() const {
  return form_.Sold();
}

LogPlanRequest TForm1Link::PlanRequest() const {
  return form_.PlanRequest();
}

std::string TForm1Link::CaseName() const {
  return form_.CaseName;
}

std::string TForm1Link::ProgramFolder() const {
  return form_.ExeDir;
}

std::string TForm1Link::ConfigFolder() const {
  return form_.ConfigDir;
}

std::string TForm1Link::LogLength() const {
  return form_.PlannedLog().length;
}

void TForm1Link::SetLogLength(const std::string& feet) {
  const QString text = QString::fromStdString(form_.ShownText(feet, Quantity::LogLength));
  if (form_.LogLengthEdt()->text() != text)
    form_.LogLengthEdt()->setText(text);
}

std::string TForm1Link::ShownLogLength() const {
  return form_.LogLengthEdt()->text().toStdString();
}

void TForm1Link::SetShownLogLength(const std::string& text) {
  const QString shown = QString::fromStdString(text);
  if (form_.LogLengthEdt()->text() != shown)
    form_.LogLengthEdt()->setText(shown);
}

void TForm1Link::SetInputs(const SawInputs& texts) {
  for (const InputField& field : kInputFields) {
    QLineEdit* box = form_.BoxOf(field.box);
    const QString shown =
        QString::fromStdString(form_.ShownText(texts.*field.text, Quantity::Section));
    if (box->text() != shown)
      box->setText(shown);
  }
}

void TForm1Link::Plan() {
  form_.SawBtnClick();
}

void TForm1Link::ShowJob(const QString& text, std::int64_t done, std::int64_t total,
                         bool cancellable) {
  form_.JobLine()->ShowJob(text, done, total, cancellable);
}

void TForm1Link::HideJob() {
  form_.JobLine()->HideJob();
}

void TForm1Link::TellJobEnd(const QString& text) {
  form_.JobLine()->ShowEnd(text);
}

}  // namespace brevlin
