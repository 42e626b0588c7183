#pragma once

#include <QByteArray>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class QPlainTextEdit;
class QTemporaryDir;
class QTabBar;
class QTableWidget;
class QWidget;

namespace brevlin {
class FaceImage;
class TForm1;
}  // namespace brevlin

namespace brevlin::test {

// A main window shown and active, as the user first sees it.
std::unique_ptr<TForm1> ShownForm();

// Whether a face image shows a drawing: a picture with a pixel that is not white.
bool ShowsDrawing(const FaceImage* image);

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
// Turns the mouse wheel over `at` in `widget` by `notches` (positive: away from the user).
void TurnWheel(QWidget* widget, QPoint at, int notches);

// Runs `answer` on the next modal dialog once it is open (its nested event loop is running),
// through a ModalDriver of its own (ModalDriver::AnswerNext).
void AnswerNextModal(std::function<void(QWidget* dialog)> answer);

// The table's rows as "cell | cell" lines.
QStringList TableRows(const QTableWidget* table);

// Writes `text` to the file `name` in `dir`, whole, and gives its path; a failed write ends the
// test run.
QString WriteFile(const QTemporaryDir& dir, const QString& name, const QByteArray& text);

}  // namespace brevlin::test
