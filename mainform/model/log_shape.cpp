#include "mainform/model/log_shape.h"

#include <algorithm>

#include "mainform/model/log_length.h"
#include "utils/errors.h"
#include "utils/parse_float.h"
#include "utils/trimmed.h"

namespace brevlin {

namespace {

std::optional<Extended> ParseLargeEnd(const std::string& text, Extended smallEnd,
                                      char decimalSeparator) {
  const std::string trimmed = std::string(TrimmedInputText(text));
  if (trimmed.empty())
    return std::nullopt;
  const std::optional<Extended> inches = ParseFloat(trimmed, decimalSeparator);
  if (!inches || *inches < smallEnd || *inches > Extended(kMaxLargeEndInches))
    throw InputRefused("The large end must be a diameter from the small end's up to " +
                       std::to_string(kMaxLargeEndInches) + " inches, not '" + trimmed + "'");
  return inches;
}

}  // namespace

std::optional<Extended> ParseLogLength(const std::string& text, char decimalSeparator) {
  const std::string trimmed = std::string(TrimmedInputText(text));
  if (trimmed.empty())
    return std::nullopt;
  // Unreadable text reads as 0, which the rule refuses with its one message.
  const Extended feet = ParseFloatDefault(trimmed, Extended(0), decimalSeparator);
  return Extended::FromInt(WholeLogLength(feet));
}

std::optional<Extended> ParseMetricLogLength(const std::string& text, char decimalSeparator) {
  const std::string trimmed = std::string(TrimmedInputText(text));
  if (trimmed.empty())
    return std::nullopt;
  const Extended feet = ParseFloatDefault(trimmed, Extended(0), decimalSeparator);
  if (!(feet > Extended(0)) || feet > Extended(kMaxLogLengthFeet))
    throw InputRefused("The log length must be a positive number of feet up to " +
                       std::to_string(kMaxLogLengthFeet) + ", not '" + trimmed + "'");
  return feet;
}

LogShape LogShape::Read(Extended smallEnd, const LogInputs& texts, char decimalSeparator,
                        LengthRule rule) {
  LogShape shape;
  shape.smallEnd_ = smallEnd;
  shape.lengthFeet_ = rule == LengthRule::WholeFeet
                          ? ParseLogLength(texts.length, decimalSeparator)
                          : ParseMetricLogLength(texts.length, decimalSeparator);
  shape.largeEnd_ = ParseLargeEnd(texts.largeEnd, smallEnd, decimalSeparator);
  if (shape.largeEnd_ && !shape.lengthFeet_)
    throw InputRefused("The large end needs the log length: a taper is spread over the length");
  return shape;
}

Extended LogShape::TaperPerFoot() const {
  if (!largeEnd_)
    return Extended(0);
  return (*largeEnd_ - smallEnd_) / *lengthFeet_;
}

Extended LogShape::Raise() const {
  if (!largeEnd_)
    return Extended(0);
  return (*largeEnd_ - smallEnd_) / Extended(2);
}

Extended LogShape::DiameterAt(Extended feet) const {
  if (!largeEnd_)
    return smallEnd_;
  return smallEnd_ + TaperPerFoot() * feet;
}

namespace {

// Calls `take` with each trimmed length of a board and its width, the full length first.
template <typename Take>
void EachTrim(const LogShape& log, Extended smallEndWidth, const TrimSettings& trim, Take take) {
  const Extended full = log.LengthFeet().value_or(Extended(0));
  take(TrimmedBoard{smallEndWidth, full});
  if (!log.Tapered() || !(trim.stepFeet > 0))
    return;
  // The face's distance from the pith squared, as the small end's chord gives it.
  const Extended half = smallEndWidth / Extended(2);
  const Extended radius = log.SmallEnd() / Extended(2);
  const Extended distance2 = radius * radius - half * half;
  const Extended radiusPerFoot = log.TaperPerFoot() / Extended(2);
  const Extended step = Extended::FromInt(trim.stepFeet);
  Extended length = Extended::FromInt(Trunc64(full / step)) * step;
  if (length == full)
    length = length - step;
  for (; length >= Extended::FromInt(trim.shortestFeet) && length > Extended(0);
       length = length - step) {
    const Extended r = radius + radiusPerFoot * (full - length);
    take(TrimmedBoard{Sqrt(r * r - distance2) * Extended(2), length});
  }
}

}  // namespace

std::vector<TrimmedBoard> LogShape::TrimChoices(Extended smallEndWidth,
                                                const TrimSettings& trim) const {
  std::vector<TrimmedBoard> choices;
  EachTrim(*this, smallEndWidth, trim, [&](const TrimmedBoard& c) { choices.push_back(c); });
  return choices;
}

TrimmedBoard LogShape::MostBoardFeet(Extended smallEndWidth, const TrimSettings& trim) const {
  std::optional<TrimmedBoard> best;
  Extended most(0);
  EachTrim(*this, smallEndWidth, trim, [&](const TrimmedBoard& c) {
    const Extended area = c.width * c.lengthFeet;
    if (!best || area > most) {
      best = c;
      most = area;
    }
  });
  return *best;
}

std::optional<TrimmedBoard> LogShape::ShortBoard(Extended faceFromPith, Extended leastWidth,
                                                 const TrimSettings& trim) const {
  if (!largeEnd_ || !(*largeEnd_ > smallEnd_) || !(trim.stepFeet > 0))
    return std::nullopt;
  const Extended half = leastWidth / Extended(2);
  const Extended clearRadius = Sqrt(faceFromPith * faceFromPith + half * half);
  const Extended radiusPerFoot = TaperPerFoot() / Extended(2);
  const Extended radius = smallEnd_ / Extended(2);
  const Extended clearFrom = std::max(Extended(0), (clearRadius - radius) / radiusPerFoot,
                                      [](Extended a, Extended b) { return a < b; });
  const Extended full = *lengthFeet_;
  if (!(clearFrom < full))
    return std::nullopt;
  const Extended step = Extended::FromInt(trim.stepFeet);
  std::optional<TrimmedBoard> best;
  Extended most(0);
  for (Extended length = Extended::FromInt(Trunc64((full - clearFrom) / step)) * step;
       length >= Extended::FromInt(trim.shortestFeet) && length > Extended(0);
       length = length - step) {
    const Extended r = radius + radiusPerFoot * (full - length);
    const Extended width = Sqrt(r * r - faceFromPith * faceFromPith) * Extended(2);
    if (!(width > Extended(0)) || width < leastWidth)
      continue;
    if (!best || width * length > most) {
      best = TrimmedBoard{width, length};
      most = width * length;
    }
  }
  return best;
}

std::optional<Extended> LogShape::CubicFeet() const {
  if (!lengthFeet_)
    return std::nullopt;
  if (!largeEnd_)
    return CylinderCubicFeet();
  const Extended ends = smallEnd_ * smallEnd_ + smallEnd_ * *largeEnd_ + *largeEnd_ * *largeEnd_;
  return Extended(kCubicFeetFactor) * ends * *lengthFeet_ / Extended(3);
}

std::optional<Extended> LogShape::CylinderCubicFeet() const {
  if (!lengthFeet_)
    return std::nullopt;
  return Extended(kCubicFeetFactor) * (smallEnd_ * smallEnd_) * *lengthFeet_;
}

}  // namespace brevlin
