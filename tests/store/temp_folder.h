#pragma once

#include <filesystem>
#include <string>

namespace brevlin::testing {

// A fresh folder under the system's temporary folder, removed with everything in it.
class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  // The folder's path with a trailing separator, as ExeDir holds it.
  std::string Dir() const { return path_.string() + "/"; }
  std::string PathOf(const std::string& name) const { return (path_ / name).string(); }

  // Names of the files in the folder, sorted.
  std::string Listing() const;

 private:
  std::filesystem::path path_;
};

std::string ReadBytes(const std::string& path);
void WriteBytes(const std::string& path, const std::string& bytes);

}  // namespace brevlin::testing
