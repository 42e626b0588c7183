// The whole plan of every face from six arbitrary box texts and an output format, the way the
// window plans them tab by tab: each face ends in a plan or in one of the program's errors, in
// bounded time, and never lists more boards than the planner's refusal cap.
// Input: a first line of two bytes, the format ('d' decimal, 'f' fractional, any other byte its
// item index) and the decimal separator; then one line per box: diameter, board thickness, blade
// thickness, minimum board width, minimum blade height, cant width.

#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz/fuzz_check.h"
#include "fuzz/fuzz_input.h"
#include "fuzz/measure_grammar.h"
#include "mainform/canvas/face_drawing.h"
#include "mainform/canvas/svg_canvas.h"
#include "mainform/model/face_text.h"
#include "mainform/model/plan_tab.h"

namespace brevlin::fuzz {
namespace {

constexpr int kImageSize = brevlin::kFaceImageSide;
constexpr int kHeaderLines = 4;

bool IsMeasureText(std::string_view text, const MeasureFormat& format) {
  if (format.ItemIndex == 0)
    return IsDecimalText(text, format.DecimalSeparator);
  return ReadFractionText(text, 1, false).has_value();
}

// Checks each line as the planner adds it: the four header lines, then numbered board lines.
class CheckingMemo : public ResultsSink {
 public:
  explicit CheckingMemo(const MeasureFormat& format) : format_(format) {}

  void Clear() override { lines_ = 0; }
  void AddLine(const std::string& line) override {
    ++lines_;
    Require(lines_ <= kHeaderLines + kMaxBoardsListed, "no more boards than the cap", line);
    if (lines_ <= kHeaderLines)
      return;
    const std::string prefix = "Board " + std::to_string(lines_ - kHeaderLines) + ": Height: ";
    Require(line.compare(0, prefix.size(), prefix) == 0, "boards are numbered from 1", line);
    const std::size_t comma = line.find(", Width: ", prefix.size());
    Require(comma != std::string::npos, "a board line has a width", line);
    const std::string_view view(line);
    Require(IsMeasureText(view.substr(prefix.size(), comma - prefix.size()), format_),
            "the height is measurement text", line);
    Require(IsMeasureText(view.substr(comma + 9), format_), "the width is measurement text", line);
  }
  int BoardLines() const { return lines_ > kHeaderLines ? lines_ - kHeaderLines : 0; }

 private:
  MeasureFormat format_;
  int lines_ = 0;
};

// Draws each face as SVG, counting rectangles: one per board, beside a few for the outline and
// the cant.
class CountingCanvas : public SvgCanvas {
 public:
  CountingCanvas() : SvgCanvas(kImageSize, kImageSize) {}
  void Rectangle(int x1, int y1, int x2, int y2) override {
    ++rectangles_;
    Require(rectangles_ <= kMaxBoardsListed + 3, "drawing is bounded by the cap too");
    SvgCanvas::Rectangle(x1, y1, x2, y2);
  }

 private:
  int rectangles_ = 0;
};

void PlanEveryTab(const SawInputs& inputs, const MeasureFormat& format) {
  SawModel model;
  CheckingMemo memo(format);
  for (int tab = 0; tab < 4; ++tab) {
    CountingCanvas canvas;
    FaceDrawingWriter drawing(canvas);
    FaceTextWriter text(memo, format);
    FacePlanFanOut out{&drawing, &text};
    // A floating-point fault or a refusal ends the plan: the window shows the error's text.
    const PlannedFace planned = PlanTab(
        model, PlanInputs{inputs, kImageSize, kImageSize, format.DecimalSeparator}, tab, out);
    if (planned.Planned())
      Require(planned.Boards.size() <= static_cast<std::size_t>(memo.BoardLines()),
              "every recorded board was listed");
    if (planned.Planned() && !planned.Failed()) {
      const TFacePlan& plan = model.FacePlan(planned.Face);
      Require(plan.BoardCount <= kMaxBoardsListed, "the recorded count is within the cap");
      Require(memo.BoardLines() <= (plan.BoardCount > 0 ? plan.BoardCount : 0),
              "no more boards listed than counted");
      Require(planned.Boards.size() == static_cast<std::size_t>(memo.BoardLines()),
              "a whole plan records every listed board");
    }
    const std::string svg = canvas.Document();
    Require(svg.size() >= 7 && svg.compare(svg.size() - 7, 7, "</svg>\n") == 0,
            "the drawing is a whole document", svg.substr(svg.size() > 64 ? svg.size() - 64 : 0));
  }
}

}  // namespace
}  // namespace brevlin::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  brevlin::fuzz::FuzzInput input(data, size);
  const std::string_view formatLine = input.Line();
  brevlin::MeasureFormat format;
  const char kind = formatLine.empty() ? 'f' : formatLine[0];
  format.ItemIndex = kind == 'd' ? 0 : kind == 'f' ? 1 : static_cast<std::int8_t>(kind);
  format.DecimalSeparator = formatLine.size() > 1 ? formatLine[1] : '.';

  brevlin::SawInputs inputs;
  inputs.diameter = input.Line();
  inputs.boardThick = input.Line();
  inputs.bladeThick = input.Line();
  inputs.minBoardWidth = input.Line();
  inputs.minBladeHeight = input.Line();
  inputs.cantWidth = input.Line();
  brevlin::fuzz::PlanEveryTab(inputs, format);
  return 0;
}
