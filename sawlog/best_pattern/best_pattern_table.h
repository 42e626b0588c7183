#pragma once
// The best patterns as the rows of a short table, for the command line and the window alike.

#include <string>
#include <vector>

#include "sawlog/best_pattern/best_pattern.h"

namespace brevlin {

struct PatternRow {
  std::string Label;       // "1" to "5", or "Current"
  std::string BoardThick;  // the board thickness box's text
  std::string CantWidth;   // the cant width box's text, "20 (square 14.1)" for the square cant
  std::string BoardFeet;   // with the cant, one decimal (cubic metres: three); "-" when not whole
  std::string Value;       // money; "-" without one
};

// The best patterns, best first, then the current pattern.
std::vector<PatternRow> PatternRows(const BestPatterns& best, char decimalSeparator);

// What the best gains over the current pattern: "+12.40" (value), "+8.5 bd ft", "+0.012 m3"; "-"
// when there is no gain to tell.
std::string GainText(const BestPatterns& best, char decimalSeparator);

// Why the search ranked no pattern, when a point of it failed: "No pattern could be planned
// whole; the first, board thickness 1e-04 with a cant width of 0: Face 1: Too many boards to
// list: 188868" (its likely cause is best.FirstFailure->cause). Empty when a pattern was ranked
// or no point failed.
std::string SearchFailureText(const BestPatterns& best);

// The table aligned for a terminal, under a title line naming the length and the ranking; a
// search in millimetres in millimetres, metres and cubic metres ("Best patterns, 4.80 m, by
// value", "Board thick mm", "Cant width mm", "m3").
std::vector<std::string> BestPatternLines(const BestPatterns& best, char decimalSeparator);

}  // namespace brevlin
