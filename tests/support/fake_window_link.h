#pragma once
// A main window for a companion's tests: a plain widget, the request it answers with, and the log
// length, with no window's boxes behind them.

#include <QWidget>
#include <string>

#include "mainform/main_window_link.h"

namespace brevlin::test {

class FakeWindowLink : public MainWindowLink {
 public:
  explicit FakeWindowLink(QWidget* window) : window_(window) {}

  // What the window holds; logLength is the length.
  struct {
    SawInputs inputs;
    MeasureFormat format;
    std::string caseName;
    std::string logLength;
  } request;
  int plans = 0;  // Plan() calls
  // Where the case file and the price list are found; none by default.
  std::string programFolder;
  std::string configFolder;
  // The job shown in the status bar (empty: none), and the last end told.
  QString job, jobEnd;

  QWidget* Window() const override { return window_; }
  SawInputs Inputs() const override { return request.inputs; }
  LogPlanRequest PlanRequest() const override {
    LogPlanRequest plan{
        PlanInputs{request.inputs, kFaceImageSide, kFaceImageSide, request.format.DecimalSeparator},
        request.format.ItemIndex, LogInputs{request.logLength, ""}};
    plan.units = request.format.LengthUnits;
    return plan;
  }
  std::string CaseName() const override { return request.caseName; }
  std::string ProgramFolder() const override { return programFolder; }
  std::string ConfigFolder() const override { return configFolder; }
  std::string LogLength() const override { return request.logLength; }
  void SetLogLength(const std::string& feet) override {
    if (feet == request.logLength)
      return;
    request.logLength = feet;
    emit LogLengthChanged();
  }
  void SetInputs(const SawInputs& texts) override { request.inputs = texts; }
  void Plan() override {
    ++plans;
    emit Planned();
  }
  void ShowJob(const QString& text, std::int64_t, std::int64_t, bool) override { job = text; }
  void HideJob() override { job.clear(); }
  void TellJobEnd(const QString& text) override {
    job.clear();
    jobEnd = text;
  }

 private:
  QWidget* window_;
};

}  // namespace brevlin::test
