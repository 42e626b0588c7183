#include "mainform/model/error_cause.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "mainform/model/input_check.h"
#include "utils/errors.h"

namespace brevlin {

namespace {

// Beyond this the planner's board counts and pixel numbers leave the 64-bit range.
constexpr long double kTooLarge = 1e15L;
// A board step under a sixteenth of an inch is taken as the reason for too many boards.
constexpr long double kThinStep = 0.0625L;

struct BoxValue {
  InputBox box;
  long double value;
};

ErrorCause Check(InputBox box, const std::string& cause) {
  return {box, std::string("Check \"") + InputLabel(box) + "\": " + cause};
}

ErrorCause TooLarge(const InputValues& v) {
  const std::array<BoxValue, 6> boxes = {{
      {InputBox::DepthEdt, v.Diameter.value()},
      {InputBox::CantwEdt, v.CantWidth.value()},
      {InputBox::ThickEdt, v.BoardThick.value()},
      {InputBox::BladeEdt, v.BladeThick.value()},
      {InputBox::MinWidthEdt, v.MinBoardWidth.value()},
      {InputBox::MinBladeEdt, v.MinBladeHeight.value()},
  }};
  const auto largest = std::max_element(boxes.begin(), boxes.end(), [](auto a, auto b) {
    return std::fabs(a.value) < std::fabs(b.value);
  });
  if (!(std::fabs(largest->value) > kTooLarge))
    return {};
  return Check(largest->box, "the value is too large.");
}

ErrorCause ThicknessCause() {
  return Check(InputBox::ThickEdt, "with the blade thickness it adds up to zero or less.");
}

}  // namespace

ErrorCause LikelyCause(const SawInputs& inputs, char decimalSeparator, const Error& error) {
  const InputValues v = ParseInputs(inputs, decimalSeparator);
  // Plain long double is enough to tell the cases apart; the planner's own steps are checked.
  const long double diameter = v.Diameter.value(), cant = v.CantWidth.value();
  const long double step = v.BoardThick.value() + v.BladeThick.value();
  const bool divisionByZero = dynamic_cast<const DivisionByZero*>(&error) != nullptr;
  const bool invalid = dynamic_cast<const InvalidOperation*>(&error) != nullptr;
  const bool overflow = dynamic_cast<const Overflow*>(&error) != nullptr;
  const bool refused = dynamic_cast<const InputRefused*>(&error) != nullptr;

  if (divisionByZero && diameter == 0)
    return Check(InputBox::DepthEdt, "a diameter of zero leaves no log.");
  if (invalid && cant < 0 && -cant > std::fabs(diameter))
    return Check(InputBox::CantwEdt, "it is negative and wider than the log.");
  if (invalid && std::fabs(v.MinBoardWidth.value()) > std::fabs(diameter))
    return Check(InputBox::MinWidthEdt, "it is wider than the log's diameter.");
  if ((divisionByZero || invalid || refused) && step <= 0)
    return ThicknessCause();
  if (invalid && cant <= 0 && v.MinBladeHeight.value() < 0)
    return Check(InputBox::MinBladeEdt, "below zero the lowest boards reach under the bed.");
  if (overflow || invalid) {
    const ErrorCause large = TooLarge(v);
    if (overflow || !large.text.empty())
      return large;
  }
  // Too many boards: refused, or a count beyond the 64-bit range.
  if ((refused || invalid) && step > 0 && std::fabs(diameter) / step > kMaxBoardsListed) {
    if (step < kThinStep)
      return Check(InputBox::ThickEdt, "boards this thin are too many to list.");
    return Check(InputBox::DepthEdt, "the log is too large to list its boards.");
  }
  return {};
}

}  // namespace brevlin
