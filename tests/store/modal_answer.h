#pragma once

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <functional>

namespace brevlin::testing {

// Runs `answer` on the modal widget that is open once the event loop next runs, typically a
// dialog that the code under test is about to exec(). A check that fails inside `answer` must
// not stop it from closing the dialog, or the test hangs until its CTest timeout.
inline void AnswerModal(std::function<void(QWidget*)> answer) {
  QTimer::singleShot(0,
                     [answer = std::move(answer)] { answer(QApplication::activeModalWidget()); });
}

}  // namespace brevlin::testing
