#pragma once

#include <QObject>

#include "sawlog/log_plan/log_plan.h"

class QAction;
class QDialog;
class QVBoxLayout;

namespace brevlin {

class MainWindowLink;

// "Side view...": a window of its own with each face of the log the main window plans now, seen
// from the side (DrawSideView), one picture under another, all from one plan of the log. It is
// made at the first use, kept while the main window lives, and drawn again whenever the main
// window plans or its log length changes while it is shown. Without a log length, or with a face
// or an input in error, it says why in place of the pictures.
class SideViewAction : public QObject {
  Q_OBJECT

 public:
  explicit SideViewAction(MainWindowLink& link);

  QAction* Action() const { return action_; }
  QDialog* View() const { return view_; }  // nullptr until first opened

  void Open();
  // Draws the pictures (or the reason there are none) again from a new plan.
  void Refresh();

 private:
  // The main window's plan request, its boards valued at the prices beside the case file.
  LogPlanRequest PricedRequest() const;

  MainWindowLink& link_;
  QAction* action_;
  QDialog* view_ = nullptr;  // owned by the main window
  QVBoxLayout* pictures_ = nullptr;
};

}  // namespace brevlin
