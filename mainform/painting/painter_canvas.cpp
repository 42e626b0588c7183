#include "mainform/painting/painter_canvas.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <numbers>

#include "mainform/canvas/arc_sweep.h"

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

}  // namespace

class PainterCanvas::Scope {
 public:
  explicit Scope(PainterCanvas& canvas) : p_(canvas.painter_) {
    p_.save();
    p_.setTransform(canvas.toTarget_, true);
    p_.setPen(canvas.pen_);
    p_.setBrush(QColor(canvas.brush_.r, canvas.brush_.g, canvas.brush_.b));
    p_.setBackground(Qt::white);
  }
  ~Scope() { p_.restore(); }
  Scope(const Scope&) = delete;
  Scope& operator=(const Scope&) = delete;
  QPainter* operator->() { return &p_; }

 private:
  QPainter& p_;
};

PainterCanvas::PainterCanvas(QPainter& painter, const QRectF& target, int width, int height,
                             qreal fontDpi, std::function<void()> repaint)
    : painter_(painter),
      width_(width),
      height_(height),
      fontDpi_(fontDpi),
      repaint_(std::move(repaint)),
      pen_(Qt::black, 1) {
  const qreal sx = width > 0 ? target.width() / width : 1;
  const qreal sy = height > 0 ? target.height() / height : 1;
  toTarget_ = QTransform::fromScale(sx, sy) * QTransform::fromTranslate(target.x(), target.y());
  pen_.setJoinStyle(Qt::MiterJoin);
  pen_.setCapStyle(Qt::FlatCap);
}

void PainterCanvas::SetPenColor(Color color) {
  pen_.setColor(QColor(color.r, color.g, color.b));
}

void PainterCanvas::SetPenWidth(int width) {
  pen_.setWidth(std::max(width, 1));
}

void PainterCanvas::SetFont(int pointSize, bool bold) {
  fontPoints_ = pointSize;
  bold_ = bold;
}

void PainterCanvas::Rectangle(int x1, int y1, int x2, int y2) {
  Scope p(*this);
  if (x1 == x2 || y1 == y2) {
    p->drawLine(QPointF(x1, y1), QPointF(x2, y2));
  } else {
    p->drawRect(Box(x1, y1, x2, y2));
  }
}

void PainterCanvas::SetBrushColor(Color color) {
  brush_ = color;
}

void PainterCanvas::Quadrilateral(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
  Scope p(*this);
  const QPointF corners[] = {{qreal(x1), qreal(y1)},
                             {qreal(x2), qreal(y2)},
                             {qreal(x3), qreal(y3)},
                             {qreal(x4), qreal(y4)}};
  p->drawPolygon(corners, 4);
}

void PainterCanvas::Ellipse(int x1, int y1, int x2, int y2) {
  Scope p(*this);
  p->drawEllipse(Box(x1, y1, x2, y2));
}

void PainterCanvas::Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
  const ArcSweep arc = ArcSweepOf(x1, y1, x2, y2, x3, y3, x4, y4);
  Scope p(*this);
  p->setBrush(Qt::NoBrush);
  p->drawArc(Box(x1, y1, x2, y2), Sixteenths(arc.start), Sixteenths(arc.span));
}

void PainterCanvas::TextOut(int x, int y, const std::string& text) {
  QFont font("Arial");
  font.setPixelSize(std::max(1, qRound(fontPoints_ * fontDpi_ / 72)));
  font.setBold(bold_);
  Scope p(*this);
  p->setPen(QPen(Qt::black));
  p->setFont(font);
  p->setBackgroundMode(Qt::OpaqueMode);
  // Whole-pixel ascent: the text's background then starts exactly at y.
  p->drawText(QPoint(x, y + QFontMetrics(font).ascent()), QString::fromLatin1(text));
}

void PainterCanvas::Repaint() {
  if (repaint_)
    repaint_();
}

}  // namespace brevlin
