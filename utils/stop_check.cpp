#include "utils/stop_check.h"

namespace brevlin {

void StopCheck::ThrowIfDue() const {
  if (stop_.stop_requested())
    throw Stopped();
  if (deadline_ && Clock::now() >= *deadline_)
    throw TimeLimitReached();
}

std::optional<double> StopCheck::SecondsLeft() const {
  if (!deadline_)
    return std::nullopt;
  return std::chrono::duration<double>(*deadline_ - Clock::now()).count();
}

}  // namespace brevlin
