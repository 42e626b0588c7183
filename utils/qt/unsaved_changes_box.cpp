#include "utils/qt/unsaved_changes_box.h"

namespace brevlin {

QMessageBox::StandardButton AskToSaveChanges(QWidget* parent, const QString& title,
                                             const QString& what) {
  QMessageBox box(QMessageBox::Warning, title, what,
                  QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, parent);
  box.setInformativeText(QMessageBox::tr("Save them before they are lost?"));
  box.setDefaultButton(QMessageBox::Save);
  box.setEscapeButton(QMessageBox::Cancel);
  return static_cast<QMessageBox::StandardButton>(box.exec());
}

}  // namespace brevlin
