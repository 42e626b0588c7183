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

ErrorCause Check(InputBox box, const std::string& cause) {
  return {box, std::string("Check \"") + FieldOf(box)->caption + "\": " + cause};
}

// The box of the largest value, the first of equals in the window's order of the boxes.
ErrorCause TooLarge(const InputValues& v) {
  constexpr InputBox kWindowOrder[] = {InputBox::Diameter,      InputBox::CantWidth,
                                       InputBox::BoardThick,    InputBox::BladeThick,
                                       InputBox::MinBoardWidth, InputBox::MinBladeHeight};
  const auto magnitude = [&v](InputBox box) { return std::fabs((v.*FieldOf(box)->value).value()); };
  const InputBox* largest =
      std::max_element(std::begin(kWindowOrder), std::end(kWindowOrder),
                       [&](InputBox a, InputBox b) { return magnitude(a) < magnitude(b); });
  if (!(magnitude(*largest) > kTooLarge))
    return {};
  return Check(*largest, "the value is too large.");
}

ErrorCause ThicknessCause() {
  return Check(InputBox::BoardThick, "with the blade thickness it adds up to zero or less.");
}

}  // namespace

ErrorCause LikelyCause(const SawInputs& inputs, char decimalSeparator, const Error& error) {
  return LikelyCause(ParseInputs(inputs, decimalSeparator), error);
}

ErrorCause LikelyCause(const InputValues& v, const Error& error) {
  // Plain long double is enough to tell the cases apart; the planner's own steps are checked.
  const long double diameter = v.Diameter.value(), cant = v.CantWidth.value();
  const long double step = v.BoardThick.value() + v.BladeThick.value();
  const bool divisionByZero = dynamic_cast<const DivisionByZero*>(&error) != nullptr;
  const bool invalid = dynamic_cast<const InvalidOperation*>(&error) != nullptr;
  const bool overflow = dynamic_cast<const Overflow*>(&error) != nullptr;
  const bool refused = dynamic_cast<const InputRefused*>(&error) != nullptr;

  if (divisionByZero && diameter == 0)
    return Check(InputBox::Diameter, "a diameter of zero leaves no log.");
  if (invalid && cant < 0 && -cant > std::fabs(diameter))
    return Check(InputBox::CantWidth, "it is negative and wider than the log.");
  if (invalid && std::fabs(v.MinBoardWidth.value()) > std::fabs(diameter))
    return Check(InputBox::MinBoardWidth, "it is wider than the log's diameter.");
  if ((divisionByZero || invalid || refused) && step <= 0)
    return ThicknessCause();
  if (invalid && cant <= 0 && v.MinBladeHeight.value() < 0)
    return Check(InputBox::MinBladeHeight, "below zero the lowest boards reach under the bed.");
  if (overflow || invalid) {
    const ErrorCause large = TooLarge(v);
    if (overflow || !large.text.empty())
      return large;
  }
  // Too many boards: refused, or a count beyond the 64-bit range.
  if ((refused || invalid) && step > 0 && std::fabs(diameter) / step > kMaxBoardsListed) {
    if (step < kThinStep)
      return Check(InputBox::BoardThick, "boards this thin are too many to list.");
    return Check(InputBox::Diameter, "the log is too large to list its boards.");
  }
  return {};
}

}  // namespace brevlin
