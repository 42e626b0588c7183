#include "mainform/tform1.h"
#include "mainform/model/metric_inputs.h"

#include <QApplication>
#include <QDesktopServices>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QStandardPaths>
#include <QStatusBar>
#include <QStyle>
#include <QTextDocument>
#include <QUrl>
#include <QVBoxLayout>
#include <algorithm>

#include "mainform/canvas/face_drawing.h"
#include "mainform/cases/case_file_place.h"
#include "mainform/cut_sheet_actions.h"
#include "mainform/link_url.h"
#include "mainform/log_list_action.h"
#include "mainform/log_settings_dialog.h"
#include "mainform/log_yield_action.h"
#include "mainform/model/error_cause.h"
#include "mainform/model/face_text.h"
#include "mainform/model/input_check.h"
#include "mainform/model/input_hint.h"
#include "mainform/model/log_shape.h"
#include "mainform/model/plan_tab.h"
#include "mainform/notes_text.h"
#include "mainform/price_list_dialog.h"
#include "mainform/side_view_action.h"
#include "mainform/sizes_dialog.h"
#include "mainform/tform1_link.h"
#include "mainform/widgets/face_image.h"
#include "mainform/widgets/labeled_edit.h"
#include "mainform/widgets/marked_box.h"
#include "mainform/widgets/memo_sink.h"
#include "mainform/widgets/page_control.h"
#include "mainform/widgets/radio_group.h"
#include "mainform/widgets/static_text.h"
#include "utils/errors.h"
#include "utils/program_folder.h"
#include "utils/qt/layout_scale.h"
#include "utils/qt/reflow_memo_text.h"
#include "utils/qt/run_handler.h"
#include "utils/qt/system_decimal_separator.h"
#include "utils/qt/user_settings.h"
#include "utils/trimmed.h"

#ifndef BREVLIN_LINK_ADDRESS
#error "BREVLIN_LINK_ADDRESS, the address the link line opens, comes from the build"
#endif

namespace brevlin {

namespace {

constexpr int kFaceFontPoints = 14;
const QString kWindowSettings = QStringLiteral("MainWindow");
const QString kLengthSetting = QStringLiteral("LogLength");

std::string Text(const QLineEdit* edit) {
  return edit->text().toStdString();
}

}  // namespace

TForm1::TForm1(QWidget* parent)
    : QWidget(parent),
      scale_(std::make_unique<LayoutScale>(screen()->logicalDotsPerInch(),
                                           screen()->devicePixelRatio())) {
  decimalSeparator_ = SystemDecimalSeparator();  // the start texts are written with it
  linkAddress_ = QStringLiteral(BREVLIN_LINK_ADDRESS);
  BuildFrame();
  BuildLayout(*scale_);
  SetTabOrder();  // the Tab key follows it (focusNextPrevChild)
  results_ = std::make_unique<MemoSink>(Memo3);
  link_ = std::make_unique<TForm1Link>(*this);
  ConnectHandlers();
  ConnectCutSheet();
  BuildMenus();
  KeepUnitCaptions();
  ConnectInputChecks();
  StartInKeptUnits();
  PlaceOnScreen();
  RestoreWindowPlace(kWindowSettings, *this);  // where the last run left it, on a screen still
  // The last run's length, until a case gives one.
  logLength_->setText(KeptChoice(kLengthSetting, logLength_->text()));
  BladeEdt->setFocus();
}

TForm1::~TForm1() {
  // The companions hold the link, which goes with the members, before the children.
  if (logYield_ != nullptr)
    delete logYield_->View();
  if (logList_ != nullptr)
    delete logList_->Window();
  delete logYield_;
  delete logList_;
  delete cutSheet_;
}

// The client area's size at design, with the menu bar above it and the status bar below it,
// centred on the screen with its frame; where the screen is smaller, as large as it is, the client
// area scrolling inside.
void TForm1::PlaceOnScreen() {
  const QSize client = client_->minimumSize();
  const QSize whole(client.width(), menuBar_->sizeHint().height() + client.height() +
                                        statusBar_->sizeHint().height());
  const QRect area = screen()->availableGeometry();
  const QMargins frame(
      geometry().left() - frameGeometry().left(), geometry().top() - frameGeometry().top(),
      frameGeometry().right() - geometry().right(), frameGeometry().bottom() - geometry().bottom());
  const QSize room = area.size().shrunkBy(frame);
  const QRect outer = QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter,
                                          whole.boundedTo(room).grownBy(frame), area);
  setGeometry(outer.marginsRemoved(frame));
}

