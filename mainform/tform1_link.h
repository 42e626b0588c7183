#pragma once

#include "mainform/main_window_link.h"

namespace brevlin {

class TForm1;

// The main window's side of the companions' link: each call goes to the window's boxes,
// handlers and log length field.
class TForm1Link final : public MainWindowLink {
  Q_OBJECT

 public:
  explicit TForm1Link(TForm1& form);

  QWidget* Window() const override;
  SawInputs Inputs() const override;
  LogPlanRequest PlanRequest() const override;
  std::string CaseName() const override;
  std::string ProgramFolder() const override;
  std::string ConfigFolder() const override;
  SoldChoice Sold() const override;
  std::string LogLength() const override;
  void SetLogLength(const std::string& feet) override;
  std::string ShownLogLength() const override;
  void SetShownLogLength(const std::string& text) override;
  void SetInputs(const SawInputs& texts) override;
  void Plan() override;
  void ShowJob(const QString& text, std::int64_t done, std::int64_t total,
               bool cancellable) override;
  void HideJob() override;
  void TellJobEnd(const QString& text) override;

 private:
  TForm1& form_;
};

}  // namespace brevlin
