#pragma once
// Answers to the cut sheet's dialogs, as a user gives them, for ModalDriver.

#include <QString>

#include "tests/support/modal_driver.h"

namespace brevlin::test {

// Types the length and presses OK; true when the dialog closed.
ModalDriver::Answer AnswerLength(const QString& length);

// Chooses the file name in the folder, as a user types it.
ModalDriver::Answer AnswerFile(const QString& folder, const QString& name);

// Prints to the file through the print dialog's own "Print to File (PDF)".
ModalDriver::Answer AnswerPrintToFile(const QString& path);

}  // namespace brevlin::test
