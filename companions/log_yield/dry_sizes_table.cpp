#include "companions/log_yield/dry_sizes_table.h"

#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>

#include "companions/log_yield/read_only_table.h"
#include "sawlog/sizes/sold_lines.h"

namespace brevlin {

namespace {

QString Q(const std::string& text) {
  return QString::fromStdString(text);
}

}  // namespace

DrySizesTable::DrySizesTable(QWidget* parent)
    : QWidget(parent),
      heading_(new QLabel),
      table_(NewReadOnlyTable({tr("Board"), tr("Sawn (in)"), tr("Dry (in)")}, "DrySizes")) {
  heading_->setObjectName("DrySizesHeading");
  heading_->setWordWrap(true);
  table_->setAccessibleName(tr("Dry sizes of the boards"));
  table_->setSelectionMode(QAbstractItemView::NoSelection);
  table_->setToolTip(
      tr("Each board's thickness x width as sawn and as dried (File > Species and "
         "moisture...)"));
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->addWidget(heading_);
  column->addWidget(table_);
  Clear();
}

void DrySizesTable::Show(const SoldBoards& sold, char separator) {
  if (!sold.drying) {
    Clear();
    return;
  }
  heading_->setText(Q(DryingText(sold, separator)) + tr(", thickness x width in inches:"));
  std::vector<QStringList> rows;
  for (const SoldBoard& board : sold.boards)
    rows.push_back({tr("Face %1 board %2").arg(board.face).arg(board.board.planned.Number),
                    Q(BoardSizeText(board.board.thickness, board.board.width, separator)),
                    Q(BoardSizeText(board.dry->thickness, board.dry->width, separator))});
  SetTableRows(table_, rows);
  table_->show();
  show();
}

void DrySizesTable::ShowProblem(const std::string& text) {
  heading_->setText(Q(text));
  SetTableRows(table_, {});
  table_->hide();
  show();
}

void DrySizesTable::Clear() {
  heading_->clear();
  SetTableRows(table_, {});
  hide();
}

}  // namespace brevlin
