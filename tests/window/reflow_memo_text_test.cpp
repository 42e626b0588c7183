// The reflow of the notes memos into paragraphs, and the memo text setter under it.

#include <QPlainTextEdit>
#include <QPointer>
#include <QSignalSpy>
#include <QTextBlock>
#include <QTextLayout>
#include <QtTest>

#include "tests/window/offscreen_main.h"
#include "utils/qt/memo_text.h"
#include "utils/qt/reflow_memo_text.h"

namespace {

// What a user or the program can tell of a memo's text.
QStringList State(const QPlainTextEdit& memo) {
  const QTextCursor cursor = memo.textCursor();
  const QTextDocument* document = memo.document();
  return {memo.toPlainText(),
          QString::number(cursor.position()),
          QString::number(cursor.anchor()),
          document->isUndoAvailable() ? "undo" : "no undo",
          document->isRedoAvailable() ? "redo" : "no redo",
          document->isModified() ? "modified" : "not modified",
          document->defaultFont().toString(),
          QString::number(document->blockCount())};
}

}  // namespace

class ReflowMemoTextTest : public QObject {
  Q_OBJECT

 private slots:
  void JoinsTheLinesOfEachParagraph_data() {
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    // Memo lines, one per "\n".
    QTest::newRow("two paragraphs") << "A\nB\n\nC"
                                    << "A B\n\nC";
    QTest::newRow("three line breaks") << "A\n\n\nB"
                                       << "A\n\n B";
    QTest::newRow("four line breaks") << "A\n\n\n\nB"
                                      << "A\n\n\n\nB";
    QTest::newRow("five line breaks") << "A\n\n\n\n\nB"
                                      << "A\n\n\n\n B";
    QTest::newRow("one paragraph") << "one\ntwo\nthree"
                                   << "one two three";
    QTest::newRow("already reflowed") << "A B\n\nC"
                                      << "A B\n\nC";
    QTest::newRow("a trailing break") << "A\nB\n"
                                      << "A B ";
    QTest::newRow("empty") << ""
                           << "";
  }

  void JoinsTheLinesOfEachParagraph() {
    QFETCH(QString, before);
    QFETCH(QString, after);
    QPlainTextEdit memo;
    memo.setLineWrapMode(QPlainTextEdit::NoWrap);
    memo.setPlainText(before);
    brevlin::ReflowMemoText(&memo);
    QCOMPARE(memo.toPlainText(), after);
    QCOMPARE(memo.lineWrapMode(), QPlainTextEdit::WidgetWidth);
    brevlin::ReflowMemoText(&memo);  // reflowed text stays as it is
    QCOMPARE(memo.toPlainText(), after);
  }

  // Whatever the memo held, it is left as setPlainText leaves it, also once shown and typed in.
  void SetMemoTextLeavesTheMemoAsSetPlainTextDoes() {
    const QString first = "A first text\nof two lines";
    const QString second = "Another text, longer, that wraps in a narrow memo\n\nand has three";
    QWidget window;
    QPlainTextEdit plain(&window);
    QPlainTextEdit set(&window);
    set.move(0, 100);
    for (QPlainTextEdit* memo : {&plain, &set}) {
      memo->resize(120, 90);
      memo->setFont(QFont("Arial", 15));
    }
    QSignalSpy plainChanged(&plain, &QPlainTextEdit::textChanged);
    QSignalSpy setChanged(&set, &QPlainTextEdit::textChanged);
    plain.setPlainText(first);
    brevlin::SetMemoText(&set, first);
    QCOMPARE(State(set), State(plain));
    const QPointer<QTextDocument> replaced = set.document();
    plain.setPlainText(second);
    brevlin::SetMemoText(&set, second);
    QCOMPARE(State(set), State(plain));
    QVERIFY(replaced.isNull());  // a document of the memo's own goes
    QCOMPARE(setChanged.count(), plainChanged.count());

    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    for (QPlainTextEdit* memo : {&plain, &set}) {
      memo->setFocus();
      QTest::keyClicks(memo, "xy");
    }
    QCOMPARE(State(set), State(plain));
    QCOMPARE(set.document()->lastBlock().layout()->lineCount(),
             plain.document()->lastBlock().layout()->lineCount());
    plain.undo();
    set.undo();
    QCOMPARE(State(set), State(plain));
    QCOMPARE(set.toPlainText(), second);
  }
};

BREVLIN_QTEST_MAIN(ReflowMemoTextTest)
#include "reflow_memo_text_test.moc"
