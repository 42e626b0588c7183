// The main window's lumber as it is sold: the "Saw for" choice beside the board thickness box,
// the case's species and moisture content, and the tables they are read from.

#include <QLabel>
#include <QLineEdit>
#include <QStatusBar>
#include <cmath>

#include "mainform/cases/case_file_place.h"
#include "mainform/drying_dialog.h"
#include "mainform/main_window_link.h"
#include "mainform/model/saw_model.h"
#include "mainform/saw_for_box.h"
#include "mainform/sizes_dialog.h"
#include "mainform/tform1.h"
#include "mainform/widgets/labeled_edit.h"
#include "sawlog/prices/price_file_place.h"
#include "sawlog/sizes/species.h"
#include "utils/errors.h"
#include "utils/number_text.h"
#include "utils/parse_float.h"
#include "utils/qt/layout_scale.h"
#include "utils/qt/run_handler.h"

namespace brevlin {

namespace {

// Two box texts of one thickness: a text converted from millimetres comes back within this.
constexpr long double kSameThicknessInches = 1e-6L;

}  // namespace

void TForm1::BuildSawFor(const LayoutScale& s) {
  sawFor_ = new SawForBox(Panel1);
  sawFor_->setGeometry(s.Rect(602, 96, 96, 24));
  sawForLabel_ = new QLabel(tr("Saw f&or"), Panel1);
  sawForLabel_->setObjectName("SawForLabel");
  sawForLabelHome_ = s.Rect(626, 77, 64, 16);
  sawForLabel_->setBuddy(sawFor_);
  PlaceSawForLabel();
  connect(sawFor_, &SawForBox::ProductChosen, this, &TForm1::SawForChosen);
  // After ProductChosen has put the product's thickness in its box (connected before this).
  connect(sawFor_, &QComboBox::activated, this, [this] { emit link_->SoldChanged(); });
  // A thickness typed or put in by hand is no longer the product's: it is sold as sawn.
  connect(ThickEdt, &QLineEdit::textChanged, this, &TForm1::DropSawForUnlessSawn);

  dryingLabel_ = new QLabel;
  dryingLabel_->setObjectName("DryingLabel");
  dryingLabel_->hide();
  statusBar_->addWidget(dryingLabel_);
}

void TForm1::PlaceSawForLabel() {
  const QSize text = sawForLabel_->sizeHint();
  QRect place(sawForLabelHome_.topLeft(), sawForLabelHome_.size().expandedTo(text));
  // The caption's row is free past the box up to the note below it, so the label may go there.
  // The caption keeps its widest size after a switch back to inches; its text ends sooner.
  const QLabel* caption = ThickEdt->EditLabel();
  const int captionEnd = caption->x() + std::min(caption->width(), caption->sizeHint().width());
  const int gap = sawForLabel_->fontMetrics().averageCharWidth();
  if (place.left() < captionEnd + gap)
    place.moveLeft(captionEnd + gap);
  sawForLabel_->setGeometry(place);
}

void TForm1::SawForChosen(const SoldSize& size) {
  ThickEdt->setText(QString::fromStdString(
      ShownText(ShortestNumberText(size.sawn.inches, decimalSeparator_), Quantity::Section)));
}

void TForm1::DropSawForUnlessSawn() {
  std::optional<SoldSize> product;
  try {
    product = sawFor_->Product();
  } catch (const InputRefused&) {
    return;  // a product the table lacks has no sawn thickness to disagree with
  }
  if (!product)
    return;
  Extended planned;
  try {
    planned = ParseInputs(PlannedInputs(), decimalSeparator_).BoardThick;
  } catch (const Error&) {
    return;  // the plan says what is wrong with the text
  }
  if (std::fabs((planned - product->sawn.inches).value()) > kSameThicknessInches) {
    sawFor_->Choose({});
    emit link_->SoldChanged();
  }
}

std::string TForm1::PricePath() const {
  return PriceFileBeside(ChooseCaseFile(ExeDir, ConfigDir)).Read;
}

void TForm1::ReloadSizes() {
  if (ExeDir.empty()) {
    sawFor_->SetSizes(SizesTable::Defaults());
    return;
  }
  try {
    sawFor_->SetSizes(LoadSizesTable(SizesFileBeside(PricePath())));
  } catch (const Error& e) {
    sawFor_->SetSizesProblem(e.what());
  }
}

void TForm1::EditSizesTable() {
  if (EditSizes(*link_, this)) {
    ReloadSizes();
    emit link_->SoldChanged();
  }
}

void TForm1::EditDrying() {
  RunHandler(this, [this] {
    const SpeciesTable species =
        ExeDir.empty() ? SpeciesTable::BuiltIn() : LoadSpeciesTable(SpeciesFileBeside(PricePath()));
    DryingDialog dialog(species, drying_, this);
    if (dialog.exec() == QDialog::Accepted)
      SetDrying(dialog.Chosen());
  });
}

void TForm1::SetDrying(const DryingSetting& drying) {
  const bool changed = drying != drying_;
  drying_ = drying;
  dryingLabel_->setVisible(!drying_.species.empty());
  dryingLabel_->setText(
      tr("Dry: %1 at %2%")
          .arg(QString::fromStdString(drying_.species), QString::fromStdString(drying_.moisture)));
  dryingLabel_->setToolTip(
      tr("The species and moisture content the boards dry to, saved with "
         "the case (File > Species and moisture...)"));
  if (changed)
    emit link_->SoldChanged();
}

SoldChoice TForm1::Sold() const {
  SoldChoice choice;
  choice.product = sawFor_->Product();
  if (drying_.species.empty())
    return choice;
  const SpeciesTable table =
      ExeDir.empty() ? SpeciesTable::BuiltIn() : LoadSpeciesTable(SpeciesFileBeside(PricePath()));
  const Species* species = table.Find(drying_.species);
  if (species == nullptr)
    throw InputRefused("No species \"" + drying_.species + "\": the species are " +
                       table.KeysText());
  const std::optional<Extended> moisture = ParseFloat(drying_.moisture, '.');
  if (!moisture)
    throw InputRefused("The moisture content \"" + drying_.moisture +
                       "\" is no number: give a percent from 0 to 30");
  choice.drying = Drying(*species, *moisture);
  return choice;
}

}  // namespace brevlin
