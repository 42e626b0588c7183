#pragma once

#include <QComboBox>
#include <optional>
#include <string>

#include "sawlog/sizes/sold_sizes.h"

namespace brevlin {

// "Saw for": none (boards are sold as sawn) or a product of the sizes table, named by its sold
// thickness as the table writes it ("4/4", "2"; the list adds the sawn thickness). A product a case
// names that the table lacks stays in the list, marked, so that a save keeps it and a plan says
// what is wrong.
class SawForBox : public QComboBox {
  Q_OBJECT

 public:
  explicit SawForBox(QWidget* parent = nullptr);

  // Lists the table's products after none; the choice stays where the table still names it.
  void SetSizes(const SizesTable& sizes);
  // None alone: the sizes table could not be read, as `problem` says (shown in the tooltip).
  void SetSizesProblem(const std::string& problem);

  // The sold thickness chosen as written; empty for none.
  std::string SoldText() const;
  // Chooses the product written `sold` (empty: none) without ProductChosen.
  void Choose(const std::string& sold);
  // The product chosen; nullopt for none. Throws InputRefused for a product the sizes table no
  // longer has.
  std::optional<SoldSize> Product() const;

 signals:
  // The user chose a product of the table.
  void ProductChosen(const brevlin::SoldSize& size);

 private:
  void ShowItems(const std::string& chosen);
  void UpdateToolTip();

  SizesTable sizes_;
  std::string problem_;
};

}  // namespace brevlin
