#include "mainform/cut_sheet_actions.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QPlainTextEdit>
#include <QStandardPaths>

#include "mainform/companion_windows.h"
#include "mainform/log_length_dialog.h"
#include "mainform/main_window_link.h"
#include "mainform/model/log_shape.h"
#include "printing/cut_sheet_pdf.h"
#include "sawlog/cut_sheet/cut_sheet.h"
#include "sawlog/prices/plan_value.h"
#include "sawlog/prices/price_file_place.h"
#include "utils/errors.h"
#include "utils/qt/run_handler.h"
#include "utils/qt/save_file_dialog.h"
#include "utils/qt/user_settings.h"

namespace brevlin {

namespace {

// The user's settings' name of the cut sheet's file dialog.
const QString kSheetFolder = QStringLiteral("CutSheetPdf");

// The documents folder, or the home folder where there is none.
QString FirstFolder() {
  const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  return !documents.isEmpty() && QDir(documents).exists() ? documents : QDir::homePath();
}

// A menu text as it reads: "&&" is an ampersand, a lone "&" marks the mnemonic.
QString WithoutMnemonic(const QString& text) {
  QString shown;
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (text[i] == QLatin1Char('&') && ++i == text.size())
      break;
    shown += text[i];
  }
  return shown;
}

}  // namespace

CutSheetActions::CutSheetActions(MainWindowLink& link)
    : QObject(link.Window()),
      link_(link),
      window_(link.Window()),
      print_(new QAction(tr("&Print cut sheet..."), window_)),
      save_(new QAction(tr("Save cut sheet as P&DF..."), window_)),
      actions_{print_, save_},
      lastFolder_(KeptFolder(kSheetFolder, FirstFolder())) {
  print_->setObjectName("PrintCutSheetAct");
  save_->setObjectName("SaveCutSheetAct");
  print_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
  save_->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
  for (QAction* action : {print_, save_}) {
    action->setShortcutContext(Qt::WindowShortcut);
    window_->addAction(action);
  }
  connect(print_, &QAction::triggered, this, &CutSheetActions::Print);
  connect(save_, &QAction::triggered, this, &CutSheetActions::SavePdf);
}

void CutSheetActions::AddToMemo(QPlainTextEdit* memo) {
  memo->setToolTip(Hint());
  memo->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(memo, &QWidget::customContextMenuRequested, this, [this, memo](const QPoint& at) {
    QMenu* menu = MemoContextMenu(memo);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(memo->viewport()->mapToGlobal(at));
  });
}

QMenu* CutSheetActions::MemoContextMenu(QPlainTextEdit* memo) const {
  QMenu* menu = memo->createStandardContextMenu();
  menu->addSeparator();
  menu->addActions(actions_);
  return menu;
}

void CutSheetActions::AddToImage(QWidget* image) {
  image->setToolTip(Hint());
  image->setContextMenuPolicy(Qt::ActionsContextMenu);
  image->addActions(actions_);
}

void CutSheetActions::AddAction(QAction* action) {
  actions_.append(action);
}

QString CutSheetActions::Hint() const {
  QStringList lines{actions_.size() > 2 ? tr("Right-click for the cut sheet and more:")
                                        : tr("Right-click for the cut sheet:")};
  for (const QAction* action : actions_) {
    const QString keys = action->shortcut().toString(QKeySequence::NativeText);
    lines << (keys.isEmpty()
                  ? WithoutMnemonic(action->text())
                  : QStringLiteral("%1 (%2)").arg(WithoutMnemonic(action->text()), keys));
  }
  return lines.join(QLatin1Char('\n'));
}

std::optional<PriceList> CutSheetActions::SheetPrices() const {
  if (link_.ProgramFolder().empty())
    return std::nullopt;
  // A broken price file stops the sheet with its line's message rather than print it unvalued.
  return LoadPriceList(
      PriceFileBeside(ChooseCaseFile(link_.ProgramFolder(), link_.ConfigFolder())).Read);
}

namespace {

// A length the sheet takes (in inches whole feet for the log rules), so that nothing need be
// asked.
bool HoldsLength(const std::string& shown, Units units, char separator) {
  try {
    return !QString::fromStdString(shown).trimmed().isEmpty() &&
           (CheckedShownLogLength(shown, units, separator), true);
  } catch (const InputRefused&) {
    return false;
  }
}

}  // namespace

bool CutSheetActions::MakeSheet(CutSheet& sheet) {
  LogPlanRequest plan = link_.PlanRequest();
  const char separator = plan.inputs.DecimalSeparator;
  const Units units = plan.units;
  std::optional<std::string> length = link_.ShownLogLength();
  if (!HoldsLength(*length, units, separator)) {
    length = LogLengthDialog::Ask(window_, separator, *length, units);
    if (!length)
      return false;
  }
  // A refused length plans nothing, nor becomes the length.
  const std::string feet = CheckedShownLogLength(*length, units, separator);
  const bool tallied = !QString::fromStdString(*length).trimmed().isEmpty();
  plan.log.length = feet;
  CutSheetRequest request{link_.CaseName(), false, tallied ? SheetPrices() : std::nullopt};
  request.sold = link_.Sold();
  request.soldThickness = request.sold.SoldThickness();
  if (request.prices)  // the boards the sheet values, trimmed to their worth
    plan.valuer = ValuerAt(*request.prices, request.soldThickness);
  sheet = CutSheet::Make(LogPlan::Make(plan, LogPlanKeeps::TextAndDrawings), request);
  if (tallied)
    link_.SetShownLogLength(*length);
  return true;
}

void CutSheetActions::Print() {
  RunHandler(window_, [this] {
    CutSheet sheet;
    if (!MakeSheet(sheet))
      return;
    Companions().PrintCutSheet(window_, sheet, link_.KeptFiles());
  });
}

void CutSheetActions::SavePdf() {
  RunHandler(window_, [this] {
    CutSheet sheet;
    if (!MakeSheet(sheet))
      return;
    SaveFileDialog dialog(window_, tr("Save cut sheet as PDF"), lastFolder_,
                          tr("PDF files (*.pdf)"), link_.KeptFiles());
    dialog.setDefaultSuffix("pdf");  // before the overwrite question, not after it
    dialog.selectFile(SuggestedFile(sheet));
    const std::optional<QString> path = dialog.Choose();
    if (!path)
      return;
    lastFolder_ = QFileInfo(*path).absolutePath();
    KeepFolderOf(kSheetFolder, *path);
    WriteCutSheetPdf(sheet, QFile::encodeName(*path).toStdString(), LocalePaperSize());
  });
}

QString CutSheetActions::SuggestedFile(const CutSheet& sheet) const {
  QString name = sheet.caseName.empty() ? tr("cut sheet") : QString::fromStdString(sheet.caseName);
  name.replace(QLatin1Char('/'), QLatin1Char('-'));
  return QDir(lastFolder_).filePath(name + ".pdf");
}

}  // namespace brevlin