void TForm1::ConnectHandlers() {
  connect(StaticText1, &StaticText::Click, this, &TForm1::StaticText1Click);
  connect(logLength_, &QLineEdit::returnPressed, this, &TForm1::SawBtnClick);
  connect(largeEnd_, &QLineEdit::returnPressed, this, &TForm1::SawBtnClick);
  connect(SaveBtn, &QPushButton::clicked, this, &TForm1::SaveBtnClick);
  connect(LoadBtn, &QPushButton::clicked, this, &TForm1::LoadBtnClick);
  connect(SawBtn, &QPushButton::clicked, this, &TForm1::SawBtnClick);
  connect(PageControl2, &PageControl::Change, this, &TForm1::PageControl2Change);
}

// The cut sheet's two actions, the log yield, the log list, the side view and the log settings,
// from the context
// menus of the results and the face images and from their shortcuts; they add no control to the
// layout.
void TForm1::ConnectCutSheet() {
  cutSheet_ = new CutSheetActions(*link_);
  logYield_ = new LogYieldAction(*link_);
  cutSheet_->AddAction(logYield_->Action());
  logList_ = new LogListAction(*link_);
  cutSheet_->AddAction(logList_->Action());
  cutSheet_->AddAction((new SideViewAction(*link_))->Action());
  cutSheet_->AddAction((new LogSettingsAction(this))->Action());
  cutSheet_->AddToMemo(Memo3);
  for (FaceImage* image : {Image1, Image2, Image3, Image4})
    cutSheet_->AddToImage(image);
}

void TForm1::StaticText1Click() {
  OpenUserGuide();
}

void TForm1::OpenUserGuide() {
  RunHandler(this, [this] {
    const QUrl url = LinkUrl(linkAddress_, QCoreApplication::applicationDirPath());
    // A copied program finds no guide beside it: say where it was looked for.
    if (url.isLocalFile() && !QFileInfo(url.toLocalFile()).isFile())
      throw Error("The user guide cannot be found: it should be at " +
                  url.toLocalFile().toStdString());
    if (!QDesktopServices::openUrl(url))
      throw Error("The user guide at " + url.toDisplayString().toStdString() +
                  " could not be opened: no program to show it was found");
  });
}

void TForm1::EditPriceList() {
  EditPrices(*link_, this);
}

void TForm1::ShowAbout() {
  QMessageBox::about(
      this, tr("About Brevlin"),
      tr("<p><b>Brevlin</b>  Version 4.1</p><p>Plans how a round log is sawn into boards on a "
         "band sawmill: each face's cuts, the drawings, the yield and cut sheets.</p><p>%1</p>"
         "<p>Free software under the GNU General Public License, version 3 or later.</p>")
          .arg(LinkLineText().section(QStringLiteral("  -  "), 0, 0).toHtmlEscaped()));
}

void TForm1::FormActivate() {
  RunHandler(this, [this] {
    Image1->DrawingCanvas().SetFont(kFaceFontPoints, true);
    ReflowMemoText(Memo1);
    ReflowMemoText(Memo2);
    PageControl1->SetTabIndex(1);
    PageControl2->SetTabIndex(0);
    // The folder's bytes: a name that is no valid UTF-8 would not survive a round trip as text.
    ExeDir = ProgramFolder();
    ConfigDir = UserConfigDir();
  });
  ReloadSizes();  // the products are those of the tables beside the program's price list
  emit Activated();
}

std::string TForm1::UserConfigDir() {
  const QString home = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
  if (home.isEmpty())
    return std::string();
  return QFile::encodeName(home).toStdString() + '/' + kConfigFolderName + '/';
}

// SaveBtnClick and LoadBtnClick: tform1_cases.cpp.

