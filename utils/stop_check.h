#pragma once
// What ends a long job before its end: a stop the user asked for (Cancel, quitting) or the run's
// time limit. The job asks between its small steps, so that either ends it within a step.

#include <chrono>
#include <optional>
#include <stop_token>
#include <string>

#include "utils/errors.h"

namespace brevlin {

// The job was stopped on request; nothing it made is to be used.
class Stopped : public Error {
 public:
  Stopped() : Error("Stopped") {}
};

// The run's time limit came before the job was done; the text may say how far it came.
class TimeLimitReached : public Error {
 public:
  explicit TimeLimitReached(const std::string& text = "The time limit came") : Error(text) {}
};

class StopCheck {
 public:
  using Clock = std::chrono::steady_clock;

  StopCheck() = default;  // never stops
  StopCheck(std::stop_token stop, std::optional<Clock::time_point> deadline)
      : stop_(std::move(stop)), deadline_(deadline) {}

  // Throws Stopped when a stop was asked for, TimeLimitReached when the deadline has passed.
  void ThrowIfDue() const;
  bool StopRequested() const { return stop_.stop_requested(); }
  // Seconds to the deadline (negative once past it); nothing without a deadline.
  std::optional<double> SecondsLeft() const;
  const std::stop_token& Token() const { return stop_; }

 private:
  std::stop_token stop_;
  std::optional<Clock::time_point> deadline_;
};

}  // namespace brevlin
