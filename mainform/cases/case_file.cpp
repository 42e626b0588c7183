#include "mainform/cases/case_file.h"

#include <algorithm>
#include <exception>
#include <optional>
#include <string>
#include <unordered_set>
#include <utility>

#include "utils/errors.h"
#include "utils/ini_lines.h"
#include "utils/locked_update.h"
#include "utils/write_failure.h"

namespace brevlin {

std::string CaseFilePath(const std::string& exeDir) {
  if (exeDir.empty())
    throw Error(kNoProgramFolder);
  return exeDir + kCaseFileName;
}

namespace {

// The value of a key, or none when the key is missing: only then do two defaults both come back.
std::optional<std::string> ReadIfThere(const IniSection& section, const char* key) {
  std::string value = section.ReadString(key, "");
  if (value.empty() && section.ReadString(key, "-") == "-")
    return std::nullopt;
  return value;
}

CaseInputs CaseFromSection(const IniSection& section) {
  CaseInputs inputs;
  for (const CaseTextEntry& entry : kCaseTextEntries)
    inputs.Texts.*entry.Box = section.ReadString(entry.Key, entry.LoadDefault);
  inputs.TextFormat = ClampTextFormat(section.ReadInteger(kTextFormatKey, kTextFormatDefault));
  inputs.LogLength = ReadIfThere(section, kLogLengthKey);
  inputs.LargeEnd = ReadIfThere(section, kLargeEndKey);
  if (const std::optional<std::string> units = ReadIfThere(section, kUnitsKey)) {
    const std::optional<Units> known = UnitsOfName(*units);
    if (!known)
      throw Error("The case is in units \"" + *units + "\": Brevlin knows in and mm");
    inputs.TextUnits = *known;
  }
  inputs.SawFor = ReadIfThere(section, kSawForKey);
  inputs.Species = ReadIfThere(section, kSpeciesKey);
  inputs.Moisture = ReadIfThere(section, kMoistureKey);
  return inputs;
}

}  // namespace

CaseInputs LoadDefaults() {
  return CaseFromSection(IniSection());
}

std::int32_t ClampTextFormat(std::int32_t textFormat) {
  return std::clamp<std::int32_t>(textFormat, -1, 1);
}

CaseFile::CaseFile(std::string path, FileSystem& files, LockWait lockWait)
    : place_{path, path}, files_(files), lockWait_(std::move(lockWait)) {}

CaseFile::CaseFile(CaseFilePlace place, FileSystem& files, LockWait lockWait)
    : place_(std::move(place)), files_(files), lockWait_(std::move(lockWait)) {}

std::vector<std::string> CaseFile::CaseNames() const {
  std::vector<std::string> names = Reader().SectionNames();
  std::unordered_set<std::string> seen;
  std::erase_if(names,
                [&seen](const std::string& name) { return !seen.insert(IniNameKey(name)).second; });
  return names;
}

bool CaseFile::Exists(const std::string& name) const {
  return !Reader().SectionEntries(name).empty();
}

CaseInputs CaseFile::Load(const std::string& name) const {
  return CaseFromSection(Reader().Read().Section(name));
}

std::optional<CaseInputs> CaseFile::LoadListed(const std::string& name) const {
  const IniText text = Reader().Read();
  const IniSection section = text.Section(name);
  if (!section.Found())
    return std::nullopt;
  return CaseFromSection(section);
}

bool CaseFile::StoredWithUnits(const std::string& name) const {
  if (place_.Write.empty())
    return false;
  try {
    return ReadIfThere(IniFile(place_.Write, files_).Read().Section(name), kUnitsKey).has_value();
  } catch (const Error&) {
    return false;  // the save itself then says why the file cannot be written
  }
}

void CaseFile::Save(const std::string& name, const CaseInputs& inputs) {
  StartWriteFile();
  std::vector<IniEntry> entries;
  for (const CaseTextEntry& entry : kCaseTextEntries)
    entries.push_back({entry.Key, inputs.Texts.*entry.Box});
  entries.push_back({kTextFormatKey, std::to_string(inputs.TextFormat)});
  if (inputs.LogLength)
    entries.push_back({kLogLengthKey, *inputs.LogLength});
  if (inputs.LargeEnd && !inputs.LargeEnd->empty())
    entries.push_back({kLargeEndKey, *inputs.LargeEnd});
  else  // a stored large end is emptied, not kept for a log that has none
    entries.push_back({kLargeEndKey, "", true});
  // A case in inches saved over one in millimetres must not keep its Units entry.
  if (inputs.TextUnits == Units::Millimetres || StoredWithUnits(name))
    entries.push_back({kUnitsKey, UnitsName(inputs.TextUnits)});
  const std::pair<const char*, const std::optional<std::string>*> sold[] = {
      {kSawForKey, &inputs.SawFor},
      {kSpeciesKey, &inputs.Species},
      {kMoistureKey, &inputs.Moisture}};
  for (const auto& [key, value] : sold) {
    if (*value && !(*value)->empty())
      entries.push_back({key, **value});
    else  // as the large end: a stored setting is emptied, never kept for a case without it
      entries.push_back({key, "", true});
  }
  Writer().WriteStrings(name, entries);
}

bool CaseFile::Delete(const std::string& name) {
  StartWriteFile();
  return Writer().EraseSection(name);
}

void CaseFile::StartWriteFile() {
  if (place_.Write.empty())
    throw Error(kNoCaseFolder);
  if (!place_.MakeFolder)
    return;
  const std::string& write = place_.Write;
  try {
    files_.MakeFolders(write.substr(0, write.rfind('/')));
    if (place_.Read != write) {
      // Under the file's lock: two first saves at once start it once, and neither loses a case.
      UpdateFileLocked(
          files_, write,
          [this](std::optional<std::string> old) {
            return old ? std::nullopt : std::optional(SharedCases());
          },
          lockWait_);
    }
  } catch (const LockError& e) {
    throw WriteError(write, e.what());
  } catch (const std::system_error& e) {
    throw WriteFailure(write, e.code());
  } catch (const std::exception&) {
    throw WriteError(write);
  }
  place_.Read = write;
}

// The cases of the shared file the user's own starts with. One that cannot be read must not keep
// the user from saving at all: the own file starts empty, and the user is told.
std::string CaseFile::SharedCases() {
  try {
    return files_.ReadFile(place_.Read).value_or("");
  } catch (const std::exception& e) {
    notice_ = "The case was saved in your own case file, " + place_.Write +
              ", which starts without the cases of the shared case file, since that cannot be "
              "read (" +
              e.what() + ").";
    return std::string();
  }
}

}  // namespace brevlin
