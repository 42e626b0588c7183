#include "mainform/qimage_canvas.h"

#include <QImage>
#include <QPainter>
#include <QRect>
#include <QtMath>
#include <algorithm>
#include <cmath>

namespace brevlin {

namespace {

QRect Normalised(int x1, int y1, int x2, int y2) {
  return QRect(QPoint(std::min(x1, x2), std::min(y1, y2)),
               QPoint(std::max(x1, x2) - 1, std::max(y1, y2) - 1));
}

// A painter in device pixels: undoes the scaling that the image's pixel ratio brings.
class DevicePainter : public QPainter {
 public:
  explicit DevicePainter(QImage& image) : QPainter(&image) {
    const qreal ratio = image.devicePixelRatio();
    setTransform(QTransform::fromScale(1 / ratio, 1 / ratio));
    setRenderHint(QPainter::Antialiasing, false);
    setBrush(Qt::white);
    setBackground(Qt::white);
  }
};

// The angle on the ellipse, in degrees counter-clockwise from 3 o'clock as QPainter counts it,
// of the ray from the centre through (x, y).
qreal RayAngle(const QRectF& box, int x, int y) {
  const QPointF c = box.center();
  const qreal rx = std::max<qreal>(box.width() / 2, 1), ry = std::max<qreal>(box.height() / 2, 1);
  return qRadiansToDegrees(std::atan2(-(y - c.y()) / ry, (x - c.x()) / rx));
}

}  // namespace

QImageCanvas::QImageCanvas(QImage& image, std::function<void()> repaint)
    : image_(image), repaint_(std::move(repaint)), pen_(Qt::black, 1), font_("Arial") {
  pen_.setJoinStyle(Qt::MiterJoin);
}

int QImageCanvas::Width() const { return image_.width(); }
int QImageCanvas::Height() const { return image_.height(); }

void QImageCanvas::SetPenColor(Color color) { pen_.setColor(QColor(color.r, color.g, color.b)); }
void QImageCanvas::SetPenWidth(int width) { pen_.setWidth(width); }

void QImageCanvas::SetFont(int pointSize, bool bold) {
  const qreal dpi = 96 * image_.devicePixelRatio();
  font_.setPixelSize(std::max(1, qRound(pointSize * dpi / 72)));
  font_.setBold(bold);
}

void QImageCanvas::Rectangle(int x1, int y1, int x2, int y2) {
  DevicePainter p(image_);
  p.setPen(pen_);
  p.drawRect(Normalised(x1, y1, x2, y2));
}

void QImageCanvas::Ellipse(int x1, int y1, int x2, int y2) {
  DevicePainter p(image_);
  p.setPen(pen_);
  p.drawEllipse(Normalised(x1, y1, x2, y2));
}

void QImageCanvas::Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
  const QRect box = Normalised(x1, y1, x2, y2);
  const qreal start = RayAngle(box, x3, y3);
  qreal span = RayAngle(box, x4, y4) - start;
  while (span <= 0) span += 360;  // the same ray twice is the whole ellipse
  DevicePainter p(image_);
  p.setPen(pen_);
  p.setBrush(Qt::NoBrush);
  p.drawArc(box, qRound(start * 16), qRound(span * 16));
}

void QImageCanvas::TextOut(int x, int y, const std::string& text) {
  DevicePainter p(image_);
  p.setPen(QPen(Qt::black));
  p.setFont(font_);
  p.setBackgroundMode(Qt::OpaqueMode);
  p.drawText(QPoint(x, y + QFontMetrics(font_).ascent()), QString::fromStdString(text));
}

void QImageCanvas::Repaint() {
  if (repaint_) repaint_();
}

}  // namespace brevlin
