#include "tools/brevlin-plan/log_list_run.h"

#include <iostream>
#include <memory>
#include <optional>
#include <sstream>

#include "sawlog/log_list/log_list_error.h"
#include "sawlog/log_list/log_list_file.h"
#include "sawlog/log_list/log_list_reader.h"
#include "sawlog/log_list/log_list_source.h"
#include "sawlog/log_list/log_result.h"
#include "sawlog/prices/metric_prices.h"
#include "tools/brevlin-plan/input_name.h"
#include "tools/brevlin-plan/list_sold.h"
#include "tools/brevlin-plan/log_list_json.h"
#include "tools/brevlin-plan/log_summary_csv.h"
#include "tools/brevlin-plan/log_summary_metric_csv.h"
#include "tools/brevlin-plan/pdf_module.h"
#include "tools/brevlin-plan/plan_module.h"
#include "tools/brevlin-plan/progress_line.h"
#include "tools/brevlin-plan/terminal_text.h"
#include "utils/output_file.h"
#include "utils/parallel_map.h"
#include "utils/posix_file_system.h"

namespace brevlin::plan {

namespace {

// The list's bytes: standard input for "-", else the file.
class ListInput {
 public:
  explicit ListInput(const std::string& path) {
    if (path != "-")
      file_ = OpenLogListFile(path);
  }
  std::istream& Stream() { return file_ ? *file_ : std::cin; }

 private:
  std::unique_ptr<std::istream> file_;
};

// Where the summary or the document goes. What is written waits in Stream() until Flush sends
// it on, so a reader sees each row as soon as it is planned and a full disk stops the run at
// once. Standard output's failure is told by CloseStandardOutput, with its name.
class ListOutput {
 public:
  // `shown`: the text is for a terminal, so its control bytes are escaped.
  ListOutput(const std::string& path, bool shown) : shown_(shown) {
    if (!path.empty())
      file_.emplace(path);
  }
  std::ostream& Stream() { return pending_; }

  // False when standard output failed.
  bool Flush() {
    const std::string text = pending_.str();
    pending_.str(std::string());
    if (file_) {
      file_->Write(text);
      return true;
    }
    std::cout << (shown_ ? TerminalLines(text) : text) << std::flush;
    return static_cast<bool>(std::cout);
  }
  // The whole output is written: a file is put in place.
  bool Close() {
    if (!Flush())
      return false;
    if (file_)
      file_->Commit();
    return true;
  }

