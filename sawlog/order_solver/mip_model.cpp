/*
 * Checks a list of column values against a model's bounds, whole-number kinds and rows, names the
 * columns of a written model and picks its format from the path's ending.
 */
#include "sawlog/order_solver/mip_model.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace brevlin {

std::string MipColumnName(std::size_t column) {
  return "x" + std::to_string(column + 1);
}

MipFormat MipFormatOf(const std::string& path) {
  if (path.size() >= 3) {
    std::string end = path.substr(path.size() - 3);
    std::transform(end.begin(), end.end(), end.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (end == ".lp")
      return MipFormat::CplexLp;
  }
  return MipFormat::Mps;
}

bool MipModel::Admits(const std::vector<double>& x, double tolerance) const {
  if (x.size() != columns.size())
    return false;
  const auto within = [tolerance](double v, double low, double high) {
    // The slack grows with the value, not the bound: at tolerance 1e-6, 5000 may pass a bound by
    // 0.005 but 0.2 only by 1e-6.
    const double slack = tolerance * std::max(1.0, std::fabs(v));
    return std::isfinite(v) && v >= low - slack && v <= high + slack;
  };
  for (std::size_t j = 0; j < columns.size(); ++j) {
    const MipColumn& c = columns[j];
    if (!within(x[j], c.low, c.high) ||
        (c.integer && std::fabs(x[j] - std::round(x[j])) > tolerance))
      return false;
  }
  std::vector<double> activity(rows.size(), 0.0);
  // Entries add up, so two for one row and column count as their sum.
  for (const MipEntry& e : entries)
    activity[e.row] += e.value * x[e.column];
  for (std::size_t i = 0; i < rows.size(); ++i)
    if (!within(activity[i], rows[i].low, rows[i].high))
      return false;
  return true;
}

}  // namespace brevlin
