#include "mainform/widgets/job_status_line.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <algorithm>

namespace brevlin {

namespace {

constexpr int kEndShownMs = 30000;  // long enough to be read after a look at another window
constexpr int kPerMille = 1000;

}  // namespace

JobStatusLine::JobStatusLine(QWidget* parent)
    : QWidget(parent),
      text_(new QLabel),
      progress_(new QProgressBar),
      cancel_(new QPushButton(tr("Cancel the &job"))),
      endShown_(new QTimer(this)) {
  setObjectName("JobStatusLine");
  text_->setObjectName("JobStatusText");
  progress_->setObjectName("JobStatusProgress");
  progress_->setAccessibleName(tr("Progress of the job"));
  cancel_->setObjectName("JobStatusCancelBtn");
  cancel_->setAutoDefault(false);
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(0, 0, 0, 0);
  row->addWidget(text_);
  row->addWidget(progress_);
  row->addWidget(cancel_);
  endShown_->setSingleShot(true);
  endShown_->setInterval(kEndShownMs);
  connect(endShown_, &QTimer::timeout, this, &JobStatusLine::HideJob);
  connect(cancel_, &QPushButton::clicked, this, [this] {
    cancel_->setEnabled(false);  // the job ends after the step under way
    emit CancelClicked();
  });
  HideJob();
}

void JobStatusLine::ShowJob(const QString& text, std::int64_t done, std::int64_t total,
                            bool cancellable) {
  endShown_->stop();
  cancel_->setEnabled(cancellable);
  text_->setText(text);
  if (total > 0) {
    // Per mille, whatever the job counts (bytes, rows), so that no count overflows the bar.
    progress_->setRange(0, kPerMille);
    progress_->setValue(static_cast<int>(std::min(done, total) * kPerMille / total));
  } else {
    progress_->setRange(0, 0);
  }
  progress_->show();
  cancel_->show();
  show();
}

void JobStatusLine::HideJob() {
  endShown_->stop();
  text_->clear();
  hide();
}

void JobStatusLine::ShowEnd(const QString& text) {
  progress_->hide();
  cancel_->hide();
  text_->setText(text);
  show();
  endShown_->start();
}

}  // namespace brevlin
