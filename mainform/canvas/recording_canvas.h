#pragma once

#include <vector>

#include "mainform/canvas/canvas.h"
#include "mainform/canvas/draw_op.h"

namespace brevlin {

// A canvas that draws nothing and keeps every call with its exact arguments, for tests and for
// drawing one face onto several surfaces afterwards (Replay).
class RecordingCanvas : public Canvas {
 public:
  RecordingCanvas(int width, int height) : width_(width), height_(height) {}

  int Width() const override { return width_; }
  int Height() const override { return height_; }

  void SetPenColor(Color color) override;
  void SetPenWidth(int width) override;
  void SetFont(int pointSize, bool bold) override;
  void SetBrushColor(Color color) override;
  void Rectangle(int x1, int y1, int x2, int y2) override;
  void Ellipse(int x1, int y1, int x2, int y2) override;
  void Quadrilateral(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) override;
  void Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) override;
  void TextOut(int x, int y, const std::string& text) override;
  void Repaint() override;

  const std::vector<DrawOp>& Ops() const { return ops_; }

 private:
  void Add(DrawOp::Kind kind, std::vector<std::int32_t> args, std::string text = {});

  int width_;
  int height_;
  std::vector<DrawOp> ops_;
};

}  // namespace brevlin
