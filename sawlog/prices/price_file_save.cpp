#include "sawlog/prices/price_file_save.h"

#include <map>
#include <system_error>

#include "utils/errors.h"
#include "utils/locked_update.h"
#include "utils/posix_file_system.h"
#include "utils/write_failure.h"

namespace brevlin {

namespace {

std::string FolderOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? std::string(".") : path.substr(0, slash);
}

std::vector<std::string> LinesOf(const std::optional<std::string>& text) {
  std::vector<std::string> lines;
  if (!text)
    return lines;
  std::size_t start = 0;
  while (start < text->size()) {
    std::size_t end = text->find('\n', start);
    if (end == std::string::npos)
      end = text->size();
    std::string line = text->substr(start, end - start);
    if (!line.empty() && line.back() == '\r')
      line.pop_back();
    lines.push_back(std::move(line));
    start = end + 1;
  }
  return lines;
}

// The lines of `from` that `other` does not hold as often, in file order.
std::vector<std::string> Missing(const std::vector<std::string>& from,
                                 const std::vector<std::string>& other) {
  std::map<std::string, std::size_t> left;
  for (const std::string& line : other)
    ++left[line];
  std::vector<std::string> missing;
  for (const std::string& line : from) {
    auto found = left.find(line);
    if (found != left.end() && found->second > 0)
      --found->second;
    else
      missing.push_back(line);
  }
  return missing;
}

}  // namespace

PriceSave SavePriceListIfUnchanged(const std::string& path, const PriceList& prices,
                                   const std::optional<std::string>& read, bool makeFolder,
                                   const LockWait& wait) {
  PriceSave result;
  try {
    if (makeFolder)
      PosixFiles().MakeFolders(FolderOf(path));
    UpdateFileLocked(
        PosixFiles(), path,
        [&](std::optional<std::string> now) -> std::optional<std::string> {
          if (now != read) {
            result.found = std::move(now);
            return std::nullopt;
          }
          result.saved = true;
          return prices.Text();
        },
        wait);
  } catch (const std::system_error& e) {
    throw WriteFailure(path, e.code());
  } catch (const LockError& e) {
    throw WriteError(path, e.what());
  } catch (const ReadError& e) {
    throw WriteError(path, std::string(e.what()) + ".");
  }
  return result;
}

std::vector<std::string> ChangedLines(const std::optional<std::string>& before,
                                      const std::optional<std::string>& after, std::size_t most) {
  const std::vector<std::string> old = LinesOf(before);
  const std::vector<std::string> now = LinesOf(after);
  std::vector<std::string> changed;
  for (const std::string& line : Missing(old, now))
    changed.push_back("- " + line);
  for (const std::string& line : Missing(now, old))
    changed.push_back("+ " + line);
  if (changed.size() > most) {
    const std::size_t rest = changed.size() - most;
    changed.resize(most);
    changed.push_back("... and " + std::to_string(rest) + " more changed line" +
                      (rest == 1 ? "" : "s"));
  }
  return changed;
}

}  // namespace brevlin