void TForm1::SawBtnClick() {
  bool largeEndRefused = false;
  RunHandler(
      this,
      [this, &largeEndRefused] {
        ReadSawParameters();  // an error here leaves the pages as they are
        try {
          CheckLargeEnd();  // as the six boxes are: a tapered log that cannot be is not sawn
        } catch (const InputRefused&) {
          largeEndRefused = true;
          throw;
        }
        PageControl1->SetTabIndex(2);
        PageControl2->SetTabIndex(0);
        PlanFaceTab(0);
      },
      [this, &largeEndRefused](const Error& error) {
        return largeEndRefused ? ErrorNote{{}, largeEnd_} : PlanErrorNote(error);
      });
  emit Planned();
}

void TForm1::PageControl2Change() {
  RunHandler(
      this, [this] { PlanFaceTab(PageControl2->TabIndex()); },
      [this](const Error& error) { return PlanErrorNote(error); });
  emit Planned();
}

ErrorNote TForm1::PlanErrorNote(const Error& error) const {
  const ErrorCause cause = LikelyCause(PlannedInputs(), decimalSeparator_, error);
  return ErrorNote{cause.text, BoxOf(cause.box)};
}

QLineEdit* TForm1::BoxOf(InputBox box) const {
  switch (box) {
    case InputBox::Diameter:
      return DepthEdt;
    case InputBox::CantWidth:
      return CantwEdt;
    case InputBox::BoardThick:
      return ThickEdt;
    case InputBox::BladeThick:
      return BladeEdt;
    case InputBox::MinBoardWidth:
      return MinWidthEdt;
    case InputBox::MinBladeHeight:
      return MinBladeEdt;
    case InputBox::None:
      break;
  }
  return nullptr;
}

void TForm1::ClearResults() {
  Memo3->setPlainText(ResultsStartText());
  for (FaceImage* image : {Image1, Image2, Image3, Image4})
    image->Clear();
  memoFrom_.reset();
  imageFrom_.fill(std::nullopt);
  MarkResultsAsWritten();
  UpdateStaleNotice();
}

void TForm1::MarkResultsAsWritten() {
  Memo3->document()->setModified(false);
}

TForm1::PlannedFrom TForm1::Current() const {
  return PlannedFrom{Inputs(), TextGrp->ItemIndex()};
}

void TForm1::UpdateStaleNotice() {
  const PlannedFrom now = Current();
  const int tab = PageControl2->TabIndex();
  const bool memoStale = memoFrom_ && *memoFrom_ != now;
  const bool imageStale = tab >= 0 && tab < static_cast<int>(imageFrom_.size()) &&
                          imageFrom_[tab] && *imageFrom_[tab] != now;
  if (Memo3->document()->isModified())
    stale_->setText(tr(kEditedNotice));
  else
    stale_->setText(memoStale || imageStale ? tr(kStaleNotice) : QString());
}

void TForm1::ConnectInputChecks() {
  const std::pair<QLineEdit*, InputBox> boxes[] = {
      {DepthEdt, InputBox::Diameter},         {CantwEdt, InputBox::CantWidth},
      {ThickEdt, InputBox::BoardThick},       {BladeEdt, InputBox::BladeThick},
      {MinWidthEdt, InputBox::MinBoardWidth}, {MinBladeEdt, InputBox::MinBladeHeight},
  };
  for (const auto& [box, which] : boxes) {
    // Enter and keypad Enter: a box's own signal for both.
    connect(box, &QLineEdit::returnPressed, this, &TForm1::SawBtnClick);
    connect(box, &QLineEdit::textChanged, this, [this, box = box, which = which] {
      MarkInput(box, which);
      UpdateStaleNotice();
    });
    MarkInput(box, which);
  }
  connect(logLength_, &QLineEdit::textChanged, this, &TForm1::MarkLogLength);
  MarkLogLength();
  for (QLineEdit* box : {largeEnd_, logLength_, DepthEdt})
    connect(box, &QLineEdit::textChanged, this, &TForm1::MarkLargeEnd);
  MarkLargeEnd();
  for (QRadioButton* choice : TextGrp->findChildren<QRadioButton*>())
    connect(choice, &QAbstractButton::toggled, this, &TForm1::UpdateStaleNotice);
  // Undoing the edit back to what the window wrote clears the mark again.
  connect(Memo3->document(), &QTextDocument::modificationChanged, this, &TForm1::UpdateStaleNotice);
}

