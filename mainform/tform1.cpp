#include "mainform/tform1.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QEvent>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QStandardPaths>
#include <QStyle>
#include <QUrl>
#include <algorithm>

#include "mainform/canvas/face_drawing.h"
#include "mainform/cases/case_file_place.h"
#include "mainform/cut_sheet_actions.h"
#include "mainform/link_url.h"
#include "mainform/log_list_action.h"
#include "mainform/log_yield_action.h"
#include "mainform/model/error_cause.h"
#include "mainform/model/face_text.h"
#include "mainform/model/plan_tab.h"
#include "mainform/widgets/face_image.h"
#include "mainform/widgets/labeled_edit.h"
#include "mainform/widgets/memo_sink.h"
#include "mainform/widgets/page_control.h"
#include "mainform/widgets/radio_group.h"
#include "mainform/widgets/static_text.h"
#include "utils/program_folder.h"
#include "utils/qt/layout_scale.h"
#include "utils/qt/reflow_memo_text.h"
#include "utils/qt/run_handler.h"
#include "utils/qt/system_decimal_separator.h"

#ifndef BREVLIN_LINK_ADDRESS
#error "BREVLIN_LINK_ADDRESS, the address the link line opens, comes from the build"
#endif

namespace brevlin {

namespace {

constexpr int kFaceFontPoints = 14;

std::string Text(const QLineEdit* edit) {
  return edit->text().toStdString();
}

}  // namespace

TForm1::TForm1(QWidget* parent)
    : QWidget(parent),
      scale_(std::make_unique<LayoutScale>(screen()->logicalDotsPerInch(),
                                           screen()->devicePixelRatio())) {
  decimalSeparator_ = SystemDecimalSeparator();  // the start texts are written with it
  BuildLayout(*scale_);
  SetTabOrder();  // the Tab key follows it (focusNextPrevChild)
  results_ = std::make_unique<MemoSink>(Memo3);
  ConnectHandlers();
  ConnectCutSheet();
  setGeometry(
      QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size(), screen()->availableGeometry()));
  BladeEdt->setFocus();
}

TForm1::~TForm1() = default;

void TForm1::ConnectHandlers() {
  connect(StaticText1, &StaticText::Click, this, &TForm1::StaticText1Click);
  connect(SaveBtn, &QPushButton::clicked, this, &TForm1::SaveBtnClick);
  connect(LoadBtn, &QPushButton::clicked, this, &TForm1::LoadBtnClick);
  connect(SawBtn, &QPushButton::clicked, this, &TForm1::SawBtnClick);
  connect(PageControl2, &PageControl::Change, this, &TForm1::PageControl2Change);
}

// The cut sheet's two actions, the log yield and the log list, from the context menus of the
// results and the face images and from their shortcuts; they add no control to the layout.
void TForm1::ConnectCutSheet() {
  cutSheet_ = new CutSheetActions(this, [this] { return SheetRequest(); });
  logYield_ = new LogYieldAction(*this);
  cutSheet_->AddAction(logYield_->Action());
  logList_ = new LogListAction(*this);
  cutSheet_->AddAction(logList_->Action());
  cutSheet_->AddToMemo(Memo3);
  for (FaceImage* image : {Image1, Image2, Image3, Image4})
    cutSheet_->AddToImage(image);
}

void TForm1::StaticText1Click() {
  RunHandler(this, [] {
    // Whether a browser took it is not our concern.
    QDesktopServices::openUrl(
        LinkUrl(QStringLiteral(BREVLIN_LINK_ADDRESS), QCoreApplication::applicationDirPath()));
  });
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
  RunHandler(
      this,
      [this] {
        ReadSawParameters();  // an error here leaves the pages as they are
        PageControl1->SetTabIndex(2);
        PageControl2->SetTabIndex(0);
        PlanFaceTab(0);
      },
      [this](const Error& error) { return PlanErrorNote(error); });
  emit Planned();
}

