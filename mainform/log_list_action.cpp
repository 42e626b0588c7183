#include "mainform/log_list_action.h"

#include <QAction>
#include <QPushButton>
#include <QScreen>
#include <QWidget>
#include <algorithm>

#include "mainform/companion_windows.h"
#include "mainform/main_window_link.h"
#include "utils/qt/run_handler.h"

namespace brevlin {

namespace {

constexpr int kOffset = 40;

// A little below and right of the window's corner, moved back in where the screen ends.
void PlaceOver(QWidget& list, const QWidget& form) {
  const QRect screen = form.screen()->availableGeometry();
  const QRect frame = form.frameGeometry();
  list.resize(list.size().boundedTo(screen.size()));
  const int x =
      std::max(screen.left(), std::min(frame.left() + kOffset, screen.right() - list.width()));
  const int y =
      std::max(screen.top(), std::min(frame.top() + kOffset, screen.bottom() - list.height()));
  list.move(x, y);
}

}  // namespace

LogListAction::LogListAction(MainWindowLink& link)
    : QObject(link.Window()), link_(link), action_(new QAction(tr("Log &list..."), link.Window())) {
  action_->setObjectName("LogListAct");
  action_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_L));
  action_->setShortcutContext(Qt::WindowShortcut);
  link.Window()->addAction(action_);
  connect(action_, &QAction::triggered, this, &LogListAction::Open);
}

void LogListAction::Open() {
  if (window_ == nullptr) {
    RunHandler(link_.Window(), [this] { window_ = Companions().NewLogListWindow(link_); });
    if (window_ == nullptr)
      return;
    PlaceOver(*window_, *link_.Window());
  }
  window_->show();
  window_->raise();
  window_->activateWindow();
}

void LogListAction::OpenFile() {
  Open();
  // The list's own "Open...", with its folder and its file types.
  if (auto* open = window_->findChild<QPushButton*>("LogListOpenBtn"))
    open->click();
}

}  // namespace brevlin
