#pragma once

#include <cstdint>
#include <string>

namespace brevlin {

struct Color {
  std::uint8_t r = 0, g = 0, b = 0;
  friend bool operator==(Color, Color) = default;
};
inline constexpr Color kBlack{0, 0, 0};
inline constexpr Color kWhite{255, 255, 255};

// The raster drawing surface of one face image. Coordinates are pixels, x to the right and y
// down from the top-left corner. The brush is solid white until set otherwise: it fills
// rectangles, the ellipse and the quadrilateral; the background of text is always white.
class Canvas {
 public:
  virtual ~Canvas() = default;

  virtual int Width() const = 0;
  virtual int Height() const = 0;

  virtual void SetPenColor(Color color) = 0;
  virtual void SetPenWidth(int width) = 0;
  virtual void SetFont(int pointSize, bool bold) = 0;
  virtual void SetBrushColor(Color color) = 0;

  // Outlined with the pen, filled with the brush; opposite corners.
  virtual void Rectangle(int x1, int y1, int x2, int y2) = 0;
  virtual void Ellipse(int x1, int y1, int x2, int y2) = 0;
  // Outlined with the pen, filled with the brush; its corners in order round it.
  virtual void Quadrilateral(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) = 0;
  // The part of the ellipse in (x1, y1, x2, y2) that runs counter-clockwise on screen from the
  // ray through (x3, y3) to the ray through (x4, y4); pen only.
  virtual void Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) = 0;
  // Text with its top-left corner at (x, y), on a background filled with the brush.
  virtual void TextOut(int x, int y, const std::string& text) = 0;
  // Shows the current drawing at once.
  virtual void Repaint() = 0;
};

}  // namespace brevlin
