#pragma once
// The boxes of the window's save and load, answered as a user answers them.

#include <QMessageBox>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

namespace brevlin::test {

// How the user answers the boxes of one save or load.
struct Script {
  // The name box: the name typed over the selected text (nothing typed when it is the offered
  // name), then Enter; nullopt: Esc.
  std::optional<QString> name;
  // The answers to the name boxes that open again after a refused name, in order, given as
  // `name` is; once they run out: Esc.
  std::vector<std::optional<QString>> laterNames;
  // Put into the field as pasted text would be, not typed (for characters no key types).
  bool pasteName = false;
  // The overwrite question: the key pressed, Enter or Esc, or 0 to click `questionButton`.
  int questionKey = 0;
  QMessageBox::StandardButton questionButton = QMessageBox::No;
  // The picker: the item selected (by its text) before OK is clicked; nullopt: Cancel.
  std::optional<QString> pick;
  // Runs once the picker is open, before anything is picked: what another program does to the
  // case file meanwhile.
  std::function<void()> whilePicking;
};

// What the user saw; of the name box, as it was the last time it opened.
struct Seen {
  int nameBoxes = 0;
  QStringList offers;  // the field's text as each name box opened
  QString nameTitle;
  QString nameLabel;
  QString offered;
  QString selected;  // the field's selected text as the box opened
  int maxLength = 0;
  QString typedName;  // what the field held when the box closed
  int questions = 0;
  QString questionText;
  bool yesIsDefault = false;
  bool escapeIsNo = false;
  int pickers = 0;
  QStringList listed;  // the picker's items as it opened
  bool firstSelected = false;
  QStringList messages;  // plain messages, in order
  QStringList errors;    // error boxes, in order
};

// Answers every modal box that opens while `handler` runs, following the script, through a
// ModalDriver, and returns what was shown. A box it does not know is closed, so that no test
// waits for ever.
Seen Drive(const Script& script, const std::function<void()>& handler);

}  // namespace brevlin::test
