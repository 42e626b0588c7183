#pragma once
// The program's error family. Every error carries the text the user sees.

#include <stdexcept>
#include <string>

namespace brevlin {

class Error : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The three floating-point conditions that end a handler.
class FloatError : public Error {
 public:
  using Error::Error;
};

class InvalidOperation : public FloatError {
 public:
  InvalidOperation() : FloatError("Invalid floating point operation") {}
};

class DivisionByZero : public FloatError {
 public:
  DivisionByZero() : FloatError("Floating point division by zero") {}
};

class Overflow : public FloatError {
 public:
  Overflow() : FloatError("Floating point overflow") {}
};

// An integer result outside the 64-bit range.
class IntegerOverflow : public Error {
 public:
  IntegerOverflow() : Error("Integer overflow") {}
};

// Inputs that the planner refuses before it changes what the user sees.
class InputRefused : public Error {
 public:
  using Error::Error;
};

// A file that could not be read, or that the program refuses to read; reason says which:
//   ReadError("/x/Brevlin.ini", "it is not a regular file").what()
//     == "Unable to read /x/Brevlin.ini: it is not a regular file"
class ReadError : public Error {
 public:
  ReadError(const std::string& path, const std::string& reason)
      : Error("Unable to read " + path + ": " + reason) {}
};

// The lock that a save of a file holds could not be taken; the text names the lock file and says
// why, as the cause line of the save's WriteError.
class LockError : public Error {
 public:
  using Error::Error;
};

// A file that could not be written; a known cause follows on a line of its own.
class WriteError : public Error {
 public:
  explicit WriteError(const std::string& path) : Error("Unable to write to " + path) {}
  WriteError(const std::string& path, const std::string& cause)
      : Error("Unable to write to " + path + "\n" + cause) {}
};

}  // namespace brevlin
