#include "tools/brevlin-plan/plan_options.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <map>
#include <optional>

#include "mainform/cases/case_units.h"
#include "mainform/model/metric_inputs.h"
#include "utils/errors.h"
#include "utils/number_text.h"
#include "utils/parse_float.h"

namespace brevlin::plan {

namespace {

using TextField = std::string SawInputs::*;

// A text of blanks and control characters alone, which trims to nothing as a box's text does.
bool IsBlank(const std::string& text) {
  return std::all_of(text.begin(), text.end(),
                     [](char c) { return static_cast<unsigned char>(c) <= 32; });
}

const std::map<std::string, TextField>& InputOptions() {
  static const std::map<std::string, TextField> options = [] {
    std::map<std::string, TextField> byName;
    for (const InputField& field : kInputFields)
      byName[field.option] = field.text;
    return byName;
  }();
  return options;
}

bool IsOrderOption(const std::string& name) {
  return name == "--order" || name == "--time-limit" || name == "--cant-step" || name == "--goal" ||
         name == "--write-model";
}

// A number above 0 and at most `most`, written with a point.
double PositiveNumber(const std::string& name, const std::string& value, double most) {
  double number = 0;
  const char* end = value.data() + value.size();
  const auto [ptr, ec] = std::from_chars(value.data(), end, number);
  if (ec != std::errc() || ptr != end || !(number > 0) || number > most)
    throw UsageError(name + " takes a number above 0 and at most " +
                     std::to_string(static_cast<long long>(most)) + ", not '" + value + "'");
  return number;
}

void ReadOrderOption(PlanOptions& options, const std::string& name, const std::string& value) {
  if (name == "--time-limit") {
    options.timeLimitSeconds = PositiveNumber(name, value, 1e6);
  } else if (name == "--goal") {
    if (value != "fill" && value != "margin" && value != "fewest-logs")
      throw UsageError("--goal takes fill, margin or fewest-logs, not '" + value + "'");
    options.goal = value;
  } else if (name == "--write-model") {
    if (value.empty())
      throw UsageError("--write-model needs a file name");
    options.writeModel = value;
  } else if (name == "--cant-step") {
    PositiveNumber(name, value, 100);
    options.cantStep = value;
  } else {
    if (value.empty())
      throw UsageError(name + " needs a file name");
    options.order = value;
  }
}

// --order fills an order from the --logs pile; its own options go with nothing else.
void CheckOrderOptions(const PlanOptions& options, bool orderOptionGiven) {
  if (options.order.empty()) {
    if (orderOptionGiven || options.fewestLogs)
      throw UsageError(
          "--goal, --fewest-logs, --time-limit, --cant-step and --write-model go with --order");
    return;
  }
  if (options.logs.empty())
    throw UsageError("--order needs --logs FILE, the pile to fill it from");
  if (options.logs == "-" && options.order == "-")
    throw UsageError("--logs and --order cannot both read standard input: name one of them a file");
  if (!options.summary.empty() || options.best)
    throw UsageError("--order does not go with --summary or --best");
  if (!options.pdf.empty() && options.json)
    throw UsageError("--pdf and --json do not go together with --order: each replaces the CSV");
}

// Whole feet from 1 to 40 as an option gives them; nothing for any other text.
std::optional<int> WholeFeetOption(const std::string& value) {
  if (value.empty() || value.size() > 2 ||
      value.find_first_not_of("0123456789") != std::string::npos)
    return std::nullopt;
  const int feet = std::stoi(value);
  return feet >= 1 && feet <= 40 ? std::optional(feet) : std::nullopt;
}

bool IsSoldOption(const std::string& name) {
  return name == "--saw-for" || name == "--species" || name == "--moisture" ||
         name == "--saw-for-dry" || name == "--planing";
}

// A number of the sold options, with a point or a comma.
std::optional<Extended> OptionNumber(const std::string& value) {
  if (const std::optional<Extended> point = ParseFloat(value, '.'))
    return point;
  return ParseFloat(value, ',');
}

void ReadSoldOption(PlanOptions& options, const std::string& name, const std::string& value) {
  if (name == "--saw-for") {
    options.sawFor = ReadWrittenThickness(value);
    if (!options.sawFor || !(options.sawFor->inches > Extended(0)))
      throw UsageError("--saw-for takes a sold thickness, such as 4/4 or 2, not '" + value + "'");
  } else if (name == "--species") {
    if (value.empty())
      throw UsageError("--species needs a species, such as red-oak");
    options.species = value;
  } else if (name == "--moisture") {
    options.moisture = OptionNumber(value);
    if (!options.moisture || *options.moisture < Extended(0) ||
        *options.moisture > Extended(kFibreSaturationPercent))
      throw UsageError("--moisture takes a moisture content in percent from 0 to 30, not '" +
                       value + "'");
  } else {
    const std::optional<Extended> inches = OptionNumber(value);
    const bool planing = name == "--planing";
    if (!inches || *inches < Extended(0) || (!planing && !(*inches > Extended(0))) ||
        *inches > Extended(64))
      throw UsageError(name + " takes inches " + (planing ? "from 0" : "above 0") +
                       " to 64, not '" + value + "'");
    (planing ? options.planing : options.sawForDry.emplace()) = *inches;
  }
}

// A product and dry sizes are worked out for one log's --yield and --json; --saw-for-dry only
// prints a thickness.
void CheckSoldOptions(const PlanOptions& options, bool planingGiven) {
  const bool dryGiven = !options.species.empty() || options.moisture;
  // A list's rows may name the species or the moisture the other comes with.
  const bool list =
      !options.logs.empty() && !options.listCases && !options.saveCase && !options.sawForDry;
  if (!list && !options.species.empty() != options.moisture.has_value())
    throw UsageError(
        "--species and --moisture go together: the species dried to a moisture "
        "content");
  if (options.sawForDry) {
    if (options.species.empty())
      throw UsageError("--saw-for-dry needs --species and --moisture");
    if (options.sawFor || options.yield || options.json || options.best || !options.pdf.empty() ||
        !options.logs.empty() || options.listCases || options.saveCase)
      throw UsageError(
          "--saw-for-dry prints the thickness to saw: it goes with --species, "
          "--moisture and --planing alone");
    return;
  }
  if (planingGiven)
    throw UsageError("--planing goes with --saw-for-dry");
  if ((!options.sawFor && !dryGiven) || list)
    return;
  if (!options.logs.empty() || options.best || !options.pdf.empty() || options.listCases ||
      options.saveCase)
    throw UsageError(
        "--saw-for, --species and --moisture go with one log's plan, --yield or "
        "--json, or a log list's; not with --best, --pdf, --list-cases or "
        "--save-case");
  if (dryGiven && !options.yield && !options.json)
    throw UsageError(
        "--species and --moisture go with --yield or --json, which give the dry "
        "sizes");
  if (options.sawFor &&
      std::any_of(options.inputOptions.begin(), options.inputOptions.end(),
                  [](const InputOption& o) { return o.box == &SawInputs::boardThick; }))
    throw UsageError(
        "--saw-for plans the board thickness the sizes table gives: it does not go "
        "with --board-thick");
}

bool TakesValue(const std::string& name) {
  return InputOptions().count(name) || name == "--format" || name == "--face" || name == "--svg" ||
         name == "--png" || name == "--pdf" || name == "--length" || name == "--large-end" ||
         name == "--scribner-segment" || name == "--length-step" || name == "--shortest-length" ||
         name == "--case" || name == "--case-file" || name == "--save-case" || name == "--logs" ||
         name == "--summary" || name == "--prices" || name == "--units" || IsOrderOption(name) ||
         IsSoldOption(name);
}

int ParseFormat(const std::string& value) {
  if (value == "decimal")
    return 0;
  if (value == "fractional")
    return 1;
  throw UsageError("--format takes decimal or fractional, not '" + value + "'");
}

int ParseFace(const std::string& value) {
  if (value == "all")
    return 0;
  if (value.size() == 1 && value[0] >= '1' && value[0] <= '4')
    return value[0] - '0';
  throw UsageError("--face takes 1, 2, 3, 4 or all, not '" + value + "'");
}

int ParseImageSide(const std::string& value) {
  int side = 0;
  const char* end = value.data() + value.size();
  const auto [ptr, ec] = std::from_chars(value.data(), end, side);
  if (ec != std::errc() || ptr != end || side < 1 || side > kMaxImageSide)
    throw UsageError("--image takes a width and a height in pixels from 1 to " +
                     std::to_string(kMaxImageSide) + ", not '" + value + "'");
  return side;
}

Units ParseUnits(const std::string& value) {
  const std::optional<Units> units = UnitsOfName(value);
  if (!units || value != UnitsName(*units))
    throw UsageError("--units takes in or mm, not '" + value + "'");
  return *units;
}

std::string ParseDir(const std::string& name, const std::string& value) {
  if (value.empty())
    throw UsageError(name + " needs a folder");
  return value;
}

// --logs plans each row with the other input options as its defaults; what belongs to one log
// does not go with it.
void CheckLogListOptions(const PlanOptions& options, bool faceGiven, bool lengthGiven,
                         bool summaryGiven) {
  if (summaryGiven && options.logs.empty())
    throw UsageError("--summary goes with --logs");
  if (options.logs.empty())
    return;
  if (lengthGiven)
    throw UsageError("--length does not go with --logs: each log has its length in the list");
  if (faceGiven || options.yield || !options.svgDir.empty() || !options.pngDir.empty())
    throw UsageError("--face, --yield, --svg and --png do not go with --logs");
  if (options.listCases || options.saveCase)
    throw UsageError("--logs does not go with --list-cases or --save-case");
  if (summaryGiven && (options.json || !options.pdf.empty()))
    throw UsageError("--summary does not go with --json or --pdf: they replace the summary");
}

std::string QuotedText(const std::string& text) {
  return "\"" + text + "\"";
}

// --best searches the whole log; --prices values what is planned.
void CheckBestOptions(const PlanOptions& options, bool faceGiven) {
  if (options.best && (!options.pdf.empty() || options.yield || faceGiven ||
                       !options.svgDir.empty() || !options.pngDir.empty()))
    throw UsageError(
        "--best does not go with --pdf, --yield, --face, --svg or --png: it prints the best "
        "patterns of the whole log");
  if (options.best && (options.listCases || options.saveCase))
    throw UsageError("--best plans the inputs: it does not go with --list-cases or --save-case");
  const bool valued = options.best || options.yield || options.json || !options.logs.empty() ||
                      !options.pdf.empty();
  if (options.prices && !valued)
    throw UsageError("--prices goes with --best, --yield, --json, --pdf or --logs");
  // A single log's sheet is valued at its length; a log list's logs each have theirs.
  if (options.prices && !options.pdf.empty() && options.logs.empty() && options.length.empty())
    throw UsageError("--prices with --pdf needs --length: the value is that of the log's boards");
}

}  // namespace

PlanOptions ParsePlanOptions(const std::vector<std::string>& args) {
  PlanOptions options;
  bool faceGiven = false, lengthGiven = false, summaryGiven = false, orderOptionGiven = false,
       planingGiven = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg == "--help" || arg == "-h") {
      options.help = true;
      continue;
    }
    if (arg == "--list-cases") {
      options.listCases = true;
      continue;
    }
    if (arg == "--fewest-logs") {
      options.fewestLogs = true;
      options.goal = "fewest-logs";
      continue;
    }
    if (arg == "--yield" || arg == "--json" || arg == "--best") {
      (arg == "--yield" ? options.yield : arg == "--json" ? options.json : options.best) = true;
      continue;
    }
    if (arg == "--image") {
      if (i + 2 >= args.size())
        throw UsageError("--image needs a width and a height");
      options.imageWidth = ParseImageSide(args[++i]);
      options.imageHeight = ParseImageSide(args[++i]);
      continue;
    }
    const std::size_t equals = arg.find('=');
    const std::string name = arg.substr(0, equals);
    std::string value;
    if (!TakesValue(name))
      throw UsageError("unknown option '" + arg + "'");
    if (equals != std::string::npos) {
      value = arg.substr(equals + 1);
    } else if (i + 1 < args.size()) {
      value = args[++i];
    } else {
      throw UsageError(name + " needs a value");
    }
    if (IsOrderOption(name)) {
      ReadOrderOption(options, name, value);
      orderOptionGiven = true;
    } else if (IsSoldOption(name)) {
      ReadSoldOption(options, name, value);
      planingGiven = planingGiven || name == "--planing";
    } else if (name == "--format") {
      options.itemIndex = ParseFormat(value);
    } else if (name == "--units") {
      options.units = ParseUnits(value);
    } else if (name == "--face") {
      options.face = ParseFace(value);
      faceGiven = true;
    } else if (name == "--case") {
      options.caseName = value;
    } else if (name == "--case-file") {
      options.caseFile = value;
    } else if (name == "--save-case") {
      options.saveCase = value;
    } else if (name == "--svg") {
      options.svgDir = ParseDir(name, value);
    } else if (name == "--png") {
      options.pngDir = ParseDir(name, value);
    } else if (name == "--pdf") {
      if (value.empty())
        throw UsageError("--pdf needs a file name");
      options.pdf = value;
    } else if (name == "--logs" || name == "--summary") {
      if (value.empty())
        throw UsageError(name + " needs a file name");
      if (name == "--summary")
        summaryGiven = true;
      // "-" is standard output for the summary, as it is standard input for the list.
      (name == "--logs" ? options.logs : options.summary) =
          name == "--summary" && value == "-" ? std::string() : value;
    } else if (name == "--prices") {
      if (value.empty())
        throw UsageError("--prices needs a file name");
      options.prices = value;
    } else if (name == "--length") {
      if (IsBlank(value))
        throw UsageError("--length needs the log's length in whole feet (1 to 40)");
      options.length = value;
      lengthGiven = true;
    } else if (name == "--scribner-segment") {
      if (value != "20" && value != "40")
        throw UsageError("--scribner-segment takes 20 (east side) or 40 (west side), not '" +
                         value + "'");
      options.scribnerSegmentFeet = std::stoi(value);
    } else if (name == "--length-step" || name == "--shortest-length") {
      const std::optional<int> feet = WholeFeetOption(value);
      if (!feet)
        throw UsageError(name + " takes whole feet from 1 to 40, not '" + value + "'");
      (name == "--length-step" ? options.trim.stepFeet : options.trim.shortestFeet) = *feet;
    } else if (name == "--large-end") {
      if (IsBlank(value))
        throw UsageError("--large-end needs the log's large-end diameter");
      options.largeEnd = value;
    } else {
      options.inputOptions.push_back({InputOptions().at(name), value});
    }
  }
  if (!options.logs.empty() && !options.largeEnd.empty())
    throw UsageError("--large-end does not go with --logs: each log has its large end in the list");
  CheckLogListOptions(options, faceGiven, lengthGiven, summaryGiven);
  CheckOrderOptions(options, orderOptionGiven);
  CheckBestOptions(options, faceGiven);
  CheckSoldOptions(options, planingGiven);
  if (lengthGiven && options.pdf.empty() && !options.yield && !options.json && !options.best)
    throw UsageError("--length goes with --pdf, --yield, --json or --best");
  if (options.yield && !lengthGiven)
    throw UsageError("--yield needs --length FEET, the log's length in whole feet");
  if (!options.largeEnd.empty() && !lengthGiven)
    throw UsageError("--large-end needs --length FEET: the taper is spread over the length");
  if (options.yield && options.json)
    throw UsageError("--yield does not go with --json: the document holds the yield");
  if ((options.yield || options.json) && !options.pdf.empty())
    throw UsageError("--yield and --json do not go with --pdf: the cut sheet has the tally");
  if ((options.yield || options.json) && (options.listCases || options.saveCase))
    throw UsageError(
        "--yield and --json plan the inputs: they do not go with --list-cases or "
        "--save-case");
  if (faceGiven && !options.pdf.empty())
    throw UsageError("--face does not go with --pdf: the cut sheet holds every face");
  if (!options.pdf.empty() && !(options.svgDir.empty() && options.pngDir.empty()))
    throw UsageError("--svg and --png do not go with --pdf: the cut sheet has the drawings");
  if (options.saveCase &&
      (options.caseName || options.listCases || faceGiven || !options.pdf.empty() ||
       !options.svgDir.empty() || !options.pngDir.empty()))
    throw UsageError(
        "--save-case goes only with the input options, --format and --case-file: it saves the "
        "inputs given and the start values for the others");
  return options;
}

