#include "utils/qt/paper_choice.h"

#include <QComboBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QLabel>

#include "utils/qt/user_settings.h"

namespace brevlin {

namespace {

constexpr QPageSize::PageSizeId kPapers[] = {QPageSize::Letter, QPageSize::Legal, QPageSize::A4,
                                             QPageSize::A3};
const QString kSetting = QStringLiteral("paper");

}  // namespace

PaperChoice::PaperChoice(QFileDialog& dialog, const QPageSize& first) : box_(new QComboBox) {
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  box_->setObjectName("PaperChoice");
  for (const QPageSize::PageSizeId id : kPapers)
    box_->addItem(QPageSize::name(id), QPageSize::key(id));
  const int kept = box_->findData(KeptChoice(kSetting, first.key()));
  box_->setCurrentIndex(kept >= 0 ? kept : box_->findData(QPageSize::key(QPageSize::A4)));
  auto* label = new QLabel(QFileDialog::tr("Paper:"));
  label->setBuddy(box_);
  // Below the file type, in the dialog's own grid.
  if (auto* grid = qobject_cast<QGridLayout*>(dialog.layout())) {
    const int row = grid->rowCount();
    grid->addWidget(label, row, 0);
    grid->addWidget(box_, row, 1);
  } else {
    box_->setParent(&dialog);
  }
}

QPageSize PaperChoice::Chosen() const {
  for (const QPageSize::PageSizeId id : kPapers)
    if (QPageSize::key(id) == box_->currentData().toString())
      return QPageSize(id);
  return QPageSize(QPageSize::A4);
}

void PaperChoice::Keep() const {
  KeepChoice(kSetting, box_->currentData().toString());
}

}  // namespace brevlin
