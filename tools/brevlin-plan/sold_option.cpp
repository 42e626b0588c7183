#include "tools/brevlin-plan/sold_option.h"

#include <algorithm>
#include <charconv>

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

// Three decimals: a dry size differs from the sawn one by hundredths.
std::string Inches(Extended value, char separator) {
  char text[64];
  const std::to_chars_result r =
      std::to_chars(text, text + sizeof text, value.value(), std::chars_format::fixed, 3);
  if (r.ec != std::errc())
    return "-";
  std::string out(text, r.ptr);
  std::replace(out.begin(), out.end(), '.', separator);
  return out;
}

}  // namespace

std::string SizesFilePath(const PlanOptions& options, const CaseFilePlace& cases) {
  return SizesFileBeside(PricePath(options, cases));
}

std::string SpeciesFilePath(const PlanOptions& options, const CaseFilePlace& cases) {
  return SpeciesFileBeside(PricePath(options, cases));
}

std::optional<Extended> SoldChoice::SoldThickness() const {
  if (!product)
    return std::nullopt;
  return product->sold.inches;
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
  return "Saw " + Inches(Extended::FromInt(up) / Extended(1000), '.') + " in green for " +
         ShortestNumberText(*options.sawForDry) + " in dry: " + drying.Of().key + " (" +
         drying.Of().name + ") at " + ShortestNumberText(drying.MoisturePercent()) + "%, " +
         ShortestNumberText(options.planing) + " in planed off";
}

std::vector<std::string> SoldLines(const SoldBoards& sold, char separator) {
  std::vector<std::string> lines;
  if (sold.product && sold.sawnBoardFeet && sold.soldBoardFeet)
    lines.push_back("Sawn for " + sold.product->sold.Text() + " (sawn " +
                    sold.product->sawn.Text() +
                    "): " + BoardFeetText(*sold.soldBoardFeet, separator) + " bd ft sold, " +
                    BoardFeetText(*sold.sawnBoardFeet, separator) + " bd ft sawn");
  if (!sold.drying)
    return lines;
  const Drying& drying = *sold.drying;
  lines.push_back("Dry at " + ShortestNumberText(drying.MoisturePercent(), separator) + "% (" +
                  drying.Of().name + "), thickness x width in inches:");
  for (const SoldBoard& board : sold.boards)
    lines.push_back("  Face " + std::to_string(board.face) + " board " +
                    std::to_string(board.board.planned.Number) + ": sawn " +
                    Inches(board.board.thickness, separator) + " x " +
                    Inches(board.board.width, separator) + ", dry " +
                    Inches(board.dry->thickness, separator) + " x " +
                    Inches(board.dry->width, separator));
  return lines;
}

}  // namespace brevlin::plan
