#include "utils/kept_files.h"

#include <unistd.h>

#include <filesystem>

#include "utils/posix_file_system.h"

namespace brevlin {

namespace {

std::optional<FileIdentity> IdentityOf(const std::string& path, int standardStream) {
  return path == "-" ? RegularFileIdentity(standardStream) : RegularFileIdentity(path);
}

// The place a file still to be made would take, through the links of the folders above it;
// empty when it cannot be told.
std::string PlaceOf(const std::string& path) {
  std::error_code error;
  const std::filesystem::path place = std::filesystem::weakly_canonical(path, error);
  return error ? std::string() : place.string();
}

bool Missing(const std::string& path) {
  return KindOfFile(path) == FileKind::Missing;
}

// Neither is there yet, and both name one place: an output made there would stand where the
// program looks for the kept file (a PDF where the price list is to be saved).
bool SamePlaceToBe(const std::string& output, const std::string& kept) {
  if (output == "-" || kept == "-" || !Missing(output) || !Missing(kept))
    return false;
  const std::string place = PlaceOf(output);
  return !place.empty() && place == PlaceOf(kept);
}

}  // namespace

std::optional<KeptFile> KeptFileAt(const std::string& output, const std::vector<KeptFile>& kept) {
  const std::optional<FileIdentity> written = IdentityOf(output, STDOUT_FILENO);
  for (const KeptFile& file : kept) {
    if (written ? IdentityOf(file.path, STDIN_FILENO) == written : SamePlaceToBe(output, file.path))
      return file;
  }
  return std::nullopt;
}

std::string KeptFileRefusal(const std::string& output, const KeptFile& kept,
                            const PathShown& shown) {
  const std::string path = kept.path == "-" ? std::string("(standard input)")
                           : shown          ? shown(kept.path)
                                            : kept.path;
  return output + " is " + kept.what + " " + path + "; writing it would replace " + kept.what +
         ", so nothing was written. Choose another file.";
}

}  // namespace brevlin
