#pragma once
// A sawyer's prices: what boards sell for by thickness and width class, what cants sell for by
// their size, and what logs cost by a log rule. Kept as a small CSV file beside the case file.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "mainform/model/units.h"
#include "sawlog/sizes/sold_sizes.h"
#include "sawlog/yield/log_yield.h"
#include "utils/errors.h"
#include "utils/extended.h"
#include "utils/input_bounds.h"

namespace brevlin {

// A price list that cannot be used; the text names the line at fault where there is one.
class PriceListError : public Error {
 public:
  using Error::Error;
};

// The rules a log's scale is taken by: the four inch rules in board feet (LogScale), then the
// metric scales in cubic metres (MetricYield's, Hoppus in hoppus cubic metres).
enum class LogRule {
  Doyle,
  ScribnerDecimalC,
  InternationalQuarterInch,
  InternationalEighthInch,
  Jas,
  RevisedJas,
  Hoppus,
  Brereton,
  Huber,
  Smalian,
  Frustum
};
inline constexpr LogRule kLogRules[] = {LogRule::Doyle, LogRule::ScribnerDecimalC,
                                        LogRule::InternationalQuarterInch,
                                        LogRule::InternationalEighthInch};

// Whether the rule scales in cubic metres (a metric scale) rather than board feet.
bool MetricRule(LogRule rule);
// The rule's name in a price file: "doyle", "scribner", "international-1/4", "international-1/8",
// "jas", "revised-jas", "hoppus", "brereton", "huber", "smalian", "frustum".
std::string LogRuleKey(LogRule rule);
// The rule's name as the yield table shows it: "Doyle", "Scribner Decimal C",
// "International 1/4-inch", "International 1/8-inch", "JAS", "Revised JAS", "Hoppus",
// "Brereton", "Huber", "Smalian", "Frustum".
std::string LogRuleName(LogRule rule);
// The rule named by a price file's key, whatever its letter case; nullopt for any other text.
std::optional<LogRule> LogRuleOfKey(std::string_view key);
// The log's scale by the rule; nullopt where the rule does not apply or is a metric one.
std::optional<int> ScaleBy(const LogScale& scale, LogRule rule);

// The most inches a price list's board thickness or width class may be, as an order's.
inline constexpr long double kMostPriceInches = kMostBoardInches;
// The most board thicknesses a price list may price, far more than a mill sells: the best
// pattern plans each of them with every cant width (up to 709), so this bounds its search to
// some 35,000 plans.
inline constexpr std::size_t kMostPricedThicknesses = 50;

// Boards of Thickness inches, at least MinWidth inches wide, sell at PerBoardFoot.
struct BoardPrice {
  Extended Thickness;
  Extended MinWidth;
  Extended PerBoardFoot;
  bool InQuarters = false;  // the thickness is written as quarters ("5/4"), as it was read
};

// How a cant of a priced size is sold.
enum class CantUnit { BoardFoot, Piece };
// Its key in the file's `per` column: "piece", "board-foot".
std::string CantUnitKey(CantUnit unit);

// Cants at least LeastThickness x LeastWidth inches (a railroad tie 7x9, a timber 6x6) sell at
// Price a piece or a board foot; a board foot's cant is counted at that size, as it is sold,
// the rest of it slabs and boards to resaw.
struct CantPrice {
  Extended LeastThickness;  // the cant's narrower side reaches this
  Extended LeastWidth;      // and its wider side this; LeastWidth >= LeastThickness
  Extended Price;
  CantUnit Per = CantUnit::BoardFoot;
  std::string Name;  // "tie", as the user wrote it; may be empty

  // "tie 7x9", or "7x9 cant" without a name.
  std::string Label() const;
};

// What a cant sells as: the priced size it is sold at (nullptr: none, sold at the price of the
// rest), and its value.
struct CantSale {
  const CantPrice* size = nullptr;
  Extended value;
};

// Logs are bought at PerThousand for a thousand board feet of their scale by Rule, or by a
// metric rule at PerThousand a cubic metre of its scale (a hoppus cubic metre for Hoppus).
struct LogPrice {
  LogRule Rule = LogRule::Doyle;
  Extended PerThousand;
};

class PriceList {
 public:
  // Every thickness needs a price for all widths (a MinWidth of 0); no thickness and width
  // class may be priced twice; thicknesses above 0, widths 0 or more, both at most
  // kMostPriceInches; prices from 0 to kMostPrice; at most kMostPricedThicknesses thicknesses.
  // Cants priced by size: sides above 0 and at most kMostPriceInches, no size twice (the two
  // sides are taken narrower first, so 9x7 is 7x9). Throws PriceListError otherwise ("2-inch
  // boards have no price for boards of every width...").
  PriceList(std::vector<BoardPrice> boards, Extended cantPerBoardFoot, LogPrice log,
            std::vector<CantPrice> cants = {});

