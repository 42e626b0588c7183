#include "utils/qt/save_file_dialog.h"

#include <QFile>
#include <QMessageBox>
#include <utility>

#include "utils/errors.h"

namespace brevlin {

SaveFileDialog::SaveFileDialog(QWidget* parent, const QString& caption, const QString& folder,
                               const QString& filter, std::vector<KeptFile> kept)
    : QFileDialog(parent, caption, folder, filter), kept_(std::move(kept)) {
  setAcceptMode(QFileDialog::AcceptSave);
}

std::optional<std::string> SaveFileDialog::Refusal(const QString& path) const {
  const std::string bytes = QFile::encodeName(path).toStdString();
  const std::optional<KeptFile> kept = KeptFileAt(bytes, kept_);
  if (!kept)
    return std::nullopt;
  return KeptFileRefusal(bytes, *kept);
}

void SaveFileDialog::accept() {
  // selectedFiles() holds the name typed, with the default suffix, as the save will take it.
  const QStringList files = selectedFiles();
  if (!files.isEmpty()) {
    if (const std::optional<std::string> refusal = Refusal(files.constFirst())) {
      QMessageBox::critical(this, QStringLiteral("Brevlin"), QString::fromStdString(*refusal));
      activateWindow();  // back to the name, for another one
      return;
    }
  }
  QFileDialog::accept();
}

std::optional<QString> SaveFileDialog::Choose() {
  if (exec() != QDialog::Accepted || selectedFiles().isEmpty())
    return std::nullopt;
  const QString path = selectedFiles().constFirst();
  if (const std::optional<std::string> refusal = Refusal(path))
    throw Error(*refusal);
  return path;
}

}  // namespace brevlin
