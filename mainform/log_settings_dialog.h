#pragma once

#include <QObject>
#include <optional>

#include "mainform/model/log_shape.h"

class QAction;
class QWidget;

namespace brevlin {

// How a tapered log's boards are trimmed and how Scribner scales a long log, as the user last
// chose them; kept in the user's settings, never in the case file.
struct LogSettings {
  TrimSettings trim;                       // the length step and the shortest length, in feet
  std::optional<int> scribnerSegmentFeet;  // 20 (east, the default) or 40 (west)

  bool operator==(const LogSettings&) const = default;
};

// The kept settings; a kept value out of range (whole feet 1 to 40; 20 or 40) is the default's.
LogSettings KeptLogSettings();
void KeepLogSettings(const LogSettings& settings);

// "Log settings...": a dialog with the length step, the shortest length and the Scribner
// segment; OK keeps them, and the window's next plans take them.
class LogSettingsAction : public QObject {
  Q_OBJECT

 public:
  explicit LogSettingsAction(QWidget* window);
  QAction* Action() const { return action_; }
  void Open();

 private:
  QWidget* window_;
  QAction* action_;
};

}  // namespace brevlin
