#pragma once

#include <QDialog>
#include <string>

#include "sawlog/sizes/species.h"

class QComboBox;
class QDoubleSpinBox;

namespace brevlin {

// How a case's boards dry, as the case stores it: a species key and a moisture content in percent
// (written with a point); both empty: the boards are given as sawn.
struct DryingSetting {
  std::string species;
  std::string moisture;

  bool operator==(const DryingSetting&) const = default;
};

// "Species and moisture...": the species the boards are of (none, or one of `species`) and the
// moisture content they dry to, 0 to 30 percent. A species the table lacks is listed, marked, so
// that OK keeps it.
class DryingDialog : public QDialog {
  Q_OBJECT

 public:
  DryingDialog(const SpeciesTable& species, const DryingSetting& current,
               QWidget* parent = nullptr);

  QComboBox* SpeciesBox() const { return species_; }
  QDoubleSpinBox* MoistureBox() const { return moisture_; }
  // What the boxes say: none chosen gives both empty.
  DryingSetting Chosen() const;

 private:
  QComboBox* species_;
  QDoubleSpinBox* moisture_;
};

}  // namespace brevlin
