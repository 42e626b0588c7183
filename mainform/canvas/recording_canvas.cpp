#include "mainform/canvas/recording_canvas.h"

#include <utility>

namespace brevlin {

void RecordingCanvas::Add(DrawOp::Kind kind, std::vector<std::int32_t> args, std::string text) {
  ops_.push_back(DrawOp{kind, std::move(args), std::move(text)});
}

void RecordingCanvas::SetPenColor(Color color) {
  Add(DrawOp::Kind::SetPenColor, {color.r, color.g, color.b});
}

void RecordingCanvas::SetPenWidth(int width) {
  Add(DrawOp::Kind::SetPenWidth, {width});
}

void RecordingCanvas::SetFont(int pointSize, bool bold) {
  Add(DrawOp::Kind::SetFont, {pointSize, bold ? 1 : 0});
}

void RecordingCanvas::Rectangle(int x1, int y1, int x2, int y2) {
  Add(DrawOp::Kind::Rectangle, {x1, y1, x2, y2});
}

void RecordingCanvas::SetBrushColor(Color color) {
  Add(DrawOp::Kind::SetBrushColor, {color.r, color.g, color.b});
}

void RecordingCanvas::Quadrilateral(int x1, int y1, int x2, int y2, int x3, int y3, int x4,
                                    int y4) {
  Add(DrawOp::Kind::Quadrilateral, {x1, y1, x2, y2, x3, y3, x4, y4});
}

void RecordingCanvas::Ellipse(int x1, int y1, int x2, int y2) {
  Add(DrawOp::Kind::Ellipse, {x1, y1, x2, y2});
}

void RecordingCanvas::Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
  Add(DrawOp::Kind::Arc, {x1, y1, x2, y2, x3, y3, x4, y4});
}

void RecordingCanvas::TextOut(int x, int y, const std::string& text) {
  Add(DrawOp::Kind::TextOut, {x, y}, text);
}

void RecordingCanvas::Repaint() {
  Add(DrawOp::Kind::Repaint, {});
}

}  // namespace brevlin
