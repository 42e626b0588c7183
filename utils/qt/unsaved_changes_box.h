#pragma once

#include <QMessageBox>

class QWidget;

namespace brevlin {

// Asks whether changes not yet saved (`what`, such as "The log list has changes that are not
// saved.") are to be saved first, in a warning box titled `title` over `parent`: Save (the
// default), Discard, or Cancel (also Esc). Returns the button chosen.
QMessageBox::StandardButton AskToSaveChanges(QWidget* parent, const QString& title,
                                             const QString& what);

}  // namespace brevlin
