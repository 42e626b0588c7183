#pragma once

#include <QString>
#include <optional>
#include <string>

class QWidget;

namespace brevlin {

// The modal boxes of saving a case, each owned by `owner`.

// The name box: "Save Sawlog case", "Enter a case name", one line holding `offered`, all of it
// selected. Returns the text when closed with OK (Enter), nullopt when cancelled (Esc, the
// close box). Typing stops at 255 characters; a longer offered name is shown whole.
std::optional<QString> AskCaseName(QWidget* owner, const QString& offered);

// "Case exists.  Overwite it?" with Yes (the default) and No (Esc, the close box). True for Yes.
bool ConfirmOverwrite(QWidget* owner);

// A plain message with an OK button.
void ShowMessage(QWidget* owner, const std::string& text);

}  // namespace brevlin
