#pragma once

#include <array>
#include <string>
#include <vector>

#include "mainform/canvas.h"

namespace brevlin {

// Keeps every drawing operation made on it, so a drawing made once can be shown again on any
// canvas (a page, an image, a test) in the same order and with the same values.
class RecordingCanvas : public Canvas {
 public:
  enum class Kind { PenColor, PenWidth, Font, Rectangle, Ellipse, Arc, Text, Repaint };
  struct Operation {
    Kind kind;
    // Coordinates in call order; a pen width or a point size and bold (0 or 1) in the first.
    std::array<int, 8> values{};
    Color color{};
    std::string text;
    friend bool operator==(const Operation&, const Operation&) = default;
  };

  RecordingCanvas(int width, int height) : width_(width), height_(height) {}

  int Width() const override { return width_; }
  int Height() const override { return height_; }
  void SetPenColor(Color color) override;
  void SetPenWidth(int width) override;
  void SetFont(int pointSize, bool bold) override;
  void Rectangle(int x1, int y1, int x2, int y2) override;
  void Ellipse(int x1, int y1, int x2, int y2) override;
  void Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) override;
  void TextOut(int x, int y, const std::string& text) override;
  void Repaint() override;

  const std::vector<Operation>& Operations() const { return ops_; }

  // Makes every recorded operation on target, in order; target should be of the recorded size.
  void Replay(Canvas& target) const;

 private:
  int width_;
  int height_;
  std::vector<Operation> ops_;
};

}  // namespace brevlin
