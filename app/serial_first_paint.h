#pragma once

#include <QObject>

class QEvent;
class QWidget;

namespace brevlin {

// Holds Qt's global thread pool to one thread until a window has first been painted, then gives
// it back its own limit. Qt's raster engine hands each tall fill to the pool in slices; the first
// paint has dozens of small ones, and starting and waking a thread per slice costs the start more
// than the slices take, most of all on a busy machine. The pixels are the same either way.
class SerialFirstPaint : public QObject {
 public:
  explicit SerialFirstPaint(QWidget* window);
  ~SerialFirstPaint() override;
  SerialFirstPaint(const SerialFirstPaint&) = delete;
  SerialFirstPaint& operator=(const SerialFirstPaint&) = delete;

  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Restore();

  int ownLimit_;
  bool held_ = true;
};

}  // namespace brevlin
