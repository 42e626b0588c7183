#pragma once

#include <QWidget>
#include <functional>
#include <vector>

#include "sawlog/order/order_line.h"
#include "utils/kept_files.h"

class QLabel;
class QPushButton;
class QTableWidget;

namespace brevlin {

// The order typed as a table, one order line a row, in the columns of an order file
// (kOrderColumns), each header's tooltip saying its unit and range. Rows are numbered as the
// lines of the order file they make (the header is line 1), the numbers the plan names. Every
// edit checks its row: a bad cell is marked, its message in its tooltip, and the current row's
// message shows under the table. "Open order..." reads an order file's cells into the table,
// bad ones included; "Save order as..." writes the table as an order file through the one file
// writer, never over a kept file.
class OrderEditor : public QWidget {
  Q_OBJECT

 public:
  OrderEditor(char decimalSeparator, std::function<std::vector<KeptFile>()> keptFiles,
              QWidget* parent = nullptr);

  QTableWidget* Table() const { return table_; }
  QLabel* RowError() const { return rowError_; }

  // Some row holds a cell.
  bool HasLines() const;
  // The order the table holds, read as its file would be. Throws OrderError naming each bad
  // line ("Line 3: ...") or an order without lines.
  Order TypedOrder() const;
  // The order file opened or saved last; empty for an order typed and never saved.
  QString Path() const { return path_; }

  // Reads the file into the table; throws OrderError or the error of a file that cannot be read,
  // and leaves the table as it was.
  void OpenFile(const QString& path);
  // Writes the table as an order file; throws WriteError.
  void SaveFile(const QString& path);

  // A line below the current one (the window's Insert, while this tab is shown), and the
  // selected lines removed (Delete in the table).
  void AddLine();
  void RemoveLines();

  // The table was changed since it was opened or saved.
  bool Modified() const { return modified_; }
  // True when the table may be dropped: not modified, or the user saved it or chose to drop
  // it; false when the user cancelled.
  bool MayDrop();

 private:
  QWidget* BuildButtons();
  void Open();
  bool SaveAs();
  void SetRows(const std::vector<std::vector<std::string>>& rows);
  std::vector<std::vector<std::string>> Rows() const;
  void NumberRows();
  void CheckRow(int row);
  void ShowRowError();

  char decimalSeparator_;
  std::function<std::vector<KeptFile>()> keptFiles_;
  QTableWidget* table_;
  QLabel* notice_;
  QLabel* rowError_;
  QString path_;
  QString folder_;
  bool filling_ = false;  // the table is being filled: its rows are checked once it is whole
  bool modified_ = false;
};

}  // namespace brevlin
