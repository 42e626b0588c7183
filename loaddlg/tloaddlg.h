#pragma once

#include <QDialog>
#include <string>

namespace brevlin {

// The case picker: lists the stored cases and hands back the one chosen. For now only the
// hidden window that start-up creates; the case store gives it its list and buttons.
class TLoadDlg : public QDialog {
  Q_OBJECT

 public:
  explicit TLoadDlg(QWidget* parent = nullptr);

  std::string SelectedCase;  // the case last chosen with OK
};

}  // namespace brevlin
