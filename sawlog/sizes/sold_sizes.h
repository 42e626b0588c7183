#pragma once
// Lumber as it is sold: each sold thickness with the thickness it is sawn at, green and rough
// (4/4 sold from boards sawn 1-1/8 inches thick, so that they are a full inch when dry).

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "utils/errors.h"
#include "utils/extended.h"

namespace brevlin {

// A sizes table that cannot be used; the text names each line at fault, one a line.
class SizesError : public Error {
 public:
  using Error::Error;
};

// A thickness with the way it is written: quarters ("8/4") or inches ("2"). 8/4 hardwood and 2-inch
// softwood dimension are both 2 inches of board feet, yet two products sawn differently.
struct WrittenThickness {
  Extended inches;
  bool inQuarters = false;

  // "8/4" or "2", as it was read.
  std::string Text() const;
  bool operator==(const WrittenThickness&) const = default;
};

// A thickness cell: inches with a decimal point, or quarters (QuartersInches); nothing for any
// other text. Its range is the caller's.
std::optional<WrittenThickness> ReadWrittenThickness(std::string_view text);

// One product: boards sold as `sold` are sawn `sawn` thick.
struct SoldSize {
  WrittenThickness sold;
  WrittenThickness sawn;
};

class SizesTable {
 public:
  // No products.
  SizesTable() = default;
  // Throws SizesError for a thickness of 0 or less, a sold thickness above 16 inches (64/4) or a
  // sawn one above 64, and for a sold thickness
  // given twice (as written: 8/4 and 2 are two products).
  explicit SizesTable(std::vector<SoldSize> sizes);

  // The hardwood grade sizes (4/4 sawn 1-1/8, 5/4 1-3/8, 6/4 1-5/8, 8/4 2-1/8, 10/4 2-5/8, 12/4
  // 3-1/8, 16/4 4-1/8) and softwood dimension, 2 sold from 2 sawn.
  static SizesTable Defaults();

  // The table a sizes file's text holds (see docs/file-formats.md): a header naming the columns
  // sold and sawn (any order, any letter case), then one row a product:
  //   sold,sawn
  //   4/4,1.125
  // Throws SizesError with every bad row, "Line 3: the sawn thickness \"x\" is not ...", one a
  // line, and for a text without the header.
  static SizesTable Parse(std::string_view text);
  // The file text of this table, rows in its order, thicknesses as they were read; Parse of it
  // gives the same table.
  std::string Text() const;

  const std::vector<SoldSize>& Sizes() const { return sizes_; }

  // The product a sold thickness names: the row written the same way ("8/4" names the 8/4 row,
  // "2" the 2-inch one), else the one row sold at those inches; nothing when none (or several)
  // is.
  const SoldSize* Find(const WrittenThickness& sold) const;

 private:
  std::vector<SoldSize> sizes_;
};

// The name of the sizes file, kept beside the price list.
inline constexpr char kSizesFileName[] = "Brevlin-sizes.csv";

// The sizes file beside a price file at pricePath (in the same folder).
std::string SizesFileBeside(const std::string& pricePath);

// The table in the file at path; the defaults when there is no file there. Throws ReadError when
// the file cannot be read (not a regular file, above 1 MB), and SizesError ("The
// sizes table PATH:\nLine 4: ...") when it holds no usable table.
SizesTable LoadSizesTable(const std::string& path);
// Writes the table as the whole of the file at path, replaced in one step; throws WriteError.
void SaveSizesTable(const std::string& path, const SizesTable& sizes);

}  // namespace brevlin
