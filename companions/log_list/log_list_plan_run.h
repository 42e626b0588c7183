#pragma once

#include <QObject>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "sawlog/log_list/log_list_sold.h"
#include "sawlog/log_list/log_result.h"

class QThread;

namespace brevlin {

// Results of consecutive logs of a run, from its log `first` on, without their boards.
struct LogResultBatch {
  std::int64_t first = 0;
  std::vector<LogResult> results;
};

// One "Plan all": the logs planned one after another by PlanSoldLog (with `sold`) on a thread of
// its own, so the window stays responsive. Each row is asked of entryOf on that thread as its turn
// comes (no copy of a long list is made), so the rows must not change while the run goes on.
// Results come back in list order as Planned batches (queued to the receiver's thread), a batch at
// least every tenth of a second while logs are planned; Finished comes after the last batch. Cancel
// stops it after the log being planned; the batches of the logs planned before still come.
class LogListPlanRun : public QObject {
  Q_OBJECT

 public:
  LogListPlanRun(std::int64_t size, std::function<LogListEntry(std::int64_t)> entryOf,
                 LogPlanSettings settings, LogListSold sold, QObject* parent = nullptr);
  // Cancels a run still going and waits for its thread; no signal comes after.
  ~LogListPlanRun() override;

  void Start();
  void Cancel() { cancel_ = true; }
  std::int64_t Size() const { return size_; }

 signals:
  void Planned(brevlin::LogResultBatch batch);
  void Finished(bool cancelled);

 private:
  void Run();

  std::int64_t size_;
  std::function<LogListEntry(std::int64_t)> entryOf_;
  LogPlanSettings settings_;
  LogListSold sold_;
  std::atomic<bool> cancel_ = false;
  std::unique_ptr<QThread> thread_;
};

}  // namespace brevlin

Q_DECLARE_METATYPE(brevlin::LogResultBatch)
