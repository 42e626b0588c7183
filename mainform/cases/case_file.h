#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "mainform/cases/case_file_place.h"
#include "mainform/model/log_shape.h"
#include "mainform/model/saw_model.h"
#include "mainform/model/units.h"
#include "utils/ini_file.h"

namespace brevlin {

// What a case holds: the six box texts, exactly as typed, the output format choice (the radio
// group's item index: 0 decimal, 1 fractional, -1 none chosen) and the log length in feet as
// typed (none in a case saved before the length was kept; a save without one writes no entry),
// and the log's large end as typed (none: the log is a cylinder; a save writes it only when it is
// not empty, so that a case of a cylinder is saved as before).
struct CaseInputs {
  SawInputs Texts;
  std::int32_t TextFormat = 1;
  std::optional<std::string> LogLength = std::nullopt;
  std::optional<std::string> LargeEnd = std::nullopt;
  // What the texts and the length are in: a case in millimetres has its length in metres
  // (InchCase gives it in inches). A save writes kUnitsKey for millimetres alone.
  Units TextUnits = Units::Inches;
  // What the boards are sold and dried as: a sold thickness of the sizes table as written ("4/4"),
  // a species key and a moisture content in percent, each as stored; none in a case saved before
  // they were kept, or without them. A save writes each only where it is not empty.
  std::optional<std::string> SawFor = std::nullopt;
  std::optional<std::string> Species = std::nullopt;
  std::optional<std::string> Moisture = std::nullopt;
};

// One text entry of a case: its key, its box and the text a load puts in the box when the
// entry is missing.
struct CaseTextEntry {
  const char* Key;
  std::string SawInputs::*Box;
  const char* LoadDefault;
};

// The six text entries in the order a save writes them (kInputFields' caseOrder); "TextFormat"
// follows them.
constexpr std::array<CaseTextEntry, std::size(kInputFields)> CaseTextEntriesInSaveOrder() {
  std::array<CaseTextEntry, std::size(kInputFields)> entries{};
  for (const InputField& field : kInputFields)
    entries[field.caseOrder] = {field.caseKey, field.text, field.caseDefault};
  return entries;
}
inline constexpr std::array<CaseTextEntry, std::size(kInputFields)> kCaseTextEntries =
    CaseTextEntriesInSaveOrder();
inline constexpr char kTextFormatKey[] = "TextFormat";
inline constexpr std::int32_t kTextFormatDefault = 1;
// After TextFormat, where it has them, in this order; older files lack them.
inline constexpr const char* kLogLengthKey = kLogInputFields[0].caseKey;
inline constexpr const char* kLargeEndKey = kLogInputFields[1].caseKey;
// Last, in a case saved in millimetres ("mm"); none, or "in", is inches. A case in other units
// is refused.
inline constexpr char kUnitsKey[] = "Units";
// After Units, where the case has them, in this order.
inline constexpr char kSawForKey[] = "SawFor";
inline constexpr char kSpeciesKey[] = "Species";
inline constexpr char kMoistureKey[] = "Moisture";

inline constexpr char kCaseFileName[] = "Brevlin.ini";

inline constexpr char kNoProgramFolder[] =
    "Unable to find the program's folder, where the case file Brevlin.ini is kept";
inline constexpr char kNoCaseFolder[] =
    "There is no folder to save cases in: a program under /usr/ keeps no files beside it, and "
    "neither XDG_CONFIG_HOME nor HOME names a folder of your own";

// ExeDir (the program's folder with its trailing separator) followed by the file name. An empty
// ExeDir (the system did not tell the folder) throws Error(kNoProgramFolder): the case file is
// never looked for anywhere else.
std::string CaseFilePath(const std::string& exeDir);

// What a load gives for a case that is not in the file: every entry's load default.
CaseInputs LoadDefaults();

// The item index a stored TextFormat selects: below -1 gives -1, above 1 gives 1.
std::int32_t ClampTextFormat(std::int32_t textFormat);

// The case file: one section per case, named as the user typed the name. A missing file holds
// no cases. Sections and keys it does not know are left as they are. Each listing and each load
// reads the file once; a file that cannot be read, is no regular file or is above
// kMaxReadBytes throws ReadError.
class CaseFile {
 public:
  // A save waits for another program's lock on the file as `lockWait` says.
  explicit CaseFile(std::string path, FileSystem& files = PosixFiles(),
                    LockWait lockWait = LockWait());
  explicit CaseFile(CaseFilePlace place, FileSystem& files = PosixFiles(),
                    LockWait lockWait = LockWait());

  // The file a save writes; empty when there is none (see ChooseCaseFile).
  const std::string& Path() const { return place_.Write; }

  // Every section of the file, whatever it holds, in file order, each name once: sections whose
  // names differ only in the case of ASCII letters are one case, the first of them, which is the
  // one Load reads.
  std::vector<std::string> CaseNames() const;

  // A case exists when its section holds at least one entry.
  bool Exists(const std::string& name) const;

  // The stored values; each missing entry (or a missing case) takes its load default, an
  // entry with an empty value gives an empty text, and TextFormat is clamped to -1..1 (a value
  // that is no integer gives 1). The texts are as stored, in TextUnits; a Units entry other than
  // in or mm throws Error, so that no case is read in units it is not in.
  CaseInputs Load(const std::string& name) const;

  // As Load, for a case that CaseNames lists (its section is in the file, with or without
  // entries); nullopt when it is not.
  std::optional<CaseInputs> LoadListed(const std::string& name) const;

  // Writes the seven entries in table order, then LogLength where the case has one, LargeEnd
  // where it has one or the stored case had one (then empty), and Units for a case in
  // millimetres (or "in" over a stored case that has Units), then SawFor, Species and Moisture
  // where the case has them (each emptied where only the stored case had it), in one locked
  // replacement of the file, so that
  // saves from any number of processes keep every case whole, and a crash at any moment leaves
  // the old case or the new one. A value that already reads as stored keeps its line byte for
  // byte. A failed save throws WriteError (IniFile::WriteStrings) and leaves the file as it was;
  // with no file to write (Path() empty) it throws Error(kNoCaseFolder). With MakeFolder the
  // file's folder is made first, and where the file read is another, the file written is started
  // as a copy of it, or empty, with Notice() saying so, when that file cannot be read.
  void Save(const std::string& name, const CaseInputs& inputs);

  // What the user should know after a save that went through: empty, or that the shared case
  // file could not be read, so its cases were not copied into the user's own.
  const std::string& Notice() const { return notice_; }

  // Removes the case a load of `name` reads (the first section of that name) the same way,
  // every other byte of the file kept (the file written started as a save starts it). False
  // when there is no such case.
  bool Delete(const std::string& name);

 private:
  void StartWriteFile();
  // Whether the file written holds the case with a Units entry.
  bool StoredWithUnits(const std::string& name) const;
  std::string SharedCases();
  IniFile Reader() const { return IniFile(place_.Read, files_); }
  IniFile Writer() const { return IniFile(place_.Write, files_, lockWait_); }

  CaseFilePlace place_;
  FileSystem& files_;
  LockWait lockWait_;
  std::string notice_;
};

}  // namespace brevlin
