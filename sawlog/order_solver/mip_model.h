#pragma once
// A mixed-integer program to minimise, as any solver takes it: columns with bounds, a cost and
// a kind, rows with bounds, and the matrix's entries. The order's model is built as one and
// handed to whichever solver runs it.

#include <cstddef>
#include <limits>
#include <string>
#include <vector>

namespace brevlin {

inline constexpr double kMipOpen = std::numeric_limits<double>::infinity();

struct MipColumn {
  bool integer = false;
  double low = 0;
  double high = kMipOpen;
  double cost = 0;
};

struct MipRow {
  double low = -kMipOpen;
  double high = kMipOpen;
};

struct MipEntry {
  std::size_t row = 0;     // index into rows
  std::size_t column = 0;  // index into columns
  double value = 0;
};

struct MipModel {
  std::vector<MipColumn> columns;
  std::vector<MipRow> rows;
  std::vector<MipEntry> entries;
  // Every plan costs a whole number: a bound above the best plan less 1 proves it.
  bool wholeCost = false;

  std::size_t AddColumn(bool integer, double low, double high, double cost) {
    columns.push_back({integer, low, high, cost});
    return columns.size() - 1;
  }
  std::size_t AddRow(double low, double high) {
    rows.push_back({low, high});
    return rows.size() - 1;
  }
  void Entry(std::size_t row, std::size_t column, double value) {
    entries.push_back({row, column, value});
  }

  // x is a plan of the model: one value for each column, within its bounds (whole for an
  // integer column) and every row's, each to `tolerance` of its size.
  bool Admits(const std::vector<double>& x, double tolerance) const;
};

// A column's name in a written model: x1, x2, ... in the columns' order; rows r1, r2, ...
std::string MipColumnName(std::size_t column);

enum class MipFormat { Mps, CplexLp };

// CPLEX LP for a path ending in ".lp" (any letter case), free MPS otherwise.
MipFormat MipFormatOf(const std::string& path);

// Writes the model to the file, every column and row named (MipColumnName). Throws Error naming
// the path when it cannot be written whole.
void WriteMipModel(const MipModel& model, const std::string& path, MipFormat format);

}  // namespace brevlin
