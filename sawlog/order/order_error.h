#pragma once

#include "utils/errors.h"

namespace brevlin {

// An order file that cannot be used: it cannot be opened or read, its header row is unusable,
// it has no lines, or lines are bad; the text names each bad line with its number.
class OrderError : public Error {
 public:
  using Error::Error;
};

}  // namespace brevlin
