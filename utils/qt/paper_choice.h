#pragma once

#include <QPageSize>

class QComboBox;
class QFileDialog;

namespace brevlin {

// A "Paper" choice added to a file dialog of Qt's own (the desktop's dialog takes no widgets):
// Letter, Legal, A4 and A3, starting at the one chosen last (kept in the user's settings) or
// else at `first`, such as the locale's paper.
class PaperChoice {
 public:
  PaperChoice(QFileDialog& dialog, const QPageSize& first);

  // The paper chosen; Keep remembers it for the next dialog.
  QPageSize Chosen() const;
  void Keep() const;
  QComboBox* Box() const { return box_; }

 private:
  QComboBox* box_;
};

}  // namespace brevlin
