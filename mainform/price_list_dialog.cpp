#include "mainform/price_list_dialog.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <iterator>
#include <optional>

#include "mainform/cases/case_file_place.h"
#include "mainform/main_window_link.h"
#include "sawlog/prices/metric_prices.h"
#include "sawlog/prices/price_file_save.h"
#include "sawlog/prices/price_rows.h"
#include "utils/qt/system_decimal_separator.h"
#include "utils/qt/table_widget_rows.h"
#include "utils/qt/unsaved_changes_box.h"

namespace brevlin {

namespace {

QString Q(const std::string& text) {
  return QString::fromStdString(text);
}

// The table's columns, in the file's order: their titles, and what each holds with its column
// of the file (the header tooltips).
struct PriceColumn {
  const char* title;
  const char* tip;
};
const PriceColumn kColumns[] = {
    {"Item", "board, cant or log (the file's item column)"},
    {"Thickness (in)",
     "a board's thickness in inches; a cant's least thickness, empty for every other cant "
     "(thickness)"},
    {"Least width (in)",
     "the narrowest board the price is for, empty: every width; a cant's least width "
     "(min_width)"},
    {"Price",
     "a board or a cant: a board foot's price, or a piece's; the log: a thousand board feet's "
     "by an inch rule, a cubic metre's by a metric one (price)"},
    {"Log rule",
     "the log's rule: doyle, scribner, international-1/4, international-1/8 or a "
     "metric scale (rule)"},
    {"Per", "a cant of a size: piece or board-foot, empty: board-foot (per)"},
    {"Name", "a cant of a size: what it is sold as, such as tie (name)"},
};
constexpr int kColumnCount = static_cast<int>(std::size(kColumns));
constexpr int kRuleColumn = 4;

// A list in millimetres: the columns whose titles and tips differ.
const PriceColumn kMetricColumns[] = {
    {"Thickness (mm)",
     "a board's thickness in millimetres; a cant's least thickness, empty for every other cant "
     "(thickness)"},
    {"Least width (mm)",
     "the narrowest board the price is for in millimetres, empty: every width; a cant's least "
     "width (min_width)"},
    {"Price (per m3)",
     "a board or a cant: a cubic metre's price, or a piece's; the log: a cubic metre's by a "
     "metric scale, a thousand board feet's by an inch rule (price)"},
};
constexpr int kFirstMetricColumn = 1;

// Every rule a price file may name, the inch rules first.
QStringList RuleKeys() {
  QStringList keys;
  for (const LogRule rule : kLogRules)
    keys << Q(LogRuleKey(rule));
  for (const LogRule rule : kMetricLogRules)
    keys << Q(LogRuleKey(rule));
  return keys;
}

// The table's rows are numbered from 1, under the file's header line.
constexpr int kFirstRowLine = 2;

// The columns of numbers: the file writes them with a point, the table with the user's
// separator.
bool NumberColumn(int column) {
  return column >= 1 && column <= 3;
}

// The changed lines a box shows of a list saved since the dialog read it; the rest are counted.
constexpr std::size_t kChangedLinesShown = 12;

// The table's rows of a list in millimetres, each figure as the list's file writes it.
std::vector<QStringList> MetricRowsOf(const PriceList& list, char separator) {
  const auto number = [separator](Quantity quantity, Extended value) {
    return Q(MetricNumberText(quantity, value)).replace(QLatin1Char('.'), QLatin1Char(separator));
  };
  const auto section = [&number](Extended value) { return number(Quantity::Section, value); };
  const auto price = [&number](Extended value) { return number(Quantity::PricePerVolume, value); };
  std::vector<QStringList> rows;
  for (const BoardPrice& board : list.Boards())
    rows.push_back({"board", section(board.Thickness),
                    board.MinWidth == Extended(0) ? QString() : section(board.MinWidth),
                    price(board.PerBoardFoot), QString(), QString(), QString()});
  rows.push_back({"cant", {}, {}, price(list.CantPerBoardFoot()), {}, {}, {}});
  for (const CantPrice& cant : list.Cants()) {
    const bool piece = cant.Per == CantUnit::Piece;
    rows.push_back(
        {"cant", section(cant.LeastThickness), section(cant.LeastWidth),
         piece ? Q(PriceNumberText(cant.Price)).replace('.', separator) : price(cant.Price),
         QString(), piece ? "piece" : "board-foot", Q(cant.Name)});
  }
  rows.push_back({"log",
                  {},
                  {},
                  Q(PriceNumberText(list.Log().PerThousand)).replace('.', separator),
                  Q(LogRuleKey(list.Log().Rule)),
                  {},
                  {}});
  return rows;
}

// The table's rows of a list, in the order of its file.
std::vector<QStringList> RowsOf(const PriceList& list, char separator) {
  if (list.TextUnits() == Units::Millimetres)
    return MetricRowsOf(list, separator);
  const auto number = [separator](Extended value) {
    return Q(PriceNumberText(value)).replace(QLatin1Char('.'), QLatin1Char(separator));
  };
  std::vector<QStringList> rows;
  for (const BoardPrice& board : list.Boards())
    rows.push_back({"board",
                    board.InQuarters ? Q(PriceThicknessText(board)) : number(board.Thickness),
                    board.MinWidth == Extended(0) ? QString() : number(board.MinWidth),
                    number(board.PerBoardFoot), QString(), QString(), QString()});
  rows.push_back({"cant", {}, {}, number(list.CantPerBoardFoot()), {}, {}, {}});
  for (const CantPrice& cant : list.Cants())
    rows.push_back({"cant", number(cant.LeastThickness), number(cant.LeastWidth),
                    number(cant.Price), QString(),
                    cant.Per == CantUnit::Piece ? "piece" : "board-foot", Q(cant.Name)});
  rows.push_back(
      {"log", {}, {}, number(list.Log().PerThousand), Q(LogRuleKey(list.Log().Rule)), {}, {}});
  return rows;
}

// The log rule's cell: a list of the rules a price file names, and none (a board or cant row).
class RuleDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&,
                        const QModelIndex&) const override {
    auto* rules = new QComboBox(parent);
    rules->setObjectName("RuleChoice");
    rules->addItem(QString());
    rules->addItems(RuleKeys());
    return rules;
  }
  void setEditorData(QWidget* editor, const QModelIndex& index) const override {
    auto* rules = static_cast<QComboBox*>(editor);
    const int at = rules->findText(index.data().toString().trimmed(), Qt::MatchFixedString);
    rules->setCurrentIndex(std::max(at, 0));
  }
  void setModelData(QWidget* editor, QAbstractItemModel* model,
                    const QModelIndex& index) const override {
    model->setData(index, static_cast<QComboBox*>(editor)->currentText());
  }
};

