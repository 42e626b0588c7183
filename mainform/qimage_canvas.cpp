#include "mainform/qimage_canvas.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QRectF>
#include <algorithm>
#include <cmath>
#include <numbers>

#include "mainform/arc_sweep.h"

namespace brevlin {

namespace {

QRectF Box(int x1, int y1, int x2, int y2) {
  return QRectF(QPointF(x1, y1), QPointF(x2, y2)).normalized();
}

// An angle in radians as QPainter counts arcs: sixteenths of a degree, counter-clockwise on
// screen (its y axis points down, and so do ours).
int Sixteenths(double radians) {
  return static_cast<int>(std::lround(radians * 180 * 16 / std::numbers::pi));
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

}  // namespace

QImageCanvas::QImageCanvas(QImage& image, std::function<void()> repaint)
    : image_(image), repaint_(std::move(repaint)), pen_(Qt::black, 1) {
  pen_.setJoinStyle(Qt::MiterJoin);
  pen_.setCapStyle(Qt::FlatCap);
}

int QImageCanvas::Width() const {
  return image_.width();
}
int QImageCanvas::Height() const {
  return image_.height();
}

void QImageCanvas::SetPenColor(Color color) {
  pen_.setColor(QColor(color.r, color.g, color.b));
}
void QImageCanvas::SetPenWidth(int width) {
  pen_.setWidth(std::max(width, 1));
}

void QImageCanvas::SetFont(int pointSize, bool bold) {
  fontPoints_ = pointSize;
  bold_ = bold;
}

void QImageCanvas::Rectangle(int x1, int y1, int x2, int y2) {
  DevicePainter p(image_);
  p.setPen(pen_);
  if (x1 == x2 || y1 == y2) {
    p.drawLine(QPointF(x1, y1), QPointF(x2, y2));
  } else {
    p.drawRect(Box(x1, y1, x2, y2));
  }
}

void QImageCanvas::Ellipse(int x1, int y1, int x2, int y2) {
  DevicePainter p(image_);
  p.setPen(pen_);
  p.drawEllipse(Box(x1, y1, x2, y2));
}

void QImageCanvas::Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
  const ArcSweep arc = ArcSweepOf(x1, y1, x2, y2, x3, y3, x4, y4);
  DevicePainter p(image_);
  p.setPen(pen_);
  p.setBrush(Qt::NoBrush);
  p.drawArc(Box(x1, y1, x2, y2), Sixteenths(arc.start), Sixteenths(arc.span));
}

void QImageCanvas::TextOut(int x, int y, const std::string& text) {
  // The image's resolution is read when the text is drawn, so a pixel ratio set later counts.
  QFont font("Arial");
  const qreal dpi = 96 * image_.devicePixelRatio();
  font.setPixelSize(std::max(1, qRound(fontPoints_ * dpi / 72)));
  font.setBold(bold_);
  DevicePainter p(image_);
  p.setPen(QPen(Qt::black));
  p.setFont(font);
  p.setBackgroundMode(Qt::OpaqueMode);
  // Whole-pixel ascent: the text's background then starts exactly at y.
  p.drawText(QPoint(x, y + QFontMetrics(font).ascent()), QString::fromLatin1(text));
}

void QImageCanvas::Repaint() {
  if (repaint_)
    repaint_();
}

}  // namespace brevlin
