#pragma once
// The log as it lies on the mill: its small end (the diameter box), its length and its optional
// large end, the one table of what each output calls the two log inputs, and the one rule that
// reads them.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "utils/extended.h"

namespace brevlin {

// The log's length and large end as typed; empty: not given.
struct LogInputs {
  std::string length;    // feet
  std::string largeEnd;  // inches inside bark, in the diameter's units

  bool operator==(const LogInputs&) const = default;
};

// One log input as every part of the program names it. The case keys follow the six inputs'
// keys in a saved case, in table order, each written only where the case has it.
struct LogInputField {
  std::string LogInputs::*text;
  const char* caseKey;  // its key in the case file
  const char* column;   // its log list column and JSON key
  const char* option;   // brevlin-plan's option
  const char* caption;  // the window's name for its box
  const char* name;     // its plain name on a sheet or in a table
};

inline constexpr std::array<LogInputField, 2> kLogInputFields = {{
    {&LogInputs::length, "LogLength", "length", "--length", "Log length", "Log length"},
    {&LogInputs::largeEnd, "LargeEnd", "large_end", "--large-end", "Large end", "Large end"},
}};

// The longest log taken from metres, in feet: far beyond the bed of any sawmill, so that a longer
// length is taken for the typing mistake it is.
inline constexpr int kMaxLogLengthFeet = 1000;

// How a log length is read: typed in feet, the log rules' whole feet from 1 to 40 (WholeLogLength
// and its message); converted from metres, any positive length up to kMaxLogLengthFeet.
enum class LengthRule { WholeFeet, FromMetres };

// The largest large end the program takes, in inches: far beyond the butt of any tree, so that a
// larger one is taken for the typing mistake it is (and every height and volume of the log can
// be written).
inline constexpr int kMaxLargeEndInches = 1000;

// The factor of the cubic-foot volume of a circle's diameter in inches over a foot, as Briggs
// prints it (pi / 576 to four figures): the published tables are worked with it.
inline constexpr long double kCubicFeetFactor = 0.005454L;

// How the sawyer trims a tapered log's boards: to lengths on a step, from the large end.
struct TrimSettings {
  int stepFeet = 2;
  int shortestFeet = 4;

  bool operator==(const TrimSettings&) const = default;
};

// A board as trimmed and edged: its length from the large end and its widest wane-free width
// over that length.
struct TrimmedBoard {
  Extended width;
  Extended lengthFeet;
};

// What a board foot of one board thickness is worth from a width up, as a price list prices its
// width classes: a board takes the last class (ascending minWidth) its width reaches.
struct WidthClass {
  Extended minWidth;
  Extended perBoardFoot;
};

// A log: the frustum of its two end diameters over its length, or the small end's cylinder when
// no large end is given. Diameters in inches, lengths in feet; the taper is spread evenly.
class LogShape {
 public:
  LogShape() = default;
  // The shape of a log of small-end diameter `smallEnd` and the typed log inputs. A blank length
  // or large end is not given. Throws InputRefused for a length the rule refuses, a large end
  // that is no number, below the small end or above kMaxLargeEndInches, or a large end without a
  // length.
  //   (12, {"16", "14"}) -> 12 to 14 inches over 16 feet      (12, {"", "14"}) -> throws
  static LogShape Read(Extended smallEnd, const LogInputs& texts, char decimalSeparator,
                       LengthRule rule = LengthRule::WholeFeet);

  Extended SmallEnd() const { return smallEnd_; }
  std::optional<Extended> LargeEnd() const { return largeEnd_; }
  std::optional<Extended> LengthFeet() const { return lengthFeet_; }
  bool Tapered() const { return largeEnd_.has_value(); }

  // Inches of diameter the log gains a foot toward the large end; 0 for a cylinder.
  Extended TaperPerFoot() const;
  // How far the small end is raised (on toe boards) so that the pith lies level and every cut
  // runs parallel to it: half the difference of the diameters; 0 for a cylinder.
  Extended Raise() const;
  // The diameter `feet` from the small end (0 to the length).
  Extended DiameterAt(Extended feet) const;

  // The lengths a board of the log may be trimmed to with their widths, for a board that is
  // `smallEndWidth` wide at the small end (the face plan's width) and whose face stays as far
  // from the pith along the log: its full length at that width first, then each multiple of the
  // step below it down to the shortest, each at the chord of the circle at the length's small end
  // (z = length of the log - trimmed length). A cylinder's board has its full length only.
  //   12 to 14 in over 16 ft, a face 6 in from the pith: 4.31 in wide at 10 ft, 3.5 at 12 ft
  std::vector<TrimmedBoard> TrimChoices(Extended smallEndWidth, const TrimSettings& trim) const;
  // The choice of TrimChoices with the largest width x length (the most board feet of any one
  // thickness), the longer of equals.
  TrimmedBoard MostBoardFeet(Extended smallEndWidth, const TrimSettings& trim) const;
  // The choice of TrimChoices worth most where a board foot is worth its width's class of
  // `classes` (0 below the first): the largest width x length x that worth, the longer of equals.
  TrimmedBoard MostWorth(Extended smallEndWidth, const TrimSettings& trim,
                         const std::vector<WidthClass>& classes) const;

  // The short board a tapered log holds in the slab above a face's cuts: a board whose outer face
  // lies `faceFromPith` inches from the pith (sawn parallel to it), at least `leastWidth` wide, on
  // the length that gives the most width x length among the multiples of the step from the
  // shortest up to where it runs clear of wane, measured from the large end; nullopt where it
  // holds none. Where a board `leastWidth` wide runs clear: from 2 sqrt(d^2 + (w/2)^2) - ds over
  // the taper per foot, off the small end.
  //   12 to 14 in over 16 ft, 6 in from the pith, at least 4 wide: clear from 5.19 ft; 10 ft long
  std::optional<TrimmedBoard> ShortBoard(Extended faceFromPith, Extended leastWidth,
                                         const TrimSettings& trim) const;
  // The same short board at the length worth most by `classes`, as MostWorth chooses.
  std::optional<TrimmedBoard> ShortBoard(Extended faceFromPith, Extended leastWidth,
                                         const TrimSettings& trim,
                                         const std::vector<WidthClass>& classes) const;
  // Every length ShortBoard chooses among, longest first, each at its widest wane-free width;
  // empty where the slab holds none.
  std::vector<TrimmedBoard> ShortBoardChoices(Extended faceFromPith, Extended leastWidth,
                                              const TrimSettings& trim) const;

  // The cubic feet of the frustum (the two-end conic formula) and of the small end's cylinder;
  // nullopt without a length. The two agree without a large end.
  //   12 to 14 in over 16 ft -> 14.777 and 12.566
  std::optional<Extended> CubicFeet() const;
  std::optional<Extended> CylinderCubicFeet() const;

 private:
  Extended smallEnd_;
  std::optional<Extended> largeEnd_;
  std::optional<Extended> lengthFeet_;
};

// The one check of a log length typed in feet: nullopt for an empty or blank text, else whole
// feet from 1 to 40, or InputRefused with WholeLogLength's message.
//   ParseLogLength("8", '.') == 8     ParseLogLength("12.5", '.') throws     "41" throws
std::optional<Extended> ParseLogLength(const std::string& text, char decimalSeparator);
// A length converted from metres: nullopt when blank, else a positive number of feet up to
// kMaxLogLengthFeet, or InputRefused.
std::optional<Extended> ParseMetricLogLength(const std::string& text, char decimalSeparator);

}  // namespace brevlin
