#pragma once

class QPlainTextEdit;
class QString;

namespace brevlin {

// Puts the text into the memo as QPlainTextEdit::setPlainText does: the cursor at the start, no
// undo history, the text not modified. Unlike setPlainText, which lays out the lines its cursor
// passes over, it lays out nothing but the first line until the memo is shown, so the text of a
// memo that is not showing (a page behind another, a window not shown yet) costs next to nothing.
// The memo takes a new document for it (the old one goes, if the memo owned it).
void SetMemoText(QPlainTextEdit* memo, const QString& text);

}  // namespace brevlin