 private:
  std::ostringstream pending_;
  std::optional<OutputFile> file_;
  bool shown_;
};

LogPlanSettings PlanSettings(const PlanOptions& options, const CaseInputs& current,
                             char separator) {
  return {options.imageWidth,
          options.imageHeight,
          MeasureFormat{current.TextFormat, separator, options.units},
          options.scribnerSegmentFeet,
          options.trim,
          options.units};
}

// The settings a log is planned with: its boards trimmed to their worth at the prices, counted
// at the thickness the log's boards are sold at.
LogPlanSettings ValuedSettings(LogPlanSettings settings, const std::optional<PriceList>& prices,
                               std::optional<Extended> soldThickness) {
  if (prices)
    settings.Valuer = ValuerAt(*prices, soldThickness);
  return settings;
}

// A failed row on standard error: its line, its error and the likely cause under it.
void PrintRowError(const LogResult& log) {
  std::cerr << "Line " << log.Line << ": " << TerminalLines(log.Error) << '\n';
  if (!log.Cause.empty())
    std::cerr << TerminalLines(log.Cause) << '\n';
}

void PrintWarnings(const LogListReader& reader) {
  for (const std::string& warning : reader.Warnings())
    std::cerr << TerminalLines(warning) << '\n';
}

// One log planned, with what the run adds to it.
struct PlannedLog {
  LogResult log;
  PlanExtras extras;
};

PlannedLog PlanWithExtras(const LogListEntry& given, const LogPlanSettings& settings,
                          const std::optional<PriceList>& prices, bool best,
                          const SizesTable* sizes, const ListSold& sold) {
  const ListSold::Applied applied = sold.Apply(given, settings.Format.DecimalSeparator);
  PlannedLog planned{
      PlanLog(applied.entry, ValuedSettings(settings, prices, applied.choice.SoldThickness())), {}};
  const LogResult& log = planned.log;
  if (log.Plan && log.Metric) {
    // In millimetres the lumber is told in cubic metres; a product's sold sizes are inches'.
    if (prices)
      planned.extras.value = MetricPlanValueOf(*log.Plan, *log.Metric, *prices);
    if (best)
      planned.extras.best = FindBestPatterns(*log.Plan, prices ? &*prices : nullptr, {}, sizes);
    return planned;
  }
  if (!log.Plan || !log.Yield)
    return planned;
  if (prices)
    planned.extras.value =
        PlanValueOf(*log.Plan, *log.Yield, *prices, applied.choice.SoldThickness());
  if (best)
    planned.extras.best = FindBestPatterns(*log.Plan, prices ? &*prices : nullptr, {}, sizes,
                                           applied.choice.SoldThickness());
  if (applied.choice.Chosen()) {
    try {
      planned.extras.sold = SoldBoardsOf(*log.Plan, applied.choice.product, applied.choice.drying);
    } catch (const Error&) {
      // boards beyond the arithmetic: the log keeps its plan and tells no sold sizes
    }
  }
  return planned;
}

// The logs read next: one, or with a search (which takes long) enough to keep every core busy
// for a while, so that rows still go out as the list is planned.
std::vector<LogListEntry> NextEntries(LogListReader& reader, bool many) {
  const std::size_t count = many ? 32 * WorkerCount() : 1;
  std::vector<LogListEntry> entries;
  while (entries.size() < count) {
    std::optional<LogListEntry> entry = reader.Next();
    if (!entry)
      break;
    entries.push_back(std::move(*entry));
  }
  return entries;
}

// The rows of the summary CSV or the JSON document, one log at a time.
int WriteRows(const PlanOptions& options, const CaseInputs& current,
              const std::optional<PriceList>& prices, char separator, const SizesTable* sizes,
              const CaseFilePlace& cases) {
  ListInput input(options.logs);
  LogListReader reader(input.Stream(), current.Texts, separator, options.units);
  PrintWarnings(reader);
  const ListSold sold(options, cases, reader.Columns());
  ListOutput output(options.summary,
                    !options.json && options.summary.empty() && StandardOutputIsTerminal());
  std::ostream& out = output.Stream();
  std::unique_ptr<LogListJsonWriter> json;
  const SummaryColumns columns{prices.has_value(), options.best, sold.Chosen(),
                               reader.HasLargeEndColumn()};
  const bool metric = options.units == Units::Millimetres;
  if (options.json)
    json = std::make_unique<LogListJsonWriter>(out, options.units);
  else
    out << (metric ? MetricSummaryHeader(columns) : SummaryHeader(columns));
  // Rows shown on the terminal are progress enough, and a progress line would break them.
  const bool rowsOnTerminal = options.summary.empty() && StandardOutputIsTerminal();
  ProgressLine progress(std::cerr, StandardErrorIsTerminal() && !rowsOnTerminal);
  LogListTotals totals;
  ValueTotals values;
  const LogPlanSettings settings = PlanSettings(options, current, separator);
  const auto plan = [&](const LogListEntry& entry) {
    return PlanWithExtras(entry, settings, prices, options.best, sizes, sold);
  };
  try {
    for (std::vector<LogListEntry> entries = NextEntries(reader, options.best); !entries.empty();
         entries = NextEntries(reader, options.best)) {
      for (const PlannedLog& planned : MapInOrder(entries, plan, WorkerCount())) {
        totals.Add(planned.log);
        values.Add(planned.extras);
        if (json)
          json->Log(planned.log, planned.extras);
        else if (metric)
          out << MetricSummaryRow(planned.log, columns, planned.extras);
        else
          out << SummaryRow(planned.log, separator, columns, planned.extras);
      }
      if (!output.Flush())
        return 1;
      progress.Planned(totals.Logs);
    }
  } catch (const LogListError& e) {
    if (json)
      json->Broken(e.what());
    output.Flush();  // a file is not put in place: an old summary stays as it was
    std::cerr << TerminalLines(WithInputName(options.logs, e.what())) << '\n';
    return 1;
  }
  if (json)
    json->Finish(totals);
  else if (metric)
    out << MetricSummaryTotalRow(totals, columns, values);
  else
    out << SummaryTotalRow(totals, columns, values);
  if (!output.Close())
    return 1;
  return totals.Failed == 0 ? 0 : 1;
}

bool IsRegularFile(const std::string& path) {
  return path != "-" && KindOfFile(path) == FileKind::Regular;
}

// --pdf: the totals come first on paper, so the list is read and planned twice: once for the
// totals, once for the pages, and no more than one log is held at a time.
int WritePdf(const PlanOptions& options, const CaseInputs& current,
             const std::optional<PriceList>& prices, char separator, const CaseFilePlace& cases) {
  if (!IsRegularFile(options.logs)) {
    ListInput probe(options.logs);  // a list that cannot be opened says so first
    std::cerr << "brevlin-plan: --pdf reads the log list twice, so it must be a file, not "
                 "standard input or a pipe: "
              << TerminalText(options.logs) << '\n';
    return 2;
  }
  LogListTotals totals;
  {
    ListInput input(options.logs);
    LogListReader reader(input.Stream(), current.Texts, separator, options.units);
    PrintWarnings(reader);
    const ListSold sold(options, cases, reader.Columns());
    ProgressLine progress(std::cerr, StandardErrorIsTerminal());
    while (const std::optional<LogListEntry> entry = reader.Next()) {
      const ListSold::Applied applied = sold.Apply(*entry, separator);
      const LogResult log =
          PlanLog(applied.entry, ValuedSettings(PlanSettings(options, current, separator), prices,
                                                applied.choice.SoldThickness()));
      totals.Add(log);
      if (!log.Planned())
        PrintRowError(log);
      progress.Planned(totals.Logs);
    }
  }
  ListInput input(options.logs);
  LogListReader reader(input.Stream(), current.Texts, separator, options.units);
  const LogPlanSettings planSettings = PlanSettings(options, current, separator);
  const ListSold sold(options, cases, reader.Columns());
  const NextLogResult next = [&reader, &planSettings, &sold, &prices,
                              separator]() -> std::optional<LogResult> {
    const std::optional<LogListEntry> entry = reader.Next();
    if (!entry)
      return std::nullopt;
    const ListSold::Applied applied = sold.Apply(*entry, separator);
    LogResult log =
        PlanLog(applied.entry, ValuedSettings(planSettings, prices, applied.choice.SoldThickness()),
                LogPlanKeeps::TextAndDrawings);
    log.SoldThickness = applied.choice.SoldThickness();
    return log;
  };
  LogListSheetSettings settings;
  settings.format = MeasureFormat{current.TextFormat, separator, options.units};
  settings.imageWidth = options.imageWidth;
  settings.imageHeight = options.imageHeight;
  settings.title = options.logs;
  settings.prices = prices;
  void* entry = PlanModuleEntry(kPdfModuleFile, kPdfModuleEntry, "--pdf");
  std::unique_ptr<PdfModule>(reinterpret_cast<PdfModuleEntry>(entry)())
      ->WriteLogList(options.pdf, next, totals, settings);
  return totals.Failed == 0 ? 0 : 1;
}

}  // namespace

int RunLogList(const PlanOptions& options, const CaseInputs& current,
               const std::optional<PriceList>& prices, char decimalSeparator,
               const SizesTable* sizes, const CaseFilePlace& cases) {
  try {
    if (!options.pdf.empty())
      return WritePdf(options, current, prices, decimalSeparator, cases);
    return WriteRows(options, current, prices, decimalSeparator, sizes, cases);
  } catch (const LogListError& e) {
    std::cerr << TerminalLines(WithInputName(options.logs, e.what())) << '\n';
    return 1;
  }
}

}  // namespace brevlin::plan
