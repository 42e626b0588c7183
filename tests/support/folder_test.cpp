#include "tests/support/folder_test.h"

#include <unistd.h>

#include <fstream>
#include <iterator>

namespace brevlin::test {

void FolderTest::SetUp() {
  dir_ = std::filesystem::temp_directory_path() /
         (stem_ + "-" + std::to_string(getpid()) + "-" +
          ::testing::UnitTest::GetInstance()->current_test_info()->name());
  std::filesystem::remove_all(dir_);
  std::filesystem::create_directories(dir_);
}

void FolderTest::TearDown() {
  std::filesystem::remove_all(dir_);
}

std::string FolderTest::Write(const std::string& name, const std::string& bytes) const {
  const std::string path = Path(name);
  std::ofstream(path, std::ios::binary) << bytes;
  return path;
}

std::string FolderTest::Read(const std::string& name) const {
  std::ifstream in(Path(name), std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

}  // namespace brevlin::test
