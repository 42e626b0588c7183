#include "mainform/run_handler.h"

#include <QMessageBox>
#include <QString>
#include <exception>

#include "utils/errors.h"

namespace brevlin {

namespace {

void ShowErrorBox(QWidget* owner, const char* what) {
  QMessageBox::critical(owner, QStringLiteral("Brevlin"),
                        QString::fromStdString(ErrorBoxText(what)));
}

}  // namespace

std::string ErrorBoxText(std::string text) {
  if (!text.empty() && text.back() != '.')
    text += '.';
  return text;
}

void RunHandler(QWidget* owner, const std::function<void()>& body) {
  try {
    body();
  } catch (const Error& e) {
    ShowErrorBox(owner, e.what());
  } catch (const std::exception& e) {
    // Not one of ours (out of memory, a library fault): still no reason to take the window down.
    ShowErrorBox(owner, e.what());
  }
}

}  // namespace brevlin
