// The main window run from a folder whose name is no valid UTF-8: it lists, loads and saves the
// case file in that folder, and nowhere else.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/store/temp_folder.h"
#include "tests/support/run_program.h"

namespace {

using brevlin::test::ReadBytes;
using brevlin::test::TempFolder;
using brevlin::test::WriteBytes;

TEST(ForeignFolder, TheWindowKeepsItsCasesInAFolderNamedInLatin1) {
  TempFolder folder;
  const std::string programFolder = folder.PathOf("caf\xE9");
  const std::string elsewhere = folder.PathOf("elsewhere");
  std::filesystem::create_directory(programFolder);
  std::filesystem::create_directory(elsewhere);
  const std::string program = programFolder + "/window_case_probe";
  std::filesystem::copy_file(BREVLIN_WINDOW_CASE_PROBE, program);
  std::filesystem::copy_file(BREVLIN_COMPANIONS_LIBRARY, programFolder + "/brevlin-companions.so");
  const std::string caseFile = programFolder + "/Brevlin.ini";
  WriteBytes(caseFile, "[Beside]\r\nCantWidth=7\r\n");

  const brevlin::test::ProgramRun run = brevlin::test::RunCommand(
      "cd '" + elsewhere + "' && QT_QPA_PLATFORM=offscreen '" + program + "' Beside Saved");
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out, "Beside\nCantWidth 7\n");  // listed and loaded, and no error box
  const std::string saved = ReadBytes(caseFile);
  EXPECT_EQ(saved.substr(0, 23), "[Beside]\r\nCantWidth=7\r\n");
  EXPECT_NE(saved.find("[Saved]\r\nDiameter=20\r\n"), std::string::npos);
  EXPECT_FALSE(std::filesystem::exists(elsewhere + "/Brevlin.ini"));
  EXPECT_FALSE(std::filesystem::exists(folder.PathOf("Brevlin.ini")));
}

}  // namespace
