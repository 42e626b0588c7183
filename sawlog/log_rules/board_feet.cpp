#include "sawlog/log_rules/board_feet.h"

namespace brevlin {

Extended BoardFeet(Extended thicknessInches, Extended widthInches, Extended lengthFeet) {
  return ((thicknessInches * widthInches) * lengthFeet) / Extended(12);
}

}  // namespace brevlin
