#pragma once
// The best patterns of a log searched on a thread of their own: the search plans thousands of
// patterns, and the window keeps repainting, shows how far it is and can cancel it.

#include <QObject>
#include <QString>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <thread>

#include "sawlog/best_pattern/best_pattern.h"
#include "sawlog/log_plan/log_plan.h"
#include "sawlog/prices/price_list.h"
#include "sawlog/sizes/sold_sizes.h"

namespace brevlin {

class BestPatternSearch : public QObject {
  Q_OBJECT

 public:
  explicit BestPatternSearch(QObject* parent = nullptr);
  // Stops a search still going and waits for its thread.
  ~BestPatternSearch() override;

  // Searches the best patterns of `plan` (its log as the plan holds it) at `prices` (none: by
  // board feet), the prices' quarters sawn as `sizes` says and the plan as given sold at
  // `currentSold`, as FindBestPatterns does. A search
  // still going is stopped first, and its Finished never comes.
  void Start(const LogPlan& plan, const std::optional<PriceList>& prices,
             const std::optional<SizesTable>& sizes = std::nullopt,
             std::optional<Extended> currentSold = std::nullopt);
  // Asks the search to stop after the pattern it plans: Finished comes, its answer Stopped and
  // ranking what was planned.
  void Cancel();
  // Stops a search still going and waits for it (at most one pattern's plan); no Finished comes.
  void Stop();

  // Between Start and Finished.
  bool Running() const { return running_; }
  // How far the search going (or the last one) is: patterns planned, of how many.
  std::size_t Planned() const;
  std::size_t Points() const;

 signals:
  // The search has ended, on the thread that started it: its answer, or the text of the error
  // that ended it (then the answer is empty).
  void Finished(const brevlin::BestPatterns& best, const QString& error);

 private:
  // What the search's thread and the window share.
  struct Progress {
    std::atomic<bool> cancel = false;
    std::atomic<std::size_t> planned = 0, points = 0;
  };

  void Deliver(std::uint64_t generation, const BestPatterns& best, const QString& error);

  std::shared_ptr<Progress> progress_ = std::make_shared<Progress>();
  std::thread thread_;
  std::uint64_t generation_ = 0;  // the search whose answer is awaited
  bool running_ = false;
};

}  // namespace brevlin
