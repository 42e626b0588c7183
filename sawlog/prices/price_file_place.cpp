#include "sawlog/prices/price_file_place.h"

#include "sawlog/prices/price_list.h"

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

}  // namespace brevlin
