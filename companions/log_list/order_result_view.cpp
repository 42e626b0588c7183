#include "companions/log_list/order_result_view.h"

#include <QHeaderView>
#include <QLabel>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>

namespace brevlin {

namespace {

constexpr int kWidth = 820;
constexpr int kHeight = 680;

QString Q(const std::string& text) {
  return QString::fromStdString(text);
}

QTableWidget* MakeTable(const OrderTable& table, const char* name) {
  auto* widget =
      new QTableWidget(static_cast<int>(table.rows.size()), static_cast<int>(table.header.size()));
  widget->setObjectName(name);
  widget->setEditTriggers(QAbstractItemView::NoEditTriggers);
  widget->setWordWrap(false);
  widget->verticalHeader()->hide();
  widget->horizontalHeader()->setStretchLastSection(true);
  QStringList header;
  for (const std::string& cell : table.header)
    header << Q(cell);
  widget->setHorizontalHeaderLabels(header);
  for (std::size_t r = 0; r < table.rows.size(); ++r)
    for (std::size_t c = 0; c < table.rows[r].size(); ++c)
      widget->setItem(static_cast<int>(r), static_cast<int>(c),
                      new QTableWidgetItem(Q(table.rows[r][c])));
  widget->resizeColumnsToContents();
  return widget;
}

}  // namespace

OrderResultView::OrderResultView(const FilledOrder& order, const QString& orderName,
                                 QWidget* parent)
    : QDialog(parent),
      order_(MakeTable(order.tables.order, "OrderFileTable")),
      summary_(MakeTable(order.tables.summary, "OrderSummaryTable")),
      lines_(MakeTable(order.tables.lines, "OrderLinesTable")),
      logs_(MakeTable(order.tables.logs, "OrderLogsTable")) {
  setObjectName("OrderResultView");
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(tr("Order %1").arg(orderName));
  // The one row of totals needs no room to scroll.
  summary_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  summary_->setFixedHeight(summary_->horizontalHeader()->sizeHint().height() +
                           summary_->rowHeight(0) + 2 * summary_->frameWidth() +
                           summary_->horizontalScrollBar()->sizeHint().height());
  auto* column = new QVBoxLayout(this);
  if (!order.warnings.empty()) {
    QStringList warnings;
    for (const std::string& warning : order.warnings)
      warnings << Q(warning);
    auto* notice = new QLabel(warnings.join('\n'));
    notice->setObjectName("OrderWarnings");
    notice->setWordWrap(true);
    column->addWidget(notice);
  }
  column->addWidget(new QLabel(tr("The order asked")));
  column->addWidget(order_, 1);
  column->addWidget(new QLabel(tr("The plan")));
  column->addWidget(summary_);
  column->addWidget(new QLabel(tr("The order's lines")));
  column->addWidget(lines_, 1);
  column->addWidget(new QLabel(tr("The logs")));
  column->addWidget(logs_, 2);
  resize(kWidth, kHeight);
}

}  // namespace brevlin
