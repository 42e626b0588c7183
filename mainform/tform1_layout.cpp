// The window's controls, placed as designed for 120 pixels per inch and scaled to the screen.

#include <QAction>
#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QStatusBar>
#include <QTabBar>
#include <QVBoxLayout>
#include <algorithm>

#include "mainform/cut_sheet_actions.h"
#include "mainform/log_list_action.h"
#include "mainform/log_yield_action.h"
#include "mainform/notes_text.h"
#include "mainform/saw_for_box.h"
#include "mainform/tform1.h"
#include "mainform/widgets/button_tab_style.h"
#include "mainform/widgets/face_image.h"
#include "mainform/widgets/job_status_line.h"
#include "mainform/widgets/labeled_edit.h"
#include "mainform/widgets/page_control.h"
#include "mainform/widgets/push_button.h"
#include "mainform/widgets/radio_group.h"
#include "mainform/widgets/static_text.h"
#include "utils/qt/layout_scale.h"
#include "utils/qt/memo_text.h"

namespace brevlin {

namespace {

constexpr int kClientWidth = 1192;
constexpr int kClientHeight = 742;
constexpr int kLinkLineHeight = 23;
constexpr int kImageSize = kFaceImageSide;
const QColor kPaleYellow(255, 255, 221);
const QColor kPureBlue(0, 0, 255);

QLabel* MakeLabel(const QString& text, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  return label;
}

// A label that sizes itself to its text, never narrower than designed.
void FitWidthToText(QLabel* label) {
  label->resize(std::max(label->width(), label->sizeHint().width()), label->height());
}

QPlainTextEdit* MakeMemo(const QStringList& lines, QWidget* parent) {
  auto* memo = new QPlainTextEdit(parent);
  SetMemoText(memo, lines.join(QLatin1Char('\n')));  // laid out when it is first painted
  memo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  memo->setTabChangesFocus(true);
  memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  return memo;
}

void SetBackground(QWidget* widget, QPalette::ColorRole role, const QColor& color) {
  QPalette palette = widget->palette();
  palette.setColor(role, color);
  widget->setPalette(palette);
}

QWidget* MakePage(PageControl* pages, const QString& caption) {
  auto* page = new QWidget(pages);
  pages->AddPage(page, caption);
  return page;
}

}  // namespace

// The menu bar above the designed client area, the status bar below it, and the area itself in a
// scroller that shows scroll bars only where the window is smaller than the design.
void TForm1::BuildFrame() {
  client_ = new QWidget;
  client_->setObjectName("ClientArea");
  client_->installEventFilter(this);  // its resizes align the link line and the panel
  scroller_ = new QScrollArea;
  scroller_->setObjectName("ClientScroller");
  scroller_->setFrameShape(QFrame::NoFrame);
  scroller_->setFocusPolicy(Qt::NoFocus);
  scroller_->setWidgetResizable(true);
  scroller_->setWidget(client_);

  menuBar_ = new QMenuBar;
  menuBar_->setFont(QApplication::font(menuBar_));
  statusBar_ = new QStatusBar;
  statusBar_->setFont(QApplication::font(statusBar_));
  statusBar_->setSizeGripEnabled(false);
  statusBar_->setContentsMargins(0, 0, 6, 0);  // the length box off the window edge
  stale_ = new QLabel;
  stale_->setObjectName("StaleNotice");
  stale_->setStyleSheet("color: #b00000; font-weight: bold");
  statusBar_->addWidget(stale_, 1);
  jobLine_ = new JobStatusLine;
  statusBar_->addWidget(jobLine_);
  auto* lengthLabel = new QLabel(tr("Lo&g length (ft):"));
  logLength_ = new QLineEdit(QString::number(kFirstLogLengthFeet));
  logLength_->setObjectName("LogLengthEdt");
  logLength_->setMaximumWidth(logLength_->fontMetrics().horizontalAdvance("00000000"));
  lengthLabel->setBuddy(logLength_);
  statusBar_->addPermanentWidget(lengthLabel);
  statusBar_->addPermanentWidget(logLength_);
  auto* largeEndLabel = new QLabel(tr("Large e&nd (in):"));
  largeEnd_ = new QLineEdit;
  largeEnd_->setObjectName("LargeEndEdt");
  largeEnd_->setMaximumWidth(logLength_->maximumWidth());
  largeEndLabel->setBuddy(largeEnd_);
  statusBar_->addPermanentWidget(largeEndLabel);
  statusBar_->addPermanentWidget(largeEnd_);

  auto* frame = new QVBoxLayout(this);
  frame->setContentsMargins(0, 0, 0, 0);
  frame->setSpacing(0);
  frame->setMenuBar(menuBar_);
  frame->addWidget(scroller_, 1);
  frame->addWidget(statusBar_);
}

// Every action of the window, with its shortcut; the context menus keep theirs.
void TForm1::BuildMenus() {
  const auto add = [this](QMenu* menu, const QString& text, const char* name,
                          const QKeySequence& keys, auto slot) {
    QAction* action = menu->addAction(text, this, slot);
    action->setObjectName(name);
    action->setShortcut(keys);
    action->setShortcutContext(Qt::WindowShortcut);
    addAction(action);  // the shortcut works with the menu closed
    return action;
  };
  QMenu* file = menuBar_->addMenu(tr("&File"));
  add(file, tr("&Load a saved case"), "LoadCaseAct", {}, &TForm1::LoadBtnClick);
  add(file, tr("&Save this case"), "SaveCaseAct", {}, &TForm1::SaveBtnClick);
  file->addSeparator();
  QAction* openList = file->addAction(tr("&Open log list..."), logList_, &LogListAction::OpenFile);
  openList->setObjectName("OpenLogListAct");
  add(file, tr("P&rices..."), "PricesAct", {}, &TForm1::EditPriceList);
  add(file, tr("Si&zes..."), "SizesAct", {}, &TForm1::EditSizesTable);
  add(file, tr("Species and &moisture..."), "DryingAct", {}, &TForm1::EditDrying);
  file->addSeparator();
  file->addAction(cutSheet_->PrintAction());
  file->addAction(cutSheet_->SaveAction());
  file->addSeparator();
  QAction* quit =
      add(file, tr("&Quit"), "QuitAct", QKeySequence(Qt::CTRL | Qt::Key_Q), [this] { close(); });
  quit->setShortcutContext(Qt::ApplicationShortcut);  // from the companion windows too

  QMenu* view = menuBar_->addMenu(tr("&View"));
  view->addAction(logYield_->Action());
  view->addAction(logList_->Action());
  view->addSeparator();
  BuildUnitsMenu(view);

  QMenu* help = menuBar_->addMenu(tr("&Help"));
  add(help, tr("&User guide"), "UserGuideAct", QKeySequence(Qt::Key_F1), &TForm1::OpenUserGuide);
  add(help, tr("&About Brevlin"), "AboutAct", {}, &TForm1::ShowAbout);
}

void TForm1::BuildLayout(const LayoutScale& s) {
  setWindowTitle(QStringLiteral("Brevlin  Version 4.1"));
  setFont(s.Arial(14));
  SetBackground(this, QPalette::Window, palette().color(QPalette::Button));
  client_->setMinimumSize(s.Px(kClientWidth), s.Px(kClientHeight));
  client_->resize(client_->minimumSize());

  StaticText1 = new StaticText(client_);
  StaticText1->setText(LinkLineText());
  StaticText1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  StaticText1->setFont(s.Arial(17, true, true));
  SetBackground(StaticText1, QPalette::WindowText, kPureBlue);

  Panel1 = new QFrame(client_);
  Panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
  Panel1->setLineWidth(1);

  BuildInputs(s);
  BuildFacePages(s);
  BuildNotesPages(s);
  AlignToClientArea();
}

// The six inputs with their captions, the output format, the buttons and the note.
void TForm1::BuildInputs(const LayoutScale& s) {
  const SawInputs start = StartInputs(decimalSeparator_);
  Label3 = MakeLabel(QStringLiteral("Minimum Log &Diameter (inches)"), Panel1);
  Label3->setWordWrap(true);
  Label3->setGeometry(s.Rect(512, 16, 129, 36));
  DepthEdt = new QLineEdit(QString::fromStdString(start.diameter), Panel1);
  DepthEdt->setGeometry(s.Rect(512, 48, 81, 24));
  Label3->setBuddy(DepthEdt);

  // Each caption stands 3 pixels above its box.
  const auto placeLabeled = [&s](LabeledEdit* edit, int top, int labelWidth) {
    const QRect label = s.Rect(512, top - 3 - 16, labelWidth, 16);
    edit->PlaceWithLabel(s.Rect(512, top, 81, 24), label.size(), s.Px(top) - label.bottom() - 1);
  };
  ThickEdt = new LabeledEdit(QStringLiteral("Board &Thickness"), Panel1);
  ThickEdt->setText(QString::fromStdString(start.boardThick));
  placeLabeled(ThickEdt, 96, 106);
  BladeEdt = new LabeledEdit(QStringLiteral("&Blade Thickness"), Panel1);
  BladeEdt->setText(QString::fromStdString(start.bladeThick));
  placeLabeled(BladeEdt, 144, 104);
  MinWidthEdt = new LabeledEdit(QStringLiteral("Minimum board &width"), Panel1);
  MinWidthEdt->setText(QString::fromStdString(start.minBoardWidth));
  placeLabeled(MinWidthEdt, 192, 132);
  MinBladeEdt = new LabeledEdit(QStringLiteral("Minimum blade above b&ed"), Panel1);
  MinBladeEdt->setText(QString::fromStdString(start.minBladeHeight));
  placeLabeled(MinBladeEdt, 248, 165);

  TextGrp = new RadioGroup(QStringLiteral("Text output format"),
                           {QStringLiteral("Deci&mal"), QStringLiteral("F&ractional")}, Panel1);
  TextGrp->setGeometry(s.Rect(504, 288, 161, 73));
  TextGrp->SetItemIndex(1);

  SawBtn = new PushButton(QStringLiteral("&Saw it!"), Panel1);
  SawBtn->setGeometry(s.Rect(512, 408, 137, 33));
  SawBtn->setFont(s.Arial(23, true));
  SaveBtn = new PushButton(QStringLiteral("Save this c&ase"), Panel1);
  SaveBtn->setGeometry(s.Rect(512, 584, 145, 25));
  SaveBtn->setFont(s.Arial(17));
  LoadBtn = new PushButton(QStringLiteral("&Load a saved case"), Panel1);
  LoadBtn->setGeometry(s.Rect(512, 632, 163, 25));
  LoadBtn->setFont(s.Arial(17));

  Label2 = MakeLabel(QStringLiteral("&Cant width"), Panel1);
  Label2->setGeometry(s.Rect(704, 48, 93, 23));
  Label2->setFont(s.Arial(20));
  FitWidthToText(Label2);
  CantwEdt = new QLineEdit(QString::fromStdString(start.cantWidth), Panel1);
  CantwEdt->setGeometry(s.Rect(816, 44, 41, 31));
  CantwEdt->setFont(s.Arial(20));
  Label2->setBuddy(CantwEdt);
  Label1 = MakeLabel(QStringLiteral("inches"), Panel1);
  Label1->setGeometry(s.Rect(864, 48, 55, 23));
  Label1->setFont(s.Arial(20));
  FitWidthToText(Label1);
  cantBoxHome_ = CantwEdt->geometry();
  cantUnitGap_ = Label1->x() - (cantBoxHome_.x() + cantBoxHome_.width());

  // Named as the members, for the window's tests and tools such as accessibility inspectors.
  for (const auto& [box, name] : {std::pair<QLineEdit*, const char*>{DepthEdt, "DepthEdt"},
                                  {CantwEdt, "CantwEdt"},
                                  {ThickEdt, "ThickEdt"},
                                  {BladeEdt, "BladeEdt"},
                                  {MinWidthEdt, "MinWidthEdt"},
                                  {MinBladeEdt, "MinBladeEdt"}})
    box->setObjectName(name);

  BuildSawFor(s);

  Memo4 = MakeMemo(Memo4Lines(), Panel1);
  Memo4->setAccessibleName(tr("Note on the cant width"));
  Memo4->setGeometry(s.Rect(704, 96, 393, 121));
  Memo4->setFont(s.Arial(17));
  SetBackground(Memo4, QPalette::Base, kPaleYellow);
}

// One page with a button-style tab for each face, holding the face's image.
void TForm1::BuildFacePages(const LayoutScale& s) {
  PageControl2 = new PageControl(Panel1);
  PageControl2->setGeometry(s.Rect(704, 264, 441, 441));
  PageControl2->setFont(s.Arial(20));
  auto* buttonTabs = new ButtonTabStyle(s.Px(6), s.Px(3));
  buttonTabs->setParent(PageControl2);
  PageControl2->setStyle(buttonTabs);
  PageControl2->tabBar()->setStyle(buttonTabs);
  PageControl2->setUsesScrollButtons(false);
  Face1 = MakePage(PageControl2, QStringLiteral("   Face  1  "));
  Face2 = MakePage(PageControl2, QStringLiteral("   Face 2   "));
  Face3 = MakePage(PageControl2, QStringLiteral("   Face3   "));
  Face4 = MakePage(PageControl2, QStringLiteral("   Face4   "));
  const QSize imageSize(s.DevicePx(kImageSize), s.DevicePx(kImageSize));
  const QPoint imageAt(s.Px(32), s.Px(1));
  Image1 = new FaceImage(imageSize, s.DevicePixelRatio(), Face1);
  Image2 = new FaceImage(imageSize, s.DevicePixelRatio(), Face2);
  Image3 = new FaceImage(imageSize, s.DevicePixelRatio(), Face3);
  Image4 = new FaceImage(imageSize, s.DevicePixelRatio(), Face4);
  int face = 1;
  for (FaceImage* image : {Image1, Image2, Image3, Image4}) {
    image->move(imageAt);
    image->setAccessibleName(tr("Drawing of face %1").arg(face++));
  }
  PageControl2->SetTabIndex(3);
}

// The two pages of notes and the results page.
void TForm1::BuildNotesPages(const LayoutScale& s) {
  PageControl1 = new PageControl(Panel1);
  PageControl1->setFont(s.Arial(15));
  TabSheet1 = MakePage(PageControl1, QStringLiteral("June 2010"));
  TabSheet2 = MakePage(PageControl1, QStringLiteral("October 2017"));
  TabSheet3 = MakePage(PageControl1, QStringLiteral("Results"));
  for (QWidget* page : {TabSheet1, TabSheet2, TabSheet3})
    page->setFont(s.Arial(17));

  Memo1 = MakeMemo(Memo1Lines(), TabSheet1);
  Memo1->setGeometry(s.Rect(8, 24, 489, 633));
  Memo1->setFont(s.Arial(15));
  Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  SetBackground(Memo1, QPalette::Base, kPaleYellow);

  Memo2 = MakeMemo(Memo2Lines(), TabSheet2);
  SetBackground(Memo2, QPalette::Base, kPaleYellow);
  auto* fill = new QVBoxLayout(TabSheet2);
  fill->setContentsMargins(0, 0, 0, 0);
  fill->addWidget(Memo2);

  Memo1->setAccessibleName(tr("Notes of June 2010"));
  Memo2->setAccessibleName(tr("Notes of October 2017"));
  Memo3 = MakeMemo({ResultsStartText()}, TabSheet3);
  Memo3->setAccessibleName(tr("Results"));
  Memo3->setGeometry(s.Rect(0, 0, 480, 673));
  // A listing taller than the memo shows that there is more.
  Memo3->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  PageControl1->SetTabIndex(1);
}

QString TForm1::ResultsStartText() {
  return QStringLiteral("Results display here");
}

void TForm1::AlignToClientArea() {
  const int linkHeight = scale_->Px(kLinkLineHeight);
  const int width = client_->width(), height = client_->height();
  StaticText1->setGeometry(0, height - linkHeight, width, linkHeight);
  Panel1->setGeometry(0, 0, width, height - linkHeight);
  // The notes column starts inside the panel's bevel and takes its full inner height.
  const QRect inner = Panel1->contentsRect();
  PageControl1->setGeometry(inner.left(), inner.top(), scale_->Px(488), inner.height());
}

void TForm1::SetTabOrder() {
  // Not the order on the screen. A page control's stop is its tab row, followed by what its
  // showing page holds; the radio group's stop is its chosen button.
  tabOrder_ = {BladeEdt, CantwEdt, ThickEdt,   sawFor_,     MinWidthEdt,
               SaveBtn,  LoadBtn,  DepthEdt,   MinBladeEdt, PageControl1->tabBar(),
               Memo1,    Memo2,    Memo3,      SawBtn,      PageControl2->tabBar(),
               Memo4,    TextGrp,  StaticText1};
}

}  // namespace brevlin
