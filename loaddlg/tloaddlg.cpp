#include "loaddlg/tloaddlg.h"

namespace brevlin {

TLoadDlg::TLoadDlg(QWidget* parent) : QDialog(parent) {
  setWindowTitle(QStringLiteral("Select a case to load"));
}

}  // namespace brevlin
