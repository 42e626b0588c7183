#pragma once
// The rows of a price file's text, each read and checked with its line.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "mainform/model/units.h"
#include "sawlog/prices/price_list.h"

namespace brevlin {

// The header a price file is written with, and with cants priced by size.
inline constexpr char kPriceHeader[] = "item,thickness,min_width,price,rule";
inline constexpr char kPriceHeaderWithCants[] = "item,thickness,min_width,price,rule,per,name";
// The most characters of a priced cant's name.
inline constexpr std::size_t kMostCantNameLength = 40;

// One row of prices, its numbers read.
struct PriceRow {
  std::int64_t Line = 0;
  enum class Item { Board, Cant, Log } Kind = Item::Board;
  Extended Thickness;                // boards
  bool ThicknessInQuarters = false;  // boards: the thickness was written as "n/4"
  Extended MinWidth;                 // boards; 0 when left empty
  Extended Price;
  LogRule Rule = LogRule::Doyle;  // the log row
  // The units the row was written in (its units cell); its numbers are held in inches and a
  // price a board foot whatever they are (HeldPriceRow).
  Units Unit = Units::Inches;
  // A cant row with a size: its two sides in Thickness and MinWidth, how it is sold and its name.
  bool CantSized = false;
  CantUnit Per = CantUnit::BoardFoot;
  std::string Name;
};

// The rows after the header, in file order. Each line holds one row (CSV, on Debian's libcsv in
// strict mode; a cell may be quoted but not broken across lines); blank lines are skipped, as is
// a UTF-8 byte order mark. Throws PriceListError "Line N: ..." for the first row that cannot be
// read, and for a missing or unusable header.
std::vector<PriceRow> ReadPriceRows(std::string_view text);

// The list the rows make. Throws PriceListError "Line N: ..." for a thickness and width class,
// the cant, a cant size or the log priced twice and for a thickness with no price for every
// width, and for a list with no board or log row, or no cant row while no cant is priced by size.
PriceList PriceListOfRows(const std::vector<PriceRow>& rows);

}  // namespace brevlin
