// The memory of the window's log list: a generated list of a million logs (some 30 MB) opened in
// the Log list window, offscreen, then planned with "Plan all". One line:
//   loglist-window-1m-open-mib: A loglist-window-1m-planned-mib: B loglist-window-1m-peak-mib: C
// A and B are the resident memory after opening and after planning, less the memory before
// opening; C is the process's peak.

#include <sys/resource.h>
#include <unistd.h>

#include <QApplication>
#include <QEventLoop>
#include <QTemporaryDir>
#include <cstdio>
#include <fstream>
#include <string>

#include "companions/log_list/log_list_window.h"
#include "mainform/log_list_action.h"
#include "mainform/tform1.h"

namespace {

constexpr int kLogs = 1'000'000;

std::string WriteList(const QTemporaryDir& dir) {
  const std::string path = dir.filePath("logs.csv").toStdString();
  std::ofstream out(path, std::ios::binary);
  out << "name,diameter,length,cant_width\n";
  for (int i = 0; i < kLogs; ++i)
    out << "Log " << i << ',' << 10 + i % 25 << ',' << 8 + i % 9 << ',' << (i % 5 == 0 ? "0" : "")
        << '\n';
  return path;
}

double ResidentMib() {
  long pages = 0, resident = 0;
  std::FILE* statm = std::fopen("/proc/self/statm", "r");
  if (statm == nullptr || std::fscanf(statm, "%ld %ld", &pages, &resident) != 2)
    resident = 0;
  if (statm != nullptr)
    std::fclose(statm);
  return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1048576.0;
}

double PeakMib() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  QTemporaryDir dir;
  const std::string path = WriteList(dir);
  brevlin::TForm1 form;
  form.show();
  auto* action = form.findChild<QAction*>("LogListAct");
  action->trigger();
  auto* window = form.findChild<brevlin::LogListWindow*>();
  QApplication::processEvents();
  const double before = ResidentMib();
  window->OpenFile(QString::fromStdString(path));
  QApplication::processEvents();
  const double opened = ResidentMib() - before;
  QEventLoop loop;
  QObject::connect(window, &brevlin::LogListWindow::PlanningFinished, &loop, &QEventLoop::quit);
  window->PlanAll();
  loop.exec();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  const double planned = ResidentMib() - before;
  std::printf(
      "loglist-window-1m-open-mib: %.0f loglist-window-1m-planned-mib: %.0f "
      "loglist-window-1m-peak-mib: %.0f\n",
      opened, planned, PeakMib());
  return 0;
}
