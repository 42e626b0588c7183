#pragma once
// Answers the modal dialogs that a test's action opens, one after another, from the event loop.

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <deque>
#include <functional>

namespace brevlin::test {

class ModalAnswers {
 public:
  // Each answer gets the dialog in front and returns true once it has closed it.
  using Answer = std::function<bool(QWidget* dialog)>;

  ModalAnswers() {
    timer_.setInterval(10);
    QObject::connect(&timer_, &QTimer::timeout, [this] { AnswerNext(); });
    timer_.start();
  }

  void Then(Answer answer) { answers_.push_back(std::move(answer)); }
  bool AllAnswered() const { return answers_.empty(); }

 private:
  void AnswerNext() {
    QWidget* dialog = QApplication::activeModalWidget();
    if (dialog == nullptr)
      return;
    if (answers_.empty()) {
      dialog->close();  // unexpected: close it so the test ends instead of hanging
      return;
    }
    if (answers_.front()(dialog))
      answers_.pop_front();
  }

  QTimer timer_;
  std::deque<Answer> answers_;
};

}  // namespace brevlin::test
