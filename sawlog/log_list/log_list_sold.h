#pragma once
// The product and the drying each log of a list is planned and counted by: its row's saw_for,
// species and moisture cells, else the run's own choice (the tool's options, the main window's
// boxes). The tool and the window plan a list's rows by this one rule.

#include <optional>
#include <string>

#include "sawlog/log_list/log_list_entry.h"
#include "sawlog/log_list/log_result.h"
#include "sawlog/sizes/sold_choice.h"
#include "sawlog/sizes/sold_sizes.h"
#include "sawlog/sizes/species.h"

namespace brevlin {

// What a row with empty sold cells takes.
struct ListSoldDefaults {
  std::optional<WrittenThickness> sawFor;  // nullopt: sold as sawn
  std::string species;                     // "": not dried
  std::optional<Extended> moisture;
  // Where a row's moisture may come from besides its cell, for the message of a species
  // without one: "--moisture", "the main window's moisture".
  std::string moistureSource = "--moisture";
};

class LogListSold {
 public:
  // Sold and dried as sawn: Apply gives every row back as it is.
  LogListSold() = default;
  // `sizes` is needed where the defaults or a row name a product, `species` where they name a
  // species; `sizesName` names the sizes table in messages.
  LogListSold(ListSoldDefaults defaults, std::optional<SizesTable> sizes, std::string sizesName,
              std::optional<SpeciesTable> species);

  // True when some log may be sold or dried.
  bool Chosen() const { return sizes_.has_value() || species_.has_value(); }

  struct Applied {
    LogListEntry entry;
    SoldChoice choice;
  };
  // The row with the product's sawn thickness as its board thickness, and its choice. A row
  // error instead for a product the sizes table or a species the species table does not name
  // (or a table that was not given), and for a species without a moisture content; a row error
  // is passed on.
  Applied Apply(const LogListEntry& entry, char decimalSeparator) const;

 private:
  ListSoldDefaults defaults_;
  std::optional<SizesTable> sizes_;
  std::string sizesName_;
  std::optional<SpeciesTable> species_;
};

// Plans the row (PlanLog) with its product and drying: the result's SoldThickness is the
// product's sold thickness, and its SoldBoardFeet the boards as sold where the log is sold or
// dried (as sawn without a product).
LogResult PlanSoldLog(const LogListEntry& entry, const LogListSold& sold,
                      const LogPlanSettings& settings, LogPlanKeeps keeps = LogPlanKeeps::Numbers);

}  // namespace brevlin
