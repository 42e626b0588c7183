#pragma once

#include <QObject>

class QAction;
class QWidget;

namespace brevlin {

class MainWindowLink;

// "Log yield..." (Ctrl+Y anywhere in the window, also in its text boxes, whose own Ctrl+Y redo
// gives way; Ctrl+Shift+Z still redoes): opens the window's one yield view, or raises it when it
// is open already. The view is made at the first use, beside the window where the screen has
// room, and kept with its length while the window lives.
class LogYieldAction : public QObject {
  Q_OBJECT

 public:
  // Its action on the main window, found through `link`.
  explicit LogYieldAction(MainWindowLink& link);

  QAction* Action() const { return action_; }
  QWidget* View() const { return view_; }  // the LogYieldView; nullptr until first opened

  void Open();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  MainWindowLink& link_;
  QAction* action_;
  QWidget* view_ = nullptr;  // owned by the main window
};

}  // namespace brevlin
