#include "mainform/saw_for_box.h"

#include <QAbstractItemView>
#include <QStyle>

#include "utils/errors.h"

namespace brevlin {

namespace {

QString Q(const std::string& text) {
  return QString::fromStdString(text);
}

const QString kNone = QStringLiteral("none");

}  // namespace

SawForBox::SawForBox(QWidget* parent) : QComboBox(parent) {
  setObjectName("SawForBox");
  setAccessibleName(tr("Saw for a sold thickness"));
  view()->setAccessibleName(tr("Sold thicknesses of the sizes table"));
  ShowItems({});
  connect(this, &QComboBox::activated, this, [this] {
    const std::optional<WrittenThickness> sold = ReadWrittenThickness(SoldText());
    if (const SoldSize* size = sold ? sizes_.Find(*sold) : nullptr)
      emit ProductChosen(*size);
  });
}

void SawForBox::SetSizes(const SizesTable& sizes) {
  const std::string chosen = SoldText();
  sizes_ = sizes;
  problem_.clear();
  ShowItems(chosen);
}

void SawForBox::SetSizesProblem(const std::string& problem) {
  const std::string chosen = SoldText();
  sizes_ = SizesTable();
  problem_ = problem;
  ShowItems(chosen);
}

std::string SawForBox::SoldText() const {
  return currentIndex() > 0 ? currentData().toString().toStdString() : std::string();
}

void SawForBox::Choose(const std::string& sold) {
  ShowItems(sold);
}

std::optional<SoldSize> SawForBox::Product() const {
  const std::string sold = SoldText();
  if (sold.empty())
    return std::nullopt;
  const std::optional<WrittenThickness> thickness = ReadWrittenThickness(sold);
  const SoldSize* size = thickness ? sizes_.Find(*thickness) : nullptr;
  if (size == nullptr)
    throw InputRefused("Saw for " + sold + ": the sizes table has no row sold as " + sold);
  return *size;
}

// None, each product ("4/4 (sawn 1.125)"), and a chosen product the table lacks, marked.
void SawForBox::ShowItems(const std::string& chosen) {
  const QSignalBlocker quiet(this);
  clear();
  addItem(kNone);
  int index = 0;
  for (const SoldSize& size : sizes_.Sizes()) {
    const std::string sold = size.sold.Text();
    addItem(tr("%1 (sawn %2)").arg(Q(sold), Q(size.sawn.Text())), Q(sold));
    if (sold == chosen)
      index = count() - 1;
  }
  if (!chosen.empty() && index == 0) {
    addItem(tr("%1 (not in the sizes table)").arg(Q(chosen)), Q(chosen));
    index = count() - 1;
  }
  setCurrentIndex(index);
  // The list shows each product whole; the box, narrower, shows the sold thickness first.
  view()->setMinimumWidth(view()->sizeHintForColumn(0) +
                          style()->pixelMetric(QStyle::PM_ScrollBarExtent));
  UpdateToolTip();
}

void SawForBox::UpdateToolTip() {
  QString tip =
      tr("The sold thickness the boards are sawn for: the board thickness becomes the "
         "sizes table's sawn thickness, and the tally, value, best patterns and cut "
         "sheet count the boards as sold. None: as sawn. (File > Sizes... edits the "
         "table.)");
  if (!problem_.empty())
    tip += QLatin1Char('\n') + Q(problem_);
  setToolTip(tip);
}

}  // namespace brevlin
