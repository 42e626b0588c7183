#include "sawlog/prices/price_list.h"

#include <algorithm>
#include <charconv>
#include <system_error>

#include "fendrik/quarter_text.h"
#include "sawlog/log_rules/board_feet.h"
#include "sawlog/prices/metric_prices.h"
#include "sawlog/prices/price_rows.h"
#include "sawlog/sizes/table_rows.h"
#include "utils/csv_field.h"
#include "utils/number_text.h"
#include "utils/parse_float.h"

namespace brevlin {

namespace {

struct RuleNames {
  LogRule rule;
  const char* key;
  const char* name;
};
constexpr RuleNames kRuleNames[] = {
    {LogRule::Doyle, "doyle", "Doyle"},
    {LogRule::ScribnerDecimalC, "scribner", "Scribner Decimal C"},
    {LogRule::InternationalQuarterInch, "international-1/4", "International 1/4-inch"},
    {LogRule::InternationalEighthInch, "international-1/8", "International 1/8-inch"},
    {LogRule::Jas, "jas", "JAS"},
    {LogRule::RevisedJas, "revised-jas", "Revised JAS"},
    {LogRule::Hoppus, "hoppus", "Hoppus"},
    {LogRule::Brereton, "brereton", "Brereton"},
    {LogRule::Huber, "huber", "Huber"},
    {LogRule::Smalian, "smalian", "Smalian"},
    {LogRule::Frustum, "frustum", "Frustum"},
};

const RuleNames& NamesOf(LogRule rule) {
  return *std::find_if(std::begin(kRuleNames), std::end(kRuleNames),
                       [&](const RuleNames& n) { return n.rule == rule; });
}

// A thickness in whole sixteenths of an inch, the finest fraction the program writes; nullopt
// for one that is no board's.
std::optional<std::int64_t> Sixteenths(Extended inches) {
  if (!(inches > Extended(0)) || inches > Extended(kMostPriceInches))
    return std::nullopt;
  return RoundHalfEven64(inches * Extended(16));
}

bool ByThicknessAndWidth(const BoardPrice& a, const BoardPrice& b) {
  return a.Thickness < b.Thickness || (a.Thickness == b.Thickness && a.MinWidth < b.MinWidth);
}

bool BySize(const CantPrice& a, const CantPrice& b) {
  return a.LeastThickness < b.LeastThickness ||
         (a.LeastThickness == b.LeastThickness && a.LeastWidth < b.LeastWidth);
}

bool SameSize(const CantPrice& a, const CantPrice& b) {
  return a.LeastThickness == b.LeastThickness && a.LeastWidth == b.LeastWidth;
}

std::string SizeText(const CantPrice& cant) {
  return PriceNumberText(cant.LeastThickness) + "x" + PriceNumberText(cant.LeastWidth);
}

// Whether a cant of sides a and b reaches the size: its narrower side the narrower, its wider
// the wider, as a tie 7x9 is sawn from a cant lying either way up.
bool Reaches(const CantYield& cant, const CantPrice& size) {
  const Extended narrow = cant.Width < cant.Height ? cant.Width : cant.Height;
  const Extended wide = cant.Width < cant.Height ? cant.Height : cant.Width;
  return narrow >= size.LeastThickness && wide >= size.LeastWidth;
}

void CheckRange(Extended value, long double most, const std::string& what) {
  if (value < Extended(0))
    throw PriceListError(what + " must be 0 or more, not " + PriceNumberText(value));
  if (value > Extended(most))
    throw PriceListError(what + " must be at most " + MostText(most) + ", not " +
                         PriceNumberText(value));
}

}  // namespace

std::string PriceNumberText(Extended value) {
  const std::string text = ShortestNumberText(value);
  if (text.empty())
    throw PriceListError("A price list number cannot be written");
  return text;
}

std::string PriceThicknessText(const BoardPrice& board) {
  const std::optional<std::string> quarters =
      board.InQuarters ? QuartersText(board.Thickness) : std::nullopt;
  return quarters.value_or(PriceNumberText(board.Thickness));
}

std::string TooManyThicknesses(Extended thickness) {
  return "at most " + std::to_string(kMostPricedThicknesses) +
         " board thicknesses may be priced, and " + PriceNumberText(thickness) +
         "-inch boards are one more (the best pattern plans each of them with every cant width)";
}

std::string MostText(long double most) {
  return std::to_string(static_cast<long long>(most));
}

std::string LogRuleKey(LogRule rule) {
  return NamesOf(rule).key;
}

std::string LogRuleName(LogRule rule) {
  return NamesOf(rule).name;
}

std::optional<LogRule> LogRuleOfKey(std::string_view key) {
  for (const RuleNames& n : kRuleNames) {
    const std::string_view k = n.key;
    if (k.size() == key.size() && std::equal(k.begin(), k.end(), key.begin(), [](char a, char b) {
          return a == std::tolower(static_cast<unsigned char>(b));
        }))
      return n.rule;
  }
  return std::nullopt;
}

std::optional<int> ScaleBy(const LogScale& scale, LogRule rule) {
  switch (rule) {
    case LogRule::Doyle:
      return scale.Doyle;
    case LogRule::ScribnerDecimalC:
      return scale.ScribnerDecimalC;
    case LogRule::InternationalQuarterInch:
      return scale.InternationalQuarterInch;
    case LogRule::InternationalEighthInch:
      return scale.InternationalEighthInch;
    default:
      return std::nullopt;
  }
}

bool MetricRule(LogRule rule) {
  return !(rule == LogRule::Doyle || rule == LogRule::ScribnerDecimalC ||
           rule == LogRule::InternationalQuarterInch || rule == LogRule::InternationalEighthInch);
}

std::string CantUnitKey(CantUnit unit) {
  return unit == CantUnit::Piece ? "piece" : "board-foot";
}

std::string CantPrice::Label() const {
  const std::string size = PriceNumberText(LeastThickness) + "x" + PriceNumberText(LeastWidth);
  return Name.empty() ? size + " cant" : Name + " " + size;
}

PriceList::PriceList(std::vector<BoardPrice> boards, Extended cantPerBoardFoot, LogPrice log,
                     std::vector<CantPrice> cants)
    : boards_(std::move(boards)),
      cantPerBoardFoot_(cantPerBoardFoot),
      log_(log),
      cants_(std::move(cants)) {
  if (boards_.empty())
    throw PriceListError("The price list prices no boards");
  for (const BoardPrice& b : boards_) {
    if (!(b.Thickness > Extended(0)))
      throw PriceListError("A board thickness must be above 0, not " +
                           PriceNumberText(b.Thickness));
    CheckRange(b.Thickness, kMostPriceInches, "A board thickness");
    CheckRange(b.MinWidth, kMostPriceInches, "A width class");
    CheckRange(b.PerBoardFoot, kMostPrice, "A board price");
  }
  CheckRange(cantPerBoardFoot_, kMostPrice, "The cant's price");
  CheckRange(log_.PerThousand, kMostPrice, "The log cost");
  for (CantPrice& c : cants_) {
    if (c.LeastWidth < c.LeastThickness)
      std::swap(c.LeastThickness, c.LeastWidth);
    if (!(c.LeastThickness > Extended(0)))
      throw PriceListError("A cant's sides must be above 0, not " + SizeText(c));
    CheckRange(c.LeastWidth, kMostPriceInches, "A cant's side");
    CheckRange(c.Price, kMostPrice, "A cant's price");
  }
  std::stable_sort(cants_.begin(), cants_.end(), BySize);
  for (std::size_t i = 1; i < cants_.size(); ++i)
    if (SameSize(cants_[i - 1], cants_[i]))
      throw PriceListError("Cants of " + SizeText(cants_[i]) + " are priced twice");
  std::stable_sort(boards_.begin(), boards_.end(), ByThicknessAndWidth);
  if (Thicknesses().size() > kMostPricedThicknesses)
    throw PriceListError("Too many thicknesses: " +
                         TooManyThicknesses(Thicknesses()[kMostPricedThicknesses]));
  for (std::size_t i = 0; i < boards_.size(); ++i) {
    const BoardPrice& b = boards_[i];
    const std::string thick = PriceNumberText(b.Thickness) + "-inch boards";
    if (i > 0 && boards_[i - 1].Thickness == b.Thickness && boards_[i - 1].MinWidth == b.MinWidth)
      throw PriceListError(thick + " " + PriceNumberText(b.MinWidth) +
                           " inches and wider are priced twice");
    if ((i == 0 || boards_[i - 1].Thickness != b.Thickness) && b.MinWidth != Extended(0))
      throw PriceListError(thick +
                           " have no price for boards of every width: give them one "
                           "with no min_width (or 0)");
  }
}

bool PriceList::ThicknessInQuarters(Extended thickness) const {
  for (const BoardPrice& b : boards_)
    if (b.Thickness == thickness && b.MinWidth == Extended(0))
      return b.InQuarters;
  return false;
}

std::vector<Extended> PriceList::Thicknesses() const {
  std::vector<Extended> thicknesses;
  for (const BoardPrice& b : boards_)
    if (thicknesses.empty() || thicknesses.back() != b.Thickness)
      thicknesses.push_back(b.Thickness);
  return thicknesses;
}

std::optional<Extended> PriceList::PricedThicknessOf(Extended thickness) const {
  // Each thickness has one row for every width (MinWidth 0): those rows are the thicknesses.
  for (const BoardPrice& b : boards_)
    if (b.Thickness == thickness)
      return b.Thickness;
  const std::optional<std::int64_t> sixteenths = Sixteenths(thickness);
  if (!sixteenths)
    return std::nullopt;
  for (const BoardPrice& b : boards_)
    if (b.MinWidth == Extended(0) && Sixteenths(b.Thickness) == sixteenths)
      return b.Thickness;
  for (const SawnFor& s : sawnFor_)
    if (Sixteenths(s.sawn) == sixteenths)
      return s.sold;
  return std::nullopt;
}

std::optional<Extended> PriceList::BoardPricePerBoardFoot(Extended thickness,
                                                          Extended width) const {
  const std::optional<Extended> priced = PricedThicknessOf(thickness);
  std::optional<Extended> price;
  for (const BoardPrice& b : boards_)
    if (priced && b.Thickness == *priced && width >= b.MinWidth)
      price = b.PerBoardFoot;  // sorted: the widest class reached comes last
  return price;
}

std::optional<Extended> PriceList::BoardValue(Extended thickness, Extended width,
                                              Extended lengthFeet) const {
  const std::optional<Extended> price = BoardPricePerBoardFoot(thickness, width);
  if (!price)
    return std::nullopt;
  return BoardFeet(*PricedThicknessOf(thickness), width, lengthFeet) * *price;
}

void PriceList::SawnBy(const SizesTable& sizes) {
  sawnFor_.clear();
  for (const Extended t : Thicknesses()) {
    if (!ThicknessInQuarters(t))
      continue;
    if (const SoldSize* product = sizes.Find({t, true}))
      sawnFor_.push_back({product->sawn.inches, t});
  }
}

std::optional<Extended> PriceList::NarrowestPricedCant() const {
  if (cants_.empty())
    return std::nullopt;
  return cants_.front().LeastThickness;  // sorted narrowest first
}

CantSale PriceList::CantSaleOf(const CantYield& cant, Extended lengthFeet) const {
  CantSale sale{nullptr, cant.BoardFeet * cantPerBoardFoot_};
  for (const CantPrice& size : cants_) {
    if (!Reaches(cant, size))
      continue;
    const Extended value =
        size.Per == CantUnit::Piece
            ? size.Price
            : BoardFeet(size.LeastThickness, size.LeastWidth, lengthFeet) * size.Price;
    if (!sale.size || value > sale.value)
      sale = {&size, value};
  }
  return sale;
}

Extended PriceList::CantValue(const CantYield& cant, Extended lengthFeet) const {
  return CantSaleOf(cant, lengthFeet).value;
}

std::optional<Extended> PriceList::LogCost(const LogScale& scale) const {
  const std::optional<int> boardFeet = ScaleBy(scale, log_.Rule);
  if (!boardFeet)
    return std::nullopt;
  return Extended::FromInt(*boardFeet) * log_.PerThousand / Extended(1000);
}

PriceList PriceList::Parse(std::string_view text) {
  return PriceListOfRows(ReadPriceRows(text));
}

std::string PriceList::Text() const {
  if (textUnits_ == Units::Millimetres)
    return MetricPriceText(*this);
  // The two columns of cants by size are written only where there are some: a list without
  // them keeps the very text it had.
  const std::string more = cants_.empty() ? "" : ",,";
  std::string text = std::string(cants_.empty() ? kPriceHeader : kPriceHeaderWithCants) + "\n";
  for (const BoardPrice& b : boards_) {
    text += "board," + PriceThicknessText(b) + ",";
    if (b.MinWidth != Extended(0))
      text += PriceNumberText(b.MinWidth);
    text += "," + PriceNumberText(b.PerBoardFoot) + "," + more + "\n";
  }
  text += "cant,,," + PriceNumberText(cantPerBoardFoot_) + "," + more + "\n";
  for (const CantPrice& c : cants_)
    text += "cant," + PriceNumberText(c.LeastThickness) + "," + PriceNumberText(c.LeastWidth) +
            "," + PriceNumberText(c.Price) + ",," + CantUnitKey(c.Per) + "," + CsvField(c.Name) +
            "\n";
  text += "log,,," + PriceNumberText(log_.PerThousand) + "," + LogRuleKey(log_.Rule) + more + "\n";
  return text;
}

std::optional<std::string> ReadPriceFile(const std::string& path) {
  return ReadTableFile(path, kMaxPriceFileBytes, "a price list holds");
}

std::optional<PriceList> PriceListOfFile(const std::string& path,
                                         const std::optional<std::string>& text) {
  if (!text)
    return std::nullopt;
  try {
    return PriceList::Parse(*text);
  } catch (const PriceListError& e) {
    throw PriceListError("The price list " + path + ": " + e.what());
  }
}

std::optional<PriceList> LoadPriceList(const std::string& path) {
  std::optional<PriceList> prices = PriceListOfFile(path, ReadPriceFile(path));
  if (prices && std::any_of(prices->Boards().begin(), prices->Boards().end(),
                            [](const BoardPrice& b) { return b.InQuarters; }))
    prices->SawnBy(LoadSizesTable(SizesFileBeside(path)));
  return prices;
}

std::string MoneyText(Extended money, char decimalSeparator) {
  // A sum rounded to cents with one rounding, from the value itself.
  char text[5000];  // the widest extended value in fixed notation has under 4950 digits
  const std::to_chars_result r =
      std::to_chars(text, text + sizeof text, money.value(), std::chars_format::fixed, 2);
  if (r.ec != std::errc())
    return "-";
  std::string out(text, r.ptr);
  if (out == "-0.00")
    out = "0.00";
  std::replace(out.begin(), out.end(), '.', decimalSeparator);
  return out;
}

}  // namespace brevlin