  // The list a price file's text holds (see docs/file-formats.md): a header row naming the
  // columns item, thickness, min_width, price and rule (any order, any letter case; thickness,
  // min_width and rule may be left out), then one row per price:
  //   board,1,,0.95         1-inch boards at 0.95 a board foot
  //   board,1,8,1.20        1-inch boards 8 inches and wider at 1.20
  //   board,5/4,,1.10       1-1/4-inch boards (quarters, written back as quarters) at 1.10
  //   cant,,,0.60           a cant of no priced size at 0.60 a board foot
  //   log,,,350,doyle       logs at 350 a thousand board feet, Doyle scale
  // and, with the columns per and name in the header, cants priced by their size:
  //   cant,7,9,32,,piece,tie        a cant 7x9 or larger sells as a tie at 32 a piece
  //   cant,6,6,0.80,,board-foot,    a cant 6x6 or larger at 0.80 a board foot of 6x6
  // (per: piece or board-foot, empty for a board foot). With cants priced by size the row of
  // the rest may be left out: a cant of no priced size is then worth 0.
  // Numbers are written with a decimal point. Blank lines are skipped. Throws PriceListError
  // with the line for a bad row ("Line 4: the price \"abc\" is not a number", a number out of
  // the bounds above, the first thickness beyond kMostPricedThicknesses), and for a list
  // without a header, a board price, the cant's price (unless cants are priced by size) or the
  // log cost.
  static PriceList Parse(std::string_view text);
  // The file text of this list, rows in the order of Boards() then the cant, the cants by size
  // and the log; Parse of it gives the same list. A list without cants by size is written with
  // the header and columns it had before they were known.
  std::string Text() const;

  // Sorted by thickness, then by width class.
  const std::vector<BoardPrice>& Boards() const { return boards_; }
  // Every thickness priced, thinnest first, each once.
  std::vector<Extended> Thicknesses() const;
  // Whether the thickness's price for boards of every width is written in quarters ("4/4").
  bool ThicknessInQuarters(Extended thickness) const;
  // A board foot of a cant of no priced size.
  Extended CantPerBoardFoot() const { return cantPerBoardFoot_; }
  // The cants priced by size, narrowest first.
  const std::vector<CantPrice>& Cants() const { return cants_; }
  // The narrowest side of a cant priced by size; nullopt when none is.
  std::optional<Extended> NarrowestPricedCant() const;
  const LogPrice& Log() const { return log_; }
  // The units Text() writes the board and cant rows in: millimetres and prices a cubic metre for
  // a list whose every board and cant row was written so, else inches.
  Units TextUnits() const { return textUnits_; }
  void SetTextUnits(Units units) { textUnits_ = units; }

  // The priced thickness a board `thickness` inches thick is sold at: the one equal to it, else
  // the one the same to the nearest sixteenth of an inch (the program's fractions: a thickness
  // converted from millimetres is not lost for a last bit), else one written in quarters that the
  // sizes table (SawnBy) saws at the board's thickness to the sixteenth (a board planned 1.125 is
  // sold as 4/4). nullopt when the list prices no such board.
  std::optional<Extended> PricedThicknessOf(Extended thickness) const;
  // The price a board foot of a board thickness x width inches: that of its priced thickness's
  // widest width class that the width reaches. nullopt when the list does not price the
  // thickness.
  std::optional<Extended> BoardPricePerBoardFoot(Extended thickness, Extended width) const;
  // A board's value: its board feet (BoardFeet) at its priced thickness at that price; nullopt as
  // above.
  std::optional<Extended> BoardValue(Extended thickness, Extended width, Extended lengthFeet) const;
  // Boards sawn at a sizes table's thickness meet the quarters it sells them as: with the
  // defaults, a board 1.125 thick meets a 4/4 price. LoadPriceList takes the table kept beside
  // the list. Thicknesses the list prices in inches are not changed.
  void SawnBy(const SizesTable& sizes);
  // What a cant `lengthFeet` long sells as: the priced size it reaches that is worth the most
  // (a piece at its price, a board foot counted at the size), else its own board feet at the
  // price of the rest.
  CantSale CantSaleOf(const CantYield& cant, Extended lengthFeet) const;
  Extended CantValue(const CantYield& cant, Extended lengthFeet) const;
  // What the log cost: its scale by the list's rule at the list's price a thousand board feet;
  // nullopt where that rule gives the log no scale.
  std::optional<Extended> LogCost(const LogScale& scale) const;

 private:
  std::vector<BoardPrice> boards_;
  Extended cantPerBoardFoot_;
  LogPrice log_;
  Units textUnits_ = Units::Inches;
  std::vector<CantPrice> cants_;
  struct SawnFor {
    Extended sawn, sold;
  };
  std::vector<SawnFor> sawnFor_;  // quarters priced, with the thickness the sizes table saws them
};

// The name of the price file kept beside the case file.
inline constexpr char kPriceFileName[] = "Brevlin-prices.csv";
// The most a price file may hold: a few rows, far below this.
inline constexpr std::size_t kMaxPriceFileBytes = 1'000'000;

// The price list in the file at path; nullopt when there is no file there (no prices). Throws
// ReadError when the file cannot be read, and PriceListError ("The price list PATH: Line 4:
// ...") when it holds no usable list. A list that prices thicknesses in quarters is SawnBy the
// sizes table beside it (LoadSizesTable, which may throw as it says).
std::optional<PriceList> LoadPriceList(const std::string& path);
// The two steps of LoadPriceList: the file's text (nullopt: no file; throws ReadError), and the
// list that text holds (nullopt for none; throws PriceListError naming path).
std::optional<std::string> ReadPriceFile(const std::string& path);
std::optional<PriceList> PriceListOfFile(const std::string& path,
                                         const std::optional<std::string>& text);

// Why a list may not price `thickness`, the first beyond kMostPricedThicknesses ("at most 50
// board thicknesses may be priced, and ...").
std::string TooManyThicknesses(Extended thickness);
// A bound above as messages write it: "1000000000".
std::string MostText(long double most);

// A number as a price file holds it: the shortest text that reads back as the same value
// ("0.95", "1.25", "350").
std::string PriceNumberText(Extended value);
// A board price's thickness as a price file holds it: in quarters when it was read so ("5/4"),
// else as PriceNumberText.
std::string PriceThicknessText(const BoardPrice& board);

// A sum of money with two decimals and the given separator: "1234.50".
std::string MoneyText(Extended money, char decimalSeparator);

}  // namespace brevlin