void TForm1::PageControl2Change() {
  RunHandler(
      this, [this] { PlanFaceTab(PageControl2->TabIndex()); },
      [this](const Error& error) { return PlanErrorNote(error); });
  emit Planned();
}

ErrorNote TForm1::PlanErrorNote(const Error& error) const {
  const ErrorCause cause = LikelyCause(Inputs(), decimalSeparator_, error);
  QLineEdit* box = nullptr;
  switch (cause.box) {
    case InputBox::DepthEdt:
      box = DepthEdt;
      break;
    case InputBox::CantwEdt:
      box = CantwEdt;
      break;
    case InputBox::ThickEdt:
      box = ThickEdt;
      break;
    case InputBox::BladeEdt:
      box = BladeEdt;
      break;
    case InputBox::MinWidthEdt:
      box = MinWidthEdt;
      break;
    case InputBox::MinBladeEdt:
      box = MinBladeEdt;
      break;
    case InputBox::None:
      break;
  }
  return ErrorNote{cause.text, box};
}

void TForm1::ClearResults() {
  Memo3->setPlainText(ResultsStartText());
  for (FaceImage* image : {Image1, Image2, Image3, Image4})
    image->Clear();
}

void TForm1::ReadSawParameters() {
  const PlanInputs in = CurrentPlanInputs();
  Saw.ReadSawParameters(in.Texts, in.ImageWidth, in.ImageHeight, in.DecimalSeparator,
                        in.PixelsPerInch);
}

PlanInputs TForm1::CurrentPlanInputs() const {
  return {Inputs(), Image1->DeviceWidth(), Image1->DeviceHeight(), decimalSeparator_,
          Image1->FontPixelsPerInch()};
}

SawInputs TForm1::Inputs() const {
  SawInputs inputs;
  inputs.DepthEdt = Text(DepthEdt);
  inputs.CantwEdt = Text(CantwEdt);
  inputs.ThickEdt = Text(ThickEdt);
  inputs.BladeEdt = Text(BladeEdt);
  inputs.MinWidthEdt = Text(MinWidthEdt);
  inputs.MinBladeEdt = Text(MinBladeEdt);
  return inputs;
}

CutSheetRequest TForm1::SheetRequest() const {
  CutSheetRequest request;
  request.inputs = Inputs();
  request.format = MeasureFormat{TextGrp->ItemIndex(), decimalSeparator_};
  request.caseName = CaseName;
  // The images' size sets the drawings' scale, so the sheet draws what the images show.
  request.imageWidth = Image1->DeviceWidth();
  request.imageHeight = Image1->DeviceHeight();
  return request;
}

void TForm1::PlanFaceTab(int tab) {
  FaceTextWriter text(*results_, MeasureFormat{TextGrp->ItemIndex(), decimalSeparator_});
  FaceDrawingWriter drawing([this](std::int32_t face) -> Canvas* {
    FaceImage* image = ImageOfFace(face);
    return image != nullptr ? &image->DrawingCanvas() : nullptr;
  });
  FacePlanFanOut out{&drawing, &text};
  const PlannedFace plan = PlanTab(Saw, CurrentPlanInputs(), tab, out);
  // The boards come after the image's last repaint: they show with the next ordinary one, also
  // when an error ends the plan part-way; so do the lines written before the error.
  results_->Flush();
  if (FaceImage* image = ImageOfFace(plan.Face))
    image->update();
  else if (FaceImage* unplanned = ImageOfFace(tab + 1); unplanned && !plan.Failed())
    unplanned->Clear();  // an older drawing would pass for a plan of these inputs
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
  if (at == tabOrder_.end())
    return QWidget::focusNextPrevChild(next);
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
  if (event->type() == QEvent::LocaleChange)
    decimalSeparator_ = SystemDecimalSeparator();
  QWidget::changeEvent(event);
}

void TForm1::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  AlignToClientArea();
}

}  // namespace brevlin
