#pragma once
// Wood species and how much each shrinks across the grain from green to ovendry, radially
// (across the rings) and tangentially (along them).

#include <string>
#include <string_view>
#include <vector>

#include "utils/errors.h"
#include "utils/extended.h"

namespace brevlin {

// A species table that cannot be used; the text names each line at fault, one a line.
class SpeciesError : public Error {
 public:
  using Error::Error;
};

struct Species {
  std::string key;      // what a log list, a case and the tool name it by: "red-oak"
  std::string name;     // as the Wood Handbook names it: "Northern red oak"
  Extended radial;      // percent, green to ovendry
  Extended tangential;  // percent, green to ovendry
};

class SpeciesTable {
 public:
  // The built-in species: the Wood Handbook's figures (FPL-GTR-190, table 4-3; docs/species.md).
  static SpeciesTable BuiltIn();

  // The built-in species with the rows of a species file's text (see docs/file-formats.md): a
  // header naming the columns key, name, radial and tangential (any order, any letter case;
  // name may be left out), then one species a row. A row whose key is built in replaces it.
  // Throws SpeciesError with every bad row, "Line 3: the radial shrinkage ...", one a line.
  static SpeciesTable WithRows(std::string_view text);

  // Every species, the built-in ones first, in their order, then the user's.
  const std::vector<Species>& All() const { return species_; }
  // The species of a key, whatever its letter case; null when none has it.
  const Species* Find(std::string_view key) const;
  // The keys, for a message: "white-oak, red-oak, ...".
  std::string KeysText() const;

 private:
  // Adds the species, or puts it in the place of the one of its key; a blank name is its key.
  void Put(Species species);

  std::vector<Species> species_;
};

// The name of the user's species file, kept beside the price list.
inline constexpr char kSpeciesFileName[] = "Brevlin-species.csv";
// The species file beside a price file at pricePath.
std::string SpeciesFileBeside(const std::string& pricePath);
// The built-in species with the rows of the file at path; the built-in ones alone without a
// file. Throws ReadError when it cannot be read, SpeciesError ("The species table PATH:\n...")
// for a bad row.
SpeciesTable LoadSpeciesTable(const std::string& path);

}  // namespace brevlin
