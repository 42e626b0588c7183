#pragma once

#include <QWidget>
#include <string>

#include "sawlog/sizes/sold_boards.h"

class QLabel;
class QTableWidget;

namespace brevlin {

// The boards of the log as they dry, under the tally: a heading naming the species and the
// moisture content, then each board's sawn and dry thickness x width. Hidden without a drying;
// a species or a product that cannot be used shows its problem instead.
class DrySizesTable : public QWidget {
  Q_OBJECT

 public:
  explicit DrySizesTable(QWidget* parent = nullptr);

  void Show(const SoldBoards& sold, char decimalSeparator);
  void ShowProblem(const std::string& text);
  void Clear();

  QLabel* Heading() const { return heading_; }
  QTableWidget* Table() const { return table_; }

 private:
  QLabel* heading_;
  QTableWidget* table_;
};

}  // namespace brevlin
