// The rule as the Michigan and Massachusetts statutes adopt it (MCL 290.401, Act 208 of 1941;
// Mass. G.L. c. 96, s. 11A): "(D2 x 0.22) - 0.71 D) x 0.904762 for 4 foot sections (D represents
// top diameter of log in inches; taper allowance, 1/2 inch per 4 feet lineal)". That formula is
// J. F. Clark's 1906 rule for a 1/8-inch kerf; the factor 0.904762 turns it into the 1/4-inch rule.
// Lengths that are not a multiple of 4 feet are taken as the Forest Service's International-rule
// routine (J. E. Brickell) takes them: the 1 to 3 feet left over lie at the small end and count as
// that fraction of a 4-foot section of the small-end diameter, and the full sections above them
// start 1/8 inch per foot of that remainder larger. The rounding to the nearest 5 board feet is
// that of the published tables (National Forest Log Scaling Handbook, FSH 2409.11, appendix 8;
// Briggs 1994, appendix 3); the 1/8-inch rule is rounded the same way here.
#include "sawlog/log_rules/international_rule.h"

#include <cstdint>

#include "sawlog/log_rules/log_measure.h"

namespace brevlin {

namespace {

// Exact integer arithmetic in eighths of an inch, so a sum on a rounding boundary lands where the
// table puts it. A section of small-end diameter e/8 inches holds (22 e^2 - 568 e) / 6400.
std::int64_t SectionTimes6400(std::int64_t eighths) {
  return 22 * eighths * eighths - 568 * eighths;
}

// The log's board feet by the 1/8-inch formula, times 25600.
std::int64_t EighthInchTimes25600(int diameterClass, int lengthFeet) {
  const int sections = lengthFeet / 4;
  const int remainderFeet = lengthFeet % 4;
  const std::int64_t smallEnd = 8 * std::int64_t{diameterClass};
  std::int64_t sum = remainderFeet * SectionTimes6400(smallEnd);
  for (int i = 0; i < sections; ++i)
    sum += 4 * SectionTimes6400(smallEnd + remainderFeet + 4 * i);
  return sum;
}

// numerator / denominator board feet to the nearest 5, a half upward (both positive).
int NearestFive(std::int64_t numerator, std::int64_t denominator) {
  return static_cast<int>(5 * ((2 * numerator + 5 * denominator) / (10 * denominator)));
}

// A 4-foot section of small-end diameter d inches by the 1/8-inch formula, times 100: exact for
// a diameter in eighths of an inch, as the integer rule above is, so that the rule's own taper
// rounds where the table does.
Extended SectionTimes100(Extended d) {
  return Extended(22) * d * d - Extended(71) * d;
}

// The 1/8-inch formula's board feet, times 100, of the log with sections growing by
// `taperPer4Feet`.
Extended EighthInchTaperedTimes100(int diameterClass, int lengthFeet, Extended taperPer4Feet) {
  const int sections = lengthFeet / 4;
  const int remainderFeet = lengthFeet % 4;
  const Extended smallEnd = Extended::FromInt(diameterClass);
  const Extended perFoot = taperPer4Feet / Extended(4);
  Extended sum = Extended::FromInt(remainderFeet) / Extended(4) * SectionTimes100(smallEnd);
  for (int i = 0; i < sections; ++i)
    sum = sum + SectionTimes100(smallEnd + perFoot * Extended::FromInt(remainderFeet + 4 * i));
  return sum;
}

// numerator / denominator board feet to the nearest 5, a half upward; nullopt beyond any log's
// board feet. The sum is exact, so only a quotient far from a boundary is rounded.
std::optional<int> NearestFive(Extended numerator, Extended denominator) {
  constexpr long double kMost = 1e9L;
  if (!(numerator < Extended(kMost) * denominator))
    return std::nullopt;
  if (numerator < Extended(0))
    return 0;
  const Extended fives = (numerator + Extended(2.5L) * denominator) / (Extended(5) * denominator);
  return static_cast<int>(5 * Trunc64(fives));
}

bool Scaled(int diameterClass) {
  return diameterClass >= kInternationalSmallestDiameter && diameterClass <= kLargestDiameterClass;
}

}  // namespace

std::optional<int> InternationalQuarterInchBoardFeet(int diameterClass, int lengthFeet) {
  CheckLogLength(lengthFeet);
  if (!Scaled(diameterClass))
    return std::nullopt;
  constexpr std::int64_t kKerfMillionths = 904762;
  return NearestFive(EighthInchTimes25600(diameterClass, lengthFeet) * kKerfMillionths,
                     25600 * std::int64_t{1000000});
}

std::optional<int> InternationalEighthInchBoardFeet(int diameterClass, int lengthFeet) {
  CheckLogLength(lengthFeet);
  if (!Scaled(diameterClass))
    return std::nullopt;
  return NearestFive(EighthInchTimes25600(diameterClass, lengthFeet), 25600);
}

std::optional<int> InternationalQuarterInchTaperedBoardFeet(int diameterClass, int lengthFeet,
                                                            Extended taperPer4Feet) {
  CheckLogLength(lengthFeet);
  if (!Scaled(diameterClass))
    return std::nullopt;
  return NearestFive(
      EighthInchTaperedTimes100(diameterClass, lengthFeet, taperPer4Feet) * Extended(904762),
      Extended(1e8L));
}

std::optional<int> InternationalEighthInchTaperedBoardFeet(int diameterClass, int lengthFeet,
                                                           Extended taperPer4Feet) {
  CheckLogLength(lengthFeet);
  if (!Scaled(diameterClass))
    return std::nullopt;
  return NearestFive(EighthInchTaperedTimes100(diameterClass, lengthFeet, taperPer4Feet),
                     Extended(100));
}

}  // namespace brevlin
