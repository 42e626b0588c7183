#include "companions/log_list/log_list_plan_run.h"

#include <QElapsedTimer>
#include <QThread>
#include <exception>

namespace brevlin {

namespace {

constexpr qint64 kBatchMs = 100;
constexpr std::size_t kMaxBatch = 500;

// The result without its plan and its faces' boards, so a batch stays small however many boards
// a log has: the table keeps the numbers it shows.
void DropBoards(LogResult& result) {
  result.Plan.reset();
  if (result.Yield)
    for (FaceYield& face : result.Yield->Faces)
      std::vector<PlannedBoard>().swap(face.Boards);
}

// PlanLog throws none of the program's errors; this is for what no plan can foresee (memory).
LogResult PlanOne(const std::function<LogListEntry(std::int64_t)>& entryOf, std::int64_t row,
                  const LogPlanSettings& settings, const LogListSold& sold) {
  try {
    return PlanSoldLog(entryOf(row), sold, settings);
  } catch (const std::exception& e) {
    LogResult failed;
    failed.Error = e.what();
    return failed;
  }
}

}  // namespace

LogListPlanRun::LogListPlanRun(std::int64_t size, std::function<LogListEntry(std::int64_t)> entryOf,
                               LogPlanSettings settings, LogListSold sold, QObject* parent)
    : QObject(parent),
      size_(size),
      entryOf_(std::move(entryOf)),
      settings_(settings),
      sold_(std::move(sold)) {
  qRegisterMetaType<LogResultBatch>();
}

LogListPlanRun::~LogListPlanRun() {
  Cancel();
  if (thread_)
    thread_->wait();
}

void LogListPlanRun::Start() {
  thread_.reset(QThread::create([this] { Run(); }));
  thread_->start(QThread::LowPriority);  // the window first
}

void LogListPlanRun::Run() {
  std::int64_t first = 0;
  std::vector<LogResult> results;
  QElapsedTimer sinceSent;
  sinceSent.start();
  const auto send = [&] {
    const auto count = static_cast<std::int64_t>(results.size());
    emit Planned(LogResultBatch{first, std::move(results)});
    first += count;
    results.clear();
    sinceSent.restart();
  };
  std::int64_t next = 0;
  for (; next < size_ && !cancel_; ++next) {
    results.push_back(PlanOne(entryOf_, next, settings_, sold_));
    DropBoards(results.back());
    if (results.size() >= kMaxBatch || sinceSent.elapsed() >= kBatchMs)
      send();
    // The window's thread gets its turn after each log, also where threads are not scheduled
    // fairly (valgrind runs one at a time).
    QThread::yieldCurrentThread();
  }
  if (!results.empty())
    send();
  emit Finished(next < size_);
}

}  // namespace brevlin
