#pragma once

#include <QFileDialog>
#include <optional>
#include <vector>

#include "utils/kept_files.h"

namespace brevlin {

// The file dialog of every save: a file the program keeps (KeptFileAt) is refused when the user
// accepts it, before the dialog's own question whether to replace it, with the box saying why
// (KeptFileRefusal); the dialog stays open for another name.
class SaveFileDialog : public QFileDialog {
 public:
  SaveFileDialog(QWidget* parent, const QString& caption, const QString& folder,
                 const QString& filter, std::vector<KeptFile> kept);

  // Runs the dialog; the file chosen, or nullopt when it was cancelled. A dialog of the desktop
  // may accept without asking this class, so the choice is checked again: a kept file throws
  // Error with the refusal, and nothing may be written.
  std::optional<QString> Choose();

 protected:
  void accept() override;

 private:
  std::optional<std::string> Refusal(const QString& path) const;

  std::vector<KeptFile> kept_;
};

}  // namespace brevlin