// A cell as a CSV field: quoted, its quotes doubled, where a comma or a quote would end it.
std::string CsvCell(const QString& cell) {
  const std::string text = cell.trimmed().toStdString();
  if (text.find_first_of(",\"\r\n") == std::string::npos)
    return text;
  std::string quoted = "\"";
  for (char c : text) {
    quoted += c;
    if (c == '"')
      quoted += '"';
  }
  return quoted + "\"";
}

}  // namespace

PriceListDialog::PriceListDialog(const PriceFilePlace& place, QWidget* parent, Units newListUnits)
    : QDialog(parent),
      place_(place),
      units_(newListUnits),
      separator_(SystemDecimalSeparator()),
      table_(new QTableWidget(0, kColumnCount)),
      error_(new QLabel),
      note_(new QLabel) {
  setWindowTitle(tr("Prices"));
  setObjectName("PriceListDialog");
  table_->setObjectName("PriceTable");
  table_->setAccessibleName(tr("Prices"));
  table_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
  table_->setItemDelegateForColumn(kRuleColumn, new RuleDelegate(table_));
  table_->verticalHeader()->setToolTip(tr("The row, as a message names it"));
  table_->setSelectionBehavior(QAbstractItemView::SelectRows);
  error_->setObjectName("PriceErrorLabel");
  error_->setWordWrap(true);
  error_->setStyleSheet("color: #b00000; font-weight: bold");
  error_->hide();

  note_->setObjectName("PriceNote");
  note_->setWordWrap(true);
  note_->setTextInteractionFlags(Qt::TextSelectableByMouse);

  auto* add = new QPushButton(tr("&Add row"));
  auto* remove = new QPushButton(tr("&Remove row"));
  add->setObjectName("AddPriceBtn");
  remove->setObjectName("RemovePriceBtn");
  auto* rowButtons = new QHBoxLayout;
  rowButtons->addWidget(add);
  rowButtons->addWidget(remove);
  rowButtons->addStretch(1);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Save | QDialogButtonBox::Cancel);

  auto* column = new QVBoxLayout(this);
  column->addWidget(note_);
  column->addWidget(table_, 1);
  column->addLayout(rowButtons);
  column->addWidget(error_);
  column->addWidget(buttons);

  connect(add, &QPushButton::clicked, this, [this] { AddRow(); });
  connect(remove, &QPushButton::clicked, this, &PriceListDialog::RemoveSelectedRows);
  connect(buttons, &QDialogButtonBox::accepted, this, &PriceListDialog::Save);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

  const std::optional<std::string> text = ReadPriceFile(place_.Read);
  ShowRows(PriceListOfFile(place_.Read, text));
  // A list read beside the program, while the user has none of their own, is saved as a new one.
  if (place_.Read == place_.Write)
    read_ = text;
  resize(fontMetrics().horizontalAdvance('x') * 116,
         fontMetrics().height() * 24);  // every title whole
  connect(table_, &QTableWidget::itemChanged, this, [this] { edited_ = true; });
  edited_ = false;  // the rows above are the file's
}

