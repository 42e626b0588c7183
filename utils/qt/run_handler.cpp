#include "utils/qt/run_handler.h"

#include <QLineEdit>
#include <QMessageBox>
#include <QString>
#include <QWidget>
#include <exception>

#include "utils/errors.h"

namespace brevlin {

namespace {

void ShowErrorBox(QWidget* owner, const char* what, const ErrorNote& note = {}) {
  QMessageBox::critical(owner, QStringLiteral("Brevlin"),
                        QString::fromStdString(ErrorBoxText(what, note.explanation)));
  if (note.focus == nullptr)
    return;
  note.focus->setFocus(Qt::OtherFocusReason);
  // Typing then replaces the text the error came from instead of adding to it.
  if (auto* edit = qobject_cast<QLineEdit*>(note.focus))
    edit->selectAll();
}

}  // namespace

std::string ErrorBoxText(std::string text, const std::string& explanation) {
  if (!text.empty() && text.back() != '.')
    text += '.';
  if (!explanation.empty())
    text += '\n' + explanation;
  return text;
}

void RunHandler(QWidget* owner, const std::function<void()>& body, const ErrorNoter& note) {
  try {
    body();
  } catch (const Error& e) {
    ShowErrorBox(owner, e.what(), note ? note(e) : ErrorNote{});
  } catch (const std::exception& e) {
    // Not one of ours (out of memory, a library fault): still no reason to take the window down.
    ShowErrorBox(owner, e.what());
  }
}

}  // namespace brevlin
