#include "tools/brevlin-plan/order_run.h"

#include <algorithm>
#include <chrono>
#include <iostream>
#include <memory>
#include <new>
#include <optional>
#include <vector>

#include "mainform/model/units.h"
#include "sawlog/log_list/log_list_error.h"
#include "sawlog/log_list/log_list_file.h"
#include "sawlog/log_list/log_list_reader.h"
#include "sawlog/log_list/log_list_text.h"
#include "sawlog/order/order_error.h"
#include "sawlog/order/order_file.h"
#include "sawlog/order/order_quarters.h"
#include "sawlog/order_model/order_limits.h"
#include "sawlog/order_model/order_price_list.h"
#include "sawlog/order_model/order_problem.h"
#include "sawlog/order_solver/order_solver.h"
#include "tools/brevlin-plan/input_name.h"
#include "tools/brevlin-plan/json_text.h"
#include "tools/brevlin-plan/order_output.h"
#include "tools/brevlin-plan/pdf_module.h"
#include "tools/brevlin-plan/plan_module.h"
#include "tools/brevlin-plan/progress_line.h"
#include "tools/brevlin-plan/sold_option.h"
#include "tools/brevlin-plan/terminal_text.h"
#include "utils/parse_float.h"
#include "utils/stop_check.h"

namespace brevlin::plan {

namespace {

void PrintWarning(const std::string& input, const std::string& warning) {
  std::cerr << TerminalLines(InputName(input) + ": " + warning) << '\n';
}

Order ReadOrderInput(const PlanOptions& options, char separator) {
  if (options.order != "-")
    return ReadOrderFile(options.order, separator, InputPipes::Taken, options.units);
  try {
    return ReadOrder(std::cin, separator, options.units);
  } catch (const OrderError& e) {
    throw OrderError(EachLineHeaded(InputName(options.order), e.what()));
  }
}

std::vector<LogListEntry> ReadPile(const PlanOptions& options, const CaseInputs& current,
                                   char separator) {
  std::unique_ptr<std::istream> file;
  if (options.logs != "-")
    file = OpenLogListFile(options.logs);
  std::istream& in = file ? *file : std::cin;
  LogListReader reader(in, current.Texts, separator, options.units);
  for (const std::string& warning : reader.Warnings())
    PrintWarning(options.logs, warning);
  std::vector<LogListEntry> pile;
  while (std::optional<LogListEntry> entry = reader.Next())
    pile.push_back(std::move(*entry));
  return pile;
}

// A log that cannot be sawn: its line of the pile, its error and the likely cause under it.
void PrintLogError(const PlanOptions& options, const OrderLog& log) {
  std::cerr << TerminalLines(InputName(options.logs) + ": Line " + std::to_string(log.log.Line) +
                             ": " + log.error)
            << '\n';
  if (!log.cause.empty())
    std::cerr << TerminalLines(log.cause) << '\n';
}

// The tables or the document; the tables reach a terminal escaped, as the log list's summary
// does, while a file or a pipe keeps the bytes of the names as they are.
void PrintAnswer(const PlanOptions& options, const OrderProblem& problem,
                 const OrderSolution& solution) {
  if (options.json) {
    std::cout << JsonText(OrderDocument(problem, solution, options.units), 2) << '\n';
    return;
  }
  const std::string tables = OrderCsv(problem, solution, options.units);
  std::cout << (StandardOutputIsTerminal() ? TerminalLines(tables) : tables);
}

// --pdf: the order page and the sheets, through the PDF module.
void WritePdf(const PlanOptions& options, const OrderProblem& problem,
              const OrderSolution& solution, const OrderSettings& orderSettings,
              const std::optional<PriceList>& prices) {
  LogListSheetSettings settings;
  settings.format = orderSettings.plan.Format;
  settings.imageWidth = orderSettings.plan.ImageWidth;
  settings.imageHeight = orderSettings.plan.ImageHeight;
  settings.scribnerSegmentFeet = orderSettings.plan.ScribnerSegmentFeet;
  settings.trim = orderSettings.plan.Trim;
  settings.title = InputName(options.order);
  settings.prices = prices;
  void* entry = PlanModuleEntry(kPdfModuleFile, kPdfModuleEntry, "--pdf");
  std::unique_ptr<PdfModule>(reinterpret_cast<PdfModuleEntry>(entry)())
      ->WriteOrder(options.pdf, problem, solution, settings);
}

// "line 3", "lines 3 and 5", "lines 2, 3 and 5": the lines by their lines in the order file.
std::string LineList(const OrderProblem& problem, const std::vector<std::size_t>& lines) {
  std::string text = lines.size() == 1 ? "line " : "lines ";
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (i > 0)
      text += i + 1 == lines.size() ? " and " : ", ";
    text += std::to_string(problem.order.lines[lines[i]].line);
  }
  return text;
}

// The fill goals' lines left short, those no plan fills apart from those the plan leaves short:
//   The pile cannot fill line 4 of the order, whatever is sawn
//   Lines 2 and 5 of the order stay short: the pile cannot fill them together with the rest
void TellShortLines(const OrderProblem& problem, const OrderSolution& solution) {
  if (!solution.cannotFill.empty())
    std::cerr << "The pile cannot fill " << LineList(problem, solution.cannotFill)
              << " of the order, whatever is sawn\n";
  const std::vector<std::size_t> left = LeftShortLines(solution);
  if (left.empty())
    return;
  std::string lines = LineList(problem, left);
  lines[0] = 'L';
  const bool one = left.size() == 1;
  std::cerr << lines << " of the order " << (one ? "stays" : "stay") << " short"
            << (solution.status == SolveStatus::Optimal
                    ? std::string(": the pile cannot fill ") + (one ? "it" : "them") +
                          " together with the rest\n"
                    : std::string(" in the best plan found within the time limit\n"));
}

// Each line in quarters the sizes table names is sawn at its sawn thickness; the table is read
// only for an order that writes quarters.
void SawQuarters(Order& order, const PlanOptions& options, const CaseFilePlace& cases) {
  if (WritesQuarters(order))
    SawQuartersBy(order, LoadSizesTable(SizesFilePath(options, cases)));
}

}  // namespace

