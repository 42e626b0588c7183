#pragma once

#include <QString>
#include <QWidget>
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "mainform/cases/loaded_case_texts.h"
#include "mainform/drying_dialog.h"
#include "mainform/model/error_cause.h"
#include "mainform/model/plan_tab.h"
#include "mainform/model/saw_model.h"
#include "mainform/model/units.h"
#include "sawlog/log_plan/log_plan.h"
#include "sawlog/sizes/sold_choice.h"
#include "utils/file_system.h"
#include "utils/qt/run_handler.h"

class QFrame;
class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;
class QPlainTextEdit;
class QPushButton;
class QScrollArea;
class QStatusBar;

namespace brevlin {

class CutSheetActions;
class FaceImage;
class JobStatusLine;
class LabeledEdit;
class LayoutScale;
class LogListAction;
class LogYieldAction;
class MainWindowLink;
class MemoSink;
class PageControl;
class RadioGroup;
class SawForBox;
class StaticText;
class TLoadDlg;
struct CaseInputs;

// The main window: the six sawing inputs, the output format, the buttons, the notes and results
// pages, the face drawings and the link line. It reads the inputs into the sawing model and shows
// what the model plans; every handler shows an error that ends it in an error box.
//
// Around the designed client area (ClientArea(), which scrolls where the screen is smaller) it
// has a menu bar above and a status bar below. The status bar holds the program's one log length
// and a notice whenever the results shown were planned from other values than the boxes hold. A
// box whose text is no number, or no value a log has, is marked and says in its tooltip which
// value is planned.
class TForm1 : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kFirstLogLengthFeet = 16;
  static constexpr const char* kStaleNotice =
      "The results are for the values before your change: press Enter or Saw it!";
  static constexpr const char* kEditedNotice =
      "The results were edited by hand: Saw it! shows the plan again";

  explicit TForm1(QWidget* parent = nullptr);
  ~TForm1() override;

  // The controls, owned by the window.
  StaticText* StaticText1 = nullptr;
  QFrame* Panel1 = nullptr;
  LabeledEdit* BladeEdt = nullptr;
  QLineEdit* CantwEdt = nullptr;
  QLabel* Label1 = nullptr;
  QLabel* Label2 = nullptr;
  LabeledEdit* ThickEdt = nullptr;
  LabeledEdit* MinWidthEdt = nullptr;
  QPushButton* SaveBtn = nullptr;
  QPushButton* LoadBtn = nullptr;
  QLineEdit* DepthEdt = nullptr;
  QLabel* Label3 = nullptr;
  LabeledEdit* MinBladeEdt = nullptr;
  PageControl* PageControl1 = nullptr;
  QWidget* TabSheet1 = nullptr;
  QWidget* TabSheet2 = nullptr;
  QPlainTextEdit* Memo1 = nullptr;
  QPlainTextEdit* Memo2 = nullptr;
  QWidget* TabSheet3 = nullptr;
  QPlainTextEdit* Memo3 = nullptr;
  QPushButton* SawBtn = nullptr;
  PageControl* PageControl2 = nullptr;
  QWidget* Face1 = nullptr;
  FaceImage* Image1 = nullptr;
  QWidget* Face2 = nullptr;
  QWidget* Face3 = nullptr;
  QWidget* Face4 = nullptr;
  FaceImage* Image2 = nullptr;
  FaceImage* Image3 = nullptr;
  FaceImage* Image4 = nullptr;
  QPlainTextEdit* Memo4 = nullptr;
  RadioGroup* TextGrp = nullptr;

  // Beside the designed layout.
  QWidget* ClientArea() const { return client_; }
  QScrollArea* ClientScroller() const { return scroller_; }
  QMenuBar* MenuBar() const { return menuBar_; }
  QStatusBar* StatusBar() const { return statusBar_; }
  QLineEdit* LogLengthEdt() const { return logLength_; }
  QLineEdit* LargeEndEdt() const { return largeEnd_; }
  QLabel* StaleLabel() const { return stale_; }
  // "Saw for", beside the board thickness box.
  SawForBox* SawForCombo() const { return sawFor_; }
  // What the status bar says of the case's species and moisture; hidden without a species.
  QLabel* DryingLabel() const { return dryingLabel_; }
  // A companion's job running with its window closed, or how it ended.
  JobStatusLine* JobLine() const { return jobLine_; }
  // The companion windows' way to this window.
  MainWindowLink& Link() const { return *link_; }

