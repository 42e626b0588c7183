#include "sawlog/yield/yield_table.h"

#include <algorithm>

#include "mainform/model/format_measure.h"
#include "sawlog/yield/table_text.h"

namespace brevlin {

namespace {

std::string ScaleText(const std::optional<int>& scale) {
  return scale ? std::to_string(*scale) : kNoValue;
}

std::string OverrunText(const std::optional<Extended>& overrun, char separator) {
  return overrun ? DecimalText(*overrun, separator) + " %" : kNoValue;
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
      rows.push_back({label, BoardCountText(static_cast<std::int64_t>(face.Sold.size())) +
                                 BoardFeetText(face.BoardFeet, separator) + " bd ft"});
  }
  const bool whole = log.Whole();
  rows.push_back({kBoardsLabel, whole ? BoardCountText(log.Boards) +
                                            BoardFeetText(log.BoardFeet, separator) + " bd ft"
                                      : kNoValue});
  if (log.Cant)
    rows.push_back({"Cant " + DecimalText(log.Cant->Width, separator) + " x " +
                        DecimalText(log.Cant->Height, separator),
                    BoardFeetText(log.Cant->BoardFeet, separator) + " bd ft"});
  rows.push_back(
      {"Total with the cant",
       whole ? BoardFeetText(log.WithCantBoardFeet, separator) + " bd ft" : std::string(kNoValue)});
  if (log.Volume) {
    rows.push_back({kLogVolumeLabel, DecimalText(log.Volume->CubicFeet, separator) + " cu ft (" +
                                         DecimalText(log.Volume->CylinderCubicFeet, separator) +
                                         " as a cylinder)"});
    rows.push_back(
        {"Recovery", log.Volume->RecoveryFactor
                         ? DecimalText(*log.Volume->RecoveryFactor, separator) + " bd ft per cu ft"
                         : std::string(kNoValue)});
  }
  return rows;
}

std::vector<ScaleRow> ScaleRows(const LogYield& log, char separator) {
  const bool whole = log.Whole();
  auto row = [&](const char* rule, const std::optional<int>& scale,
                 const std::optional<Extended>& overrun) {
    return ScaleRow{rule, ScaleText(scale),
                    whole ? OverrunText(overrun, separator) : std::string(kNoValue)};
  };
  return {row("Doyle", log.Scale.Doyle, log.Overrun.Doyle),
          row("Scribner Decimal C", log.Scale.ScribnerDecimalC, log.Overrun.ScribnerDecimalC),
          row("International 1/4-inch", log.Scale.InternationalQuarterInch,
              log.Overrun.InternationalQuarterInch),
          row("International 1/8-inch", log.Scale.InternationalEighthInch,
              log.Overrun.InternationalEighthInch)};
}

std::vector<std::string> YieldTableLines(const LogYield& log, char separator) {
  std::vector<std::string> lines =
      TallyLines(std::to_string(log.LengthFeet) + " ft", TallyRows(log, separator));
  if (log.Failure)
    return lines;
  lines.push_back("");
  lines.push_back(PaddedText("Rule", 24) + PaddedText("Scale bd ft", 13) + "Overrun");
  for (const ScaleRow& r : ScaleRows(log, separator))
    lines.push_back(PaddedText(r.Rule, 24) + PaddedText(r.Scale, 13) + r.Overrun);
  return lines;
}

}  // namespace brevlin
