#include "mainform/log_settings_dialog.h"

#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QSpinBox>

#include "utils/qt/user_settings.h"

namespace brevlin {

namespace {

constexpr int kLeastFeet = 1, kMostFeet = 40;
const QString kStepKey = "logSettings/lengthStepFeet";
const QString kShortestKey = "logSettings/shortestLengthFeet";
const QString kScribnerKey = "logSettings/scribnerSegmentFeet";

int KeptFeet(const QString& key, int fallback) {
  bool ok = false;
  const int feet = KeptChoice(key, QString()).toInt(&ok);
  return ok && feet >= kLeastFeet && feet <= kMostFeet ? feet : fallback;
}

QSpinBox* FeetBox(int value, const char* name) {
  auto* box = new QSpinBox;
  box->setObjectName(name);
  box->setRange(kLeastFeet, kMostFeet);
  box->setSuffix(" ft");
  box->setValue(value);
  return box;
}

}  // namespace

LogSettings KeptLogSettings() {
  LogSettings settings;
  settings.trim.stepFeet = KeptFeet(kStepKey, TrimSettings{}.stepFeet);
  settings.trim.shortestFeet = KeptFeet(kShortestKey, TrimSettings{}.shortestFeet);
  if (KeptChoice(kScribnerKey, QString()) == "40")
    settings.scribnerSegmentFeet = 40;
  return settings;
}

void KeepLogSettings(const LogSettings& settings) {
  KeepChoice(kStepKey, QString::number(settings.trim.stepFeet));
  KeepChoice(kShortestKey, QString::number(settings.trim.shortestFeet));
  KeepChoice(kScribnerKey, QString::number(settings.scribnerSegmentFeet.value_or(20)));
}

LogSettingsAction::LogSettingsAction(QWidget* window)
    : QObject(window), window_(window), action_(new QAction(tr("Log se&ttings..."), window)) {
  action_->setObjectName("LogSettingsAct");
  window->addAction(action_);
  connect(action_, &QAction::triggered, this, &LogSettingsAction::Open);
}

void LogSettingsAction::Open() {
  const LogSettings kept = KeptLogSettings();
  QDialog dialog(window_);
  dialog.setObjectName("LogSettingsDialog");
  dialog.setWindowTitle(tr("Log settings"));
  auto* form = new QFormLayout(&dialog);
  QSpinBox* step = FeetBox(kept.trim.stepFeet, "LengthStepBox");
  QSpinBox* shortest = FeetBox(kept.trim.shortestFeet, "ShortestLengthBox");
  auto* scribner = new QComboBox;
  scribner->setObjectName("ScribnerSegmentBox");
  scribner->addItem(tr("20 ft (east)"), 20);
  scribner->addItem(tr("40 ft (west)"), 40);
  scribner->setCurrentIndex(kept.scribnerSegmentFeet == 40 ? 1 : 0);
  form->addRow(tr("Board length &step:"), step);
  form->addRow(tr("S&hortest board:"), shortest);
  form->addRow(tr("Longest S&cribner segment:"), scribner);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
  form->addRow(buttons);
  connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  if (dialog.exec() != QDialog::Accepted)
    return;
  LogSettings chosen;
  chosen.trim = {step->value(), shortest->value()};
  if (scribner->currentData().toInt() == 40)
    chosen.scribnerSegmentFeet = 40;
  KeepLogSettings(chosen);
}

}  // namespace brevlin
