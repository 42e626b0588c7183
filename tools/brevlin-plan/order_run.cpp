#include "tools/brevlin-plan/order_run.h"

#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <vector>

#include "sawlog/log_list/log_list_error.h"
#include "sawlog/log_list/log_list_file.h"
#include "sawlog/log_list/log_list_reader.h"
#include "sawlog/order/order_error.h"
#include "sawlog/order/order_file.h"
#include "sawlog/order_model/order_price_list.h"
#include "sawlog/order_model/order_problem.h"
#include "sawlog/order_solver/order_solver.h"
#include "tools/brevlin-plan/order_output.h"
#include "tools/brevlin-plan/pdf_module.h"
#include "tools/brevlin-plan/plan_module.h"
#include "utils/parse_float.h"

namespace brevlin::plan {

namespace {

std::vector<LogListEntry> ReadPile(const PlanOptions& options, const CaseInputs& current,
                                   char separator) {
  std::unique_ptr<std::istream> file;
  if (options.logs != "-")
    file = OpenLogListFile(options.logs);
  std::istream& in = file ? *file : std::cin;
  LogListReader reader(in, current.Texts, separator);
  for (const std::string& warning : reader.Warnings())
    std::cerr << warning << '\n';
  std::vector<LogListEntry> pile;
  while (std::optional<LogListEntry> entry = reader.Next())
    pile.push_back(std::move(*entry));
  return pile;
}

// --pdf: the order page and the sheets, through the PDF module.
void WritePdf(const PlanOptions& options, const OrderProblem& problem,
              const OrderSolution& solution, const OrderSettings& orderSettings,
              const std::optional<PriceList>& prices) {
  LogListSheetSettings settings;
  settings.format = orderSettings.plan.Format;
  settings.imageWidth = orderSettings.plan.ImageWidth;
  settings.imageHeight = orderSettings.plan.ImageHeight;
  settings.title = options.order;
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

std::string PileName(const std::string& path) {
  return path == "-" ? std::string("standard input") : path;
}

}  // namespace

int RunOrder(const PlanOptions& options, const CaseInputs& current,
             const std::optional<PriceList>& priceList, char decimalSeparator) {
  Order order;
  std::vector<LogListEntry> pile;
  try {
    order = ReadOrderFile(options.order, decimalSeparator);
    for (const std::string& warning : order.warnings)
      std::cerr << options.order << ": " << warning << '\n';
    pile = ReadPile(options, current, decimalSeparator);
  } catch (const LogListError& e) {
    std::cerr << PileName(options.logs) << ": " << e.what() << '\n';
    return 1;
  } catch (const Error& e) {
    std::cerr << e.what() << '\n';
    return 1;
  }
  OrderSettings settings;
  settings.goal = options.goal == "margin"        ? OrderGoal::Margin
                  : options.goal == "fewest-logs" ? OrderGoal::FewestLogs
                                                  : OrderGoal::Fill;
  settings.cantStep = ParseFloatDefault(options.cantStep, Extended(1), '.');
  settings.plan = {options.imageWidth, options.imageHeight,
                   MeasureFormat{current.TextFormat, decimalSeparator}};
  std::optional<OrderPrices> prices;
  if (priceList)
    prices = OrderPricesOf(*priceList);
  OrderProblem problem;
  try {
    problem = MakeOrderProblem(order, pile, prices, settings);
  } catch (const Error& e) {
    std::cerr << options.order << ": " << e.what() << "\n";
    return 1;
  }
  if (!options.writeModel.empty()) {
    try {
      WriteOrderModel(problem, options.writeModel);
    } catch (const Error& e) {
      std::cerr << e.what() << '\n';
      return 1;
    }
  }
  SolveSettings solve;
  solve.timeLimitSeconds = options.timeLimitSeconds;
  const OrderSolution solution = SolveOrder(problem, solve);

  if (!options.pdf.empty())
    WritePdf(options, problem, solution, settings, priceList);
  else if (options.json)
    std::cout << OrderDocument(problem, solution).dump(2) << '\n';
  else
    std::cout << OrderCsv(problem, solution);
  int status = 0;
  for (const OrderLog& log : problem.logs)
    if (!log.error.empty()) {
      std::cerr << "Line " << log.log.Line << ": " << log.error << '\n';
      status = 1;
    }
  if (problem.goal != OrderGoal::Margin && !solution.shortLines.empty()) {
    TellShortLines(problem, solution);
    status = 1;
  }
  return status;
}

}  // namespace brevlin::plan
