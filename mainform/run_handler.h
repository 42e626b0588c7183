#pragma once

#include <functional>
#include <string>

class QWidget;

namespace brevlin {

// The text of an error box: the error's text with a full stop added when it has none.
//   ErrorBoxText("Floating point overflow") == "Floating point overflow."
std::string ErrorBoxText(std::string text);

// Runs an event handler's body so that no exception reaches Qt's event loop: an error that ends
// the body is shown in a modal error box over `owner`, and what the body changed before it stays.
void RunHandler(QWidget* owner, const std::function<void()>& body);

}  // namespace brevlin
