#include "sawlog/prices/price_list.h"

#include <algorithm>
#include <charconv>
#include <system_error>

#include "fendrik/quarter_text.h"
#include "sawlog/log_rules/board_feet.h"
#include "sawlog/prices/metric_prices.h"
#include "sawlog/prices/price_rows.h"
#include "sawlog/sizes/table_rows.h"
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

bool ByThicknessAndWidth(const BoardPrice& a, const BoardPrice& b) {
  return a.Thickness < b.Thickness || (a.Thickness == b.Thickness && a.MinWidth < b.MinWidth);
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

PriceList::PriceList(std::vector<BoardPrice> boards, Extended cantPerBoardFoot, LogPrice log)
    : boards_(std::move(boards)), cantPerBoardFoot_(cantPerBoardFoot), log_(log) {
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

std::optional<Extended> PriceList::BoardPricePerBoardFoot(Extended thickness,
                                                          Extended width) const {
  std::optional<Extended> price;
  for (const BoardPrice& b : boards_)
    if (b.Thickness == thickness && width >= b.MinWidth)
      price = b.PerBoardFoot;  // sorted: the widest class reached comes last
  return price;
}

std::optional<Extended> PriceList::BoardValue(Extended thickness, Extended width,
                                              Extended lengthFeet) const {
  const std::optional<Extended> price = BoardPricePerBoardFoot(thickness, width);
  if (!price)
    return std::nullopt;
  return BoardFeet(thickness, width, lengthFeet) * *price;
}

Extended PriceList::CantValue(const CantYield& cant) const {
  return cant.BoardFeet * cantPerBoardFoot_;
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
  std::string text = std::string(kPriceHeader) + "\n";
  for (const BoardPrice& b : boards_) {
    text += "board," + PriceThicknessText(b) + ",";
    if (b.MinWidth != Extended(0))
      text += PriceNumberText(b.MinWidth);
    text += "," + PriceNumberText(b.PerBoardFoot) + ",\n";
  }
  text += "cant,,," + PriceNumberText(cantPerBoardFoot_) + ",\n";
  text += "log,,," + PriceNumberText(log_.PerThousand) + "," + LogRuleKey(log_.Rule) + "\n";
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
  return PriceListOfFile(path, ReadPriceFile(path));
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
