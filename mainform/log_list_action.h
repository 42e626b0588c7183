#pragma once

#include <QObject>

class QAction;
class QWidget;

namespace brevlin {

class MainWindowLink;

// "Log list..." (Ctrl+L anywhere in the main window): opens the window's one log list, or raises it
// when it is open already. The list is made at the first use and kept, with its rows, while the
// window lives.
class LogListAction : public QObject {
  Q_OBJECT

 public:
  explicit LogListAction(MainWindowLink& link);

  QAction* Action() const { return action_; }
  QWidget* Window() const { return window_; }  // the LogListWindow; nullptr until first opened

  void Open();
  // "Open log list...": the list, then its own dialog for the file to open.
  void OpenFile();

 private:
  MainWindowLink& link_;
  QAction* action_;
  QWidget* window_ = nullptr;  // owned by the main window
};

}  // namespace brevlin
