#include "tools/brevlin-plan/list_sold.h"

namespace brevlin::plan {

namespace {

LogListSold SoldOf(const PlanOptions& options, const CaseFilePlace& cases,
                   const LogListColumns& columns) {
  const std::string sizesPath = SizesFilePath(options, cases);
  std::optional<SizesTable> sizes;
  std::optional<SpeciesTable> species;
  if (options.sawFor || columns.sawFor)
    sizes = LoadSizesTable(sizesPath);
  if (!options.species.empty() || columns.species)
    species = LoadSpeciesTable(SpeciesFilePath(options, cases));
  return LogListSold({options.sawFor, options.species, options.moisture, "--moisture"},
                     std::move(sizes), sizesPath, std::move(species));
}

}  // namespace

ListSold::ListSold(const PlanOptions& options, const CaseFilePlace& cases,
                   const LogListColumns& columns)
    : sold_(SoldOf(options, cases, columns)) {}

}  // namespace brevlin::plan
