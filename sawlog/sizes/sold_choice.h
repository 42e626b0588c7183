#pragma once
// What a log is sawn and dried for: the product it is sawn for, and the species and moisture
// content its boards dry to. Either may be left out; with neither, boards are counted as sawn.

#include <optional>

#include "sawlog/sizes/dry_size.h"
#include "sawlog/sizes/sold_sizes.h"
#include "utils/extended.h"

namespace brevlin {

struct SoldChoice {
  std::optional<SoldSize> product;
  std::optional<Drying> drying;

  bool Chosen() const { return product || drying; }
  // The sold thickness the value counts boards at; nullopt without a product.
  std::optional<Extended> SoldThickness() const {
    if (!product)
      return std::nullopt;
    return product->sold.inches;
  }
};

}  // namespace brevlin
