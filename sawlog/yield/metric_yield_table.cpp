#include "sawlog/yield/metric_yield_table.h"

#include <algorithm>
#include <cstdint>

#include "mainform/model/format_measure.h"
#include "mainform/model/units.h"
#include "sawlog/yield/table_text.h"

namespace brevlin {

namespace {

std::string CubicMetresText(Extended m3, char separator) {
  return FixedText(m3, 3, separator) + " m3";
}

std::string MillimetresText(Extended inches, char separator) {
  return DecimalText(ToShown(Units::Millimetres, Quantity::Section, inches), separator);
}

}  // namespace

std::vector<YieldRow> MetricTallyRows(const MetricYield& log, char separator) {
  if (log.Failure)
    return {{"Error", log.Failure->ErrorText()}};
  std::vector<YieldRow> rows;
  for (const MetricFaceYield& face : log.Faces)
    rows.push_back({"Face " + std::to_string(face.Face),
                    face.Failure ? face.Failure->ErrorText()
                                 : BoardCountText(face.Boards) +
                                       CubicMetresText(face.CubicMetres, separator)});
  const bool whole = log.Whole();
  rows.push_back(
      {"Boards", whole ? BoardCountText(log.Boards) + CubicMetresText(log.CubicMetres, separator)
                       : kNoValue});
  if (log.Cant)
    rows.push_back({"Cant " + MillimetresText(log.Cant->Width, separator) + " x " +
                        MillimetresText(log.Cant->Height, separator) + " mm",
                    CubicMetresText(log.Cant->CubicMetres, separator)});
  rows.push_back({"Total with the cant",
                  whole ? CubicMetresText(log.WithCantCubicMetres, separator) : kNoValue});
  return rows;
}

std::vector<ScaleRow> MetricScaleRows(const MetricYield& log, char separator) {
  std::vector<ScaleRow> rows;
  const bool whole = log.Whole();
  for (const MetricScaleRow& s : log.Scales)
    rows.push_back({s.Name, s.Volume ? FixedText(*s.Volume, 3, separator) + " " + s.Unit : kNoValue,
                    whole && s.RecoveryPercent ? DecimalText(*s.RecoveryPercent, separator) + " %"
                                               : kNoValue});
  return rows;
}

std::string FixedText(Extended x, int decimals, char decimalSeparator) {
  std::int64_t scale = 1;
  for (int i = 0; i < decimals; ++i)
    scale *= 10;
  const bool negative = x < Extended(0);
  const Extended magnitude = negative ? -x : x;
  const std::int64_t units = Trunc64(magnitude * Extended::FromInt(scale) + Extended(0.5L));
  std::string text = (negative && units != 0 ? "-" : "") + std::to_string(units / scale);
  if (decimals > 0) {
    std::string fraction = std::to_string(units % scale);
    text += decimalSeparator + std::string(decimals - fraction.size(), '0') + fraction;
  }
  return text;
}

std::vector<std::string> MetricYieldTableLines(const MetricYield& log, char separator) {
  std::vector<std::string> lines =
      TallyLines(FixedText(log.LengthMetres, 2, separator) + " m", MetricTallyRows(log, separator));
  if (log.Failure)
    return lines;
  lines.push_back("");
  lines.push_back(PaddedText("Scale", 14) + PaddedText("Volume", 20) + "Recovery");
  for (const ScaleRow& r : MetricScaleRows(log, separator))
    lines.push_back(PaddedText(r.Rule, 14) + PaddedText(r.Scale, 20) + r.Overrun);
  return lines;
}

}  // namespace brevlin
