#pragma once

#include <QStringList>

namespace brevlin {

// The texts of the notes memos, line by line as stored: the two notes pages hard-wrapped, with an
// empty line between paragraphs (they are reflowed when the window first opens), and the short
// note beside the face drawings.
QStringList Memo1Lines();  // 30 lines of at most 73 characters
QStringList Memo2Lines();  // 32 lines of at most 68 characters
QStringList Memo4Lines();  // 5 lines, shown as they stand

// The notice of the link line at the foot of the window.
QString LinkLineText();

}  // namespace brevlin