  // Event handlers, each wired to its control. None lets an error escape.
  void StaticText1Click();
  void FormActivate();
  void SaveBtnClick();
  void LoadBtnClick();
  void SawBtnClick();
  void PageControl2Change();
  // The user guide (F1, the link line); a message box says so when it cannot be found or opened.
  void OpenUserGuide();
  void ShowAbout();
  // File > Prices...: the price list beside the case file, in its dialog.
  void EditPriceList();
  // File > Sizes...: the sold sizes beside the price list, in their dialog.
  void EditSizesTable();
  // File > Species and moisture...: the case's drying, in its dialog.
  void EditDrying();

  // The case's species and moisture content; setting them tells the companions.
  const DryingSetting& CaseDrying() const { return drying_; }
  void SetDrying(const DryingSetting& drying);
  // The "Saw for" product and the drying, from the sizes and species tables beside the price
  // list; throws as MainWindowLink::Sold.
  SoldChoice Sold() const;
  // Lists the sizes table beside the price list in "Saw for" again.
  void ReloadSizes();
  // What the link line and F1 open: a URL, or a path (a relative one from the program's folder).
  // The build sets it; a test may point it elsewhere.
  void SetLinkAddress(const QString& address) { linkAddress_ = address; }

  // Reads the six inputs and the size of Image1 into the sawing model.
  void ReadSawParameters();
  // The texts of the six input boxes, in the units shown.
  SawInputs Inputs() const;
  // The units the boxes and the results text are in (View > Units), kept in the user's settings.
  Units ShownUnits() const { return units_; }
  // Converts the boxes' texts (a text that is no number stays; inches rounded to the thousandth,
  // SwitchedBoxText) and shows the captions, tooltips and the next results in `units`. A box
  // switched back unedited shows the text it had.
  void SetUnits(Units units);
  // The six texts and the log as the planner takes them: in inches and feet.
  SawInputs PlannedInputs() const;
  LogInputs PlannedLog() const;
  // An inch (or, for a LogLength, foot) text as the boxes show it in the units shown.
  std::string ShownText(const std::string& inches, Quantity quantity) const;
  // The input box of `box`; none for InputBox::None.
  QLineEdit* BoxOf(InputBox box) const;
  // What a plan reads: the texts, Image1's size and resolution, and the decimal separator.
  PlanInputs CurrentPlanInputs() const;
  // The log as the window plans it now: the inputs, the face images and the output format.
  LogPlanRequest PlanRequest() const;
  // Plans the face of face tab `tab` into Memo3 and the face's image; throws what ended it.
  void PlanFaceTab(int tab);

  const SawModel& Model() const { return Saw; }
  char DecimalSeparator() const { return decimalSeparator_; }
  // The case picker, created after this window; the case store uses it.
  void SetLoadDlg(TLoadDlg* dialog) { LoadDlg = dialog; }

  std::string CaseName;  // the current case, empty until one is saved or loaded
  // The program's folder as bytes, with a trailing '/', set at the first activation; empty when
  // the system does not tell it.
  std::string ExeDir;
  // The user's folder for Brevlin's settings with a trailing '/' (empty: none), set at the first
  // activation; the case file goes there when ExeDir cannot be written (see ChooseCaseFile).
  std::string ConfigDir;
  // How long a save waits for another program's lock on the case file, the window handling its
  // events meanwhile; tests make it zero.
  std::chrono::milliseconds CaseLockLimit = LockWait().Limit;

 signals:
  // FormActivate has run (once per window).
  void Activated();
  // "Saw it!" or a face tab has planned, or tried to: the inputs may have changed.
  void Planned();
  // A stored case is in the boxes.
  void Loaded();
  // SetUnits has switched the units and the boxes' texts.
  void UnitsSwitched();

 public:
  // The first show runs FormActivate.
  void setVisible(bool visible) override;

 protected:
  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  bool focusNextPrevChild(bool next) override;
  void changeEvent(QEvent* event) override;

 private:
  // What a shown result was planned from.
  struct PlannedFrom {
    SawInputs texts;
    int format = 1;
    bool operator==(const PlannedFrom&) const = default;
  };

