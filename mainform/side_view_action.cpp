#include "mainform/side_view_action.h"

#include <QAction>
#include <QDialog>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QScrollArea>
#include <QVBoxLayout>

#include "mainform/cases/case_file_place.h"
#include "mainform/main_window_link.h"
#include "mainform/painting/image_canvas.h"
#include "sawlog/prices/plan_value.h"
#include "sawlog/prices/price_file_place.h"
#include "sawlog/side_view/side_view.h"
#include "utils/errors.h"

namespace brevlin {

namespace {

QLabel* Picture(const LogPlan& plan, const LogFace& face) {
  const SideViewSize size = SideViewSizeOf(plan);
  QImage image(size.width, size.height, QImage::Format_RGB32);
  image.fill(Qt::white);
  {
    ImageCanvas canvas(image);
    DrawSideView(plan, face, canvas.Drawing());
  }
  auto* label = new QLabel;
  label->setObjectName("SideViewFace" + QString::number(face.plan.Face));
  label->setPixmap(QPixmap::fromImage(image));
  return label;
}

void Clear(QVBoxLayout& layout) {
  while (QLayoutItem* item = layout.takeAt(0)) {
    delete item->widget();
    delete item;
  }
}

}  // namespace

SideViewAction::SideViewAction(MainWindowLink& link)
    : QObject(link.Window()),
      link_(link),
      action_(new QAction(tr("Side &view..."), link.Window())) {
  action_->setObjectName("SideViewAct");
  link.Window()->addAction(action_);
  connect(action_, &QAction::triggered, this, &SideViewAction::Open);
  for (auto signal : {&MainWindowLink::Planned, &MainWindowLink::LogLengthChanged})
    connect(&link, signal, this, [this] {
      if (view_ != nullptr && view_->isVisible())
        Refresh();
    });
}

void SideViewAction::Open() {
  if (view_ == nullptr) {
    view_ = new QDialog(link_.Window());
    view_->setObjectName("SideView");
    view_->setWindowTitle(tr("The log from the side"));
    auto* scroll = new QScrollArea(view_);
    auto* inner = new QWidget;
    pictures_ = new QVBoxLayout(inner);
    scroll->setWidget(inner);
    scroll->setWidgetResizable(true);
    (new QVBoxLayout(view_))->addWidget(scroll);
    view_->resize(1040, 740);  // one picture's width, and most of four
  }
  Refresh();
  view_->show();
  view_->raise();
  view_->activateWindow();
}

LogPlanRequest SideViewAction::PricedRequest() const {
  LogPlanRequest request = link_.PlanRequest();
  if (link_.ProgramFolder().empty())
    return request;
  // The boards drawn are those the cut sheet and the yield view list: trimmed to their worth at
  // the prices beside the case file; a broken price file draws them by board feet, as the yield
  // view values them.
  try {
    const std::optional<PriceList> prices = LoadPriceList(
        PriceFileBeside(ChooseCaseFile(link_.ProgramFolder(), link_.ConfigFolder())).Read);
    if (prices)
      request.valuer = ValuerAt(*prices);
  } catch (const Error&) {
  }
  return request;
}

void SideViewAction::Refresh() {
  Clear(*pictures_);
  QString reason;
  try {
    const LogPlan plan = LogPlan::Make(PricedRequest());
    SideViewSizeOf(plan);  // a log without a length says so before any face
    if (const std::optional<LogPlanFailure> failure = plan.FirstFailure())
      throw Error(failure->ErrorText());
    for (const LogFace& face : plan.Faces())
      pictures_->addWidget(Picture(plan, face));
  } catch (const std::exception& e) {
    reason = QString::fromStdString(e.what());
  }
  if (!reason.isEmpty()) {
    Clear(*pictures_);
    auto* why = new QLabel(reason);
    why->setObjectName("SideViewError");
    why->setWordWrap(true);
    pictures_->addWidget(why);
  }
  pictures_->addStretch();
}

}  // namespace brevlin
