#include "sawlog/prices/price_file_place.h"

#include "sawlog/prices/price_list.h"
#include "sawlog/sizes/sold_sizes.h"
#include "sawlog/sizes/species.h"

namespace brevlin {

namespace {

std::string Beside(const std::string& file) {
  const std::size_t slash = file.rfind('/');
  return (slash == std::string::npos ? std::string() : file.substr(0, slash + 1)) + kPriceFileName;
}

}  // namespace

PriceFilePlace PriceFileBeside(const CaseFilePlace& cases, FileSystem& files) {
  const std::string write = Beside(cases.Write);
  std::string read = write;
  if (cases.Read != cases.Write) {
    bool own = true;  // one that cannot be looked at is never passed over
    try {
      own = files.AttributesOf(write).has_value();
    } catch (const std::exception&) {
    }
    if (!own)
      read = Beside(cases.Read);
  }
  return {read, write, cases.MakeFolder};
}

std::vector<KeptFile> KeptFilesOf(const CaseFilePlace& cases, FileSystem& files) {
  std::vector<KeptFile> kept;
  const auto keep = [&kept](const char* what, const std::string& read, const std::string& write) {
    if (!read.empty())
      kept.push_back({what, read});
    if (!write.empty() && write != read)
      kept.push_back({what, write});
  };
  keep(kCaseFileKept, cases.Read, cases.Write);
  if (!cases.Write.empty() || !cases.Read.empty()) {
    const PriceFilePlace prices = PriceFileBeside(cases, files);
    keep(kPriceListKept, prices.Read, prices.Write);
    const auto beside = [](const std::string& price, std::string (*file)(const std::string&)) {
      return price.empty() ? std::string() : file(price);
    };
    keep(kSizesKept, beside(prices.Read, SizesFileBeside), beside(prices.Write, SizesFileBeside));
    keep(kSpeciesKept, beside(prices.Read, SpeciesFileBeside),
         beside(prices.Write, SpeciesFileBeside));
  }
  return kept;
}

}  // namespace brevlin