int RunOrder(const PlanOptions& options, const CaseInputs& current,
             const std::optional<PriceList>& priceList, char decimalSeparator,
             const CaseFilePlace& cases) {
  // --time-limit bounds the whole run, the planning of the patterns as much as the solver.
  const StopCheck::Clock::time_point started = StopCheck::Clock::now();
  const StopCheck limit({}, started + std::chrono::duration_cast<StopCheck::Clock::duration>(
                                          std::chrono::duration<double>(options.timeLimitSeconds)));
  Order order;
  std::vector<LogListEntry> pile;
  try {
    order = ReadOrderInput(options, decimalSeparator);
    for (const std::string& warning : order.warnings)
      PrintWarning(options.order, warning);
    pile = ReadPile(options, current, decimalSeparator);
    SawQuarters(order, options, cases);
  } catch (const LogListError& e) {
    std::cerr << TerminalLines(WithInputName(options.logs, e.what())) << '\n';
    return 1;
  } catch (const Error& e) {
    std::cerr << TerminalLines(e.what()) << '\n';
    return 1;
  }
  OrderSettings settings;
  settings.goal = options.goal == "margin"        ? OrderGoal::Margin
                  : options.goal == "fewest-logs" ? OrderGoal::FewestLogs
                                                  : OrderGoal::Fill;
  // --cant-step is in the run's units: an inch by default, 25.4 mm, so that a metric pile has
  // the cant widths of the same pile in inches.
  settings.cantStep =
      ToHeld(options.units, Quantity::Section,
             ParseFloatDefault(options.cantStep,
                               ToShown(options.units, Quantity::Section, Extended(1)), '.'));
  settings.plan = {options.imageWidth, options.imageHeight,
                   MeasureFormat{current.TextFormat, decimalSeparator, options.units},
                   options.scribnerSegmentFeet};
  settings.stop = limit;
  std::optional<OrderPrices> prices;
  if (priceList)
    prices = OrderPricesOf(*priceList);
  OrderProblem problem;
  OrderSolution solution;
  try {
    problem = MakeOrderProblem(order, pile, prices, settings);
    if (!options.writeModel.empty())
      WriteOrderModel(problem, options.writeModel);
    SolveSettings solve;
    solve.timeLimitSeconds = limit.SecondsLeft().value_or(options.timeLimitSeconds);
    solution = SolveOrder(problem, solve);
  } catch (const OrderError& e) {
    std::cerr << TerminalLines(EachLineHeaded(InputName(options.order), e.what())) << '\n';
    return 1;
  } catch (const Error& e) {  // too large, out of time, out of memory, the model not written
    std::cerr << TerminalLines(e.what()) << '\n';
    return 1;
  } catch (const std::bad_alloc&) {
    std::cerr << kOrderOutOfMemory << ": " << kSmallerOrderAdvice << '\n';
    return 1;
  }

  if (!options.pdf.empty())
    WritePdf(options, problem, solution, settings, priceList);
  else
    PrintAnswer(options, problem, solution);
  int status = 0;
  for (const OrderLog& log : problem.logs)
    if (!log.error.empty()) {
      PrintLogError(options, log);
      status = 1;
    }
  if (problem.goal != OrderGoal::Margin && !solution.shortLines.empty()) {
    TellShortLines(problem, solution);
    status = 1;
  }
  return status;
}

}  // namespace brevlin::plan
