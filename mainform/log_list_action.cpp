#include "mainform/log_list_action.h"

#include <QAction>
#include <QScreen>
#include <algorithm>

#include "mainform/companion_windows.h"
#include "mainform/log_list_window.h"
#include "mainform/tform1.h"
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

LogListAction::LogListAction(TForm1& form)
    : QObject(&form), form_(form), action_(new QAction(tr("Log list..."), &form)) {
  action_->setObjectName("LogListAct");
  action_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_L));
  action_->setShortcutContext(Qt::WindowShortcut);
  form.addAction(action_);
  connect(action_, &QAction::triggered, this, &LogListAction::Open);
}

void LogListAction::Open() {
  if (window_ == nullptr) {
    RunHandler(&form_, [this] { window_ = Companions().NewLogListWindow(form_); });
    if (window_ == nullptr)
      return;
    PlaceOver(*window_, form_);
  }
  window_->show();
  window_->raise();
  window_->activateWindow();
}

}  // namespace brevlin
