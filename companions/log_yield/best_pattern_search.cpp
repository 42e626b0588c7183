#include "companions/log_yield/best_pattern_search.h"

#include <QMetaObject>
#include <exception>
#include <system_error>

namespace brevlin {

BestPatternSearch::BestPatternSearch(QObject* parent) : QObject(parent) {}

BestPatternSearch::~BestPatternSearch() {
  Stop();
}

void BestPatternSearch::Start(const LogPlan& plan, const std::optional<PriceList>& prices,
                              const std::optional<SizesTable>& sizes,
                              std::optional<Extended> currentSold) {
  Stop();
  const std::uint64_t generation = ++generation_;
  progress_ = std::make_shared<Progress>();
  running_ = true;
  try {
    thread_ =
        std::thread([this, generation, progress = progress_, plan, prices, sizes, currentSold] {
          BestPatterns best;
          QString error;
          try {
            best = FindBestPatterns(
                plan, prices ? &*prices : nullptr,
                [&progress](std::size_t planned, std::size_t points) {
                  progress->points = points;
                  progress->planned = planned;
                  return !progress->cancel;
                },
                sizes ? &*sizes : nullptr, currentSold);
          } catch (const std::exception& e) {
            error = QString::fromUtf8(e.what());
          }
          // Queued to the window's thread; Stop joins this thread before `this` can go.
          QMetaObject::invokeMethod(
              this, [this, generation, best, error] { Deliver(generation, best, error); },
              Qt::QueuedConnection);
        });
  } catch (const std::system_error& e) {
    const QString error = "The search of the best patterns could not start: " +
                          QString::fromUtf8(e.code().message().c_str());
    QMetaObject::invokeMethod(
        this, [this, generation, error] { Deliver(generation, {}, error); }, Qt::QueuedConnection);
  }
}

void BestPatternSearch::Cancel() {
  progress_->cancel = true;
}

void BestPatternSearch::Stop() {
  progress_->cancel = true;
  if (thread_.joinable())
    thread_.join();
  ++generation_;  // an answer already queued is dropped
  running_ = false;
}

std::size_t BestPatternSearch::Planned() const {
  return progress_->planned;
}

std::size_t BestPatternSearch::Points() const {
  return progress_->points;
}

void BestPatternSearch::Deliver(std::uint64_t generation, const BestPatterns& best,
                                const QString& error) {
  if (generation != generation_)
    return;
  if (thread_.joinable())
    thread_.join();  // it has posted its answer: it is ending
  running_ = false;
  emit Finished(best, error);
}

}  // namespace brevlin