std::vector<std::string> InputOptionWarnings(const PlanOptions& options, char decimalSeparator) {
  std::vector<std::string> warnings;
  const std::vector<InputOption>& given = options.inputOptions;
  for (auto option = given.begin(); option != given.end(); ++option) {
    const auto same = [&option](const InputOption& o) { return o.box == option->box; };
    if (std::any_of(option + 1, given.end(), same) || ParseFloat(option->text, decimalSeparator))
      continue;  // a later one replaces it, or it is a number
    const auto name = std::find_if(InputOptions().begin(), InputOptions().end(),
                                   [&option](const auto& o) { return o.second == option->box; });
    const Extended fallback = options.units == Units::Millimetres
                                  ? MetricInputDefaultOf(option->box)
                                  : InputDefault(option->box);
    warnings.push_back("brevlin-plan: " + name->first + " " + QuotedText(option->text) +
                       " is not a number; the default " +
                       ShortestNumberText(fallback, decimalSeparator) + " is used");
  }
  return warnings;
}

CaseInputs ChosenInputs(const PlanOptions& options, const std::string& caseFilePath,
                        char decimalSeparator) {
  const bool metric = options.units == Units::Millimetres;
  CaseInputs inputs;
  inputs.Texts =
      metric ? InchInputsOf(MetricStartInputs(), decimalSeparator) : StartInputs(decimalSeparator);
  if (options.caseName) {
    const std::optional<CaseInputs> stored = CaseFile(caseFilePath).LoadListed(*options.caseName);
    if (!stored)
      throw Error("There is no case \"" + *options.caseName + "\" in " + caseFilePath);
    inputs = InchCase(*stored, decimalSeparator);
  }
  for (const InputOption& option : options.inputOptions)
    inputs.Texts.*option.box =
        metric ? InchTextOf(option.box, option.text, decimalSeparator) : option.text;
  if (options.itemIndex)
    inputs.TextFormat = *options.itemIndex;
  return inputs;
}

