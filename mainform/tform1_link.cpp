#include "mainform/tform1_link.h"

#include <QLineEdit>

#include "mainform/tform1.h"
#include "mainform/widgets/labeled_edit.h"
#include "mainform/widgets/radio_group.h"

namespace brevlin {

TForm1Link::TForm1Link(TForm1& form) : form_(form) {
  connect(&form, &TForm1::Planned, this, &MainWindowLink::Planned);
  connect(&form, &TForm1::Loaded, this, &MainWindowLink::Loaded);
  connect(form.LogLengthEdt(), &QLineEdit::textChanged, this, &MainWindowLink::LogLengthChanged);
}

QWidget* TForm1Link::Window() const {
  return &form_;
}

SawInputs TForm1Link::Inputs() const {
  return form_.Inputs();
}

PlanInputs TForm1Link::CurrentPlanInputs() const {
  return form_.CurrentPlanInputs();
}

MeasureFormat TForm1Link::Format() const {
  return MeasureFormat{form_.TextGrp->ItemIndex(), form_.DecimalSeparator()};
}

CutSheetRequest TForm1Link::SheetRequest() const {
  return form_.SheetRequest();
}

std::string TForm1Link::LogLength() const {
  return form_.LogLengthEdt()->text().toStdString();
}

void TForm1Link::SetLogLength(const std::string& feet) {
  const QString text = QString::fromStdString(feet);
  if (form_.LogLengthEdt()->text() != text)
    form_.LogLengthEdt()->setText(text);
}

void TForm1Link::SetInputs(const SawInputs& texts) {
  const struct {
    const std::string& text;
    QLineEdit* box;
  } boxes[] = {
      {texts.DepthEdt, form_.DepthEdt},       {texts.CantwEdt, form_.CantwEdt},
      {texts.ThickEdt, form_.ThickEdt},       {texts.BladeEdt, form_.BladeEdt},
      {texts.MinWidthEdt, form_.MinWidthEdt}, {texts.MinBladeEdt, form_.MinBladeEdt},
  };
  for (const auto& [text, box] : boxes) {
    const QString shown = QString::fromStdString(text);
    if (box->text() != shown)
      box->setText(shown);
  }
}

void TForm1Link::Plan() {
  form_.SawBtnClick();
}

}  // namespace brevlin