void PriceListDialog::ShowRows(const std::optional<PriceList>& list) {
  // A list is shown and saved in the units it was written in, a new one in the window's.
  if (list)
    units_ = list->TextUnits();
  ShowUnits();
  table_->setRowCount(0);
  const bool metric = units_ == Units::Millimetres;
  if (list) {
    for (const QStringList& row : RowsOf(*list, separator_))
      AddRow(row);
  } else {
    AddRow({"board", metric ? "25" : "1", "", "", "", "", ""});
    AddRow({"cant", "", "", "", "", "", ""});
    AddRow({"log", "", "", "", metric ? "jas" : "doyle", "", ""});
  }
  edited_ = false;  // the file's list, or the start rows
}

void PriceListDialog::ShowUnits() {
  const bool metric = units_ == Units::Millimetres;
  for (int c = 0; c < kColumnCount; ++c) {
    const int m = c - kFirstMetricColumn;
    const PriceColumn& column = metric && m >= 0 && m < static_cast<int>(std::size(kMetricColumns))
                                    ? kMetricColumns[m]
                                    : kColumns[c];
    auto* title = new QTableWidgetItem(tr(column.title));
    title->setToolTip(tr(column.tip));
    table_->setHorizontalHeaderItem(c, title);
  }
  const QString kept = Q(place_.Write.empty() ? place_.Read : place_.Write);
  if (metric)
    note_->setText(
        tr("In millimetres, and saved so. Boards sell by the cubic metre, by thickness, from a "
           "least width (empty: every width); cants by their least thickness and width, a piece "
           "or a cubic metre (the cant row without a size prices every other cant a cubic "
           "metre); logs cost a price a cubic metre by a metric scale (%1), or a thousand board "
           "feet by an inch rule.\nKept in %2")
            .arg(RuleKeys().mid(static_cast<int>(std::size(kLogRules))).join(", "), kept));
  else
    note_->setText(
        tr("Boards sell by the board foot, by thickness, from a least width (empty: every "
           "width); cants by their least thickness and width, a piece or a board foot (the cant "
           "row without a size prices every other cant a board foot); logs cost a price a "
           "thousand board feet by a rule (doyle, scribner, international-1/4 or "
           "international-1/8), or a cubic metre's by a metric scale.\nKept in %1")
            .arg(kept));
}

// Esc and the close box would drop the edits unseen: they ask first. Cancel drops them.
void PriceListDialog::keyPressEvent(QKeyEvent* event) {
  if (event->matches(QKeySequence::Cancel) && !MayDropEdits())
    return;
  QDialog::keyPressEvent(event);
}

void PriceListDialog::closeEvent(QCloseEvent* event) {
  if (!MayDropEdits()) {
    event->ignore();
    return;
  }
  QDialog::closeEvent(event);
}

bool PriceListDialog::MayDropEdits() {
  if (!edited_ || result() == QDialog::Accepted)
    return true;
  switch (AskToSaveChanges(this, tr("Prices"), tr("The prices have changes that are not saved."))) {
    case QMessageBox::Save:
      Save();
      return false;  // saved, the dialog is accepted; refused, it stays open with the message
    case QMessageBox::Discard:
      return true;
    default:
      return false;
  }
}

void PriceListDialog::AddRow(const QStringList& cells) {
  const int row = AppendTableRow(*table_, cells);
  NumberRows();
  edited_ = true;
  if (cells.isEmpty())
    table_->setCurrentCell(row, 0);
}

void PriceListDialog::RemoveSelectedRows() {
  if (RemoveChosenTableRows(*table_) > 0)
    edited_ = true;
  NumberRows();
}

void PriceListDialog::NumberRows() {
  NumberTableRows(*table_, 1);
}

