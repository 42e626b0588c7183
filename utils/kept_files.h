#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace brevlin {

// A file the program reads in a run or keeps (the case file, the price list, the open log list),
// which no output of the program may replace.
struct KeptFile {
  std::string what;  // one of the names below
  std::string path;  // "-" for standard input
};

// What each kept file is called in a refusal.
inline constexpr char kCaseFileKept[] = "the case file";
inline constexpr char kPriceListKept[] = "the price list";
inline constexpr char kSizesKept[] = "the sizes table";
inline constexpr char kSpeciesKept[] = "the species table";
inline constexpr char kLogListKept[] = "the log list";
inline constexpr char kOrderKept[] = "the order";

// The kept file that writing `output` would replace: the same regular file, by device and inode
// through any links and hard links ("-" stands for standard input among the kept files and for
// standard output as the output), or, where neither is there yet, the same place after the links
// of the folders above. nullopt when the output is apart from all of them, or is a folder or a
// device, which no rename could put over a kept file.
std::optional<KeptFile> KeptFileAt(const std::string& output, const std::vector<KeptFile>& kept);

// How a path shows in a message; the tool escapes what a terminal would obey.
using PathShown = std::function<std::string(const std::string&)>;

// What the user is told when `output` (as named in the message: "--summary a.csv", or a path)
// would replace `kept`, by the tool and the window alike:
//   "a.csv is the price list /x/Brevlin-prices.csv; writing it would replace the price list, so
//    nothing was written. Choose another file."
std::string KeptFileRefusal(const std::string& output, const KeptFile& kept,
                            const PathShown& shown = {});

}  // namespace brevlin
