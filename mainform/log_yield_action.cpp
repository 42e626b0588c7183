#include "mainform/log_yield_action.h"

#include <QAction>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScreen>
#include <QWidget>
#include <algorithm>

#include "mainform/companion_windows.h"
#include "mainform/main_window_link.h"
#include "utils/qt/run_handler.h"

namespace brevlin {

namespace {

// To the right of the window, moved back in where the screen ends; no larger than the screen.
void PlaceBeside(QWidget& view, const QWidget& form) {
  const QRect screen = form.screen()->availableGeometry();
  view.resize(view.size().boundedTo(screen.size()));
  const QRect frame = form.frameGeometry();
  const int x = std::max(screen.left(), std::min(frame.right() + 1, screen.right() - view.width()));
  const int y = std::max(screen.top(), std::min(frame.top(), screen.bottom() - view.height()));
  view.move(x, y);
}

}  // namespace

LogYieldAction::LogYieldAction(MainWindowLink& link)
    : QObject(link.Window()),
      link_(link),
      action_(new QAction(tr("Log &yield..."), link.Window())) {
  QWidget& form = *link.Window();
  action_->setObjectName("LogYieldAct");
  action_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Y));
  action_->setShortcutContext(Qt::WindowShortcut);
  form.addAction(action_);
  connect(action_, &QAction::triggered, this, &LogYieldAction::Open);
  for (QWidget* edit : form.findChildren<QLineEdit*>())
    edit->installEventFilter(this);
  for (QWidget* memo : form.findChildren<QPlainTextEdit*>())
    memo->installEventFilter(this);
}

bool LogYieldAction::eventFilter(QObject* watched, QEvent* event) {
  // A text box claims Ctrl+Y for redo before the window's shortcut sees it; left unclaimed, the
  // shortcut fires.
  if (event->type() == QEvent::ShortcutOverride) {
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->keyCombination() == QKeyCombination(Qt::CTRL, Qt::Key_Y))
      return true;
  }
  return QObject::eventFilter(watched, event);
}

void LogYieldAction::Open() {
  if (view_ == nullptr) {
    RunHandler(link_.Window(), [this] { view_ = Companions().NewLogYieldView(link_); });
    if (view_ == nullptr)
      return;
    PlaceBeside(*view_, *link_.Window());
  }
  view_->show();
  view_->raise();
  view_->activateWindow();
}

}  // namespace brevlin
