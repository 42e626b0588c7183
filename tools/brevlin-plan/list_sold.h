#pragma once
// The product and the drying each log of a list is planned and counted by: its row's saw_for,
// species and moisture cells, else the run's --saw-for, --species and --moisture.

#include <optional>
#include <string>

#include "mainform/cases/case_file_place.h"
#include "sawlog/log_list/log_list_columns.h"
#include "sawlog/log_list/log_list_entry.h"
#include "sawlog/log_list/log_list_sold.h"
#include "sawlog/sizes/species.h"
#include "tools/brevlin-plan/plan_options.h"
#include "tools/brevlin-plan/sold_option.h"

namespace brevlin::plan {

class ListSold {
 public:
  // Reads the sizes table when the run or the list's columns name a product, the species table
  // when either names a species; neither otherwise. Throws as LoadSizesTable and
  // LoadSpeciesTable.
  ListSold(const PlanOptions& options, const CaseFilePlace& cases, const LogListColumns& columns);

  // True when some log may be sold or dried: the summary then has its sold columns.
  bool Chosen() const { return sold_.Chosen(); }

  using Applied = LogListSold::Applied;
  // As LogListSold::Apply: a species without a moisture content wants a cell or --moisture.
  Applied Apply(const LogListEntry& entry, char decimalSeparator) const {
    return sold_.Apply(entry, decimalSeparator);
  }

 private:
  LogListSold sold_;
};

}  // namespace brevlin::plan