// The reader counts the lines of the text Save reads, the header first; the table, its rows.
QString PriceListDialog::RowMessage(const QString& message) {
  static const QRegularExpression line("^Line (\\d+):");
  const QRegularExpressionMatch match = line.match(message);
  if (!match.hasMatch())
    return message;
  const int row = match.captured(1).toInt() - kFirstRowLine + 1;
  return tr("Row %1:").arg(row) + message.mid(match.capturedLength());
}

std::string PriceListDialog::TableText() const {
  // A list in millimetres says so on each board and cant row, as its file does.
  const bool metric = units_ == Units::Millimetres;
  std::string text = std::string(kPriceHeaderWithCants) + (metric ? ",units\n" : "\n");
  for (int r = 0; r < table_->rowCount(); ++r) {
    std::string row;
    bool blank = true;
    for (int c = 0; c < table_->columnCount(); ++c) {
      const QTableWidgetItem* item = table_->item(r, c);
      QString cell = item ? item->text() : QString();
      if (NumberColumn(c))
        cell.replace(QLatin1Char(separator_), QLatin1Char('.'));  // a point also stays one
      blank = blank && cell.trimmed().isEmpty();
      row += (c ? "," : "") + CsvCell(cell);
    }
    if (metric && !blank) {
      const QTableWidgetItem* item = table_->item(r, 0);
      row += item && item->text().trimmed().compare("log", Qt::CaseInsensitive) == 0 ? "," : ",mm";
    }
    // A row left empty is a blank line, skipped as the file's are, and the lines stay the rows.
    text += (blank ? std::string() : row) + "\n";
  }
  return text;
}

// The row a "Row N: ..." message is about, selected, so that the user sees which it is.
void PriceListDialog::SelectRowOf(const QString& message) {
  static const QRegularExpression rowNumber("^Row (\\d+):");
  const QRegularExpressionMatch match = rowNumber.match(message);
  const int row = match.hasMatch() ? match.captured(1).toInt() - 1 : -1;
  if (row >= 0 && row < table_->rowCount())
    table_->selectRow(row);
}

void PriceListDialog::Save() {
  try {
    const PriceList list = PriceList::Parse(TableText());
    if (place_.Write.empty())
      throw WriteError(kPriceFileName, "there is no folder to keep the price list in");
    for (;;) {
      const PriceSave save = SavePriceListIfUnchanged(place_.Write, list, read_, place_.MakeFolder);
      if (save.saved)
        break;
      if (!SettleChange(save.found))
        return;
    }
  } catch (const Error& e) {
    error_->setText(RowMessage(Q(e.what())));
    error_->show();
    SelectRowOf(error_->text());
    return;
  }
  accept();
}

bool PriceListDialog::SettleChange(const std::optional<std::string>& found) {
  QMessageBox box(QMessageBox::Warning, tr("Prices"),
                  tr("The price list %1 was changed by another window or program after this "
                     "dialog read it.")
                      .arg(Q(place_.Write)),
                  QMessageBox::NoButton, this);
  box.setObjectName("PriceChangeBox");
  // In view at once, not behind "Show Details": it is what the choice is about.
  QStringList changed;
  for (const std::string& line : ChangedLines(read_, found, kChangedLinesShown))
    changed << Q(line);
  box.setInformativeText(tr("What changed in the file:\n%1\n\nReload it (the edits here are "
                            "dropped), or save over it (its changes are dropped)?")
                             .arg(changed.join('\n')));
  QPushButton* reload = box.addButton(tr("&Reload"), QMessageBox::AcceptRole);
  QPushButton* over = box.addButton(tr("&Save over it"), QMessageBox::DestructiveRole);
  box.addButton(QMessageBox::Cancel);
  box.setDefaultButton(reload);
  box.exec();
  if (box.clickedButton() == over) {
    read_ = found;
    return true;
  }
  if (box.clickedButton() == reload) {
    // A list the file no longer holds whole shows its error, the edits kept.
    ShowRows(PriceListOfFile(place_.Write, found));
    read_ = found;
    error_->hide();
  }
  return false;
}

bool EditPrices(MainWindowLink& link, QWidget* parent) {
  const PriceFilePlace place =
      PriceFileBeside(ChooseCaseFile(link.ProgramFolder(), link.ConfigFolder()));
  std::optional<PriceListDialog> dialog;
  try {
    dialog.emplace(place, parent, link.ShownUnits());
  } catch (const Error& e) {
    QMessageBox::warning(parent, QObject::tr("Prices"), Q(e.what()));
    return false;
  }
  if (dialog->exec() != QDialog::Accepted)
    return false;
  emit link.PricesChanged();
  return true;
}

}  // namespace brevlin
