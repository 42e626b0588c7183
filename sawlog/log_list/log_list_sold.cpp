#include "sawlog/log_list/log_list_sold.h"

#include <vector>

#include "sawlog/log_list/log_list_text.h"
#include "sawlog/sizes/dry_size.h"
#include "sawlog/sizes/sold_boards.h"
#include "utils/errors.h"
#include "utils/number_text.h"

namespace brevlin {

LogListSold::LogListSold(ListSoldDefaults defaults, std::optional<SizesTable> sizes,
                         std::string sizesName, std::optional<SpeciesTable> species)
    : defaults_(std::move(defaults)),
      sizes_(std::move(sizes)),
      sizesName_(std::move(sizesName)),
      species_(std::move(species)) {}

LogListSold::Applied LogListSold::Apply(const LogListEntry& entry, char separator) const {
  const LogRow* given = std::get_if<LogRow>(&entry);
  if (given == nullptr)
    return {entry, {}};
  LogRow row = *given;
  SoldChoice choice;
  std::vector<std::string> problems;
  if (const std::optional<WrittenThickness> sold = row.sawFor ? row.sawFor : defaults_.sawFor) {
    const SoldSize* size = sizes_ ? sizes_->Find(*sold) : nullptr;
    if (size != nullptr) {
      choice.product = *size;
      row.inputs.boardThick = ShortestNumberText(size->sawn.inches, separator);
    } else {
      problems.push_back("The sizes table " + sizesName_ + " has no row sold as " + sold->Text());
    }
  }
  const std::string key = row.species.empty() ? defaults_.species : row.species;
  const std::optional<Extended> moisture = row.moisture ? row.moisture : defaults_.moisture;
  if (!key.empty()) {
    const Species* species = species_ ? species_->Find(key) : nullptr;
    if (species == nullptr)
      problems.push_back("No species \"" + key + "\": the species are " +
                         (species_ ? species_->KeysText() : std::string("none")));
    else if (!moisture)
      problems.push_back("The species " + key + " needs a moisture content: a moisture cell or " +
                         defaults_.moistureSource);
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

LogResult PlanSoldLog(const LogListEntry& entry, const LogListSold& sold,
                      const LogPlanSettings& settings, LogPlanKeeps keeps) {
  const LogListSold::Applied applied = sold.Apply(entry, settings.Format.DecimalSeparator);
  LogResult log = PlanLog(applied.entry, settings, keeps);
  log.SoldThickness = applied.choice.SoldThickness();
  if (log.Planned() && log.Plan && applied.choice.Chosen()) {
    try {
      log.SoldBoardFeet =
          SoldBoardsOf(*log.Plan, applied.choice.product, applied.choice.drying).soldBoardFeet;
    } catch (const Error&) {
      // boards beyond the arithmetic: the log keeps its plan and tells no sold board feet
    }
  }
  return log;
}

}  // namespace brevlin
