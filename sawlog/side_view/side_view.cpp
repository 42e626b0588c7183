#include "sawlog/side_view/side_view.h"

#include <cstdio>

#include "utils/errors.h"

namespace brevlin {

namespace {

constexpr double kLogPixels = 920;  // the log's length across the picture
constexpr double kMargin = 20;
constexpr double kCaption = 18;  // the caption's line above the log

std::string Px(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f", value);
  return text;
}

// Inches of the log on the picture: x from the small end, y up from the bed.
struct SideScale {
  double perInch = 1;
  double bedY = 0;

  double X(long double inches) const { return kMargin + static_cast<double>(inches) * perInch; }
  double Y(long double inches) const { return bedY - static_cast<double>(inches) * perInch; }
};

std::string Band(const SideScale& s, long double fromInches, long double toInches,
                 long double bottom, long double top, const char* fill) {
  return "<rect x=\"" + Px(s.X(fromInches)) + "\" y=\"" + Px(s.Y(top)) + "\" width=\"" +
         Px(s.X(toInches) - s.X(fromInches)) + "\" height=\"" + Px(s.Y(bottom) - s.Y(top)) +
         "\" fill=\"" + fill + "\" stroke=\"black\" stroke-width=\"0.5\"/>\n";
}

}  // namespace

std::string SideViewSvg(const LogPlan& plan, const LogFace& face) {
  const LogShape& shape = plan.Shape();
  if (!shape.LengthFeet())
    throw InputRefused("The side view needs the log length");
  const long double length = shape.LengthFeet()->value() * 12;
  const long double small = shape.SmallEnd().value();
  const long double large = shape.LargeEnd().value_or(shape.SmallEnd()).value();
  const long double raise = shape.Raise().value();
  SideScale s;
  s.perInch = kLogPixels / static_cast<double>(length);
  const double logHeight = static_cast<double>(large) * s.perInch;
  s.bedY = kMargin + kCaption + logHeight;
  const double width = kLogPixels + 2 * kMargin, height = s.bedY + kMargin;

  std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + Px(width) +
                    "\" height=\"" + Px(height) + "\" viewBox=\"0 0 " + Px(width) + " " +
                    Px(height) + "\">\n<rect width=\"100%\" height=\"100%\" fill=\"white\"/>\n";
  svg += "<text x=\"" + Px(kMargin) + "\" y=\"" + Px(kMargin + 10) +
         "\" font-family=\"sans-serif\" font-size=\"12\">Face " + std::to_string(face.plan.Face) +
         " from the side: small end left, raised " + FormatMeasure(shape.Raise(), plan.Format()) +
         " in; short boards shaded</text>\n";
  // The bed, and the log's outline with the pith level.
  svg += "<line x1=\"0\" y1=\"" + Px(s.bedY) + "\" x2=\"" + Px(width) + "\" y2=\"" + Px(s.bedY) +
         "\" stroke=\"black\" stroke-width=\"2\"/>\n";
  svg += "<polygon points=\"" + Px(s.X(0)) + "," + Px(s.Y(raise)) + " " + Px(s.X(length)) + "," +
         Px(s.Y(0)) + " " + Px(s.X(length)) + "," + Px(s.Y(large)) + " " + Px(s.X(0)) + "," +
         Px(s.Y(raise + small)) + "\" fill=\"#f3e2c0\" stroke=\"#7a5a20\" stroke-width=\"1.5\"/>\n";
  const long double thickness = plan.Parameters().BoardThick.value();
  for (const LogBoard& board : plan.Boards(face)) {
    // Board N lies below its blade height; heights are the small end's, so the raise lifts them.
    const long double top = board.planned.Height.value() + raise;
    const long double run = board.lengthFeet ? board.lengthFeet->value() * 12 : length;
    svg +=
        Band(s, length - run, length, top - thickness, top, board.isShort ? "#d98c3a" : "#c8c8c8");
  }
  return svg + "</svg>\n";
}

}  // namespace brevlin
