#pragma once
// Saving the price list as cases are saved: one locked read-modify-write of the file.

#include <optional>
#include <string>
#include <vector>

#include "sawlog/prices/price_list.h"
#include "utils/file_system.h"

namespace brevlin {

// What a save that expects the file as it was read found.
struct PriceSave {
  bool saved = false;
  // When not saved: the file's text now (nullopt: there is no file), which is not the text read.
  std::optional<std::string> found;
};

// Writes the list as the whole of the file at path (after links), under the file's exclusive
// lock (UpdateFileLocked, as a case save takes it, so that saves of any number of windows and
// programs are one after the other), provided the file still holds `read`, the text the list was
// edited from (nullopt: there was no file). Else nothing is written and the text found comes
// back, so that no other window's save is lost unasked. With makeFolder the file's folder is made
// first. Throws WriteError with the reason on its second line (WriteFailure; the lock's cause
// where the lock cannot be taken); the file is then as it was.
PriceSave SavePriceListIfUnchanged(const std::string& path, const PriceList& prices,
                                   const std::optional<std::string>& read, bool makeFolder = false,
                                   const LockWait& wait = LockWait());

// What changed from one text of the price file to another, line by line, for the user to see:
// each line of `before` that `after` lacks as "- line", then each line of `after` that `before`
// lacks as "+ line" (a line counted as often as it is there, file order kept); no more than
// `most` lines, the rest told as "... and N more changed lines". No file is an empty text.
std::vector<std::string> ChangedLines(const std::optional<std::string>& before,
                                      const std::optional<std::string>& after,
                                      std::size_t most = 20);

}  // namespace brevlin
