#pragma once
// The tests of brevlin-plan --order: a folder of the test's own that holds a small pile and an
// order, and the tool run there.

#include <string>
#include <utility>

#include "tests/support/folder_test.h"
#include "tests/support/run_program.h"

namespace brevlin::test {

inline constexpr char kPile[] =
    "name,diameter,length,blade_thick\n"
    "A,20,8,0.125\n"
    "B,20,6,0.125\n"
    "C,10,16,0.125\n";
inline constexpr char kOrder[] =
    "thickness,least_width,length,pieces,price_per_piece\n"
    "2,6,8,4,10\n"
    "1,4,16,2,5\n";

class OrderToolTest : public FolderTest {
 protected:
  explicit OrderToolTest(std::string stem) : FolderTest(std::move(stem)) {}
  void SetUp() override {
    FolderTest::SetUp();
    Write("pile.csv", kPile);
    Write("order.csv", kOrder);
  }

  // Run from the folder, with a case file there, so that no price file of the user's is read;
  // offscreen, for the PDFs; standard error to err.txt.
  ProgramRun Plan(const std::string& args) const { return RunCommand(Command(args)); }
  // The same with standard output on a terminal.
  ProgramRun PlanOnTerminal(const std::string& args) const { return RunOnTerminal(Command(args)); }
  std::string Err() const { return Read("err.txt"); }

 private:
  std::string Command(const std::string& args) const {
    return "cd " + dir_.string() + " && LC_ALL=C QT_QPA_PLATFORM=offscreen " + BREVLIN_PLAN_PATH +
           " --case-file " + Path("cases.ini") + " " + args + " 2>" + Path("err.txt");
  }
};

}  // namespace brevlin::test
