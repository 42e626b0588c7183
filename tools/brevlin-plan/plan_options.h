#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "mainform/cases/case_file.h"
#include "mainform/model/log_shape.h"
#include "mainform/model/saw_model.h"
#include "mainform/model/units.h"
#include "sawlog/sizes/dry_size.h"
#include "sawlog/sizes/sold_sizes.h"

namespace brevlin::plan {

inline constexpr int kMaxImageSide = 10000;

// One input box text given on the command line.
struct InputOption {
  std::string SawInputs::*box;
  std::string text;
};

struct PlanOptions {
  std::vector<InputOption> inputOptions;  // in command-line order; the last for a box wins
  std::optional<int> itemIndex;           // 0 decimal, 1 fractional
  int face = 0;                           // 1..4, or 0 for all faces in sawing order
  bool help = false;
  bool listCases = false;
  std::optional<std::string> caseName;
  std::optional<std::string> caseFile;  // unset: the window's case file
  std::optional<std::string> saveCase;  // store the inputs under this name instead of planning
  int imageWidth = kFaceImageSide;      // the face images' size in pixels, 1..kMaxImageSide
  int imageHeight = kFaceImageSide;
  std::string svgDir;  // where to write face1.svg..face4.svg; empty for none
  std::string pngDir;  // where to write face1.png..face4.png; empty for none
  std::string pdf;     // the cut sheet's file; empty for none
  std::string length;  // the log length in feet (cut sheet tally, --yield, --json), as typed
  std::optional<int> scribnerSegmentFeet;  // --scribner-segment: 20 or 40; none: 20
  TrimSettings trim;                       // --length-step and --shortest-length
  std::string largeEnd;  // --large-end: the log's large-end diameter, as typed; "": none
  bool yield = false;    // --yield: the log's yield after the results text (needs --length)
  bool json = false;     // --json: the whole plan as one JSON document instead of the text
  std::string logs;      // --logs: the log list to plan instead of one log; empty for none
  std::string summary;   // --summary: the log list's summary CSV file; empty for standard output,
                         // also for "-"
  std::optional<std::string>
      prices;         // --prices: the price file; unset: the one beside the case file
  bool best = false;  // --best: the best sawing patterns instead of the text (with --json, --logs:
                      // added to them)
  std::string order;  // --order: the order to fill from the --logs pile; or none
  bool fewestLogs = false;       // --fewest-logs, the same as --goal fewest-logs
  std::string goal = "fill";     // --goal: fill, margin or fewest-logs
  std::string writeModel;        // --write-model: the order's program's file; empty for none
  double timeLimitSeconds = 60;  // --time-limit: the order's solver, in seconds
  std::string cantStep;  // --cant-step: between the cant widths tried; empty: an inch (25.4 mm)
  Units units = Units::Inches;  // --units: what the input options, --length and the output are in
  std::optional<WrittenThickness> sawFor;   // --saw-for: the sold thickness to saw for
  std::string species;                      // --species: its key; empty for none
  std::optional<Extended> moisture;         // --moisture: percent, 0 to 30 (with --species)
  std::optional<Extended> sawForDry;        // --saw-for-dry: the dry thickness wanted, inches
  Extended planing{kDefaultPlaningInches};  // --planing: inches planed off (with --saw-for-dry)
};

// A command line the tool cannot follow; the text says why.
class UsageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Reads the arguments after the program name. Throws UsageError.
PlanOptions ParsePlanOptions(const std::vector<std::string>& args);

// The seven inputs to plan: the stored case as a load puts it into the window (its defaults
// and clamp included), or without --case the window's start values (written with
// `decimalSeparator`, as the window shows them), and then the input and format options given.
// Throws Error for a case that --list-cases would not list, and ReadError for a case file that
// cannot be read (see CaseFile).
CaseInputs ChosenInputs(const PlanOptions& options, const std::string& caseFilePath,
                        char decimalSeparator);

// One line for each input option whose text (the last given for its box) is not a number,
// which plans as the box's default, as the window would plan it:
//   brevlin-plan: --diameter "20in" is not a number; the default 24 is used
std::vector<std::string> InputOptionWarnings(const PlanOptions& options, char decimalSeparator);

// The log length --best takes when --length is not given, as the window's yield view starts.
inline constexpr char kBestLengthFeet[] = "16";
// The same with --units mm: a round length in metres, a multiple of the 0.3 m a metric mill
// steps its lengths by.
inline constexpr char kBestLengthMetres[] = "4.8";

// The log's length and large end the options give the plan: --length, else for --best its
// kBestLengthFeet.
LogInputs LogOf(const PlanOptions& options);
// The same as the plan takes it: with --units mm, --length's metres as feet.
LogInputs PlannedLogOf(const PlanOptions& options, char decimalSeparator);

const std::string& UsageText();

}  // namespace brevlin::plan
