#pragma once

#include <QDialog>
#include <vector>

#include "companions/log_list/order_fill.h"
#include "sawlog/log_list/log_list_source.h"
#include "sawlog/order_text/order_plan_text.h"
#include "utils/kept_files.h"

class QLabel;
class QProgressBar;
class QPushButton;
class QTableWidget;
class QTimer;

namespace brevlin {

struct CutSheet;
class LogListTask;

// A filled order as the sawyer reads it (MakeOrderPlanText): the plan's status and goal, its
// totals with their units, each log to saw with its pattern and the pieces it gives each order
// line, the logs left unsawn, and each order line asked, filled and short. Logs are named by their
// row in the log list. A double click on a log to saw opens its cut sheet in a print preview;
// "Save as PDF..." writes the order's PDF (WriteOrderPdf) and "Save as CSV..." its tables
// (OrderTablesCsv), through the one file writer and never over a kept file; the PDF is written
// on a worker under a progress bar with Cancel (a cancelled PDF leaves no file). A window of its
// own, not modal; deleted on close, which waits for a PDF being written. Its size is kept in the
// user's settings for the next view.
class OrderResultView : public QDialog {
  Q_OBJECT

 public:
  // `sheets` gives the cut sheets' images, format and prices and names the order; `kept` are the
  // files no save may replace (the order among them); `folder` is where the saves start.
  OrderResultView(FilledOrder order, const LogListSheetSettings& sheets, std::vector<KeptFile> kept,
                  const QString& orderName, const QString& folder, QWidget* parent);
  ~OrderResultView() override;

  QLabel* StatusLabel() const { return status_; }
  QTableWidget* TotalsTable() const { return totals_; }
  QTableWidget* SawnTable() const { return sawn_; }
  QTableWidget* UnsawnTable() const { return unsawn_; }
  QTableWidget* LinesTable() const { return lines_; }
  QPushButton* SavePdfButton() const { return savePdf_; }
  QPushButton* SaveCsvButton() const { return saveCsv_; }

  // The cut sheet of the log to saw in row `row` of SawnTable.
  CutSheet SheetOf(int row) const;
  // Opens the print preview of SheetOf(row); nothing for a row out of range.
  void OpenSheet(int row);
  // Writes the PDF on the worker (PdfFinished tells its end), or the CSV tables at once,
  // throwing what the writer throws.
  void StartPdf(const QString& path);
  void WriteCsv(const QString& path) const;
  QPushButton* CancelButton() const { return cancel_; }

 signals:
  // The PDF has been written (saved), or it was cancelled or failed and no file was left.
  void PdfFinished(bool saved);

 protected:
  void hideEvent(QHideEvent* event) override;

 private:
  QWidget* BuildButtons();
  void SavePdf();
  void SaveCsv();
  // The save dialog's choice, or none when it was cancelled.
  std::optional<QString> ChooseSave(const QString& caption, const QString& filter,
                                    const QString& suffix);

  FilledOrder order_;
  OrderPlanText text_;
  LogListSheetSettings sheets_;
  std::vector<KeptFile> kept_;
  QString orderName_;
  QString folder_;
  QLabel* status_;
  QTableWidget* totals_;
  QTableWidget* sawn_;
  QTableWidget* unsawn_;
  QTableWidget* lines_;
  QPushButton* savePdf_ = nullptr;
  QPushButton* saveCsv_ = nullptr;
  QProgressBar* progress_ = nullptr;
  QPushButton* cancel_ = nullptr;
  QTimer* poll_ = nullptr;
  LogListTask* task_ = nullptr;  // while a PDF is written
};

}  // namespace brevlin
