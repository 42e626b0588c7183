#pragma once
// The boards as sold and as dried, as text: the lines of the tool's yield and the cells of the
// window's views, so that both show the same figures.

#include <string>
#include <vector>

#include "sawlog/sizes/sold_boards.h"
#include "sawlog/yield/yield_table.h"
#include "utils/extended.h"

namespace brevlin {

// Inches to three decimals ("9.369"): a dry size differs from the sawn one by hundredths. "-"
// for a value that cannot be written.
std::string DryInchesText(Extended inches, char decimalSeparator);

// "1.125 x 6.000": a board's thickness by its width, as DryInchesText writes them.
std::string BoardSizeText(Extended thickness, Extended width, char decimalSeparator);

// "Sawn for 4/4 (sawn 1.125)": the product's heading; empty without a product.
std::string ProductText(const SoldBoards& sold);

// "Dry at 8% (Northern red oak)"; empty without drying.
std::string DryingText(const SoldBoards& sold, char decimalSeparator);

// A tally's rows of a product, its boards' board feet as sold and as sawn; none without a
// product or a log length.
//   {"Boards sold as 4/4", "101.3 bd ft"}, {"Boards as sawn, 1.125", "113.9 bd ft"}
std::vector<YieldRow> SoldTallyRows(const SoldBoards& sold, char decimalSeparator);

// The lines a yield adds for a product or a species: the board feet as sawn and as sold, and
// each board's sawn and dry thickness and width; none with neither.
//   Sawn for 4/4 (sawn 1.125): 101.3 bd ft sold, 113.9 bd ft sawn
//   Dry at 8% (Northern red oak), thickness x width in inches:
//     Face 1 board 1: sawn 1.125 x 6.000, dry 1.090 x 5.640
std::vector<std::string> SoldLines(const SoldBoards& sold, char decimalSeparator);

}  // namespace brevlin
