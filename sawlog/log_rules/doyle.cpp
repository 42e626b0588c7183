// Louisiana's standard rule for saw logs, La. R.S. 3:4641 (Acts 1992, No. 55): deduct four inches
// from the top diameter inside bark, square one quarter of the remainder and multiply by the
// length in feet, B.F. = ((D - 4) / 4)^2 x L. Published Doyle tables round to whole board feet
// with a half going up (10 in x 10 ft reads 23).
#include "sawlog/log_rules/doyle.h"

#include "sawlog/log_rules/log_measure.h"

namespace brevlin {

std::optional<int> DoyleBoardFeet(int diameterClass, int lengthFeet) {
  CheckLogLength(lengthFeet);
  if (diameterClass < kDoyleSmallestDiameter || diameterClass > kLargestDiameterClass)
    return std::nullopt;
  // In sixteenths of a board foot the value is exact; adding 8 rounds a half up.
  const int slabbed = diameterClass - 4;
  return (slabbed * slabbed * lengthFeet + 8) / 16;
}

}  // namespace brevlin
