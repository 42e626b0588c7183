#include "tools/brevlin-plan/list_sold.h"

#include <vector>

#include "sawlog/log_list/log_list_text.h"
#include "utils/number_text.h"

namespace brevlin::plan {

ListSold::ListSold(const PlanOptions& options, const CaseFilePlace& cases,
                   const LogListColumns& columns)
    : sawFor_(options.sawFor),
      speciesKey_(options.species),
      moisture_(options.moisture),
      sizesPath_(SizesFilePath(options, cases)) {
  if (sawFor_ || columns.sawFor)
    sizes_ = LoadSizesTable(sizesPath_);
  if (!speciesKey_.empty() || columns.species)
    species_ = LoadSpeciesTable(SpeciesFilePath(options, cases));
}

ListSold::Applied ListSold::Apply(const LogListEntry& entry, char separator) const {
  const LogRow* given = std::get_if<LogRow>(&entry);
  if (given == nullptr || !Chosen())
    return {entry, {}};
  LogRow row = *given;
  SoldChoice choice;
  std::vector<std::string> problems;
  if (const std::optional<WrittenThickness> sold = row.sawFor ? row.sawFor : sawFor_) {
    if (const SoldSize* size = sizes_->Find(*sold)) {
      choice.product = *size;
      row.inputs.boardThick = ShortestNumberText(size->sawn.inches, separator);
    } else {
      problems.push_back("The sizes table " + sizesPath_ + " has no row sold as " + sold->Text());
    }
  }
  const std::string key = row.species.empty() ? speciesKey_ : row.species;
  const std::optional<Extended> moisture = row.moisture ? row.moisture : moisture_;
  if (!key.empty()) {
    const Species* species = species_->Find(key);
    if (species == nullptr)
      problems.push_back("No species \"" + key + "\": the species are " + species_->KeysText());
    else if (!moisture)
      problems.push_back("The species " + key +
                         " needs a moisture content: a moisture cell or --moisture");
    else
      choice.drying = Drying(*species, *moisture);
  }
  if (!problems.empty()) {
    LogCells named;  // the name kept, so a summary row says which log it was
    named.name = row.name;
    return {LogRowError{row.line, JoinTexts(problems, "; "), named}, {}};
  }
  return {row, choice};
}

}  // namespace brevlin::plan
