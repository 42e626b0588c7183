#pragma once

class QPlainTextEdit;

namespace brevlin {

// Reflows a memo's hard-wrapped text into paragraphs (see ReflowText: the memo's lines are taken
// as CR LF text) and switches its word wrap on, so each paragraph flows at the memo's width. The
// text is laid out when the memo is painted (SetMemoText).
void ReflowMemoText(QPlainTextEdit* memo);

}  // namespace brevlin
