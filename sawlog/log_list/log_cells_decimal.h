#pragma once
// A log list file's numbers are written with a point, whatever the user's decimal separator, so
// that a list written under one locale reads back under any other; the window's table shows them
// with the user's separator.

#include <string>
#include <string_view>

#include "sawlog/log_list/log_list_entry.h"

namespace brevlin {

// One cell of a file in the user's `decimalSeparator`, where it is a number written with a
// point, or with a comma where `commaToo`, and not one in the user's separator already; any
// other text comes back as it is. Shared by every file of cells the program reads.
std::string CellInSeparator(std::string cell, char decimalSeparator, bool commaToo);

// One cell as a file holds it: a number written with `decimalSeparator` takes a point.
std::string CellWithPoint(std::string cell, char decimalSeparator);

// What a typed number's refusal adds where the text is a number with the other mark:
// " (decimals take a comma here)" or " (decimals take a point here)"; "" otherwise.
std::string DecimalMarkHint(std::string_view text, char decimalSeparator);

// The cells with each number in the user's `decimalSeparator`: a length, input, large end or
// moisture cell that is a
// number written with a point, or with a comma where `commaToo` (a file whose cells are
// separated by semicolons or tabs), takes the separator instead. Any other text stays as it is,
// to be told as the row's error.
//   "19.5" with ','          -> "19,5"
//   "19,5" with '.', commaToo -> "19.5"; without commaToo it stays (and is refused)
LogCells CellsInSeparator(LogCells cells, char decimalSeparator, bool commaToo);

// The cells as a file holds them: each number written with `decimalSeparator` takes a point.
LogCells CellsWithPoint(LogCells cells, char decimalSeparator);

}  // namespace brevlin
