// The sizes and species readers on arbitrary bytes: each gives a table or its own error and
// nothing else, every error names its lines, and a sizes table written out reads back as the
// same table.
// Input: a byte whose lowest bit picks the reader (0 sizes, 1 species), then the file.

#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz/fuzz_check.h"
#include "fuzz/fuzz_input.h"
#include "sawlog/sizes/sold_sizes.h"
#include "sawlog/sizes/species.h"

namespace brevlin::fuzz {
namespace {

void CheckError(const std::string& text) {
  Require(!text.empty(), "an error says why");
  Require(text.rfind("Line ", 0) == 0 || text.rfind("The ", 0) == 0,
          "an error names its line or the table", text);
}

void CheckSizes(std::string_view text) {
  try {
    const SizesTable sizes = SizesTable::Parse(text);
    const std::string written = sizes.Text();
    const SizesTable again = SizesTable::Parse(written);
    Require(again.Text() == written, "a table written reads back as the same", written);
    for (const SoldSize& size : sizes.Sizes())
      Require(sizes.Find(size.sold) == &size, "each sold thickness names its own row",
              size.sold.Text());
  } catch (const SizesError& e) {
    CheckError(e.what());
  }
}

void CheckSpecies(std::string_view text) {
  try {
    const SpeciesTable table = SpeciesTable::WithRows(text);
    for (const Species& s : table.All())
      Require(table.Find(s.key) == &s, "each key names its species", s.key);
  } catch (const SpeciesError& e) {
    CheckError(e.what());
  }
}

}  // namespace
}  // namespace brevlin::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  brevlin::fuzz::FuzzInput input(data, size);
  if ((input.Byte() & 1) == 0)
    brevlin::fuzz::CheckSizes(input.Rest());
  else
    brevlin::fuzz::CheckSpecies(input.Rest());
  return 0;
}
