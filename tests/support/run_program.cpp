#include "tests/support/run_program.h"

#include <pty.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <sstream>

namespace brevlin::test {

ProgramRun RunCommand(const std::string& command) {
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr)
    return {"", -1};
  std::string out;
  std::array<char, 4096> buffer;
  for (std::size_t n; (n = fread(buffer.data(), 1, buffer.size(), pipe)) > 0;)
    out.append(buffer.data(), n);
  const int status = pclose(pipe);
  return {out, WIFEXITED(status) ? WEXITSTATUS(status) : -1};
}

ProgramRun RunOnTerminal(const std::string& command) {
  int terminal = -1;
  termios raw{};
  cfmakeraw(&raw);  // no CR added before each LF
  const pid_t child = forkpty(&terminal, nullptr, &raw, nullptr);
  if (child < 0)
    return {"", -1};
  if (child == 0) {
    execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  std::string out;
  std::array<char, 4096> buffer;
  // The terminal gives an error (EIO) once the last program that holds it has ended.
  for (ssize_t n; (n = read(terminal, buffer.data(), buffer.size())) > 0;)
    out.append(buffer.data(), static_cast<std::size_t>(n));
  close(terminal);
  int status = 0;
  if (waitpid(child, &status, 0) != child)
    return {out, -1};
  return {out, WIFEXITED(status) ? WEXITSTATUS(status) : -1};
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);)
    lines.push_back(line);
  return lines;
}

}  // namespace brevlin::test
