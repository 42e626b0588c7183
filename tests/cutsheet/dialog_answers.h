#pragma once
// Answers to the cut sheet's dialogs, as a user gives them, for ModalAnswers.

#include <QString>

#include "modal_answers.h"

namespace brevlin::test {

// Types the length and presses OK; true when the dialog closed.
ModalAnswers::Answer AnswerLength(const QString& length);

// Chooses the file name in the folder, as a user types it.
ModalAnswers::Answer AnswerFile(const QString& folder, const QString& name);

// Prints to the file through the print dialog's own "Print to File (PDF)".
ModalAnswers::Answer AnswerPrintToFile(const QString& path);

}  // namespace brevlin::test
