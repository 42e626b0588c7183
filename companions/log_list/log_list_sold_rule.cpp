#include "companions/log_list/log_list_sold_rule.h"

#include "companions/log_list/log_list_model.h"
#include "mainform/cases/case_file_place.h"
#include "mainform/main_window_link.h"
#include "sawlog/log_list/log_list_text.h"
#include "sawlog/prices/price_file_place.h"
#include "sawlog/sizes/dry_size.h"
#include "utils/errors.h"
#include "utils/number_text.h"

namespace brevlin {

namespace {

bool AnyCell(const LogListModel& model, int cell) {
  for (int row = 0; row < model.rowCount(); ++row)
    if (!TrimmedCell(model.Item(row).Cell(cell)).empty())
      return true;
  return false;
}

}  // namespace

LogListSoldTexts MainSoldTexts(const MainWindowLink& form) {
  LogListSoldTexts texts;
  try {
    const SoldChoice sold = form.Sold();
    if (sold.product)
      texts.sawFor = sold.product->sold.Text();
    if (sold.drying) {
      texts.species = sold.drying->Of().key;
      texts.moisture = ShortestNumberText(sold.drying->MoisturePercent(), '.');
    }
  } catch (const Error& e) {
    texts.sawFor = e.what();
  }
  return texts;
}

LogListSold LogListSoldRule(const MainWindowLink& form, const LogListModel& model) {
  const SoldChoice main = form.Sold();
  ListSoldDefaults defaults;
  if (main.product)
    defaults.sawFor = main.product->sold;
  if (main.drying) {
    defaults.species = main.drying->Of().key;
    defaults.moisture = main.drying->MoisturePercent();
  }
  defaults.moistureSource = "the main window's (File > Species and moisture...)";
  const bool products = defaults.sawFor || AnyCell(model, kSawForCell);
  const bool species = !defaults.species.empty() || AnyCell(model, kSpeciesCell);
  const bool builtIn = form.ProgramFolder().empty();
  const std::string pricePath =
      builtIn ? std::string()
              : PriceFileBeside(ChooseCaseFile(form.ProgramFolder(), form.ConfigFolder())).Read;
  const std::string sizesPath = builtIn ? std::string("(built in)") : SizesFileBeside(pricePath);
  std::optional<SizesTable> sizes;
  std::optional<SpeciesTable> table;
  if (products)
    sizes = builtIn ? SizesTable::Defaults() : LoadSizesTable(sizesPath);
  if (species)
    table = builtIn ? SpeciesTable::BuiltIn() : LoadSpeciesTable(SpeciesFileBeside(pricePath));
  return LogListSold(std::move(defaults), std::move(sizes), sizesPath, std::move(table));
}

}  // namespace brevlin
