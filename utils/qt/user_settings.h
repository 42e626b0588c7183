#pragma once
// What the window remembers between runs: the windows' sizes and places and the last folder of
// each file dialog, in the user's settings ($XDG_CONFIG_HOME/Brevlin/window.conf, else
// ~/.config/Brevlin/window.conf), never in the case file. Each call reads or writes the file at
// once; a file that cannot be read or written is as if empty, and nothing is remembered.

#include <QString>

class QWidget;

namespace brevlin {

// Keeps the window's size, and its place unless `sizeOnly`, under `key`.
void KeepWindowPlace(const QString& key, const QWidget& window, bool sizeOnly = false);
// Gives the window its kept size, never beyond the screen's available area, and its kept place
// where that is on a screen still (else the place it has stays). False when nothing is kept.
bool RestoreWindowPlace(const QString& key, QWidget& window, bool sizeOnly = false);

// The folder a file dialog last took a file from or saved into; `fallback` when none is kept or
// the folder is gone.
QString KeptFolder(const QString& dialog, const QString& fallback);
// Keeps the folder of `path`, a file the dialog chose.
void KeepFolderOf(const QString& dialog, const QString& path);

// Any other choice of the user's, such as a paper size: its text, or `fallback`.
QString KeptChoice(const QString& key, const QString& fallback);
void KeepChoice(const QString& key, const QString& value);

}  // namespace brevlin
