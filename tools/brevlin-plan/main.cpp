#include <cstdlib>
#include <iostream>
#include <new>
#include <optional>
#include <string>
#include <vector>

#include "mainform/cases/case_file.h"
#include "mainform/cases/case_file_place.h"
#include "mainform/model/error_cause.h"
#include "mainform/model/log_shape.h"
#include "sawlog/best_pattern/best_pattern.h"
#include "sawlog/best_pattern/best_pattern_table.h"
#include "sawlog/log_plan/log_plan.h"
#include "sawlog/prices/metric_prices.h"
#include "sawlog/prices/plan_value.h"
#include "sawlog/prices/price_file_place.h"
#include "sawlog/prices/value_table.h"
#include "sawlog/side_view/side_view.h"
#include "sawlog/yield/log_yield.h"
#include "sawlog/yield/metric_yield.h"
#include "sawlog/yield/metric_yield_table.h"
#include "sawlog/yield/yield_table.h"
#include "tools/brevlin-plan/case_sold.h"
#include "tools/brevlin-plan/drawing_files.h"
#include "tools/brevlin-plan/json_text.h"
#include "tools/brevlin-plan/log_list_run.h"
#include "tools/brevlin-plan/order_run.h"
#include "tools/brevlin-plan/outputs_apart.h"
#include "tools/brevlin-plan/plan_json.h"
#include "tools/brevlin-plan/plan_options.h"
#include "tools/brevlin-plan/price_option.h"
#include "tools/brevlin-plan/save_case.h"
#include "tools/brevlin-plan/sheet_output.h"
#include "tools/brevlin-plan/sold_option.h"
#include "tools/brevlin-plan/standard_output.h"
#include "tools/brevlin-plan/terminal_text.h"
#include "utils/file_size_signal.h"
#include "utils/locale_separator.h"
#include "utils/number_text.h"
#include "utils/program_folder.h"

