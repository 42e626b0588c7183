#include "sawlog/prices/value_table.h"

#include <algorithm>

#include "sawlog/yield/metric_yield_table.h"

namespace brevlin {

namespace {

std::string Money(const std::optional<Extended>& money, char separator) {
  return money ? MoneyText(*money, separator) : std::string("-");
}

}  // namespace

std::vector<YieldRow> ValueRows(const PlanValue& value, char separator) {
  std::vector<YieldRow> rows;
  for (const FaceValue& face : value.Faces)
    rows.push_back({"Face " + std::to_string(face.Face), Money(face.Boards, separator)});
  rows.push_back({"Boards", Money(value.Boards, separator)});
  rows.push_back(
      {value.CantSoldAs.empty() ? std::string("Cant") : "Cant (" + value.CantSoldAs + ")",
       Money(value.Cant, separator)});
  rows.push_back({"Total", Money(value.Total, separator)});
  rows.push_back({"Log cost (" + LogRuleName(value.Rule) + ")", Money(value.LogCost, separator)});
  rows.push_back({"Margin", Money(value.Margin, separator)});
  if (value.RecoveryPercent)
    rows.push_back({"Recovery (" + LogRuleName(value.Rule) + ")",
                    FixedText(*value.RecoveryPercent, 1, separator) + " %"});
  return rows;
}

std::vector<std::string> ValueTableLines(const PlanValue& value, char separator) {
  const std::vector<YieldRow> rows = ValueRows(value, separator);
  std::size_t label = 0, money = 0;
  for (const YieldRow& r : rows) {
    label = std::max(label, r.Label.size());
    money = std::max(money, r.Value.size());
  }
  std::vector<std::string> lines{"Value"};
  for (const YieldRow& r : rows) {
    std::string line = r.Label + ":";
    line.resize(label + 2, ' ');
    line += std::string(money - r.Value.size(), ' ') + r.Value;
    lines.push_back(line);
  }
  if (!value.Missing.empty())
    lines.push_back(value.Missing);
  return lines;
}

}  // namespace brevlin
