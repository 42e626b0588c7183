#pragma once

#include <functional>
#include <string>

class QWidget;

namespace brevlin {

class Error;

// The text of an error box: the error's text with a full stop added when it has none, then the
// explanation, if any, on a line of its own.
//   ErrorBoxText("Floating point overflow") == "Floating point overflow."
//   ErrorBoxText("Floating point overflow", "Check ...") == "Floating point overflow.\nCheck ..."
std::string ErrorBoxText(std::string text, const std::string& explanation = {});

// What an error box adds to one of the program's errors: the explanation line, and the control
// that takes the keyboard focus once the box is closed (none: it goes back where it was), with
// its whole text selected when it is a text box.
struct ErrorNote {
  std::string explanation;
  QWidget* focus = nullptr;
};
using ErrorNoter = std::function<ErrorNote(const Error&)>;

// Runs an event handler's body so that no exception reaches Qt's event loop: an error that ends
// the body is shown in a modal error box over `owner`, with what `note` adds to the program's
// errors, and what the body changed before it stays.
void RunHandler(QWidget* owner, const std::function<void()>& body, const ErrorNoter& note = {});

}  // namespace brevlin
