#pragma once

#include <QObject>
#include <QString>
#include <cstdint>
#include <string>
#include <vector>

#include "mainform/model/format_measure.h"
#include "mainform/model/plan_tab.h"
#include "mainform/model/saw_model.h"
#include "sawlog/log_plan/log_plan.h"
#include "sawlog/sizes/sold_choice.h"
#include "utils/kept_files.h"

class QWidget;

namespace brevlin {

// What the companion windows (the log yield, the log list, the cut sheet actions) may do with the
// main window: read its inputs, format and log length, set them, and plan as "Saw it!" does.
// They never touch its controls. The signals tell them when what they show may have changed.
class MainWindowLink : public QObject {
  Q_OBJECT

 public:
  using QObject::QObject;
  ~MainWindowLink() override;

  // The main window: the owner of the companions' windows and boxes, and their place on screen.
  virtual QWidget* Window() const = 0;

  // The texts of the six input boxes.
  virtual SawInputs Inputs() const = 0;
  // The log as the window plans it now: the texts, the face images' size and resolution, the
  // decimal separator and the output format.
  virtual LogPlanRequest PlanRequest() const = 0;
  MeasureFormat Format() const { return PlanRequest().Format(); }
  char DecimalSeparator() const { return Format().DecimalSeparator; }
  // The name of the case loaded or saved last; empty for none.
  virtual std::string CaseName() const = 0;
  // The folders the case file (and the price list beside it) is found from: the program's and
  // the user's configuration folder, as bytes; either may be empty.
  virtual std::string ProgramFolder() const = 0;
  virtual std::string ConfigFolder() const = 0;

  // The files the program keeps, which no save of the window may replace: the case file and the
  // price list beside it (KeptFilesOf) and the log list open in the Log list window.
  std::vector<KeptFile> KeptFiles() const;
  // The Log list window's list, as bytes: the one it opened or saved last (empty: none).
  void SetOpenLogList(const std::string& path) { openLogList_ = path; }

  // What the window's boards are sawn and dried for: its "Saw for" product and its case's species
  // and moisture content (none by default). Throws the sizes and species tables' errors, and
  // InputRefused for a product or a species the tables lack.
  virtual SoldChoice Sold() const { return {}; }

  // The program's one log length in feet, as typed (it may be no length at all).
  virtual std::string LogLength() const = 0;
  virtual void SetLogLength(const std::string& feet) = 0;
  // The units the main window's boxes are in (View > Units).
  Units ShownUnits() const { return PlanRequest().units; }
  // The log length as the main window's box holds it: in feet, or in metres in millimetres
  // (converted from LogLength, unless the window gives its box's own text); a set text is the
  // box's. A text that is no number stays as typed both ways.
  virtual std::string ShownLogLength() const;
  virtual void SetShownLogLength(const std::string& text);

  // Puts the six texts into the boxes; plans nothing.
  virtual void SetInputs(const SawInputs& texts) = 0;
  // Plans as "Saw it!" does (an error shows in the main window's error box); Planned follows.
  virtual void Plan() = 0;

  // A companion's long job while the companion's window is closed, in the main window's status
  // bar: its text, how far it is (a total of 0: not known yet) and Cancel, which emits
  // JobCancelClicked. HideJob takes it off again.
  virtual void ShowJob(const QString& text, std::int64_t done, std::int64_t total,
                       bool cancellable) = 0;
  virtual void HideJob() = 0;
  // How a companion's job ended (done, cancelled or failed), said in the status bar.
  virtual void TellJobEnd(const QString& text) = 0;

 signals:
  // "Saw it!", a face tab or Enter has planned, or tried to.
  void Planned();
  // The text of an input box has changed.
  void InputsChanged();
  // A stored case was loaded into the boxes.
  void Loaded();
  void LogLengthChanged();
  // The main window's units were switched; its boxes hold their values in the new ones.
  void UnitsChanged();
  // The price list beside the case file was saved.
  void PricesChanged();
  // The product sawn for, the species or the moisture content changed, or the sizes table saved.
  void SoldChanged();
  // Cancel of the job shown in the status bar.
  void JobCancelClicked();

 private:
  std::string openLogList_;
};

}  // namespace brevlin
