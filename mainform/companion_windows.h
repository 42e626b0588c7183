#pragma once
// The windows beside the main window (the log yield view, the log list) and printing live in a
// library of their own, brevlin-companions.so, that the window loads at their first use: Qt
// Charts and Qt Print Support, which only they need, are then not loaded before the main window
// shows.

#include <vector>

#include "utils/kept_files.h"

class QWidget;

namespace brevlin {

class MainWindowLink;
struct CutSheet;

// What the companions' library offers the main window.
class CompanionWindows {
 public:
  // New windows of their own, owned by the main window of `link`, not shown yet.
  // A LogYieldView and a LogListWindow (companions/); the window knows them as widgets only.
  virtual QWidget* NewLogYieldView(MainWindowLink& link) const = 0;
  virtual QWidget* NewLogListWindow(MainWindowLink& link) const = 0;
  // Asks for a printer in the print dialog over `window` and prints the sheet on it; nothing
  // when the user cancels. Throws what painting the sheet throws, and Error when the dialog
  // prints to a file that is one of `kept` (nothing printed).
  virtual void PrintCutSheet(QWidget* window, const CutSheet& sheet,
                             const std::vector<KeptFile>& kept) const = 0;

 protected:
  ~CompanionWindows() = default;
};

inline constexpr char kCompanionsFile[] = "brevlin-companions.so";
inline constexpr char kCompanionsEntry[] = "BrevlinCompanionWindows";
using CompanionsEntry = const CompanionWindows& (*)();

// The companions' library: the one in the process already (a program that links it, such as a
// test), else the file where ProgramModulePath finds it, loaded now and kept until the process
// ends. Throws Error, naming the file, when it cannot be loaded.
const CompanionWindows& Companions();

}  // namespace brevlin
