#include "sawlog/yield/yield_table.h"

#include <algorithm>

#include "mainform/model/format_measure.h"

namespace brevlin {

namespace {

constexpr const char* kNone = "-";

std::string Padded(std::string text, std::size_t width) {
  text.resize(std::max(text.size(), width), ' ');
  return text;
}

std::string BoardsText(std::int64_t boards) {
  return std::to_string(boards) + (boards == 1 ? " board, " : " boards, ");
}

std::string ScaleText(const std::optional<int>& scale) {
  return scale ? std::to_string(*scale) : kNone;
}

std::string OverrunText(const std::optional<Extended>& overrun, char separator) {
  return overrun ? DecimalText(*overrun, separator) + " %" : kNone;
}

}  // namespace

std::string BoardFeetText(Extended boardFeet, char decimalSeparator) {
  return DecimalText(boardFeet, decimalSeparator);
}

std::vector<YieldRow> TallyRows(const LogYield& log, char separator) {
  std::vector<YieldRow> rows;
  if (log.Failure)
    return {{"Error", log.Failure->ErrorText()}};
  for (const FaceYield& face : log.Faces) {
    const std::string label = "Face " + std::to_string(face.Face);
    if (face.Failed())
      rows.push_back({label, face.ErrorText()});
    else
      rows.push_back({label, BoardsText(static_cast<std::int64_t>(face.Sold.size())) +
                                 BoardFeetText(face.BoardFeet, separator) + " bd ft"});
  }
  const bool whole = log.Whole();
  rows.push_back(
      {"Boards", whole ? BoardsText(log.Boards) + BoardFeetText(log.BoardFeet, separator) + " bd ft"
                       : kNone});
  if (log.Cant)
    rows.push_back({"Cant " + DecimalText(log.Cant->Width, separator) + " x " +
                        DecimalText(log.Cant->Height, separator),
                    BoardFeetText(log.Cant->BoardFeet, separator) + " bd ft"});
  rows.push_back(
      {"Total with the cant",
       whole ? BoardFeetText(log.WithCantBoardFeet, separator) + " bd ft" : std::string(kNone)});
  if (log.Volume) {
    rows.push_back({kLogVolumeLabel, DecimalText(log.Volume->CubicFeet, separator) + " cu ft (" +
                                         DecimalText(log.Volume->CylinderCubicFeet, separator) +
                                         " as a cylinder)"});
    rows.push_back(
        {"Recovery", log.Volume->RecoveryFactor
                         ? DecimalText(*log.Volume->RecoveryFactor, separator) + " bd ft per cu ft"
                         : std::string(kNone)});
  }
  return rows;
}

std::vector<ScaleRow> ScaleRows(const LogYield& log, char separator) {
  const bool whole = log.Whole();
  auto row = [&](const char* rule, const std::optional<int>& scale,
                 const std::optional<Extended>& overrun) {
    return ScaleRow{rule, ScaleText(scale),
                    whole ? OverrunText(overrun, separator) : std::string(kNone)};
  };
  return {row("Doyle", log.Scale.Doyle, log.Overrun.Doyle),
          row("Scribner Decimal C", log.Scale.ScribnerDecimalC, log.Overrun.ScribnerDecimalC),
          row("International 1/4-inch", log.Scale.InternationalQuarterInch,
              log.Overrun.InternationalQuarterInch),
          row("International 1/8-inch", log.Scale.InternationalEighthInch,
              log.Overrun.InternationalEighthInch)};
}

std::vector<std::string> YieldTableLines(const LogYield& log, char separator) {
  std::vector<std::string> lines{"Log yield, " + std::to_string(log.LengthFeet) + " ft"};
  const std::vector<YieldRow> tally = TallyRows(log, separator);
  std::size_t width = 0;
  for (const YieldRow& r : tally)
    width = std::max(width, r.Label.size());
  for (const YieldRow& r : tally)
    lines.push_back(Padded(r.Label + ":", width + 2) + r.Value);
  if (log.Failure)
    return lines;
  lines.push_back("");
  lines.push_back(Padded("Rule", 24) + Padded("Scale bd ft", 13) + "Overrun");
  for (const ScaleRow& r : ScaleRows(log, separator))
    lines.push_back(Padded(r.Rule, 24) + Padded(r.Scale, 13) + r.Overrun);
  return lines;
}

}  // namespace brevlin
