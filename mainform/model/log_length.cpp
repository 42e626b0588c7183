#include "mainform/model/log_length.h"

#include "utils/errors.h"

namespace brevlin {

namespace {
constexpr const char* kLengthRefused = "The log length must be a whole number of feet from 1 to 40";
}  // namespace

void CheckLogLength(int lengthFeet) {
  if (lengthFeet < kShortestLogFeet || lengthFeet > kLongestLogFeet)
    throw InputRefused(kLengthRefused);
}

int WholeLogLength(Extended lengthFeet) {
  if (lengthFeet < Extended::FromInt(kShortestLogFeet) ||
      lengthFeet > Extended::FromInt(kLongestLogFeet))
    throw InputRefused(kLengthRefused);
  const std::int64_t whole = Trunc64(lengthFeet);
  if (!(Extended::FromInt(whole) == lengthFeet))
    throw InputRefused(kLengthRefused);
  return static_cast<int>(whole);
}

}  // namespace brevlin
