// The window's unit setting: the boxes typed in inches and feet or in millimetres and metres.
// The planner takes inches whatever the setting; only the boxes, their captions and tooltips and
// the results text are in the user's units.

#include <QAction>
#include <QActionGroup>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QStatusBar>
#include <QStyle>
#include <algorithm>

#include "mainform/model/metric_inputs.h"
#include "mainform/tform1.h"
#include "mainform/widgets/labeled_edit.h"
#include "utils/qt/user_settings.h"

namespace brevlin {

namespace {

const QString kUnitsChoice = QStringLiteral("Units");

// An inch caption as its metric one: its unit in brackets (or alone) replaced, or one added.
//   "Large e&nd (in):" -> "Large e&nd (mm):"    "inches" -> "mm"    "Board &Thickness" ->
//   "Board &Thickness (mm)"
QString MetricCaption(const QString& inches, Quantity quantity) {
  const QString metric = QuantityLabel(Units::Millimetres, quantity);
  for (const QString& word :
       {QString(SectionUnitWord(Units::Inches)), QString(QuantityLabel(Units::Inches, quantity))}) {
    if (inches == word)
      return metric;
    const QString bracketed = '(' + word + ')';
    if (inches.contains(bracketed))
      return QString(inches).replace(bracketed, '(' + metric + ')');
  }
  return inches + " (" + metric + ')';
}

// The status bar's caption of `box`.
QLabel* CaptionOf(const QStatusBar* bar, const QWidget* box) {
  for (QLabel* label : bar->findChildren<QLabel*>())
    if (label->buddy() == box)
      return label;
  return nullptr;
}

}  // namespace

void TForm1::KeepUnitCaptions() {
  const auto keep = [this](QLabel* label, Quantity quantity) {
    if (label != nullptr)
      unitCaptions_.push_back(
          {label, label->text(), MetricCaption(label->text(), quantity), label->width()});
  };
  keep(Label3, Quantity::Section);
  keep(Label1, Quantity::Section);
  for (LabeledEdit* edit : {ThickEdt, BladeEdt, MinWidthEdt, MinBladeEdt})
    keep(edit->EditLabel(), Quantity::Section);
  keep(CaptionOf(statusBar_, logLength_), Quantity::LogLength);
  keep(CaptionOf(statusBar_, largeEnd_), Quantity::Section);
}

void TForm1::BuildUnitsMenu(QMenu* view) {
  QMenu* menu = view->addMenu(tr("&Units"));
  auto* group = new QActionGroup(menu);
  for (const auto& [units, text, name] :
       {std::tuple{Units::Inches, tr("&Inches"), "InchesAct"},
        std::tuple{Units::Millimetres, tr("&Millimetres"), "MillimetresAct"}}) {
    QAction* action = menu->addAction(text, this, [this, units = units] {
      SetUnits(units);
      KeepChoice(kUnitsChoice, UnitsName(units));
    });
    action->setObjectName(name);
    action->setCheckable(true);
    action->setChecked(units == units_);
    group->addAction(action);
  }
}

void TForm1::StartInKeptUnits() {
  const std::optional<Units> kept =
      UnitsOfName(KeptChoice(kUnitsChoice, UnitsName(Units::Inches)).toStdString());
  if (kept != Units::Millimetres)
    return;
  SetUnits(Units::Millimetres);
  // A metric user starts from round metric values, not from the inch ones converted.
  const SawInputs start = MetricStartInputs();
  for (const InputField& field : kInputFields)
    BoxOf(field.box)->setText(QString::fromStdString(start.*field.text));
}

void TForm1::SetUnits(Units units) {
  if (units == units_)
    return;
  std::vector<std::pair<QLineEdit*, Quantity>> boxes;
  for (const InputField& field : kInputFields)
    boxes.emplace_back(BoxOf(field.box), Quantity::Section);
  boxes.emplace_back(logLength_, Quantity::LogLength);
  boxes.emplace_back(largeEnd_, Quantity::Section);
  std::vector<QString> texts;
  for (const auto& [box, quantity] : boxes) {
    const QString text = box->text();
    const auto last = std::find_if(switched_.begin(), switched_.end(),
                                   [box = box](const SwitchedBox& s) { return s.box == box; });
    texts.push_back(last != switched_.end() && last->written == text
                        ? last->replaced
                        : QString::fromStdString(SwitchedBoxText(text.toStdString(), units_, units,
                                                                 quantity, decimalSeparator_)));
  }
  // The new units first: whoever hears of a changed text reads it in them.
  units_ = units;
  switched_.clear();
  for (std::size_t i = 0; i < boxes.size(); ++i) {
    QLineEdit* box = boxes[i].first;
    switched_.push_back({box, texts[i], box->text()});
    box->setText(texts[i]);
    box->setCursorPosition(0);
  }
  ShowUnits();
  emit UnitsSwitched();
}

void TForm1::ShowUnits() {
  const bool metric = units_ == Units::Millimetres;
  for (const UnitCaption& caption : unitCaptions_) {
    caption.label->setText(metric ? caption.millimetres : caption.inches);
    caption.label->resize(std::max(caption.width, caption.label->sizeHint().width()),
                          caption.label->height());
  }
  PlaceSawForLabel();
  FitCantWidthBox();
  // The marks' tooltips name the units, also of a box whose text stayed as it was.
  for (const InputField& field : kInputFields)
    MarkInput(BoxOf(field.box), field.box);
  MarkLogLength();
  for (const char* name : {"InchesAct", "MillimetresAct"})
    if (auto* action = findChild<QAction*>(name))
      action->setChecked((QString(name) == "MillimetresAct") == metric);
  MarkInputs();
  UpdateStaleNotice();
}

void TForm1::FitCantWidthBox() {
  int width = cantBoxHome_.width();
  if (units_ == Units::Millimetres) {
    const QMargins margins = CantwEdt->textMargins();
    // The text, the box's margins and its frame (Qt's line edit keeps 2 px a side inside it).
    const int needed = CantwEdt->fontMetrics().horizontalAdvance(QStringLiteral("0000.0")) +
                       margins.left() + margins.right() +
                       2 * CantwEdt->style()->pixelMetric(QStyle::PM_DefaultFrameWidth) + 4;
    width = std::max(width, needed);
  }
  CantwEdt->resize(width, cantBoxHome_.height());
  Label1->move(CantwEdt->x() + width + cantUnitGap_, Label1->y());
}

SawInputs TForm1::PlannedInputs() const {
  return units_ == Units::Millimetres ? InchInputsOf(Inputs(), decimalSeparator_) : Inputs();
}

LogInputs TForm1::PlannedLog() const {
  const LogInputs typed{logLength_->text().toStdString(), largeEnd_->text().toStdString()};
  return units_ == Units::Millimetres ? FeetLogInputsOf(typed, decimalSeparator_) : typed;
}

std::string TForm1::ShownText(const std::string& inches, Quantity quantity) const {
  return SwitchedText(inches, Units::Inches, units_, quantity, decimalSeparator_);
}

}  // namespace brevlin
