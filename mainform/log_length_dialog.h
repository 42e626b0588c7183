#pragma once

#include <QDialog>
#include <optional>
#include <string>

class QLabel;
class QLineEdit;

namespace brevlin {

// Asks for the log's length in feet before a cut sheet is made; left empty, the sheet has no
// board-foot tally. OK with a text ParseLogLength refuses keeps the dialog open and says why.
class LogLengthDialog : public QDialog {
  Q_OBJECT

 public:
  explicit LogLengthDialog(char decimalSeparator, QWidget* parent = nullptr);

  void SetLength(const std::string& length);
  std::string Length() const;

  // The dialog, modal: the length as typed (maybe empty), or nothing when cancelled.
  static std::optional<std::string> Ask(QWidget* parent, char decimalSeparator,
                                        const std::string& previous);

  void accept() override;

 private:
  char decimalSeparator_;
  QLineEdit* lengthEdit_;
  QLabel* problem_;
};

}  // namespace brevlin
