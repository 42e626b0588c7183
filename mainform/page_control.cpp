#include "mainform/page_control.h"

#include <utility>

namespace brevlin {

PageControl::PageControl(QWidget* parent) : QTabWidget(parent) {
  connect(this, &QTabWidget::currentChanged, this, &PageControl::OnCurrentChanged);
}

void PageControl::AddPage(QWidget* page, const QString& caption) {
  const bool wasSelecting = std::exchange(selectingInCode_, true);
  addTab(page, caption);
  selectingInCode_ = wasSelecting;
}

void PageControl::SetTabIndex(int index) {
  const bool wasSelecting = std::exchange(selectingInCode_, true);
  QTabWidget::setCurrentIndex(index);
  selectingInCode_ = wasSelecting;
}

void PageControl::OnCurrentChanged() {
  if (!selectingInCode_)
    emit Change();
}

}  // namespace brevlin
