#pragma once

#include <QString>
#include <QWidget>
#include <cstdint>

class QLabel;
class QProgressBar;
class QPushButton;
class QTimer;

namespace brevlin {

// A companion's long job in the main window's status bar: its name, its progress and Cancel
// while it runs with its own window closed; afterwards, for a while, how it ended.
class JobStatusLine : public QWidget {
  Q_OBJECT

 public:
  explicit JobStatusLine(QWidget* parent = nullptr);

  // The job `text` at `done` of `total` (a total of 0 or less: not known yet), with Cancel
  // (disabled once the job was asked to stop).
  void ShowJob(const QString& text, std::int64_t done, std::int64_t total, bool cancellable);
  // Takes the job off the line, which shows nothing then.
  void HideJob();
  // How a job ended, for a while, without a bar or Cancel.
  void ShowEnd(const QString& text);

  QLabel* Text() const { return text_; }
  QProgressBar* Progress() const { return progress_; }
  QPushButton* CancelButton() const { return cancel_; }

 signals:
  void CancelClicked();

 private:
  QLabel* text_;
  QProgressBar* progress_;
  QPushButton* cancel_;
  QTimer* endShown_;
};

}  // namespace brevlin
