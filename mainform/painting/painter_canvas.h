#pragma once

#include <QPen>
#include <QRectF>
#include <QTransform>
#include <functional>

#include "mainform/canvas/canvas.h"

class QPainter;

namespace brevlin {

// A face drawing on a painter: the drawing's pixel coordinates (width x height) are mapped onto a
// target rectangle of the painter, pens and fonts scaling with the drawing, so a face looks the
// same in its image and on a page, only larger or smaller. A rectangle (x1, y1, x2, y2) covers the
// pixels from x1 to x2 - 1 and y1 to y2 - 1, its outline centred on its edges; one of no width or
// height is a line with flat ends. Arcs follow the shared arc geometry; text is Arial on a white
// background, font points at fontDpi drawing pixels to the inch. Each shape leaves the painter's
// state as it found it. Repaint calls the given function, if any.
class PainterCanvas : public Canvas {
 public:
  PainterCanvas(QPainter& painter, const QRectF& target, int width, int height, qreal fontDpi = 96,
                std::function<void()> repaint = {});

  int Width() const override { return width_; }
  int Height() const override { return height_; }
  void SetPenColor(Color color) override;
  // Widths below 1 draw 1 pixel wide.
  void SetPenWidth(int width) override;
  void SetFont(int pointSize, bool bold) override;
  void SetBrushColor(Color color) override;
  void Rectangle(int x1, int y1, int x2, int y2) override;
  void Ellipse(int x1, int y1, int x2, int y2) override;
  void Quadrilateral(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) override;
  void Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) override;
  void TextOut(int x, int y, const std::string& text) override;
  void Repaint() override;

 private:
  // Puts the painter into drawing coordinates with the pen and the white brush for one shape,
  // and restores it afterwards.
  class Scope;

  QPainter& painter_;
  QTransform toTarget_;
  int width_;
  int height_;
  qreal fontDpi_;
  std::function<void()> repaint_;
  QPen pen_;
  Color brush_ = kWhite;
  int fontPoints_ = 8;
  bool bold_ = false;
};

}  // namespace brevlin
