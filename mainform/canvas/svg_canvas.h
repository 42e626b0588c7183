#pragma once

#include <string>

#include "mainform/canvas/canvas.h"

namespace brevlin {

// Draws into a standalone SVG document of the image's size, one element per shape or text, for
// printing a face or putting it in a document. Each element carries the call's exact pixel
// arguments in data-args, and its geometry matches them: a rectangle (x1, y1, x2, y2) is a rect
// from (x1, y1) to (x2, y2), stroked on its edges as on the window's image; one of no width or
// height is a line. The arc is a path that runs counter-clockwise on screen (sweep-flag 0). Text
// has its top-left corner at (x, y) on a white background the size of its line: its baseline
// lies the font's ascent below y.
class SvgCanvas : public Canvas {
 public:
  SvgCanvas(int width, int height) : width_(width), height_(height) {}

  int Width() const override { return width_; }
  int Height() const override { return height_; }

  void SetPenColor(Color color) override { pen_ = color; }
  // Widths below 1 draw 1 pixel wide, as on the window.
  void SetPenWidth(int width) override;
  void SetFont(int pointSize, bool bold) override;
  void SetBrushColor(Color color) override;
  void Rectangle(int x1, int y1, int x2, int y2) override;
  void Ellipse(int x1, int y1, int x2, int y2) override;
  void Quadrilateral(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) override;
  void Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) override;
  void TextOut(int x, int y, const std::string& text) override;
  void Repaint() override {}

  // The whole document as drawn so far.
  std::string Document() const;

 private:
  std::string Stroke() const;

  int width_;
  int height_;
  Color pen_ = kBlack;
  Color brush_ = kWhite;
  int penWidth_ = 1;
  int fontPoints_ = 8;
  bool bold_ = false;
  std::string body_;
};

}  // namespace brevlin
