#include "tests/window/window_test_support.h"

#include <QApplication>
#include <QFile>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QWheelEvent>
#include <QtTest>

#include "mainform/tform1.h"
#include "mainform/widgets/face_image.h"
#include "tests/support/modal_driver.h"

namespace brevlin::test {

std::unique_ptr<TForm1> ShownForm() {
  auto form = std::make_unique<TForm1>();
  form->show();
  if (!QTest::qWaitForWindowActive(form.get()))
    qWarning("the main window did not get active");
  return form;
}

bool ShowsDrawing(const FaceImage* image) {
  if (!image->HasPicture())
    return false;
  const QImage& picture = image->Picture();
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x)
      if (picture.pixelColor(x, y) != Qt::white)
        return true;
  return false;
}

QStringList MemoLines(const QPlainTextEdit* memo) {
  return memo->toPlainText().split(QLatin1Char('\n'));
}

PlanCounter::PlanCounter(QPlainTextEdit* memo) {
  QObject::connect(memo, &QPlainTextEdit::textChanged, memo, [memo, count = count_] {
    if (memo->document()->isEmpty())
      ++*count;
  });
}

void ClickTab(QTabBar* tabs, int index) {
  QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(index).center());
}

void ClickWidget(QWidget* widget) {
  QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
}

void TurnWheel(QWidget* widget, QPoint at, int notches) {
  constexpr int kNotch = 120;  // eighths of a degree
  QWheelEvent wheel(at, widget->mapToGlobal(at), QPoint(), QPoint(0, notches * kNotch),
                    Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(widget, &wheel);
}

void AnswerNextModal(std::function<void(QWidget* dialog)> answer) {
  ModalDriver::AnswerNext([answer = std::move(answer)](QWidget* dialog) {
    answer(dialog);
    return true;
  });
}

QStringList TableRows(const QTableWidget* table) {
  QStringList rows;
  for (int r = 0; r < table->rowCount(); ++r) {
    QStringList cells;
    for (int c = 0; c < table->columnCount(); ++c)
      cells << table->item(r, c)->text();
    rows << cells.join(" | ");
  }
  return rows;
}

QString WriteFile(const QTemporaryDir& dir, const QString& name, const QByteArray& text) {
  const QString path = dir.filePath(name);
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size() || !file.flush())
    qFatal("cannot write %s", qPrintable(path));
  return path;
}

}  // namespace brevlin::test