namespace {

// The window's case file: the one beside the program, or the user's own (ChooseCaseFile).
brevlin::CaseFilePlace CasePlace(const brevlin::plan::PlanOptions& options) {
  if (options.caseFile)
    return {*options.caseFile, *options.caseFile, false};
  const std::string config =
      brevlin::ConfigFolderOf(std::getenv("XDG_CONFIG_HOME"), std::getenv("HOME"));
  return brevlin::ChooseCaseFile(brevlin::ProgramFolder(), config);
}

// The file a listing or a load reads.
std::string CaseFilePath(const brevlin::plan::PlanOptions& options) {
  return CasePlace(options).Read;
}

// What the run reads and the program keeps, which no output may replace: the price list beside
// the case file too, whether or not this run reads it.
std::vector<brevlin::KeptFile> RunInputs(const brevlin::plan::PlanOptions& options) {
  std::vector<brevlin::KeptFile> inputs;
  if (!options.logs.empty())
    inputs.push_back({brevlin::kLogListKept, options.logs});
  if (!options.order.empty())
    inputs.push_back({brevlin::kOrderKept, options.order});
  if (options.prices) {
    inputs.push_back({brevlin::kPriceListKept, *options.prices});
    // The sizes and species the run reads are those beside the price list it reads.
    inputs.push_back({brevlin::kSizesKept, brevlin::SizesFileBeside(*options.prices)});
    inputs.push_back({brevlin::kSpeciesKept, brevlin::SpeciesFileBeside(*options.prices)});
  }
  try {
    for (brevlin::KeptFile& kept : brevlin::KeptFilesOf(CasePlace(options)))
      inputs.push_back(std::move(kept));
  } catch (const brevlin::Error&) {
    // no program folder: no case file to keep apart
  }
  return inputs;
}

void ListCases(const brevlin::plan::PlanOptions& options) {
  for (const std::string& name : brevlin::CaseFile(CaseFilePath(options)).CaseNames())
    std::cout << brevlin::plan::TerminalText(name) << '\n';
}

// The log of the inputs and options, planned once for every output of the run; with prices its
// boards are trimmed to their worth at them.
brevlin::LogPlan PlanOf(const brevlin::plan::PlanOptions& options,
                        const brevlin::CaseInputs& inputs, char separator,
                        const std::optional<brevlin::PriceList>& prices,
                        const brevlin::plan::SoldChoice& sold, brevlin::LogPlanKeeps keeps) {
  const brevlin::PlanInputs planInputs{inputs.Texts, options.imageWidth, options.imageHeight,
                                       separator};
  brevlin::LogPlanRequest request{planInputs,
                                  inputs.TextFormat,
                                  brevlin::plan::PlannedLogOf(options, separator),
                                  options.scribnerSegmentFeet,
                                  options.trim,
                                  options.units};
  if (prices)
    request.valuer = brevlin::ValuerAt(*prices, sold.SoldThickness());
  return brevlin::LogPlan::Make(request, keeps);
}

bool Shown(const brevlin::plan::PlanOptions& options, const brevlin::LogFace& face) {
  return options.face == 0 || options.face == face.plan.Face;
}

// The results text of each face shown, a blank line between two, and its drawing files; the
// first error ends the run, after the lines and the drawing its face had got to.
void PrintFaces(const brevlin::plan::PlanOptions& options, const brevlin::LogPlan& plan) {
  if (!plan.InputsRead())
    plan.FirstFailure()->Rethrow();
  brevlin::plan::DrawingFiles files(options);
  // A refused large end is the yield's error, after the faces.
  bool tapered = false;
  try {
    tapered = plan.Shape().Tapered();
  } catch (const brevlin::InputRefused&) {
  }
  bool first = true;
  for (const brevlin::LogFace& face : plan.Faces()) {
    if (!Shown(options, face))
      continue;
    if (!first)
      std::cout << '\n';
    first = false;
    for (const std::string& line : face.lines)
      std::cout << line << '\n';
    if (face.plan.Failed()) {
      files.WriteAfterError(face.plan.Face, face.drawing.Ops());
      face.plan.ThrowIfFailed();
    }
    files.Write(face.plan.Face, face.drawing.Ops());
    if (tapered)
      files.WriteSideView(face.plan.Face, brevlin::SideViewSvg(plan, face));
  }
}

// --yield: a blank line, then the yield table, with prices a blank line and the value, and with
// a product or a species a blank line and the boards as sold and dried.
void PrintYield(const brevlin::LogPlan& plan, const std::optional<brevlin::PriceList>& prices,
                const brevlin::plan::SoldChoice& sold, char separator) {
  if (plan.Format().LengthUnits == brevlin::Units::Millimetres) {
    const brevlin::MetricYield yield = brevlin::MetricYieldOf(plan);
    std::cout << '\n';
    for (const std::string& line : brevlin::MetricYieldTableLines(yield, separator))
      std::cout << line << '\n';
    if (prices) {
      std::cout << '\n';
      for (const std::string& line :
           brevlin::ValueTableLines(brevlin::MetricPlanValueOf(plan, yield, *prices), separator))
        std::cout << line << '\n';
    }
    return;
  }
  const brevlin::LogYield log = brevlin::LogYieldOf(plan);
  std::cout << '\n';
  for (const std::string& line : brevlin::YieldTableLines(log, separator))
    std::cout << line << '\n';
  if (prices) {
    std::cout << '\n';
    for (const std::string& line : brevlin::ValueTableLines(
             brevlin::PlanValueOf(plan, log, *prices, sold.SoldThickness()), separator))
      std::cout << line << '\n';
  }
  if (!sold.Chosen())
    return;
  std::cout << '\n';
  for (const std::string& line :
       brevlin::plan::SoldLines(brevlin::SoldBoardsOf(plan, sold.product, sold.drying), separator))
    std::cout << line << '\n';
}

// A failure on standard error as the plan reports it: its text, then its likely cause.
void PrintFailure(const std::string& text, const brevlin::ErrorCause& cause) {
  std::cout.flush();
  std::cerr << brevlin::plan::TerminalLines(text) << '\n';
  if (!cause.text.empty())
    std::cerr << brevlin::plan::TerminalLines(cause.text) << '\n';
}

// --best: the best patterns; status 1, with the inputs' error, when the inputs cannot be read,
// and with the plan's failure and its cause when no pattern could be planned whole.
int PrintBest(const brevlin::plan::PlanOptions& options, const brevlin::LogPlan& plan,
              const std::optional<brevlin::PriceList>& prices, char separator) {
  // A refused length before the inputs' error.
  if (plan.Format().LengthUnits == brevlin::Units::Millimetres)
    brevlin::MetricYieldOf(plan);
  else
    brevlin::YieldLengthFeet(plan);
  if (!plan.InputsRead())
    plan.FirstFailure()->Rethrow();
  const std::optional<brevlin::SizesTable> sizes =
      brevlin::plan::SizesForPrices(options, CasePlace(options), prices);
  const brevlin::BestPatterns best =
      brevlin::FindBestPatterns(plan, prices ? &*prices : nullptr, {}, sizes ? &*sizes : nullptr);
  for (const std::string& line : brevlin::BestPatternLines(best, separator))
    std::cout << line << '\n';
  if (!best.Best.empty())
    return 0;
  if (const std::optional<brevlin::LogPlanFailure> failure = plan.FirstFailure())
    PrintFailure(failure->Text(), failure->cause);
  else if (best.FirstFailure)
    PrintFailure(brevlin::SearchFailureText(best), best.FirstFailure->cause);
  else
    PrintFailure("No pattern could be planned whole: the log has no cant width to search", {});
  return 1;
}

int PlanFailureStatus(const brevlin::plan::PlanOptions& options, const brevlin::LogPlan& plan);

// --json: the document on standard output; status 1, with the first error and its likely cause
// on standard error, when the inputs or a face shown could not be planned.
int PrintPlanDocument(const brevlin::plan::PlanOptions& options, const brevlin::LogPlan& plan,
                      const std::optional<brevlin::PriceList>& prices,
                      const brevlin::plan::SoldChoice& sold) {
  if (options.units == brevlin::Units::Millimetres) {
    std::optional<brevlin::MetricYield> yield;
    std::optional<brevlin::PlanValue> value;
    std::optional<brevlin::BestPatterns> best;
    if (!options.length.empty() || options.best)
      yield = brevlin::MetricYieldOf(plan);
    if (yield && prices)
      value = brevlin::MetricPlanValueOf(plan, *yield, *prices);
    if (options.best)
      best = brevlin::FindBestPatterns(plan, prices ? &*prices : nullptr);
    std::cout << brevlin::plan::JsonText(
                     brevlin::plan::MetricPlanDocument(plan, options.face, yield, value, best,
                                                       options.best && options.length.empty()),
                     2)
              << '\n';
    return PlanFailureStatus(options, plan);
  }
  std::optional<brevlin::LogYield> yield;
  brevlin::plan::PlanExtras extras;
  // --best without --length plans the 16 feet it ranks at, and the document says so.
  if (!options.length.empty() || options.best)
    yield = brevlin::LogYieldOf(plan);
  extras.lengthAssumed = options.best && options.length.empty();
  if (yield && prices)
    extras.value = brevlin::PlanValueOf(plan, *yield, *prices, sold.SoldThickness());
  if (sold.Chosen())
    extras.sold = brevlin::SoldBoardsOf(plan, sold.product, sold.drying);
  if (options.best) {
    const std::optional<brevlin::SizesTable> sizes =
        brevlin::plan::SizesForPrices(options, CasePlace(options), prices);
    extras.best =
        brevlin::FindBestPatterns(plan, prices ? &*prices : nullptr, {}, sizes ? &*sizes : nullptr);
  }
  std::cout << brevlin::plan::JsonText(
                   brevlin::plan::PlanDocument(plan, options.face, yield, extras), 2)
            << '\n';
  return PlanFailureStatus(options, plan);
}

// 1, with the first error and its likely cause on standard error, when the inputs or a face
// shown could not be planned; else 0.
int PlanFailureStatus(const brevlin::plan::PlanOptions& options, const brevlin::LogPlan& plan) {
  std::optional<brevlin::LogPlanFailure> failure;
  for (const brevlin::LogPlanFailure& f : plan.Failures())
    if (f.face == 0 || options.face == 0 || options.face == f.face) {
      failure = f;
      break;
    }
  if (!failure)
    return 0;
  PrintFailure(failure->Text(), failure->cause);
  return 1;
}

// The exit status of one run; what goes to standard output is checked after it.
int Run(int argc, char** argv) {
  brevlin::plan::PlanOptions options;
  try {
    options = brevlin::plan::ParsePlanOptions(std::vector<std::string>(argv + 1, argv + argc));
  } catch (const brevlin::plan::UsageError& e) {
    std::cerr << "brevlin-plan: " << brevlin::plan::TerminalLines(e.what()) << '\n'
              << brevlin::plan::UsageText();
    return 2;
  }
  if (options.help) {
    std::cout << brevlin::plan::UsageText();
    return 0;
  }
  if (const std::optional<std::string> refusal =
          brevlin::plan::OutputOverInput(options, RunInputs(options))) {
    std::cerr << *refusal << '\n';
    return 2;
  }
  const char separator = brevlin::LocaleDecimalSeparator();
  brevlin::CaseInputs inputs;
  try {
    if (options.listCases) {
      ListCases(options);
      return 0;
    }
    if (options.saveCase) {
      brevlin::plan::SaveCase(options, CasePlace(options), separator);
      return 0;
    }
    // Planned as the window plans them, with a word of what the text was taken for.
    for (const std::string& warning : brevlin::plan::InputOptionWarnings(options, separator))
      std::cerr << brevlin::plan::TerminalLines(warning) << '\n';
    if (options.sawForDry) {
      std::cout << brevlin::plan::SawForDryLine(options, CasePlace(options)) << '\n';
      return 0;
    }
    inputs = brevlin::plan::ChosenInputs(options, CaseFilePath(options), separator);
    brevlin::plan::TakeCaseSold(options, inputs, CasePlace(options), separator);
    // The product sawn for plans the table's sawn thickness.
    const brevlin::plan::SoldChoice sold = brevlin::plan::ChosenSold(options, CasePlace(options));
    if (sold.product)
      inputs.Texts.boardThick = brevlin::ShortestNumberText(sold.product->sawn.inches, separator);
    // Only what is valued reads the prices: a broken price file stops nothing else.
    std::optional<brevlin::PriceList> prices;
    if (options.yield || options.json || options.best || !options.logs.empty() ||
        (!options.pdf.empty() && !options.length.empty()))
      prices = brevlin::plan::ChosenPrices(options, CasePlace(options));
    if (!options.order.empty())
      return brevlin::plan::RunOrder(options, inputs, prices, separator, CasePlace(options));
    if (!options.logs.empty()) {
      const std::optional<brevlin::SizesTable> sizes =
          options.best ? brevlin::plan::SizesForPrices(options, CasePlace(options), prices)
                       : std::nullopt;
      return brevlin::plan::RunLogList(options, inputs, prices, separator,
                                       sizes ? &*sizes : nullptr, CasePlace(options));
    }
    // Every output of one log takes the log rules' length, or plans nothing.
    if (options.units == brevlin::Units::Inches)
      brevlin::ParseLogLength(options.length, separator);
    if (!options.pdf.empty())
      return brevlin::plan::WriteCutSheetFile(options, inputs, prices, sold);
    if (options.json || options.best) {
      const brevlin::LogPlan plan =
          PlanOf(options, inputs, separator, prices, sold, brevlin::LogPlanKeeps::Numbers);
      if (options.json)
        return PrintPlanDocument(options, plan, prices, sold);
      return PrintBest(options, plan, prices, separator);
    }
    const brevlin::LogPlan plan =
        PlanOf(options, inputs, separator, prices, sold, brevlin::LogPlanKeeps::TextAndDrawings);
    PrintFaces(options, plan);
    if (options.yield)
      PrintYield(plan, prices, sold, separator);
  } catch (const brevlin::Error& e) {
    std::cout.flush();
    std::cerr << brevlin::plan::TerminalLines(e.what()) << '\n';
    // The window's explanation, on a line of its own under the unchanged error line.
    const brevlin::ErrorCause cause = brevlin::LikelyCause(inputs.Texts, separator, e);
    if (!cause.text.empty())
      std::cerr << brevlin::plan::TerminalLines(cause.text) << '\n';
    return 1;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  brevlin::IgnoreFileSizeSignal();
  int status = 1;
  try {
    status = Run(argc, argv);
  } catch (const std::bad_alloc&) {  // an error with its text, where terminate would abort
    std::cerr << "Not enough memory\n";
  }
  try {
    brevlin::plan::CloseStandardOutput();
  } catch (const brevlin::Error& e) {
    std::cerr << brevlin::plan::TerminalLines(e.what()) << '\n';
    return status == 0 ? 1 : status;
  }
  return status;
}
