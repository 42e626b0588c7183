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
  settings.scribnerSegmentFeet = orderSettings.plan.ScribnerSegmentFeet;
  settings.trim = orderSettings.plan.Trim;
  settings.title = options.order;
  settings.prices = prices;
  void* entry = PlanModuleEntry(kPdfModuleFile, kPdfModuleEntry, "--pdf");
  std::unique_ptr<PdfModule>(reinterpret_cast<PdfModuleEntry>(entry)())
      ->WriteOrder(options.pdf, problem, solution, settings);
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
  settings.goal = options.fewestLogs ? OrderGoal::FewestLogs : OrderGoal::Margin;
  settings.cantStep = ParseFloatDefault(options.cantStep, Extended(1), '.');
  settings.plan = {options.imageWidth, options.imageHeight,
                   MeasureFormat{current.TextFormat, decimalSeparator},
                   options.scribnerSegmentFeet};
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
  if (options.fewestLogs && !solution.shortLines.empty()) {
    std::cerr << "The pile cannot fill the whole order: ";
    for (std::size_t i = 0; i < solution.shortLines.size(); ++i)
      std::cerr << (i ? ", " : "") << "line " << problem.order.lines[solution.shortLines[i]].line;
    std::cerr << (solution.status == SolveStatus::Optimal
                      ? " stay short\n"
                      : " stay short in the best plan found within the time limit\n");
    status = 1;
  }
  return status;
}

}  // namespace brevlin::plan
