#pragma once
// A test with a folder of its own, for the tests that run the command-line tool on files.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace brevlin::test {

// Each test gets a new, empty folder under the temporary folder, named by the stem, the process
// id and the test (two runs of a suite on one machine never share one), removed after the test.
class FolderTest : public ::testing::Test {
 protected:
  explicit FolderTest(std::string stem) : stem_(std::move(stem)) {}

  void SetUp() override;
  void TearDown() override;

  // Writes the bytes to the named file of the folder; returns its path.
  std::string Write(const std::string& name, const std::string& bytes) const;
  std::string Path(const std::string& name) const { return (dir_ / name).string(); }
  // The whole named file; empty when there is none.
  std::string Read(const std::string& name) const;

  std::filesystem::path dir_;

 private:
  std::string stem_;
};

}  // namespace brevlin::test
