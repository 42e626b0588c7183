#include "mainform/drying_dialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QLabel>

#include "sawlog/sizes/dry_size.h"
#include "utils/number_text.h"
#include "utils/parse_float.h"

namespace brevlin {

namespace {

QString Q(const std::string& text) {
  return QString::fromStdString(text);
}

// Air-dried hardwood's usual moisture is 12 to 15 percent, kiln-dried 6 to 8.
constexpr double kFirstMoisture = 8;

}  // namespace

DryingDialog::DryingDialog(const SpeciesTable& species, const DryingSetting& current,
                           QWidget* parent)
    : QDialog(parent), species_(new QComboBox), moisture_(new QDoubleSpinBox) {
  setObjectName("DryingDialog");
  setWindowTitle(tr("Species and moisture"));
  species_->setObjectName("DryingSpeciesBox");
  species_->addItem(tr("none: boards as sawn"));
  for (const Species& s : species.All())
    species_->addItem(tr("%1 (%2)").arg(Q(s.name), Q(s.key)), Q(s.key));
  if (!current.species.empty()) {
    const Species* known = species.Find(current.species);
    const int index = known ? species_->findData(Q(known->key)) : -1;
    if (index > 0) {
      species_->setCurrentIndex(index);
    } else {
      species_->addItem(tr("%1 (not in the species table)").arg(Q(current.species)),
                        Q(current.species));
      species_->setCurrentIndex(species_->count() - 1);
    }
  }
  moisture_->setObjectName("DryingMoistureBox");
  moisture_->setRange(0, kFibreSaturationPercent);
  moisture_->setDecimals(1);
  moisture_->setSuffix(QStringLiteral(" %"));
  const std::optional<Extended> kept = ParseFloat(current.moisture, '.');
  moisture_->setValue(kept ? static_cast<double>(kept->value()) : kFirstMoisture);
  species_->setToolTip(
      tr("The species the log is of: each board's dry thickness and width is "
         "worked out from its shrinkage (File > Species and moisture...)"));
  moisture_->setToolTip(
      tr("The moisture content the boards dry to, percent of the ovendry "
         "weight; at 30 (green) they keep their sawn size"));

  auto* form = new QFormLayout(this);
  form->addRow(tr("&Species:"), species_);
  form->addRow(tr("&Moisture content:"), moisture_);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
  form->addRow(buttons);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  const auto enable = [this] { moisture_->setEnabled(species_->currentIndex() > 0); };
  connect(species_, &QComboBox::currentIndexChanged, this, enable);
  enable();
}

DryingSetting DryingDialog::Chosen() const {
  if (species_->currentIndex() <= 0)
    return {};
  // As the box shows it, not as the double it holds: 12.3, not 12.300000000000000711.
  const std::string shown =
      QString::number(moisture_->value(), 'f', moisture_->decimals()).toStdString();
  return {species_->currentData().toString().toStdString(),
          ShortestNumberText(*ParseFloat(shown, '.'))};
}

}  // namespace brevlin
