#pragma once
// The rows of a price file's text, each read and checked with its line.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "mainform/model/units.h"
#include "sawlog/prices/price_list.h"

namespace brevlin {

// The header a price file is written with.
inline constexpr char kPriceHeader[] = "item,thickness,min_width,price,rule";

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
};

// The rows after the header, in file order. Each line holds one row (CSV, on Debian's libcsv in
// strict mode; a cell may be quoted but not broken across lines); blank lines are skipped, as is
// a UTF-8 byte order mark. Throws PriceListError "Line N: ..." for the first row that cannot be
// read, and for a missing or unusable header.
std::vector<PriceRow> ReadPriceRows(std::string_view text);

// The list the rows make. Throws PriceListError "Line N: ..." for a thickness and width class,
// the cant or the log priced twice and for a thickness with no price for every width, and for a
// list with no board, cant or log row.
PriceList PriceListOfRows(const std::vector<PriceRow>& rows);

}  // namespace brevlin
