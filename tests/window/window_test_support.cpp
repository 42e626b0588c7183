#include "tests/window/window_test_support.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QTimer>
#include <QtTest>

#include "mainform/tform1.h"

namespace brevlin::test {

std::unique_ptr<TForm1> ShownForm() {
  auto form = std::make_unique<TForm1>();
  form->show();
  if (!QTest::qWaitForWindowActive(form.get()))
    qWarning("the main window did not get active");
  return form;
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

void AnswerNextModal(std::function<void(QWidget* dialog)> answer) {
  auto* timer = new QTimer(qApp);
  timer->setInterval(10);
  QObject::connect(timer, &QTimer::timeout, timer, [timer, answer = std::move(answer)] {
    QWidget* dialog = QApplication::activeModalWidget();
    if (dialog == nullptr)
      return;
    timer->stop();
    timer->deleteLater();
    answer(dialog);
  });
  timer->start();
}

}  // namespace brevlin::test