namespace {

// Marks the box when its text is not taken as typed; the tooltip says what the box holds and,
// below it, what is wrong with the text.
void ShowCheck(QLineEdit* box, const InputCheck& check, const std::string& hint) {
  MarkBox(*box, check.kind != InputCheck::Fine);
  box->setToolTip(QString::fromStdString(check.note.empty() ? hint : hint + '\n' + check.note));
  box->setProperty("inputCheck", static_cast<int>(check.kind));
}

}  // namespace

void TForm1::MarkInput(QLineEdit* box, InputBox which) {
  ShowCheck(box, CheckInput(Inputs(), which, decimalSeparator_, units_), InputHint(which, units_));
}

void TForm1::MarkLogLength() {
  InputCheck check;
  const bool metres = units_ == Units::Millimetres;
  try {
    // A length typed in metres is no whole number of feet: it is checked as the plan reads it.
    if (metres)
      ParseMetresLogLength(logLength_->text().toStdString(), decimalSeparator_);
    else
      ParseLogLength(logLength_->text().toStdString(), decimalSeparator_);
  } catch (const InputRefused& e) {
    check = InputCheck{InputCheck::OutOfRange, e.what()};
  }
  ShowCheck(logLength_, check,
            (metres ? tr("Log length in metres, for the log yield and the cut sheets; empty: "
                         "none.")
                    : tr("Log length in feet: a whole number from 1 to 40, for the log yield and "
                         "the cut sheets; empty: none."))
                .toStdString());
}

void TForm1::CheckLargeEnd() const {
  const LogInputs log = PlannedLog();
  if (TrimmedInputText(log.largeEnd).empty())
    return;  // a cylinder's length is for the yield and the cut sheet to ask for
  const Extended smallEnd = ParseInputs(PlannedInputs(), decimalSeparator_).Diameter;
  LogShape::Read(smallEnd, log, decimalSeparator_,
                 units_ == Units::Millimetres ? LengthRule::FromMetres : LengthRule::WholeFeet);
}

void TForm1::MarkLargeEnd() {
  InputCheck check;
  try {
    CheckLargeEnd();
  } catch (const InputRefused& e) {
    check = InputCheck{InputCheck::OutOfRange, e.what()};
  } catch (const Error&) {
    // The small end's own box says what is wrong with it.
  }
  ShowCheck(largeEnd_, check,
            tr("The log's large-end diameter inside bark, with the log length; empty: no taper")
                .toStdString());
}

void TForm1::MarkInputs() {
  MarkInput(DepthEdt, InputBox::Diameter);
  MarkInput(CantwEdt, InputBox::CantWidth);
  MarkInput(ThickEdt, InputBox::BoardThick);
  MarkInput(BladeEdt, InputBox::BladeThick);
  MarkInput(MinWidthEdt, InputBox::MinBoardWidth);
  MarkInput(MinBladeEdt, InputBox::MinBladeHeight);
  MarkLogLength();
  MarkLargeEnd();
}

void TForm1::ReadSawParameters() {
  const PlanInputs in = CurrentPlanInputs();
  Saw.ReadSawParameters(in.Texts, in.ImageWidth, in.ImageHeight, in.DecimalSeparator,
                        in.PixelsPerInch);
}

PlanInputs TForm1::CurrentPlanInputs() const {
  return {PlannedInputs(), Image1->DeviceWidth(), Image1->DeviceHeight(), decimalSeparator_,
          Image1->FontPixelsPerInch()};
}

SawInputs TForm1::Inputs() const {
  SawInputs inputs;
  for (const InputField& field : kInputFields)
    inputs.*field.text = Text(BoxOf(field.box));
  return inputs;
}

LogPlanRequest TForm1::PlanRequest() const {
  // The images' size and resolution set the drawings' scale and margins, so every companion
  // draws and fails as the images do.
  LogPlanRequest request{CurrentPlanInputs(), TextGrp->ItemIndex(), PlannedLog()};
  request.units = units_;
  const LogSettings kept = KeptLogSettings();
  request.trim = kept.trim;
  request.scribnerSegmentFeet = kept.scribnerSegmentFeet;
  return request;
}

