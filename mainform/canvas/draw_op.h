#pragma once

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "mainform/canvas/canvas.h"

namespace brevlin {

// One call on a canvas with its exact arguments, in call order: pen and brush colours as r g b,
// font as points and bold (0 or 1), shapes as their corner and point coordinates.
struct DrawOp {
  enum class Kind {
    SetPenColor,
    SetPenWidth,
    SetFont,
    Rectangle,
    Ellipse,
    Arc,
    TextOut,
    Repaint,
    SetBrushColor,
    Quadrilateral
  };

  Kind kind = Kind::Repaint;
  std::vector<std::int32_t> args;
  std::string text;  // TextOut only

  friend bool operator==(const DrawOp&, const DrawOp&) = default;
};

// The call as one line: its name, then its arguments, then the text of TextOut.
//   "Arc 30 362 362 30 63 96 63 295"    "SetFont 14 1"    "TextOut 191 1 1"
std::string Describe(const DrawOp& op);

// Makes the same calls again on another canvas, in the same order.
void Replay(const std::vector<DrawOp>& ops, Canvas& target);

// For readable test failures.
inline void PrintTo(const DrawOp& op, std::ostream* out) {
  *out << Describe(op);
}

}  // namespace brevlin
