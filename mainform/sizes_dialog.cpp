#include "mainform/sizes_dialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableWidget>
#include <QVBoxLayout>
#include <optional>
#include <system_error>

#include "mainform/cases/case_file_place.h"
#include "mainform/main_window_link.h"
#include "sawlog/prices/price_file_place.h"
#include "sawlog/sizes/dry_size.h"
#include "sawlog/sizes/sold_sizes.h"
#include "sawlog/sizes/species.h"
#include "sawlog/sizes/table_rows.h"
#include "utils/csv_field.h"
#include "utils/number_text.h"
#include "utils/posix_file_system.h"
#include "utils/qt/table_widget_rows.h"

namespace brevlin {

namespace {

QString Q(const std::string& text) {
  return QString::fromStdString(text);
}

const QStringList kColumns = {"sold", "sawn"};

// Up to the next thousandth: a board sawn at the figure shown still reaches its size.
std::string ThousandthsUp(Extended inches) {
  const Extended thousandths = inches * Extended(1000);
  std::int64_t up = Trunc64(thousandths);
  if (Extended::FromInt(up) < thousandths)
    ++up;
  return ShortestNumberText(Extended::FromInt(up) / Extended(1000));
}

QDoubleSpinBox* SpinBox(const char* name, double low, double high, double step, double value) {
  auto* box = new QDoubleSpinBox;
  box->setObjectName(name);
  box->setDecimals(4);
  box->setRange(low, high);
  box->setSingleStep(step);
  box->setValue(value);
  return box;
}

}  // namespace

SizesDialog::SizesDialog(const std::string& readPath, const std::string& writePath, bool makeFolder,
                         QWidget* parent)
    : QDialog(parent),
      writePath_(writePath),
      makeFolder_(makeFolder),
      speciesPath_(FileBeside(readPath, kSpeciesFileName)),
      table_(new QTableWidget(0, static_cast<int>(kColumns.size()))),
      error_(new QLabel),
      species_(new QComboBox),
      moisture_(SpinBox("SizesMoistureBox", 0, kFibreSaturationPercent, 1, 8)),
      dry_(SpinBox("SizesDryBox", 0.0625, 64, 0.125, 1)),
      planing_(SpinBox("SizesPlaningBox", 0, 1, 0.0625, kDefaultPlaningInches)) {
  setWindowTitle(tr("Sizes"));
  setObjectName("SizesDialog");
  table_->setObjectName("SizesTable");
  table_->setHorizontalHeaderLabels(kColumns);
  table_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
  table_->verticalHeader()->setToolTip(tr("The line of the sizes file"));
  table_->setSelectionBehavior(QAbstractItemView::SelectRows);
  error_->setObjectName("SizesErrorLabel");
  error_->setWordWrap(true);
  error_->setStyleSheet("color: #b00000; font-weight: bold");
  error_->hide();

  auto* note = new QLabel(
      tr("Each thickness lumber is sold at (in quarters, as 4/4, or in inches), with the "
         "thickness to saw it at, green and rough.\nKept in %1")
          .arg(Q(writePath_.empty() ? readPath : writePath_)));
  note->setWordWrap(true);
  note->setTextInteractionFlags(Qt::TextSelectableByMouse);

  auto* add = new QPushButton(tr("&Add row"));
  auto* remove = new QPushButton(tr("&Remove row"));
  add->setObjectName("AddSizeBtn");
  remove->setObjectName("RemoveSizeBtn");
  auto* rowButtons = new QHBoxLayout;
  rowButtons->addWidget(add);
  rowButtons->addWidget(remove);
  rowButtons->addStretch(1);

  // The species to dry, from the built-in ones and the user's file.
  species_->setObjectName("SizesSpeciesBox");
  const SpeciesTable species = LoadSpeciesTable(speciesPath_);
  for (const Species& s : species.All())
    species_->addItem(Q(s.name), Q(s.key));
  species_->setCurrentIndex(std::max(0, species_->findData("red-oak")));
  auto* fill = new QPushButton(tr("&Fill sawn"));
  fill->setObjectName("FillSawnBtn");
  fill->setToolTip(
      tr("Sets the selected row's sawn thickness to what dries and planes to the "
         "dry thickness"));
  auto* helper = new QFormLayout;
  helper->addRow(tr("Species:"), species_);
  helper->addRow(tr("Moisture content, %:"), moisture_);
  helper->addRow(tr("Dry thickness, in:"), dry_);
  helper->addRow(tr("Planed off, in:"), planing_);
  helper->addRow(QString(), fill);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Save | QDialogButtonBox::Cancel);
  auto* column = new QVBoxLayout(this);
  column->addWidget(note);
  column->addWidget(table_, 1);
  column->addLayout(rowButtons);
  column->addLayout(helper);
  column->addWidget(error_);
  column->addWidget(buttons);

