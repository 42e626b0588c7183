#pragma once

#include <QDialog>
#include <QString>
#include <QStringList>
#include <optional>
#include <string>
#include <vector>

#include "sawlog/prices/price_file_place.h"
#include "sawlog/prices/price_list.h"

class QLabel;
class QTableWidget;

namespace brevlin {

class MainWindowLink;

// The sawyer's price list as a table to edit: one row per price (item, thickness, min_width,
// price, rule, as in the price file), rows added and removed, Save or Cancel. Save reads the
// table as the price file would be read and writes the list whole to place.Write; a row the
// reader refuses shows its message ("Row 2: ...", the rows numbered from 1) and the dialog stays
// open with nothing written. Cancel writes nothing; Esc and the close box ask first when the
// table was edited. The save is locked as a case save is, and writes only over the file the
// dialog read: when another window or program saved it since, a box shows what changed and
// offers to reload it (the edits here dropped), to save over it (its changes dropped) or to go
// back to the edits, with nothing written. A list in millimetres (its rows' units column) is
// shown in millimetres and prices a cubic metre and saved so; a list is never turned from one
// units to the other.
class PriceListDialog : public QDialog {
  Q_OBJECT

 public:
  // The rows of the list in place.Read, or a board, a cant and a log row to fill in when there
  // is no file, in `newListUnits`. Throws ReadError and PriceListError for a file that cannot be
  // used.
  PriceListDialog(const PriceFilePlace& place, QWidget* parent = nullptr,
                  Units newListUnits = Units::Inches);

  // The units the table is in, and the list is saved in.
  Units TableUnits() const { return units_; }

  QTableWidget* Table() const { return table_; }
  QLabel* ErrorLabel() const { return error_; }

  void AddRow(const QStringList& cells = {});
  void RemoveSelectedRows();
  // Writes the table's list and accepts; on a refused row or a failed write, shows why and
  // stays open.
  void Save();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  // Asks Save, Discard or Cancel when the table was edited; true when the dialog may go.
  bool MayDropEdits();
  void NumberRows();
  // A reader's "Line N: ..." as the row of the table it is about: "Row N-1: ...".
  static QString RowMessage(const QString& message);
  void SelectRowOf(const QString& message);
  std::string TableText() const;
  void ShowRows(const std::optional<PriceList>& list);
  // The columns' titles and the note in the table's units.
  void ShowUnits();
  // What the user chose about a file changed since it was read: true when the save goes on.
  bool SettleChange(const std::optional<std::string>& found);

  PriceFilePlace place_;
  Units units_;
  std::optional<std::string> read_;  // the text of place_.Write as read; nullopt: no file
  char separator_;  // the user's decimal separator, in which the table shows its numbers
  QTableWidget* table_;
  QLabel* error_;
  QLabel* note_;
  bool edited_ = false;
};

// Opens the dialog on the price list beside the link's case file; after a save the link tells
// the companions (PricesChanged). A price file that cannot be used is shown in a message box
// and nothing opens. True when a list was saved.
bool EditPrices(MainWindowLink& link, QWidget* parent);

}  // namespace brevlin
