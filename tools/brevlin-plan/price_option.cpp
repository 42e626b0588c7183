#include "tools/brevlin-plan/price_option.h"

#include "sawlog/prices/price_file_place.h"

namespace brevlin::plan {

std::optional<PriceList> ChosenPrices(const PlanOptions& options, const CaseFilePlace& cases) {
  if (!options.prices)
    return LoadPriceList(PriceFileBeside(cases).Read);
  std::optional<PriceList> prices = LoadPriceList(*options.prices);
  if (!prices)
    throw ReadError(*options.prices, "there is no such file");
  return prices;
}

}  // namespace brevlin::plan
