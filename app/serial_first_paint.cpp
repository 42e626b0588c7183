#include "app/serial_first_paint.h"

#include <QEvent>
#include <QThreadPool>
#include <QTimer>
#include <QWidget>

namespace brevlin {

SerialFirstPaint::SerialFirstPaint(QWidget* window)
    : ownLimit_(QThreadPool::globalInstance()->maxThreadCount()) {
  QThreadPool::globalInstance()->setMaxThreadCount(1);
  window->installEventFilter(this);
}

SerialFirstPaint::~SerialFirstPaint() {
  Restore();
}

bool SerialFirstPaint::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Paint) {
    watched->removeEventFilter(this);
    // The window is painted before what it holds, in the same pass: give the limit back after it.
    QTimer::singleShot(0, this, &SerialFirstPaint::Restore);
  }
  return false;
}

void SerialFirstPaint::Restore() {
  if (held_) {
    held_ = false;
    QThreadPool::globalInstance()->setMaxThreadCount(ownLimit_);
  }
}

}  // namespace brevlin
