#include "tests/support/modal_driver.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QWidget>

namespace brevlin::test {

ModalDriver::ModalDriver() {
  qApp->installEventFilter(this);
}

ModalDriver::~ModalDriver() {
  Stop();
}

void ModalDriver::Then(Answer answer) {
  answers_.push_back(std::move(answer));
}

void ModalDriver::ThenEvery(Answer answer) {
  every_ = std::move(answer);
}

void ModalDriver::Stop() {
  if (!stopped_ && qApp != nullptr)
    qApp->removeEventFilter(this);
  stopped_ = true;
}

void ModalDriver::AnswerNext(Answer answer) {
  auto* driver = new ModalDriver;
  driver->setParent(qApp);
  driver->once_ = true;
  driver->Then(std::move(answer));
}

bool ModalDriver::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Show && !event->spontaneous()) {
    auto* widget = qobject_cast<QWidget*>(watched);
    if (widget != nullptr && widget->isWindow() && widget->isModal()) {
      AnswerSoon(widget);
      if (once_)
        Stop();
    }
  }
  return false;
}

void ModalDriver::AnswerSoon(QWidget* dialog) {
  // A timer of its own for each dialog: Qt runs no timer inside its own callback, so a box that
  // opens inside an answer would wait for ever on a shared one. The dialog is the timer's
  // context, so that a driver that deletes itself in the answer is not the one running it.
  QTimer::singleShot(0, dialog, [driver = QPointer<ModalDriver>(this), dialog] {
    if (driver != nullptr)
      driver->AnswerNow(dialog);
  });
}

void ModalDriver::AnswerNow(QWidget* widget) {
  // Keys reach the shortcuts of the active window only: answer once it is in front, as a user
  // would. The widget's activation follows its window's, so qWaitForWindowActive is too early.
  const QPointer<QWidget> dialog(widget);
  const QPointer<ModalDriver> self(this);
  if (!QTest::qWaitFor([&] { return dialog == nullptr || dialog->isActiveWindow(); }))
    qWarning("modal driver: \"%s\" did not get active", qPrintable(dialog->windowTitle()));
  if (self == nullptr || dialog == nullptr || !dialog->isVisible())
    return;
  if (answers_.empty() && !every_) {
    CloseUnexpected(dialog);
    return;
  }
  bool done = true;
  if (answers_.empty()) {
    done = every_(dialog);
  } else {
    // Taken off before it runs: a box it opens gets the answer after it.
    Answer answer = std::move(answers_.front());
    answers_.pop_front();
    done = answer(dialog);
    if (once_) {
      delete this;
      return;
    }
    if (!done)
      answers_.push_front(std::move(answer));
  }
  if (self == nullptr || dialog == nullptr || !dialog->isVisible())
    return;
  if (done)
    AnswerSoon(dialog);
  else
    CloseUnexpected(dialog);
}

void ModalDriver::CloseUnexpected(QWidget* dialog) {
  QString seen = dialog->windowTitle();
  if (auto* box = qobject_cast<QMessageBox*>(dialog))
    seen += ": " + box->text();
  unexpected_ << seen;
  if (auto* modal = qobject_cast<QDialog*>(dialog))
    modal->reject();
  else
    dialog->close();
}

ModalDriver::Answer AnswerMessage(QString& shown) {
  return [&shown](QWidget* w) {
    auto* box = qobject_cast<QMessageBox*>(w);
    if (box == nullptr)
      return false;
    shown = box->text();
    box->accept();
    return true;
  };
}

ModalDriver::Answer PressNamed(const QString& text, QString* boxText) {
  return [text, boxText](QWidget* w) {
    auto* box = qobject_cast<QMessageBox*>(w);
    if (box == nullptr)
      return false;
    for (QAbstractButton* button : box->buttons()) {
      if (button->text().remove('&') == text) {
        if (boxText != nullptr)
          *boxText = box->text();
        button->click();
        return true;
      }
    }
    return false;
  };
}

ModalDriver::Answer ChooseFile(const QString& path) {
  return [path](QWidget* w) {
    auto* dialog = qobject_cast<QFileDialog*>(w);
    auto* nameEdit = dialog ? dialog->findChild<QLineEdit*>("fileNameEdit") : nullptr;
    if (nameEdit == nullptr)
      return false;
    dialog->setDirectory(QFileInfo(path).absolutePath());
    nameEdit->setText(QFileInfo(path).fileName());
    static_cast<QDialog*>(dialog)->accept();
    return true;
  };
}

}  // namespace brevlin::test
