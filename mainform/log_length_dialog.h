#pragma once

#include <QDialog>
#include <optional>
#include <string>

#include "mainform/model/units.h"

class QLabel;
class QLineEdit;

namespace brevlin {

// Asks for the log's length in feet before a cut sheet is made; left empty, the sheet has no
// board-foot tally. OK with a text ParseLogLength refuses keeps the dialog open and says why.
// In millimetres the length is asked in metres and any length the plan takes will do
// (CheckedShownLogLength).
class LogLengthDialog : public QDialog {
  Q_OBJECT

 public:
  explicit LogLengthDialog(char decimalSeparator, QWidget* parent = nullptr,
                           Units units = Units::Inches);

  void SetLength(const std::string& length);
  std::string Length() const;

  // The dialog, modal: the length as typed (maybe empty), or nothing when cancelled.
  static std::optional<std::string> Ask(QWidget* parent, char decimalSeparator,
                                        const std::string& previous, Units units = Units::Inches);

  void accept() override;

 private:
  char decimalSeparator_;
  Units units_;
  QLineEdit* lengthEdit_;
  QLabel* problem_;
};

// A log length as the window's box holds it, in feet or metres, checked as the cut sheet takes
// it: the feet text the plan is given; throws InputRefused for a length the sheet refuses.
std::string CheckedShownLogLength(const std::string& shown, Units units, char decimalSeparator);

}  // namespace brevlin
