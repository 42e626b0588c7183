#include "loaddlg/tloaddlg.h"

#include <QAction>
#include <QEvent>
#include <QFrame>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QStyledItemDelegate>
#include <algorithm>
#include <utility>

#include "utils/qt/layout_scale.h"
#include "utils/qt/run_handler.h"

namespace brevlin {

namespace {

// Gives every item of the list the same height.
class ItemHeightDelegate : public QStyledItemDelegate {
 public:
  ItemHeightDelegate(int height, QObject* parent) : QStyledItemDelegate(parent), height_(height) {}
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    return QSize(QStyledItemDelegate::sizeHint(option, index).width(), height_);
  }

 private:
  int height_;
};

}  // namespace

TLoadDlg::TLoadDlg(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint) {
  setWindowTitle(QStringLiteral("Select a case to load"));
  // Created in tab order: OK, Cancel, then the list.
  OKBtn = new QPushButton(QStringLiteral("OK"), this);
  CancelBtn = new QPushButton(QStringLiteral("Cancel"), this);
  Bevel1 = new QFrame(this);
  Bevel1->setFrameStyle(QFrame::Box | QFrame::Sunken);
  ListBox1 = new QListWidget(this);
  ListBox1->setSelectionMode(QAbstractItemView::SingleSelection);
  ListBox1->setSortingEnabled(false);
  ListBox1->setUniformItemSizes(true);
  OKBtn->setDefault(true);
  DeleteAction = new QAction(QStringLiteral("Delete"), ListBox1);
  DeleteAction->setShortcut(QKeySequence::Delete);
  DeleteAction->setShortcutContext(Qt::WidgetShortcut);
  DeleteAction->setEnabled(false);
  ListBox1->addAction(DeleteAction);
  ListBox1->setContextMenuPolicy(Qt::CustomContextMenu);
  ListBox1->installEventFilter(this);
  BuildLayout();
  connect(OKBtn, &QPushButton::clicked, this, &TLoadDlg::OKBtnClick);
  connect(CancelBtn, &QPushButton::clicked, this, &TLoadDlg::reject);
  connect(ListBox1, &QListWidget::itemDoubleClicked, this, &TLoadDlg::OKBtnClick);
  connect(ListBox1, &QWidget::customContextMenuRequested, this, &TLoadDlg::ShowListMenu);
  connect(DeleteAction, &QAction::triggered, this, &TLoadDlg::DeleteSelected);
}

void TLoadDlg::SetCaseDeleter(CaseDeleter deleter) {
  deleter_ = std::move(deleter);
  DeleteAction->setEnabled(static_cast<bool>(deleter_));
}

bool TLoadDlg::SelectedName(std::string& name) const {
  const QList<QListWidgetItem*> selected = ListBox1->selectedItems();
  if (selected.isEmpty())
    return false;
  const auto row = static_cast<std::size_t>(ListBox1->row(selected.front()));
  name = row < names_.size() ? names_[row] : selected.front()->text().toStdString();
  return true;
}

void TLoadDlg::ShowListMenu(const QPoint& at) {
  QListWidgetItem* item = ListBox1->itemAt(at);
  if (item == nullptr || !deleter_)
    return;
  ListBox1->setCurrentItem(item, QItemSelectionModel::ClearAndSelect);
  QMenu menu(this);
  menu.addAction(DeleteAction);
  menu.exec(ListBox1->viewport()->mapToGlobal(at));
}

void TLoadDlg::DeleteSelected() {
  std::string name;
  if (!deleter_ || !SelectedName(name))
    return;
  QMessageBox box(QMessageBox::Question, QStringLiteral("Confirm"),
                  QStringLiteral("Delete the case \"%1\"?").arg(QString::fromStdString(name)),
                  QMessageBox::Yes | QMessageBox::No, this);
  box.setDefaultButton(QMessageBox::No);
  box.setEscapeButton(QMessageBox::No);
  if (box.exec() != QMessageBox::Yes)
    return;
  RunHandler(this, [&] { SetCaseNames(deleter_(name)); });
}

void TLoadDlg::BuildLayout() {
  // Scaled from 120 pixels per inch as the main window is.
  const LayoutScale s(screen()->logicalDotsPerInch(), screen()->devicePixelRatio());
  setFixedSize(s.Px(385), s.Px(263));
  Bevel1->setGeometry(s.Rect(10, 10, 365, 198));
  ListBox1->setGeometry(s.Rect(64, 16, 233, 169));
  OKBtn->setGeometry(s.Rect(97, 222, 93, 30));
  CancelBtn->setGeometry(s.Rect(196, 222, 92, 30));
  // Item height 16 at design size; never less than the font needs, or names would be cut.
  const int itemHeight = std::max(s.Px(16), ListBox1->fontMetrics().height());
  ListBox1->setItemDelegate(new ItemHeightDelegate(itemHeight, ListBox1));
}

void TLoadDlg::OKBtnClick() {
  std::string name;
  if (!SelectedName(name)) {
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Brevlin"),
                    QStringLiteral("No case selected"), QMessageBox::Ok, this);
    box.exec();
    return;
  }
  SelectedCase = name;
  done(kOK);
}

void TLoadDlg::SetCaseNames(const std::vector<std::string>& names) {
  ListBox1->clear();
  names_ = names;
  QStringList texts;
  texts.reserve(static_cast<qsizetype>(names.size()));
  for (const std::string& name : names)
    texts.append(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
  // In one insertion: added one by one, the view takes time that grows faster than the list.
  ListBox1->addItems(texts);
  // The first case chosen, so that OK, where the focus lands, loads a case at once.
  ListBox1->setCurrentRow(names.empty() ? -1 : 0);
}

bool TLoadDlg::eventFilter(QObject* watched, QEvent* event) {
  // A list entered by the keyboard with nothing chosen (the user took the choice off) chooses
  // its first case, so that Enter loads what the focus frame shows.
  if (watched == ListBox1 && event->type() == QEvent::FocusIn &&
      ListBox1->selectedItems().isEmpty() && ListBox1->count() > 0)
    ListBox1->setCurrentRow(0, QItemSelectionModel::ClearAndSelect);
  return QDialog::eventFilter(watched, event);
}

// Esc, the close box and the Cancel button all end here.
void TLoadDlg::reject() {
  done(kCancel);
}

void TLoadDlg::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (event->spontaneous() || screen() == nullptr)
    return;
  QRect frame = frameGeometry();
  frame.moveCenter(screen()->availableGeometry().center());
  move(frame.topLeft());
}

}  // namespace brevlin
