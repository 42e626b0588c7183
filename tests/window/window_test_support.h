#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class QPlainTextEdit;
class QTabBar;
class QWidget;

namespace brevlin {
class TForm1;
}

namespace brevlin::test {

// A main window shown and active, as the user first sees it.
std::unique_ptr<TForm1> ShownForm();

// The lines of a memo's text.
QStringList MemoLines(const QPlainTextEdit* memo);

// Counts the plans written into a memo: each plan empties it first.
class PlanCounter {
 public:
  explicit PlanCounter(QPlainTextEdit* memo);
  int Count() const { return *count_; }

 private:
  std::shared_ptr<int> count_ = std::make_shared<int>(0);
};

// What the user does with the mouse and keyboard.
void ClickTab(QTabBar* tabs, int index);
void ClickWidget(QWidget* widget);

// Runs `answer` on the next modal dialog once it is open (its nested event loop is running).
void AnswerNextModal(std::function<void(QWidget* dialog)> answer);

}  // namespace brevlin::test
