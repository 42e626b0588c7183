#pragma once

#include <functional>

#include <QColor>
#include <QFont>
#include <QPen>

#include "mainform/canvas.h"

class QImage;

namespace brevlin {

// Draws on a QImage in its device pixels, whatever device pixel ratio the image carries, so the
// model's pixel coordinates land on real pixels. Font sizes in points follow the image's
// resolution (96 dpi times its device pixel ratio). Repaint calls the given function, if any.
class QImageCanvas : public Canvas {
 public:
  explicit QImageCanvas(QImage& image, std::function<void()> repaint = {});

  int Width() const override;
  int Height() const override;
  void SetPenColor(Color color) override;
  void SetPenWidth(int width) override;
  void SetFont(int pointSize, bool bold) override;
  void Rectangle(int x1, int y1, int x2, int y2) override;
  void Ellipse(int x1, int y1, int x2, int y2) override;
  void Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) override;
  void TextOut(int x, int y, const std::string& text) override;
  void Repaint() override;

 private:
  QImage& image_;
  std::function<void()> repaint_;
  QPen pen_;
  QFont font_;
};

}  // namespace brevlin
