#pragma once
// Where the price list is kept: beside the case file.

#include <string>
#include <vector>

#include "mainform/cases/case_file_place.h"
#include "utils/file_system.h"
#include "utils/kept_files.h"
#include "utils/posix_file_system.h"

namespace brevlin {

// The price file that is read and the one a save writes, with whether the save makes its folder.
struct PriceFilePlace {
  std::string Read;
  std::string Write;
  bool MakeFolder = false;
};

// Brevlin-prices.csv beside the case file: beside the case file saves write (cases.Write), or,
// while there is none there, beside the case file read (one kept beside a program whose folder
// the user may not write); saves go beside cases.Write.
PriceFilePlace PriceFileBeside(const CaseFilePlace& cases, FileSystem& files = PosixFiles());

// The files the program keeps in that place, which no output may replace: the case file read and
// the one saves write, the price list read and the one saves write, and the sizes and species
// tables beside each of those price lists (kCaseFileKept, kPriceListKept, kSizesKept,
// kSpeciesKept); places left empty are left out.
std::vector<KeptFile> KeptFilesOf(const CaseFilePlace& cases, FileSystem& files = PosixFiles());

}  // namespace brevlin
