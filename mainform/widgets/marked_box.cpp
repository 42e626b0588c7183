#include "mainform/widgets/marked_box.h"

#include <QColor>
#include <QLineEdit>
#include <QPalette>

namespace brevlin {

void MarkBox(QLineEdit& box, bool marked) {
  if (!marked) {
    box.setPalette(QPalette());  // the inherited one again
    return;
  }
  QPalette palette = box.palette();
  palette.setColor(QPalette::Base, QColor(255, 214, 214));
  box.setPalette(palette);
}

}  // namespace brevlin
