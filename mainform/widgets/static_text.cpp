#include "mainform/widgets/static_text.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>

namespace brevlin {

StaticText::StaticText(QWidget* parent) : QLabel(parent) {
  setCursor(Qt::PointingHandCursor);
  setFocusPolicy(Qt::TabFocus);  // a click opens the link; it takes no focus
}

void StaticText::mousePressEvent(QMouseEvent* event) {
  pressed_ = event->button() == Qt::LeftButton;
  QLabel::mousePressEvent(event);
}

void StaticText::mouseReleaseEvent(QMouseEvent* event) {
  // A click is a press and a release on the line, as with a button.
  const bool click =
      pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
  pressed_ = false;
  QLabel::mouseReleaseEvent(event);
  if (click)
    emit Click();
}

}  // namespace brevlin

namespace brevlin {

void StaticText::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
      emit Click();
      return;
    default:
      QLabel::keyPressEvent(event);
  }
}

void StaticText::paintEvent(QPaintEvent* event) {
  QLabel::paintEvent(event);
  if (!hasFocus())
    return;
  QPainter painter(this);
  QStyleOptionFocusRect frame;
  frame.initFrom(this);
  // Around the text, where the line shows it.
  frame.rect = style()
                   ->itemTextRect(fontMetrics(), contentsRect(), alignment(), true, text())
                   .adjusted(-2, 0, 2, 0)
                   .intersected(rect());
  style()->drawPrimitive(QStyle::PE_FrameFocusRect, &frame, &painter, this);
}

}  // namespace brevlin