void TForm1::PlanFaceTab(int tab) {
  const PlannedFrom from = Current();
  FaceTextWriter text(*results_, MeasureFormat{TextGrp->ItemIndex(), decimalSeparator_, units_});
  FaceDrawingWriter drawing([this](std::int32_t face) -> Canvas* {
    FaceImage* image = ImageOfFace(face);
    return image != nullptr ? &image->DrawingCanvas() : nullptr;
  });
  FacePlanFanOut out{&drawing, &text};
  // Also where the plan throws part-way, what it wrote is the window's.
  struct WrittenOnExit {
    TForm1* form;
    ~WrittenOnExit() { form->MarkResultsAsWritten(); }
  } written{this};
  const PlannedFace plan = PlanTab(Saw, CurrentPlanInputs(), tab, out);
  // The boards come after the image's last repaint: they show with the next ordinary one, also
  // when an error ends the plan part-way; so do the lines written before the error.
  results_->Flush();
  MarkResultsAsWritten();
  if (FaceImage* image = ImageOfFace(plan.Face)) {
    image->update();
    memoFrom_ = from;
    imageFrom_[plan.Face - 1] = from;
  } else if (FaceImage* unplanned = ImageOfFace(tab + 1); unplanned && !plan.Failed()) {
    unplanned->Clear();  // an older drawing would pass for a plan of these inputs
    imageFrom_[tab].reset();
  }
  UpdateStaleNotice();
  plan.ThrowIfFailed();
}

FaceImage* TForm1::ImageOfFace(std::int32_t Face) const {
  switch (Face) {
    case 1:
      return Image1;
    case 2:
      return Image2;
    case 3:
      return Image3;
    case 4:
      return Image4;
    default:
      return nullptr;
  }
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
  if (watched == client_ && event->type() == QEvent::Resize)
    AlignToClientArea();
  return QWidget::eventFilter(watched, event);
}

bool TForm1::event(QEvent* event) {
  const bool handled = QWidget::event(event);
  if (event->type() == QEvent::Close && event->isAccepted()) {
    KeepWindowPlace(kWindowSettings, *this);
    KeepChoice(kLengthSetting, logLength_->text());
  }
  // The frame is known once the window shows; it must fit on the screen too.
  if (!placed_ && event->type() == QEvent::Show) {
    placed_ = true;
    if (!screen()->availableGeometry().contains(frameGeometry()))
      PlaceOnScreen();
  }
  return handled;
}

// The first activation. The window system may activate the window after showing it, or (X
// without a window manager) never, so the first show stands for it. It is taken as the show
// begins, before the controls show: the notes are then laid out once, as reflowed, and of each
// page control only the page selected shows.
void TForm1::setVisible(bool visible) {
  if (visible && !activated_) {
    activated_ = true;
    FormActivate();
  }
  QWidget::setVisible(visible);
}

bool TForm1::focusNextPrevChild(bool next) {
  const QWidget* current = focusWidget();
  const auto holds = [current](const QWidget* stop) {
    return stop == current || (current != nullptr && stop->isAncestorOf(current));
  };
  const auto at = std::find_if(tabOrder_.begin(), tabOrder_.end(), holds);
  if (at == tabOrder_.end()) {
    // From outside the layout (the log length) into it, at its first or last stop.
    if (!client_->isAncestorOf(current)) {
      if (QWidget* stop = TabStop(next ? 0 : tabOrder_.size() - 1)) {
        stop->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
        return true;
      }
    }
    return QWidget::focusNextPrevChild(next);
  }
  const std::size_t count = tabOrder_.size();
  const std::size_t from = static_cast<std::size_t>(at - tabOrder_.begin());
  for (std::size_t step = 1; step < count; ++step) {
    const std::size_t index = next ? (from + step) % count : (from + count - step) % count;
    if (QWidget* stop = TabStop(index)) {
      stop->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
      return true;
    }
  }
  return true;
}

// The widget that takes the focus at tab stop `index`, or none when the stop cannot have it
// (a memo on a page that is not showing).
QWidget* TForm1::TabStop(std::size_t index) const {
  QWidget* stop = tabOrder_[index];
  if (stop == TextGrp)
    stop = TextGrp->FocusButton();
  const bool takesTab = stop != nullptr && (stop->focusPolicy() & Qt::TabFocus) == Qt::TabFocus;
  return takesTab && stop->isVisibleTo(this) && stop->isEnabled() ? stop : nullptr;
}

void TForm1::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LocaleChange) {
    decimalSeparator_ = SystemDecimalSeparator();
    if (link_ != nullptr)
      MarkInputs();
  }
  QWidget::changeEvent(event);
}

}  // namespace brevlin
