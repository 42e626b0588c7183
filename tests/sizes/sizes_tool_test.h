#pragma once
// brevlin-plan run in a folder of its own with a price list beside its case file, where the tool
// finds it and the sizes table beside it.

#include <string>

#include "tests/support/folder_test.h"
#include "tests/support/run_program.h"

namespace brevlin::test {

inline constexpr char kSizesPrices[] =
    "item,thickness,min_width,price,rule\n"
    "board,4/4,,1.00,\nboard,1.125,,0.50,\ncant,,,0,\nlog,,,300,doyle\n";

class SizesToolTest : public FolderTest {
 protected:
  explicit SizesToolTest(const char* folder) : FolderTest(folder) {}
  void SetUp() override {
    FolderTest::SetUp();
    Write("Brevlin-prices.csv", kSizesPrices);
  }
  // The run's standard output, with its standard error too where `withErrors`.
  ProgramRun Plan(const std::string& args, bool withErrors = false) const {
    return RunCommand(std::string("LC_ALL=C ") + BREVLIN_PLAN_PATH + " --case-file " +
                      Path("Brevlin.ini") + " " + args + (withErrors ? " 2>&1" : " 2>/dev/null"));
  }
};

}  // namespace brevlin::test
