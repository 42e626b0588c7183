#include "bench/startup/startup_children.h"

#include <QApplication>
#include <QEvent>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QWidget>
#include <chrono>
#include <cstdio>

#include "app/brevlin_app.h"
#include "bench/startup/shown_text.h"

namespace brevlin::bench {

namespace {

// The first visible top-level window: Brevlin shows only its main window at start-up.
const QWidget* ShownWindow() {
  for (const QWidget* widget : QApplication::topLevelWidgets()) {
    if (widget->isVisible())
      return widget;
  }
  return nullptr;
}

// Ends the bare window's run from the event loop once it has first been painted, the moment
// Brevlin's own start-up reports.
class FirstPaintEnds : public QObject {
 public:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) {
      watched->removeEventFilter(this);
      QTimer::singleShot(0, this, [] {
        std::printf("%lld\n", static_cast<long long>(Now()));
        std::fflush(stdout);
        QCoreApplication::exit(0);
      });
    }
    return false;
  }
};

// Shows the window and runs the event loop until it has first been painted.
int ShowUntilPainted(QWidget& window) {
  FirstPaintEnds firstPaint;
  window.installEventFilter(&firstPaint);
  window.show();
  return QApplication::exec();
}

}  // namespace

std::int64_t Now() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

int RunBrevlinChild(char* program) {
  std::int64_t tablesStart = 0;
  std::int64_t tablesEnd = 0;
  StartupHooks hooks;
  hooks.beforeTables = [&] { tablesStart = Now(); };
  hooks.afterTables = [&] { tablesEnd = Now(); };
  hooks.afterShown = [&] {
    const std::int64_t shown = Now();
    const QWidget* window = ShownWindow();
    std::printf("%lld %lld %d %d\n", static_cast<long long>(shown),
                static_cast<long long>(tablesEnd - tablesStart), window ? window->width() : 0,
                window ? window->height() : 0);
    std::fflush(stdout);
    return true;
  };
  char* arguments[] = {program, nullptr};
  return RunBrevlin(1, arguments, hooks);
}

int RunBareWindowChild(char* program, int width, int height) {
  int argc = 1;
  char* arguments[] = {program, nullptr};
  QApplication app(argc, arguments);
  QWidget window;
  window.resize(width, height);
  // Text, as in every real window: the first text pays for the font set-up.
  auto* box = new QLineEdit(QStringLiteral("A text box"), &window);
  box->setGeometry(16, 16, 160, 24);
  auto* button = new QPushButton(QStringLiteral("A button"), &window);
  button->setGeometry(16, 56, 160, 32);
  return ShowUntilPainted(window);
}

int RunDescribeChild(char* program, const char* path) {
  bool written = false;
  StartupHooks hooks;
  hooks.afterShown = [&] {
    QFile file(QString::fromLocal8Bit(path));
    const QWidget* window = ShownWindow();
    written = window != nullptr && file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
              WriteShownTexts(ShownTexts(*window), file);
    file.close();  // flushes; a failure shows in the error
    written = written && file.error() == QFileDevice::NoError;
    return true;
  };
  char* arguments[] = {program, nullptr};
  const int status = RunBrevlin(1, arguments, hooks);
  return status == 0 && written ? 0 : 1;
}

int RunTextFloorChild(char* program, const char* path, int width, int height) {
  int argc = 1;
  char* arguments[] = {program, nullptr};
  QApplication app(argc, arguments);
  QFile file(QString::fromLocal8Bit(path));
  const std::vector<ShownText> texts =
      file.open(QIODevice::ReadOnly) ? ReadShownTexts(file) : std::vector<ShownText>{};
  if (texts.empty())
    return 1;
  QWidget window;
  window.resize(width, height);
  AddPlainWidgets(texts, window);
  return ShowUntilPainted(window);
}

}  // namespace brevlin::bench
