#include "mainform/painter_canvas.h"

#include <QFontMetrics>
#include <QPainter>
#include <QtMath>
#include <algorithm>
#include <cmath>

namespace brevlin {

namespace {

constexpr qreal kImageDpi = 96;

// Like a raster canvas, the far corner is outside the rectangle.
QRect Normalised(int x1, int y1, int x2, int y2) {
  return QRect(QPoint(std::min(x1, x2), std::min(y1, y2)),
               QPoint(std::max(x1, x2) - 1, std::max(y1, y2) - 1));
}

// The angle on the ellipse, in degrees counter-clockwise from 3 o'clock as QPainter counts it,
// of the ray from the centre through (x, y).
qreal RayAngle(const QRectF& box, int x, int y) {
  const QPointF c = box.center();
  const qreal rx = std::max<qreal>(box.width() / 2, 1), ry = std::max<qreal>(box.height() / 2, 1);
  return qRadiansToDegrees(std::atan2(-(y - c.y()) / ry, (x - c.x()) / rx));
}

}  // namespace

class PainterCanvas::Scope {
 public:
  explicit Scope(PainterCanvas& canvas) : p_(canvas.painter_) {
    p_.save();
    p_.setTransform(canvas.toTarget_, true);
    p_.setPen(canvas.pen_);
    p_.setBrush(Qt::white);
    p_.setBackground(Qt::white);
  }
  ~Scope() { p_.restore(); }
  QPainter& operator*() { return p_; }
  QPainter* operator->() { return &p_; }

 private:
  QPainter& p_;
};

PainterCanvas::PainterCanvas(QPainter& painter, const QRectF& target, int width, int height)
    : painter_(painter), width_(width), height_(height), pen_(Qt::black, 1), font_("Arial") {
  const qreal sx = width > 0 ? target.width() / width : 1;
  const qreal sy = height > 0 ? target.height() / height : 1;
  toTarget_ = QTransform::fromScale(sx, sy) * QTransform::fromTranslate(target.x(), target.y());
  pen_.setJoinStyle(Qt::MiterJoin);
}

void PainterCanvas::SetPenColor(Color color) {
  pen_.setColor(QColor(color.r, color.g, color.b));
}
void PainterCanvas::SetPenWidth(int width) {
  pen_.setWidth(width);
}

void PainterCanvas::SetFont(int pointSize, bool bold) {
  font_.setPixelSize(std::max(1, qRound(pointSize * kImageDpi / 72)));
  font_.setBold(bold);
}

void PainterCanvas::Rectangle(int x1, int y1, int x2, int y2) {
  Scope p(*this);
  p->drawRect(Normalised(x1, y1, x2, y2));
}

void PainterCanvas::Ellipse(int x1, int y1, int x2, int y2) {
  Scope p(*this);
  p->drawEllipse(Normalised(x1, y1, x2, y2));
}

void PainterCanvas::Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
  const QRect box = Normalised(x1, y1, x2, y2);
  const qreal start = RayAngle(box, x3, y3);
  qreal span = RayAngle(box, x4, y4) - start;
  while (span <= 0)
    span += 360;  // the same ray twice is the whole ellipse
  Scope p(*this);
  p->setBrush(Qt::NoBrush);
  p->drawArc(box, qRound(start * 16), qRound(span * 16));
}

void PainterCanvas::TextOut(int x, int y, const std::string& text) {
  Scope p(*this);
  p->setPen(QPen(Qt::black));
  p->setFont(font_);
  p->setBackgroundMode(Qt::OpaqueMode);
  p->drawText(QPoint(x, y + QFontMetrics(font_).ascent()), QString::fromStdString(text));
}

}  // namespace brevlin
