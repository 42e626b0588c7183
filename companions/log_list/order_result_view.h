#pragma once

#include <QDialog>

#include "companions/log_list/order_fill.h"

class QTableWidget;

namespace brevlin {

// A filled order: first the order file's own lines (what was asked), then as the tool's --order
// tables show it: the plan's totals (status, gap, value,
// cost, margin, the greedy plan's value), each order line asked, filled and short, and each log
// with its pattern and the pieces it gives. A window of its own, not modal; deleted on close.
class OrderResultView : public QDialog {
  Q_OBJECT

 public:
  // The order file's warnings show above the tables.
  OrderResultView(const FilledOrder& order, const QString& orderName, QWidget* parent);

  QTableWidget* AskedTable() const { return order_; }
  QTableWidget* SummaryTable() const { return summary_; }
  QTableWidget* LinesTable() const { return lines_; }
  QTableWidget* LogsTable() const { return logs_; }

 private:
  QTableWidget* order_;
  QTableWidget* summary_;
  QTableWidget* lines_;
  QTableWidget* logs_;
};

}  // namespace brevlin
