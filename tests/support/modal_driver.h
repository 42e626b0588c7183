#pragma once
// Answers the modal dialogs that a test's action opens, in the order they open.

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <deque>
#include <functional>

class QWidget;

namespace brevlin::test {

// While it lives, every modal dialog that shows gets the next answer of the queue, run from a
// single-shot timer started for that dialog alone: the answer runs inside the dialog's own event
// loop, and a box that the answer opens (or that opens inside another box) gets a timer of its
// own and so its answer in turn. A dialog that shows when no answer is left, or that its answer
// declines, is closed and noted in Unexpected(), so that no test waits for ever.
class ModalDriver : public QObject {
 public:
  // Gets the dialog in front; true once it has done its part. A dialog still open after it gets
  // the next answer; false: not the dialog expected (the answer waits for the next one).
  using Answer = std::function<bool(QWidget* dialog)>;

  ModalDriver();
  ~ModalDriver() override;

  void Then(Answer answer);
  // The answer to every dialog once the queue is empty, instead of closing it.
  void ThenEvery(Answer answer);
  bool AllAnswered() const { return answers_.empty(); }
  // The titles and texts of the dialogs closed for want of an answer, in order.
  const QStringList& Unexpected() const { return unexpected_; }
  // Watches for no more dialogs; the one being answered finishes its answer.
  void Stop();

  // Runs `answer` on the next modal dialog that shows and touches no later one; the driver it
  // makes for that deletes itself once the answer has run (or with the application).
  static void AnswerNext(Answer answer);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void AnswerSoon(QWidget* dialog);
  void AnswerNow(QWidget* dialog);
  void CloseUnexpected(QWidget* dialog);

  std::deque<Answer> answers_;
  Answer every_;
  QStringList unexpected_;
  bool stopped_ = false;
  bool once_ = false;
};

// Takes a message box's text into `shown` and presses OK; any other dialog is not the one.
ModalDriver::Answer AnswerMessage(QString& shown);

// Clicks the message box's button that reads `text` (its & left out), noting the box's text in
// `boxText` where given; any other dialog is not the one.
ModalDriver::Answer PressNamed(const QString& text, QString* boxText = nullptr);

// Types the path into a file dialog and accepts it.
ModalDriver::Answer ChooseFile(const QString& path);

}  // namespace brevlin::test
