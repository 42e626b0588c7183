#pragma once

#include "mainform/canvas/canvas.h"

namespace brevlin {

// A canvas of a given size that draws nothing: for planning without a picture.
class NullCanvas : public Canvas {
 public:
  NullCanvas(int width, int height) : width_(width), height_(height) {}
  int Width() const override { return width_; }
  int Height() const override { return height_; }
  void SetPenColor(Color) override {}
  void SetPenWidth(int) override {}
  void SetFont(int, bool) override {}
  void SetBrushColor(Color) override {}
  void Rectangle(int, int, int, int) override {}
  void Ellipse(int, int, int, int) override {}
  void Quadrilateral(int, int, int, int, int, int, int, int) override {}
  void Arc(int, int, int, int, int, int, int, int) override {}
  void TextOut(int, int, const std::string&) override {}
  void Repaint() override {}

 private:
  int width_;
  int height_;
};

}  // namespace brevlin
