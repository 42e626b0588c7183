#include "companions/log_list/log_list_task.h"

#include <QThread>
#include <exception>

#include "utils/stop_check.h"

namespace brevlin {

namespace {

struct JobCancelled {};

}  // namespace

void LogListTask::Control::StopIfCancelled() const {
  if (Cancelled())
    throw JobCancelled();
}

LogListTask::LogListTask(std::function<void(Control&)> job, QObject* parent)
    : QObject(parent), job_(std::move(job)) {}

LogListTask::~LogListTask() {
  Cancel();
  if (thread_)
    thread_->wait();
}

void LogListTask::Start() {
  thread_.reset(QThread::create([this] { Run(); }));
  thread_->start(QThread::LowPriority);  // the window first
}

void LogListTask::Run() {
  bool cancelled = false;
  QString error;
  try {
    job_(control_);
  } catch (const JobCancelled&) {
    cancelled = true;
  } catch (const Stopped&) {
    cancelled = true;
  } catch (const std::exception& e) {
    error = QString::fromUtf8(e.what());
  }
  emit Finished(cancelled, error);
}

}  // namespace brevlin
