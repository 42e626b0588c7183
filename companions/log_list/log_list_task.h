#pragma once

#include <QObject>
#include <QString>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <stop_token>

class QThread;

namespace brevlin {

// A long job of the log list window (reading a list, writing its sheets) on a thread of its own,
// so the window stays responsive: the job tells how far it is and asks whether to stop.
class LogListTask : public QObject {
  Q_OBJECT

 public:
  class Control {
   public:
    void SetProgress(std::int64_t done, std::int64_t total) {
      total_ = total;
      done_ = done;
    }
    bool Cancelled() const { return stop_.stop_requested(); }
    // Ends the job as cancelled when Cancel was called.
    void StopIfCancelled() const;
    // For work that asks itself: it ends the job by throwing Stopped (utils/stop_check.h).
    std::stop_token StopToken() const { return stop_.get_token(); }

   private:
    friend class LogListTask;
    std::atomic<std::int64_t> done_ = 0, total_ = 0;
    std::stop_source stop_;
  };

  explicit LogListTask(std::function<void(Control&)> job, QObject* parent = nullptr);
  // Cancels a job still going and waits for its thread; no signal comes after.
  ~LogListTask() override;

  void Start();
  void Cancel() { control_.stop_.request_stop(); }
  // Cancel was called, whether or not the job saw it before it ended.
  bool CancelCalled() const { return control_.stop_.stop_requested(); }
  std::int64_t Done() const { return control_.done_; }
  std::int64_t Total() const { return control_.total_; }

 signals:
  // The job has ended (queued to the receiver's thread): cancelled, failed with the text of
  // the error it threw, or done (both empty).
  void Finished(bool cancelled, const QString& error);

 private:
  void Run();

  std::function<void(Control&)> job_;
  Control control_;
  std::unique_ptr<QThread> thread_;
};

}  // namespace brevlin
