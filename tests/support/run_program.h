#pragma once
// Runs a program as a user's shell would, for tests of the command-line tools.

#include <string>
#include <vector>

namespace brevlin::test {

struct ProgramRun {
  std::string out;  // standard output
  int status;       // the exit status; -1 when it did not start or did not exit normally
};

// Runs a shell command line and captures what it writes on standard output.
ProgramRun RunCommand(const std::string& command);

// The same with standard output on a terminal (a pseudo-terminal that does not change the
// bytes written), as a user who runs it by hand sees them.
ProgramRun RunOnTerminal(const std::string& command);

// The lines of a program's output, without their line ends.
std::vector<std::string> Lines(const std::string& text);

}  // namespace brevlin::test
