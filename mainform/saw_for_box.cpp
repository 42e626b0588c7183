#include "mainform/saw_for_box.h"

#include <QAbstractItemView>
#include <QStyle>
#include <QStyledItemDelegate>

#include "utils/errors.h"

namespace brevlin {

namespace {

QString Q(const std::string& text) {
  return QString::fromStdString(text);
}

const QString kNone = QStringLiteral("none");
constexpr int kNoteRole = Qt::UserRole + 1;

// The list gives each product with its note, "4/4 (sawn 1.125)"; the closed box, narrow beside
// the thickness box, its sold thickness alone.
class NotedItems : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

 protected:
  void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
    QStyledItemDelegate::initStyleOption(option, index);
    const QString note = index.data(kNoteRole).toString();
    if (!note.isEmpty())
      option->text += QLatin1Char(' ') + note;
  }
};

}  // namespace

SawForBox::SawForBox(QWidget* parent) : QComboBox(parent) {
  setObjectName("SawForBox");
  setAccessibleName(tr("Saw for a sold thickness"));
  view()->setAccessibleName(tr("Sold thicknesses of the sizes table"));
  view()->setItemDelegate(new NotedItems(view()));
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

// None, each product ("4/4", noted "(sawn 1.125)"), and a chosen product the table lacks, noted.
void SawForBox::ShowItems(const std::string& chosen) {
  const QSignalBlocker quiet(this);
  clear();
  addItem(kNone);
  int index = 0;
  for (const SoldSize& size : sizes_.Sizes()) {
    const std::string sold = size.sold.Text();
    addItem(Q(sold), Q(sold));
    setItemData(count() - 1, tr("(sawn %1)").arg(Q(size.sawn.Text())), kNoteRole);
    if (sold == chosen)
      index = count() - 1;
  }
  if (!chosen.empty() && index == 0) {
    addItem(Q(chosen), Q(chosen));
    setItemData(count() - 1, tr("(not in the sizes table)"), kNoteRole);
    index = count() - 1;
  }
  setCurrentIndex(index);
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
