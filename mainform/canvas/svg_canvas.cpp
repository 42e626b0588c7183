#include "mainform/canvas/svg_canvas.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <numbers>

#include "mainform/canvas/arc_sweep.h"

namespace brevlin {

namespace {

// The face numbers' typeface, the one the window's canvas asks for.
constexpr const char* kFontFamily = "Arial, 'Liberation Sans', Helvetica, sans-serif";
// Arial's ascent and line (ascent plus descent), and its digits' advance, in ems.
constexpr double kAscentEms = 1854.0 / 2048.0;
constexpr double kLineEms = (1854.0 + 434.0) / 2048.0;
constexpr double kDigitEms = 1139.0 / 2048.0;

// A coordinate in the document: at most three decimals, no trailing zeros, never "-0", and no
// dependence on the process locale.
std::string Num(double value) {
  if (std::abs(value) < 0.0005)
    return "0";
  char buffer[64];
  const auto result =
      std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 3);
  std::string text(buffer, result.ptr);
  while (text.back() == '0')
    text.pop_back();
  if (text.back() == '.')
    text.pop_back();
  return text;
}

std::string Num(int value) {
  return std::to_string(value);
}

std::string Hex(Color color) {
  static const char digits[] = "0123456789abcdef";
  std::string text = "#";
  for (const std::uint8_t channel : {color.r, color.g, color.b}) {
    text += digits[channel >> 4];
    text += digits[channel & 15];
  }
  return text;
}

std::string Escaped(const std::string& text) {
  std::string out;
  for (const char c : text) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      default:
        out += c;
    }
  }
  return out;
}

std::string Args(std::initializer_list<int> args) {
  std::string text;
  for (const int arg : args)
    text += (text.empty() ? "" : " ") + Num(arg);
  return " data-args=\"" + text + "\"";
}

std::string Attr(const char* name, const std::string& value) {
  return std::string(" ") + name + "=\"" + value + "\"";
}

// A point on the arc's ellipse at angle t.
std::string ArcPoint(const ArcSweep& arc, double t) {
  return Num(arc.cx + arc.rx * std::cos(t)) + " " + Num(arc.cy - arc.ry * std::sin(t));
}

// One elliptical arc segment counter-clockwise on screen, which is sweep-flag 0 in SVG's
// y-down coordinates, to the point at angle t.
std::string ArcTo(const ArcSweep& arc, double span, double t) {
  const char* large = span > std::numbers::pi ? "1" : "0";
  return " A" + Num(arc.rx) + " " + Num(arc.ry) + " 0 " + large + " 0 " + ArcPoint(arc, t);
}

}  // namespace

void SvgCanvas::SetBrushColor(Color color) {
  brush_ = color;
}

void SvgCanvas::SetPenWidth(int width) {
  penWidth_ = std::max(width, 1);
}

void SvgCanvas::SetFont(int pointSize, bool bold) {
  fontPoints_ = pointSize;
  bold_ = bold;
}

std::string SvgCanvas::Stroke() const {
  return Attr("stroke", Hex(pen_)) + Attr("stroke-width", Num(penWidth_));
}

void SvgCanvas::Rectangle(int x1, int y1, int x2, int y2) {
  const std::string args = Args({x1, y1, x2, y2});
  if (x1 == x2 || y1 == y2) {
    // SVG shows no rect without area; the window's canvas strokes it as a line.
    body_ += "<line class=\"rectangle\"" + Attr("x1", Num(x1)) + Attr("y1", Num(y1)) +
             Attr("x2", Num(x2)) + Attr("y2", Num(y2)) + Stroke() + args + "/>\n";
    return;
  }
  const double x = std::min<double>(x1, x2), y = std::min<double>(y1, y2);
  body_ += "<rect class=\"rectangle\"" + Attr("x", Num(x)) + Attr("y", Num(y)) +
           Attr("width", Num(std::abs(static_cast<double>(x2) - x1))) +
           Attr("height", Num(std::abs(static_cast<double>(y2) - y1))) + Attr("fill", Hex(brush_)) +
           Stroke() + args + "/>\n";
}

void SvgCanvas::Quadrilateral(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
  body_ += "<polygon class=\"quadrilateral\"" +
           Attr("points", Num(x1) + "," + Num(y1) + " " + Num(x2) + "," + Num(y2) + " " + Num(x3) +
                              "," + Num(y3) + " " + Num(x4) + "," + Num(y4)) +
           Attr("fill", Hex(brush_)) + Stroke() + Args({x1, y1, x2, y2, x3, y3, x4, y4}) + "/>\n";
}

void SvgCanvas::Ellipse(int x1, int y1, int x2, int y2) {
  // The arc geometry of the whole ellipse gives its centre and radii.
  const ArcSweep ellipse = ArcSweepOf(x1, y1, x2, y2, x1, y1, x1, y1);
  body_ += "<ellipse class=\"ellipse\"" + Attr("cx", Num(ellipse.cx)) +
           Attr("cy", Num(ellipse.cy)) + Attr("rx", Num(ellipse.rx)) + Attr("ry", Num(ellipse.ry)) +
           Attr("fill", Hex(brush_)) + Stroke() + Args({x1, y1, x2, y2}) + "/>\n";
}

void SvgCanvas::Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
  const ArcSweep arc = ArcSweepOf(x1, y1, x2, y2, x3, y3, x4, y4);
  const double end = arc.start + arc.span;
  std::string d = "M" + ArcPoint(arc, arc.start);
  if (arc.span >= 2 * std::numbers::pi) {
    // One segment cannot end where it starts: the whole ellipse takes two halves.
    d += ArcTo(arc, std::numbers::pi, arc.start + std::numbers::pi) +
         ArcTo(arc, std::numbers::pi, end);
  } else {
    d += ArcTo(arc, arc.span, end);
  }
  body_ += "<path class=\"arc\"" + Attr("d", d) + Attr("fill", "none") + Stroke() +
           Args({x1, y1, x2, y2, x3, y3, x4, y4}) + "/>\n";
}

void SvgCanvas::TextOut(int x, int y, const std::string& text) {
  // Points at 96 pixels per inch, as CSS counts them.
  const double ems = fontPoints_ * 96.0 / 72.0;
  body_ += "<rect class=\"text-background\"" + Attr("x", Num(x)) + Attr("y", Num(y)) +
           Attr("width", Num(ems * kDigitEms * static_cast<double>(text.size()))) +
           Attr("height", Num(ems * kLineEms)) + Attr("fill", "#ffffff") + "/>\n";
  // Placed by its baseline, which every renderer honours (librsvg ignores dominant-baseline).
  body_ += "<text class=\"text\"" + Attr("x", Num(x)) + Attr("y", Num(y + ems * kAscentEms)) +
           Attr("font-family", kFontFamily) + Attr("font-size", Num(fontPoints_) + "pt") +
           Attr("font-weight", bold_ ? "bold" : "normal") + Attr("fill", "#000000") + Args({x, y}) +
           ">" + Escaped(text) + "</text>\n";
}

std::string SvgCanvas::Document() const {
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
         "<svg xmlns=\"http://www.w3.org/2000/svg\"" +
         Attr("width", Num(width_)) + Attr("height", Num(height_)) +
         Attr("viewBox", "0 0 " + Num(width_) + " " + Num(height_)) +
         // Shapes unsmoothed, as the window draws them: smoothing would leave a grey trace
         // where the white arc wipes the circle.
         Attr("shape-rendering", "crispEdges") + ">\n" + body_ + "</svg>\n";
}

}  // namespace brevlin