  connect(add, &QPushButton::clicked, this, [this] { AddRow(); });
  connect(remove, &QPushButton::clicked, this, &SizesDialog::RemoveSelectedRows);
  connect(fill, &QPushButton::clicked, this, &SizesDialog::FillSawnFromDry);
  connect(buttons, &QDialogButtonBox::accepted, this, &SizesDialog::Save);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

  const SizesTable sizes = LoadSizesTable(readPath);
  for (const SoldSize& size : sizes.Sizes())
    AddRow({Q(size.sold.Text()), Q(size.sawn.Text())});
  // Room for the default rows and one more without scrolling.
  table_->setMinimumHeight(table_->horizontalHeader()->sizeHint().height() +
                           table_->verticalHeader()->defaultSectionSize() * 9);
  resize(fontMetrics().horizontalAdvance('x') * 56, fontMetrics().height() * 32);
}

void SizesDialog::AddRow(const QStringList& cells) {
  const int row = AppendTableRow(*table_, cells);
  NumberRows();
  if (cells.isEmpty())
    table_->setCurrentCell(row, 0);
}

void SizesDialog::RemoveSelectedRows() {
  RemoveChosenTableRows(*table_);
  NumberRows();
}

void SizesDialog::FillSawnFromDry() {
  const int row = table_->currentRow();
  if (row < 0) {
    error_->setText(tr("Select the row whose sawn thickness to fill."));
    error_->show();
    return;
  }
  try {
    const SpeciesTable table = LoadSpeciesTable(speciesPath_);
    const Species* species = table.Find(species_->currentData().toString().toStdString());
    if (species == nullptr)
      throw SpeciesError("No such species");
    const Drying drying(*species, Extended(static_cast<long double>(moisture_->value())));
    const Extended green =
        GreenThicknessFor(Extended(static_cast<long double>(dry_->value())),
                          Extended(static_cast<long double>(planing_->value())), drying);
    table_->item(row, 1)->setText(Q(ThousandthsUp(green)));
    error_->hide();
  } catch (const Error& e) {
    error_->setText(Q(e.what()));
    error_->show();
  }
}

// Each row headed with its line in the text Save reads, so that "Line N" points at it.
void SizesDialog::NumberRows() {
  NumberTableRows(*table_, 2);  // the header is line 1
}

std::string SizesDialog::TableText() const {
  std::string text = kColumns.join(",").toStdString() + "\n";
  for (int r = 0; r < table_->rowCount(); ++r) {
    std::vector<std::string> cells;
    bool blank = true;
    for (int c = 0; c < table_->columnCount(); ++c) {
      const QTableWidgetItem* item = table_->item(r, c);
      cells.push_back(item ? item->text().trimmed().toStdString() : std::string());
      blank = blank && cells.back().empty();
    }
    // A row left empty is a blank line, skipped as the file's are, and the lines stay the rows.
    text += (blank ? std::string() : TableLine(cells)) + "\n";
  }
  return text;
}

void SizesDialog::Save() {
  try {
    const SizesTable sizes = SizesTable::Parse(TableText());
    if (writePath_.empty())
      throw WriteError(kSizesFileName, "there is no folder to keep the sizes table in");
    if (makeFolder_) {
      const std::string folder = writePath_.substr(0, writePath_.rfind('/'));
      try {
        PosixFiles().MakeFolders(folder);
      } catch (const std::system_error& e) {
        throw WriteError(writePath_, e.code().message());
      }
    }
    SaveSizesTable(writePath_, sizes);
  } catch (const Error& e) {
    error_->setText(Q(e.what()));
    error_->show();
    static const QRegularExpression line("^Line (\\d+):");
    const QRegularExpressionMatch match = line.match(error_->text());
    const int row = match.hasMatch() ? match.captured(1).toInt() - 2 : -1;
    if (row >= 0 && row < table_->rowCount())
      table_->selectRow(row);
    return;
  }
  accept();
}

bool EditSizes(MainWindowLink& link, QWidget* parent) {
  const PriceFilePlace prices =
      PriceFileBeside(ChooseCaseFile(link.ProgramFolder(), link.ConfigFolder()));
  const std::string write = prices.Write.empty() ? std::string() : SizesFileBeside(prices.Write);
  std::optional<SizesDialog> dialog;
  try {
    dialog.emplace(SizesFileBeside(prices.Read), write, prices.MakeFolder, parent);
  } catch (const Error& e) {
    QMessageBox::warning(parent, QObject::tr("Sizes"), Q(e.what()));
    return false;
  }
  return dialog->exec() == QDialog::Accepted;
}

}  // namespace brevlin
