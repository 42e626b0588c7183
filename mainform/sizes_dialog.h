#pragma once

#include <QDialog>
#include <QStringList>
#include <string>

class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QTableWidget;

namespace brevlin {

// The sizes table to edit: one row per product (sold, sawn, as in the sizes file), rows added and
// removed, and a helper that fills the current row's sawn thickness from a wanted dry thickness,
// a species, a moisture content and a planing allowance. Save reads the table as the file would be
// read and writes it whole to `writePath`; rows the reader refuses show their messages ("Line 3:
// ...", one a line; the row headers are those lines), the first of them selected, and the
// dialog stays open with nothing written. Cancel writes nothing.
class SizesDialog : public QDialog {
  Q_OBJECT

 public:
  // The rows of the table in readPath (the defaults without a file) and the species beside it.
  // Throws ReadError, SizesError and SpeciesError for files that cannot be used.
  SizesDialog(const std::string& readPath, const std::string& writePath, bool makeFolder,
              QWidget* parent = nullptr);

  QTableWidget* Table() const { return table_; }
  QLabel* ErrorLabel() const { return error_; }
  QComboBox* SpeciesBox() const { return species_; }
  QDoubleSpinBox* MoistureBox() const { return moisture_; }
  QDoubleSpinBox* DryBox() const { return dry_; }
  QDoubleSpinBox* PlaningBox() const { return planing_; }

  void AddRow(const QStringList& cells = {});
  void RemoveSelectedRows();
  // The current row's sawn cell: the green thickness for the helper's dry thickness, up to the
  // next thousandth of an inch.
  void FillSawnFromDry();
  void Save();

 private:
  void NumberRows();
  std::string TableText() const;

  std::string writePath_;
  bool makeFolder_;
  std::string speciesPath_;
  QTableWidget* table_;
  QLabel* error_;
  QComboBox* species_;
  QDoubleSpinBox* moisture_;
  QDoubleSpinBox* dry_;
  QDoubleSpinBox* planing_;
};

class MainWindowLink;

// Opens the dialog on the sizes table beside the price list of the link's case file. A file
// that cannot be used is shown in a message box and nothing opens. True when a table was saved.
bool EditSizes(MainWindowLink& link, QWidget* parent);

}  // namespace brevlin
