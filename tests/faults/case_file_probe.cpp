// Saves one case the way "Save this case" does, for tests that run it under an injected fault:
//   case_file_probe FOLDER/ NAME DIAMETER    (the folder with its trailing separator, as ExeDir)
// Prints "saved", or the error the window would show, and exits with 0 or 1.

#include <cstdio>
#include <exception>
#include <string>

#include "mainform/cases/case_file.h"

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: case_file_probe FOLDER/ NAME DIAMETER\n");
    return 2;
  }
  brevlin::CaseInputs inputs;
  inputs.Texts.diameter = argv[3];
  try {
    brevlin::CaseFile(brevlin::CaseFilePath(argv[1])).Save(argv[2], inputs);
  } catch (const std::exception& e) {
    std::printf("%s\n", e.what());
    return 1;
  }
  std::printf("saved\n");
  return 0;
}
