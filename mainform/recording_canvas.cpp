#include "mainform/recording_canvas.h"

namespace brevlin {

void RecordingCanvas::SetPenColor(Color color) {
  ops_.push_back({Kind::PenColor, {}, color, {}});
}
void RecordingCanvas::SetPenWidth(int width) {
  ops_.push_back({Kind::PenWidth, {width}, {}, {}});
}
void RecordingCanvas::SetFont(int pointSize, bool bold) {
  ops_.push_back({Kind::Font, {pointSize, bold ? 1 : 0}, {}, {}});
}
void RecordingCanvas::Rectangle(int x1, int y1, int x2, int y2) {
  ops_.push_back({Kind::Rectangle, {x1, y1, x2, y2}, {}, {}});
}
void RecordingCanvas::Ellipse(int x1, int y1, int x2, int y2) {
  ops_.push_back({Kind::Ellipse, {x1, y1, x2, y2}, {}, {}});
}
void RecordingCanvas::Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
  ops_.push_back({Kind::Arc, {x1, y1, x2, y2, x3, y3, x4, y4}, {}, {}});
}
void RecordingCanvas::TextOut(int x, int y, const std::string& text) {
  ops_.push_back({Kind::Text, {x, y}, {}, text});
}
void RecordingCanvas::Repaint() {
  ops_.push_back({Kind::Repaint, {}, {}, {}});
}

void RecordingCanvas::Replay(Canvas& target) const {
  for (const Operation& op : ops_) {
    const std::array<int, 8>& v = op.values;
    switch (op.kind) {
      case Kind::PenColor:
        target.SetPenColor(op.color);
        break;
      case Kind::PenWidth:
        target.SetPenWidth(v[0]);
        break;
      case Kind::Font:
        target.SetFont(v[0], v[1] != 0);
        break;
      case Kind::Rectangle:
        target.Rectangle(v[0], v[1], v[2], v[3]);
        break;
      case Kind::Ellipse:
        target.Ellipse(v[0], v[1], v[2], v[3]);
        break;
      case Kind::Arc:
        target.Arc(v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7]);
        break;
      case Kind::Text:
        target.TextOut(v[0], v[1], op.text);
        break;
      case Kind::Repaint:
        target.Repaint();
        break;
    }
  }
}

}  // namespace brevlin
