#include "mainform/cases/case_file.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "tests/store/temp_folder.h"
#include "utils/errors.h"

namespace brevlin {
namespace {

using test::ReadBytes;
using test::TempFolder;
using test::WriteBytes;

constexpr char kOak20[] =
    "[Oak 20]\r\n"
    "Diameter=20\r\n"
    "BladeThick=0.00\r\n"
    "BoardThick=1.0\r\n"
    "MinBoardWidth=3.0\r\n"
    "MinBladeHeight=1.0\r\n"
    "CantWidth=12\r\n"
    "TextFormat=1\r\n";

// The real file system, counting how often a file is read.
class CountingFiles : public PosixFileSystem {
 public:
  std::optional<std::string> ReadFile(const std::string& path) override {
    ++reads;
    return PosixFileSystem::ReadFile(path);
  }
  int reads = 0;
};

TEST(CaseFile, NoProgramFolderIsAnErrorNotTheCurrentFolder) {
  try {
    CaseFilePath("");
    ADD_FAILURE() << "a path without the program's folder";
  } catch (const Error& e) {
    EXPECT_STREQ(e.what(), kNoProgramFolder);
  }
  EXPECT_EQ(CaseFilePath("/opt/caf\xE9/"), "/opt/caf\xE9/Brevlin.ini");
}

TEST(CaseFile, EachListingAndLoadReadsTheFileOnce) {
  TempFolder folder;
  const std::string path = folder.PathOf("Brevlin.ini");
  WriteBytes(path, kOak20);
  CountingFiles files;
  const CaseFile cases(path, files);
  EXPECT_EQ(cases.CaseNames(), std::vector<std::string>{"Oak 20"});
  EXPECT_EQ(files.reads, 1);
  EXPECT_EQ(cases.Load("Oak 20").Texts.bladeThick, "0.00");
  EXPECT_EQ(files.reads, 2);
  EXPECT_EQ(cases.LoadListed("Oak 20")->Texts.cantWidth, "12");
  EXPECT_EQ(files.reads, 3);
}

TEST(CaseFile, LoadListedKnowsTheListedCasesOnly) {
  TempFolder folder;
  const std::string path = folder.PathOf("Brevlin.ini");
  const CaseFile cases(path);
  EXPECT_FALSE(cases.LoadListed("Oak"));  // no file
  WriteBytes(path, "[Oak]\r\nCantWidth=8\r\n[Bare]\r\n");
  EXPECT_EQ(cases.LoadListed("oak")->Texts.cantWidth, "8");
  const std::optional<CaseInputs> bare = cases.LoadListed("Bare");
  ASSERT_TRUE(bare);  // listed, so it loads, with the defaults
  EXPECT_EQ(bare->Texts.diameter, LoadDefaults().Texts.diameter);
  EXPECT_FALSE(cases.LoadListed("Ash"));
}

TEST(CaseFile, CrOnlyFileLoadsTheCaseItLists) {
  TempFolder folder;
  const std::string path = folder.PathOf("Brevlin.ini");
  std::string crOnly = kOak20;
  for (std::size_t at; (at = crOnly.find("\r\n")) != std::string::npos;)
    crOnly.erase(at + 1, 1);
  crOnly.replace(crOnly.find("CantWidth=12"), 12, "CantWidth=8");
  WriteBytes(path, crOnly);
  const CaseFile cases(path);
  EXPECT_EQ(cases.CaseNames(), std::vector<std::string>{"Oak 20"});
  const CaseInputs loaded = cases.Load("Oak 20");
  EXPECT_EQ(loaded.Texts.diameter, "20");
  EXPECT_EQ(loaded.Texts.bladeThick, "0.00");
  EXPECT_EQ(loaded.Texts.cantWidth, "8");
  EXPECT_EQ(loaded.TextFormat, 1);
}

// Sections found without regard to case are one case: the first, the one a load reads, is
// listed, and every name listed loads the section it names.
TEST(CaseFile, NamesThatDifferOnlyInCaseAndRepeatedSectionsAreListedOnce) {
  TempFolder folder;
  const std::string path = folder.PathOf("Brevlin.ini");
  WriteBytes(path,
             "[Oak]\r\nDiameter=1\r\n[oak]\r\nDiameter=2\r\n[Ash]\r\nDiameter=3\r\n"
             "[OAK]\r\nDiameter=4\r\n[Ash]\r\nDiameter=5\r\n[Eiche \xC3\xA4]\r\n"
             "[EICHE \xC3\xA4]\r\nDiameter=6\r\n[\xC3\x84]\r\n[\xC3\xA4]\r\n");
  const CaseFile cases(path);
  // Only ASCII letters fold: "Ä" and "ä" are two cases.
  const std::vector<std::string> names = cases.CaseNames();
  EXPECT_EQ(names,
            (std::vector<std::string>{"Oak", "Ash", "Eiche \xC3\xA4", "\xC3\x84", "\xC3\xA4"}));
  EXPECT_EQ(cases.Load("Oak").Texts.diameter, "1");
  EXPECT_EQ(cases.Load("oak").Texts.diameter, "1");
  EXPECT_EQ(cases.Load("Ash").Texts.diameter, "3");
  for (const std::string& name : names)
    EXPECT_TRUE(cases.LoadListed(name).has_value()) << name;
}

// A save must never write a file that listing and loading refuse: every case would be lost.
TEST(CaseFile, ASaveThatWouldPassTheReadLimitIsRefusedAndTheFileKept) {
  TempFolder folder;
  const std::string path = folder.PathOf("Brevlin.ini");
  const std::string head = "[Big]\r\nNotes=";
  const std::string tail = "\r\n";
  std::string full = head + std::string(kMaxReadBytes - 40 - head.size() - tail.size(), 'x') + tail;
  WriteBytes(path, full);
  CaseFile cases(path);
  ASSERT_EQ(cases.CaseNames(), std::vector<std::string>{"Big"});
  try {
    cases.Save("Oak", CaseInputs{});
    ADD_FAILURE() << "saved";
  } catch (const WriteError& e) {
    EXPECT_EQ(std::string(e.what()),
              "Unable to write to " + path +
                  "\nThe save would make it larger than 64 MB, the most the program reads, so it "
                  "was left as it was; delete cases you no longer need, or keep cases in another "
                  "file.");
  }
  EXPECT_TRUE(ReadBytes(path) == full);
  EXPECT_EQ(folder.Listing(), test::WithCaseLock("Brevlin.ini"));
  // A save that fits still goes in, to the last byte.
  full.resize(full.size() - 200);
  full += tail;
  WriteBytes(path, full);
  cases.Save("Oak", CaseInputs{});
  EXPECT_EQ(ReadBytes(path).rfind(full + "[Oak]\r\nDiameter=", 0), 0u);
}

// A file above the limit already (written by hand): a save says why it cannot keep it.
TEST(CaseFile, ASaveIntoAFileAboveTheReadLimitSaysWhy) {
  TempFolder folder;
  const std::string path = folder.PathOf("Brevlin.ini");
  WriteBytes(path, std::string(kMaxReadBytes + 1, '\n'));
  try {
    CaseFile(path).Save("Oak", CaseInputs{});
    ADD_FAILURE() << "saved";
  } catch (const WriteError& e) {
    EXPECT_EQ(std::string(e.what()), "Unable to write to " + path + "\nUnable to read " + path +
                                         ": it is larger than 64 MB.");
  }
  EXPECT_EQ(ReadBytes(path).size(), kMaxReadBytes + 1);
}

TEST(CaseFile, FirstSaveOfTheStartInputsWritesTheEightLines) {
  TempFolder folder;
  EXPECT_EQ(CaseFilePath(folder.Dir()), folder.PathOf("Brevlin.ini"));
  CaseFile cases(CaseFilePath(folder.Dir()));
  cases.Save("Oak 20", CaseInputs{});
  EXPECT_EQ(ReadBytes(cases.Path()), kOak20);
}

TEST(CaseFile, ResaveReplacesTheValuesInPlace) {
  TempFolder folder;
  const std::string path = folder.PathOf("Brevlin.ini");
  WriteBytes(path, std::string("; my cases\r\n") + kOak20 + "[Ash]\r\nDiameter=9\r\n");
  CaseInputs inputs;
  inputs.Texts.diameter = "";
  inputs.Texts.cantWidth = "0";
  inputs.TextFormat = -1;
  CaseFile(path).Save("oak 20", inputs);
  EXPECT_EQ(ReadBytes(path),
            "; my cases\r\n[Oak 20]\r\nDiameter=\r\nBladeThick=0.00\r\nBoardThick=1.0\r\n"
            "MinBoardWidth=3.0\r\nMinBladeHeight=1.0\r\nCantWidth=0\r\nTextFormat=-1\r\n"
            "[Ash]\r\nDiameter=9\r\n");
}

TEST(CaseFile, SaveIntoAnEntrylessSectionFillsIt) {
  TempFolder folder;
  const std::string path = folder.PathOf("Brevlin.ini");
  WriteBytes(path, "[Oak 20]\n\n[Ash]\nDiameter=9\n");
  CaseFile cases(path);
  EXPECT_FALSE(cases.Exists("Oak 20"));
  cases.Save("Oak 20", CaseInputs{});
  // The header line keeps its LF: only written lines get CR LF.
  EXPECT_EQ(ReadBytes(path),
            "[Oak 20]\n" + std::string(kOak20).substr(10) + "\n[Ash]\nDiameter=9\n");
  EXPECT_TRUE(cases.Exists("Oak 20"));
}

TEST(CaseFile, ExistsCountsEntries) {
  TempFolder folder;
  const std::string path = folder.PathOf("Brevlin.ini");
  CaseFile cases(path);
  EXPECT_FALSE(cases.Exists("Oak"));  // no file
  WriteBytes(path, "[Oak]\r\nX=1\r\n[Bare]\r\n[Noted]\r\n; Diameter=2\r\n");
  EXPECT_TRUE(cases.Exists("Oak"));
  EXPECT_TRUE(cases.Exists("OAK"));
  EXPECT_FALSE(cases.Exists("Bare"));
  EXPECT_FALSE(cases.Exists("Noted"));
  EXPECT_FALSE(cases.Exists("Ash"));
  EXPECT_EQ(cases.CaseNames(), (std::vector<std::string>{"Oak", "Bare", "Noted"}));
}

TEST(CaseFile, LoadTakesDefaultsForMissingEntriesOnly) {
  TempFolder folder;
  const std::string path = folder.PathOf("Brevlin.ini");
  WriteBytes(path,
             "[Edited]\nDiameter=\nBladeThick=0.00\nBoardThick=abc\nMinBladeHeight= 2 \n"
             "CantWidth=\"\"\n");
  const CaseInputs edited = CaseFile(path).Load("edited");
  EXPECT_EQ(edited.Texts.diameter, "");        // empty, not "20"
  EXPECT_EQ(edited.Texts.bladeThick, "0.00");  // as stored
  EXPECT_EQ(edited.Texts.boardThick, "abc");   // no number, still a text
  EXPECT_EQ(edited.Texts.minBoardWidth, "0");  // removed by hand: "0", not "3.0"
  EXPECT_EQ(edited.Texts.minBladeHeight, "2");
  EXPECT_EQ(edited.Texts.cantWidth, "");
  EXPECT_EQ(edited.TextFormat, 1);

  const CaseInputs missing = CaseFile(path).Load("Birch");
  EXPECT_EQ(missing.Texts.diameter, "20");
  EXPECT_EQ(missing.Texts.bladeThick, "0");
  EXPECT_EQ(missing.Texts.boardThick, "1");
  EXPECT_EQ(missing.Texts.minBoardWidth, "0");
  EXPECT_EQ(missing.Texts.minBladeHeight, "1.0");
  EXPECT_EQ(missing.Texts.cantWidth, "12");
  EXPECT_EQ(missing.TextFormat, 1);
  EXPECT_EQ(CaseFile(folder.PathOf("none.ini")).Load("Oak").Texts.cantWidth, "12");
}

TEST(CaseFile, TextFormatIsClamped) {
  struct FormatCase {
    const char* stored;
    std::int32_t expected;
  };
  const FormatCase cases[] = {{"0", 0}, {"1", 1},          {"-1", -1},
                              {"7", 1}, {"-5", -1},        {"abc", 1},
                              {"", 1},  {"2147483647", 1}, {"-2147483648", -1}};
  TempFolder folder;
  const std::string path = folder.PathOf("Brevlin.ini");
  for (const FormatCase& c : cases) {
    WriteBytes(path, std::string("[Oak]\r\nTextFormat=") + c.stored + "\r\n");
    EXPECT_EQ(CaseFile(path).Load("Oak").TextFormat, c.expected) << c.stored;
  }
}

TEST(CaseFile, LoadedCaseSavedAgainWritesTheSameTexts) {
  TempFolder folder;
  const std::string path = folder.PathOf("Brevlin.ini");
  WriteBytes(path, kOak20);
  CaseFile cases(path);
  cases.Save("Oak 20", cases.Load("Oak 20"));
  EXPECT_EQ(ReadBytes(path), kOak20);
}

TEST(CaseFile, AcceptedNamesComeBackAsTyped) {
  const char* const names[] = {"Oak 20", "=Oak",           "a=b",   "[Oak", ";Oak",
                               "#1",     "Eiche \xC3\xA4", "\"Q\"", "x[y"};
  TempFolder folder;
  CaseFile cases(folder.PathOf("Brevlin.ini"));
  std::vector<std::string> saved;
  for (const char* name : names) {
    CaseInputs inputs;
    inputs.Texts.diameter = std::string("D of ") + name;
    cases.Save(name, inputs);
    saved.emplace_back(name);
    EXPECT_EQ(cases.Load(name).Texts.diameter, inputs.Texts.diameter) << name;
  }
  EXPECT_EQ(cases.CaseNames(), saved);
}

}  // namespace
}  // namespace brevlin
