#pragma once

#include "utils/errors.h"

namespace brevlin {

// A log list that cannot be read as a whole: it cannot be opened or read, its header row is
// unusable, it holds no logs, or a row breaks it so that the rows after it cannot be found.
// The text says which and, where it can, at which line.
class LogListError : public Error {
 public:
  using Error::Error;
};

}  // namespace brevlin
