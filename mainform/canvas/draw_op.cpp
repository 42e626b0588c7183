#include "mainform/canvas/draw_op.h"

#include "utils/errors.h"

namespace brevlin {

namespace {

const char* KindName(DrawOp::Kind kind) {
  switch (kind) {
    case DrawOp::Kind::SetPenColor:
      return "SetPenColor";
    case DrawOp::Kind::SetPenWidth:
      return "SetPenWidth";
    case DrawOp::Kind::SetFont:
      return "SetFont";
    case DrawOp::Kind::Rectangle:
      return "Rectangle";
    case DrawOp::Kind::Ellipse:
      return "Ellipse";
    case DrawOp::Kind::Arc:
      return "Arc";
    case DrawOp::Kind::TextOut:
      return "TextOut";
    case DrawOp::Kind::Repaint:
      return "Repaint";
    case DrawOp::Kind::SetBrushColor:
      return "SetBrushColor";
    case DrawOp::Kind::Quadrilateral:
      return "Quadrilateral";
  }
  return "?";
}

std::size_t ArgCount(DrawOp::Kind kind) {
  switch (kind) {
    case DrawOp::Kind::SetPenColor:
    case DrawOp::Kind::SetBrushColor:
      return 3;
    case DrawOp::Kind::SetPenWidth:
      return 1;
    case DrawOp::Kind::SetFont:
    case DrawOp::Kind::TextOut:
      return 2;
    case DrawOp::Kind::Rectangle:
    case DrawOp::Kind::Ellipse:
      return 4;
    case DrawOp::Kind::Arc:
    case DrawOp::Kind::Quadrilateral:
      return 8;
    case DrawOp::Kind::Repaint:
      return 0;
  }
  return 0;
}

std::uint8_t Channel(std::int32_t value) {
  return static_cast<std::uint8_t>(value);
}

}  // namespace

std::string Describe(const DrawOp& op) {
  std::string line = KindName(op.kind);
  for (const std::int32_t arg : op.args)
    line += ' ' + std::to_string(arg);
  if (op.kind == DrawOp::Kind::TextOut)
    line += ' ' + op.text;
  return line;
}

void Replay(const std::vector<DrawOp>& ops, Canvas& target) {
  for (const DrawOp& op : ops) {
    if (op.args.size() != ArgCount(op.kind))
      throw Error("Replay: wrong argument count in " + Describe(op));
    const std::vector<std::int32_t>& a = op.args;
    switch (op.kind) {
      case DrawOp::Kind::SetPenColor:
        target.SetPenColor(Color{Channel(a[0]), Channel(a[1]), Channel(a[2])});
        break;
      case DrawOp::Kind::SetPenWidth:
        target.SetPenWidth(a[0]);
        break;
      case DrawOp::Kind::SetFont:
        target.SetFont(a[0], a[1] != 0);
        break;
      case DrawOp::Kind::Rectangle:
        target.Rectangle(a[0], a[1], a[2], a[3]);
        break;
      case DrawOp::Kind::Ellipse:
        target.Ellipse(a[0], a[1], a[2], a[3]);
        break;
      case DrawOp::Kind::Arc:
        target.Arc(a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7]);
        break;
      case DrawOp::Kind::TextOut:
        target.TextOut(a[0], a[1], op.text);
        break;
      case DrawOp::Kind::Repaint:
        target.Repaint();
        break;
      case DrawOp::Kind::SetBrushColor:
        target.SetBrushColor(Color{Channel(a[0]), Channel(a[1]), Channel(a[2])});
        break;
      case DrawOp::Kind::Quadrilateral:
        target.Quadrilateral(a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7]);
        break;
    }
  }
}

}  // namespace brevlin