namespace {

// "[--diameter T] [--board-thick T] ..." from the input table, three to a line.
std::string InputOptionsUsage() {
  std::string lines;
  for (std::size_t i = 0; i < kInputFields.size(); ++i) {
    lines += (i % 3 == 0 ? "                    " : " ");
    lines += std::string("[") + kInputFields[i].option + " T]";
    if (i % 3 == 2 || i + 1 == kInputFields.size())
      lines += '\n';
  }
  return lines;
}

}  // namespace

LogInputs LogOf(const PlanOptions& options) {
  LogInputs log;
  const char* assumed = options.units == Units::Millimetres ? kBestLengthMetres : kBestLengthFeet;
  log.length = options.length.empty() && options.best ? assumed : options.length;
  log.largeEnd = options.largeEnd;
  return log;
}

LogInputs PlannedLogOf(const PlanOptions& options, char decimalSeparator) {
  const LogInputs log = LogOf(options);
  return options.units == Units::Millimetres ? FeetLogInputsOf(log, decimalSeparator) : log;
}

const std::string& UsageText() {
  static const std::string text =
      "Usage: brevlin-plan [--case NAME] [--case-file PATH]\n" + InputOptionsUsage() +
      "                    [--format decimal|fractional] [--face 1|2|3|4|all]\n"
      "                    [--units in|mm]\n"
      "                    [--image W H] [--svg DIR] [--png DIR]\n"
      "                    [--pdf FILE [--length FEET [--large-end D]]]\n"
      "                    [--length FEET [--large-end D] --yield |\n"
      "                     --json [--length FEET [--large-end D]]]\n"
      "                    [--best [--length FEET [--large-end D]]] [--prices FILE]\n"
      "                    [--scribner-segment 20|40] [--length-step FEET]\n"
      "                    [--shortest-length FEET]\n"
      "                    [--saw-for SOLD] [--species KEY --moisture M]\n"
      "       brevlin-plan --saw-for-dry T --species KEY --moisture M [--planing P]\n"
      "       brevlin-plan --logs FILE [--summary FILE | --json | --pdf FILE] [--best]\n"
      "                    [--prices FILE]\n"
      "                    [--case NAME] [input and format options] [--image W H]\n"
      "       brevlin-plan --logs FILE --order FILE [--prices FILE]\n"
      "                    [--goal fill|margin|fewest-logs] [--time-limit S]\n"
      "                    [--cant-step T] [--write-model FILE] [--json | --pdf FILE]\n"
      "                    [--case NAME] [input and format options]\n"
      "       brevlin-plan --list-cases [--case-file PATH]\n"
      "       brevlin-plan --save-case NAME [--case-file PATH] [input and format options]\n"
      "Prints the results text of the window for each face it would plan.\n"
      "--svg and --png also write each face's drawing as DIR/face1.svg to face4.svg or\n"
      "DIR/face1.png to face4.png, of W x H pixels (default " +
      std::to_string(kFaceImageSide) + " " + std::to_string(kFaceImageSide) +
      "), even when an error\n"
      "ends the face part-way; the folder is made if missing.\n"
      "--pdf writes the cut sheet of those faces to FILE instead of the text (A4, or\n"
      "Letter under a US locale), with a board-foot tally when the log length is given.\n"
      "--yield adds the log's yield after the text: the board feet of each face, the\n"
      "cant, the scale by Doyle, Scribner Decimal C and International 1/4 and 1/8 inch\n"
      "and the overrun, for a log of --length FEET whole feet (1 to 40).\n"
      "--large-end D gives the log's large-end diameter inside bark (at least the\n"
      "diameter, with --length): the log is then the frustum of its two ends, its\n"
      "volume and recovery are told, and the International rule grows by its taper.\n"
      "--scribner-segment 20|40 is the longest segment Scribner scales a tapered log in\n"
      "(20 feet by default, the east side's; 40 the west side's).\n"
      "A tapered log's boards are each trimmed from the large end to the length and\n"
      "edged to the width worth most at the --prices list's prices (without prices,\n"
      "that give the most board feet): lengths every --length-step FEET (2 by\n"
      "default), none under --shortest-length FEET (4 by default).\n"
      "--json prints the whole plan as one JSON document instead of the text.\n"
      "--units mm reads the input options in millimetres and --length in metres, and\n"
      "writes the text in millimetres (tenths in decimal, whole in fractional), the\n"
      "yield and the document in cubic metres with the JAS, Hoppus and frustum scales,\n"
      "and with prices the value (a price list's rows in mm are priced a cubic metre);\n"
      "--best searches cant widths by 5 mm at --length METRES (4.8 by default). Inputs\n"
      "not given are 600, 300, 25, 2, 75 and 25 mm. With --logs a row's length is\n"
      "in metres, any length, and the summary, JSON and PDF are in mm, m and m3; --pdf\n"
      "writes the cut sheet in mm. With --order the order's thickness and least_width\n"
      "are in mm and its length in metres that come to whole feet (4.8768 m is 16 ft),\n"
      "as the pile's logs must be; --cant-step is in mm (25.4 by default); the tables,\n"
      "JSON and PDF give mm, m and m3 (a line in board_feet keeps them) and say \"mm\".\n"
      "--best prints instead the five best ways to saw the log: each thickness of the\n"
      "price list (or the one given), flat sawn and with each cant width by quarter\n"
      "inches from the narrowest worth a price (a cant size priced, else the narrowest\n"
      "board) to the largest square cant, ranked by value (by board feet without\n"
      "prices), beside\n"
      "the current pattern, for a log of --length FEET (16 by default); with --json it\n"
      "adds them to the document, with --logs to each log's row. When no pattern can be\n"
      "planned whole, the status is 1, with the failure and its likely cause.\n"
      "--prices FILE reads the price list (CSV) that values the boards, the cant and the\n"
      "log in the yield, the document and the summary; by default\n"
      "Brevlin-prices.csv beside the case file, if there is one. Cants may be priced\n"
      "by size, a piece or a board foot (a tie 7x9); the value names what the cant\n"
      "sells as. Prices are at most\n"
      "1000000000, thicknesses and widths at most 1000 inches, and at most 50\n"
      "thicknesses are priced.\n"
      "--saw-for SOLD plans the board thickness the sizes table gives for lumber sold\n"
      "as SOLD (4/4 is sawn 1.125 by default; Brevlin-sizes.csv beside the price list),\n"
      "and --yield and --json count and value the boards at the sold thickness, beside\n"
      "the sawn board feet. --species KEY (such as red-oak) and --moisture M (percent,\n"
      "0 to 30) add each board's dry thickness and width to --yield and --json.\n"
      "--saw-for-dry T prints the green thickness to saw for boards T inches thick\n"
      "when dried to M percent and planed, --planing P inches taken off (1/16 default).\n"
      "--logs plans every log of the CSV log list FILE (- for standard input) and\n"
      "writes the summary CSV, one row per log and a TOTAL row, to standard output or to\n"
      "--summary FILE (- for standard output); --json gives each log's whole plan and\n"
      "the totals as one JSON document, --pdf a totals page and each log's cut sheet\n"
      "(FILE must not be a pipe). The input options and --case give the values of\n"
      "empty cells and missing columns; a cell that is no number is an error of its row.\n"
      "A list's saw_for, species and moisture columns (else --saw-for, --species and\n"
      "--moisture) saw, value and dry each log as one log's run does; the summary then\n"
      "has saw_for, sold_bf, species and moisture columns, the document each log's\n"
      "\"sold\", and the PDF's table values each log at its sold thickness.\n"
      "--order fills the CSV order FILE (- for standard input, when the list is not)\n"
      "from the logs of --logs: each log sawn by a pattern (board thickness, cant width\n"
      "every --cant-step T inches, default 1, in mm with --units mm). --goal fill (the\n"
      "default) fills as much of the order as the pile can, then gives the most margin:\n"
      "the value of the order\n"
      "and the leftovers, at the --prices list's prices, less the logs' cost; --goal\n"
      "margin gives the most margin alone; --goal fewest-logs (or --fewest-logs) fills\n"
      "as much as the pile can from the fewest logs, then the most margin. How much is\n"
      "filled: each line's filled share, times its priority column (1 by default),\n"
      "added. CBC (where installed) or GLPK solves it; the whole run ends within\n"
      "--time-limit S seconds (default 60), and the answer is never worse than the\n"
      "greedy plan. At most 200 order lines, 50 thicknesses and 1,000,000 variables of\n"
      "the solver. --write-model FILE also writes the goal's first program: CPLEX LP\n"
      "for a FILE ending in .lp, else MPS. It prints CSV tables, or with --json one\n"
      "document, or with --pdf FILE an order page and the cut sheet of each log sawn,\n"
      "with the pieces it gives each order line.\n"
      "Each T is the text of the window's input box (--name=T also works);\n"
      "text that is no number takes the box's default, with a warning.\n"
      "--case plans a stored case as loading it into the window would; the options\n"
      "beside it change its values (its Saw for product, species and moisture, too, for\n"
      "--yield, --json and --logs). --list-cases prints the stored case names, one a\n"
      "line, control bytes and bytes that are no UTF-8 as \\xhh and a backslash as \\\\.\n"
      "--save-case stores the inputs given, and the window's start values for the\n"
      "others, as case NAME, replacing a case of that name; it prints nothing.\n"
      "The case file is the window's: Brevlin.ini beside this program where its folder is\n"
      "writable, else $XDG_CONFIG_HOME/Brevlin/Brevlin.ini (~/.config/Brevlin/ by default),\n"
      "or the one beside this program until that exists; --case-file names another.\n";
  return text;
}

}  // namespace brevlin::plan
