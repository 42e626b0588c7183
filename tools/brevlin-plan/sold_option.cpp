#include "tools/brevlin-plan/sold_option.h"

#include "sawlog/prices/price_file_place.h"
#include "sawlog/sizes/species.h"
#include "sawlog/yield/yield_table.h"
#include "utils/number_text.h"

namespace brevlin::plan {

namespace {

std::string PricePath(const PlanOptions& options, const CaseFilePlace& cases) {
  return options.prices ? *options.prices : PriceFileBeside(cases).Read;
}

std::optional<Drying> ChosenDrying(const PlanOptions& options, const CaseFilePlace& cases) {
  if (options.species.empty())
    return std::nullopt;
  const SpeciesTable table = LoadSpeciesTable(SpeciesFilePath(options, cases));
  const Species* species = table.Find(options.species);
  if (species == nullptr)
    throw InputRefused("No species \"" + options.species + "\": the species are " +
                       table.KeysText());
  return Drying(*species, *options.moisture);
}

}  // namespace

std::string SizesFilePath(const PlanOptions& options, const CaseFilePlace& cases) {
  return SizesFileBeside(PricePath(options, cases));
}

std::string SpeciesFilePath(const PlanOptions& options, const CaseFilePlace& cases) {
  return SpeciesFileBeside(PricePath(options, cases));
}

SoldChoice ChosenSold(const PlanOptions& options, const CaseFilePlace& cases) {
  SoldChoice choice;
  if (options.sawFor) {
    const std::string path = SizesFilePath(options, cases);
    const SizesTable sizes = LoadSizesTable(path);
    const SoldSize* size = sizes.Find(*options.sawFor);
    if (size == nullptr)
      throw InputRefused("The sizes table " + path + " has no row sold as " +
                         options.sawFor->Text());
    choice.product = *size;
  }
  choice.drying = ChosenDrying(options, cases);
  return choice;
}

std::optional<SizesTable> SizesForPrices(const PlanOptions& options, const CaseFilePlace& cases,
                                         const std::optional<PriceList>& prices) {
  if (!prices)
    return std::nullopt;
  for (const Extended t : prices->Thicknesses())
    if (prices->ThicknessInQuarters(t))
      return LoadSizesTable(SizesFilePath(options, cases));
  return std::nullopt;
}

std::string SawForDryLine(const PlanOptions& options, const CaseFilePlace& cases) {
  const Drying drying = *ChosenDrying(options, cases);
  const Extended green = GreenThicknessFor(*options.sawForDry, options.planing, drying);
  // Up to the next thousandth: sawn at the figure shown, the board still reaches its size.
  const Extended thousandths = green * Extended(1000);
  std::int64_t up = Trunc64(thousandths);
  if (Extended::FromInt(up) < thousandths)
    ++up;
  return "Saw " + DryInchesText(Extended::FromInt(up) / Extended(1000), '.') + " in green for " +
         ShortestNumberText(*options.sawForDry) + " in dry: " + drying.Of().key + " (" +
         drying.Of().name + ") at " + ShortestNumberText(drying.MoisturePercent()) + "%, " +
         ShortestNumberText(options.planing) + " in planed off";
}

}  // namespace brevlin::plan
