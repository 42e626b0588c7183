#pragma once

#include <optional>
#include <string>
#include <vector>

#include "mainform/saw_model.h"

namespace brevlin::plan {

inline constexpr int kMaxImageSide = 10000;

struct PlanOptions {
  SawInputs inputs;   // box texts; options left out keep the window's start texts
  int itemIndex = 1;  // 0 decimal, 1 fractional
  int face = 0;       // 1..4, or 0 for all faces in sawing order
  bool help = false;
  int imageWidth = 392;  // the face images' size in pixels, 1..kMaxImageSide
  int imageHeight = 392;
  std::string svgDir;  // where to write face1.svg..face4.svg; empty for none
  std::string pngDir;  // where to write face1.png..face4.png; empty for none
  std::string pdf;     // the cut sheet's file; empty for none
  std::string length;  // the log length in feet for the sheet's board-foot tally, as typed
};

// A command line the tool cannot follow; the text says why.
class UsageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Reads the arguments after the program name. Throws UsageError.
PlanOptions ParsePlanOptions(const std::vector<std::string>& args);

const char* UsageText();

}  // namespace brevlin::plan