  void BuildLayout(const LayoutScale& scale);
  void BuildFrame();
  void BuildMenus();
  void PlaceOnScreen();
  void BuildInputs(const LayoutScale& scale);
  void BuildFacePages(const LayoutScale& scale);
  void BuildNotesPages(const LayoutScale& scale);
  void SetTabOrder();
  QWidget* TabStop(std::size_t index) const;
  void ConnectHandlers();
  void ConnectCutSheet();
  void ConnectInputChecks();
  PlannedFrom Current() const;
  // Shows the stale notice when the results memo or the face showing disagrees with the boxes,
  // or when the results memo was typed into since the window last wrote it.
  void UpdateStaleNotice();
  // The window's own writes to the results memo are no edits of the user's.
  void MarkResultsAsWritten();
  void MarkInput(QLineEdit* box, InputBox which);
  void MarkInputs();
  void MarkLogLength();
  // The large end is checked with the log's length and small end, as a plan reads them.
  void MarkLargeEnd();
  // Throws the refusal of a tapered log's large end (or of its length), as the plan would.
  void CheckLargeEnd() const;
  // The price list's place, which the sizes and species tables are kept beside.
  std::string PricePath() const;
  // "Saw for" parts (tform1_sold.cpp).
  void BuildSawFor(const LayoutScale& scale);
  void SawForChosen(const SoldSize& size);
  void DropSawForUnlessSawn();
  // Puts the "Saw for" caption at its place above the box, or right of the board thickness
  // caption where that caption (longer in millimetres, or in a larger font) reaches it.
  void PlaceSawForLabel();
  // Widens the cant width box in millimetres to show its widest value ("304.8"), the unit
  // beside it moving along; back to its laid-out width in inches.
  void FitCantWidthBox();
  void AlignToClientArea();
  // The unit setting's parts (tform1_units.cpp).
  void KeepUnitCaptions();
  void BuildUnitsMenu(QMenu* view);
  void StartInKeptUnits();
  void ShowUnits();
  // $XDG_CONFIG_HOME/Brevlin/ (or ~/.config/Brevlin/) through QStandardPaths, as bytes.
  static std::string UserConfigDir();
  FaceImage* ImageOfFace(std::int32_t Face) const;
  // What an error box of a plan adds: the likely cause, and its box to focus.
  ErrorNote PlanErrorNote(const Error& error) const;
  // The seven inputs a case holds, from the window and into it.
  CaseInputs CurrentCase() const;
  void ShowCase(const CaseInputs& inputs);
  // The results memo and the face images as at start: no plan of other inputs stays in view.
  void ClearResults();
  static QString ResultsStartText();

  SawModel Saw;
  TLoadDlg* LoadDlg = nullptr;
  LoadedCaseTexts loadedTexts_;  // so that an unedited loaded value is saved as its own bytes
  std::unique_ptr<MemoSink> results_;
  CutSheetActions* cutSheet_ = nullptr;  // owned by the window as a child
  LogYieldAction* logYield_ = nullptr;   // likewise
  LogListAction* logList_ = nullptr;     // likewise
  std::unique_ptr<LayoutScale> scale_;
  QWidget* client_ = nullptr;  // the designed client area, inside scroller_
  QScrollArea* scroller_ = nullptr;
  QMenuBar* menuBar_ = nullptr;
  QStatusBar* statusBar_ = nullptr;
  QLineEdit* logLength_ = nullptr;
  QLineEdit* largeEnd_ = nullptr;
  QLabel* stale_ = nullptr;
  SawForBox* sawFor_ = nullptr;
  QLabel* sawForLabel_ = nullptr;
  QRect sawForLabelHome_;
  QRect cantBoxHome_;    // the cant width box as laid out
  int cantUnitGap_ = 0;  // from that box to its unit's caption
  QLabel* dryingLabel_ = nullptr;
  DryingSetting drying_;
  JobStatusLine* jobLine_ = nullptr;
  std::unique_ptr<MainWindowLink> link_;
  std::optional<PlannedFrom> memoFrom_;                  // none: the memo shows no plan
  std::array<std::optional<PlannedFrom>, 4> imageFrom_;  // likewise, each face image
  std::vector<QWidget*> tabOrder_;
  QString linkAddress_;
  char decimalSeparator_ = '.';
  Units units_ = Units::Inches;
  // Each caption that names a unit, in both units.
  struct UnitCaption {
    QLabel* label;
    QString inches;
    QString millimetres;
    int width;  // as laid out in inches: never narrower, so that a switch back gives it back
  };
  std::vector<UnitCaption> unitCaptions_;
  // What the last switch of the units wrote into a box in place of what: switched back before
  // the box is edited, it shows its own text again, not the rounded inch text converted back.
  struct SwitchedBox {
    QLineEdit* box;
    QString written;
    QString replaced;
  };
  std::vector<SwitchedBox> switched_;
  bool activated_ = false;
  bool placed_ = false;  // put on the screen at its first show
};

}  // namespace brevlin
