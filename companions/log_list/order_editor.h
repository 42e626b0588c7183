#pragma once

#include <QWidget>
#include <functional>
#include <vector>

#include "mainform/model/units.h"
#include "sawlog/order/order_line.h"
#include "utils/kept_files.h"

class QLabel;
class QPushButton;
class QTableWidget;
class QUndoStack;

namespace brevlin {

// The order typed as a table, one order line a row, in the columns of an order file
// (kOrderColumns), each header's tooltip saying its unit and range. Rows are numbered as the
// lines of the order file they make (the header is line 1), the numbers the plan names. Every
// edit checks its row: a bad cell is marked, its message in its tooltip, and the current row's
// message shows under the table. "Open order..." reads an order file's cells into the table,
// bad ones included, each number with the user's separator; "Save order as..." writes the table
// as an order file through the one file writer, its numbers with a point, never over a kept file.
// Cells typed, lines added and lines removed are undo commands on Edits(), which the window's
// Edit menu undoes and redoes while this tab is shown. A line's empty Units cell is the main
// window's units (the heads say them), saved as such; a file's line without one is inches.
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
  // The main window's units: those of a line whose Units cell is empty. A switch writes the
  // units such a line had into its cell, so that it stays the same line.
  void SetUnits(Units units);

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
  bool Modified() const;
  QUndoStack* Edits() const { return edits_; }

  // The file dialogs of the buttons (and of the window's Ctrl+O and Ctrl+S while this tab shows);
  // SaveAs is false when cancelled or failed (after its error box).
  void Open();
  bool SaveAs();

  // For the undo commands: a cell's text, lines put in at `row` (each with its cells), and
  // `count` lines from `row` taken out with their cells. Each row is checked again.
  void PutCell(int row, int column, const QString& text);
  void PutLines(int row, std::vector<std::vector<std::string>> lines);
  std::vector<std::vector<std::string>> TakeLines(int row, int count);
  // True when the table may be dropped: not modified, or the user saved it or chose to drop
  // it; false when the user cancelled.
  bool MayDrop();

 private:
  QWidget* BuildButtons();
  void TakeEdit(int row, int column);
  // Sets the cell's text as no edit: the text an edit of it starts from.
  void SetCellText(int row, int column, const QString& text);
  void SetRows(const std::vector<std::vector<std::string>>& rows);
  std::vector<std::vector<std::string>> Rows() const;
  // The rows as read and saved: a line's empty Units cell says the window's units.
  std::vector<std::vector<std::string>> ReadRows() const;
  void ShowHeads();
  void NumberRows();
  void CheckRow(int row);
  void ShowRowError();

  char decimalSeparator_;
  Units units_ = Units::Inches;
  std::function<std::vector<KeptFile>()> keptFiles_;
  QTableWidget* table_;
  QLabel* notice_;
  QUndoStack* edits_;
  QLabel* rowError_;
  QString path_;
  QString folder_;
  bool filling_ = false;  // the table is being filled: its rows are checked once it is whole
};

}  // namespace brevlin
