// The log list window's Order tab: an order typed with the user's decimal separator is saved with
// points and reads back with either separator; its edits are undone and redone from the window's
// Edit menu and keys while it is shown, apart from the list's; Open and Save (and Ctrl+O,
// Ctrl+S) act on the tab shown. Run under a point locale and under a comma one.

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QUndoStack>
#include <QtTest>

#include "companions/log_list/log_list_model.h"
#include "companions/log_list/log_list_window.h"
#include "companions/log_list/order_editor.h"
#include "mainform/tform1.h"
#include "sawlog/order/order_file.h"
#include "tests/support/modal_driver.h"
#include "tests/window/offscreen_main.h"
#include "tests/window/window_test_support.h"

using brevlin::LogListWindow;
using brevlin::OrderEditor;

namespace {

LogListWindow* OpenWindow(brevlin::TForm1& form) {
  form.findChild<QAction*>("LogListAct")->trigger();
  return form.findChild<LogListWindow*>();
}

void MakeActive(QWidget* window) {
  window->activateWindow();
  if (!QTest::qWaitFor([window] { return QApplication::activeWindow() == window; }))
    qWarning("the window did not get active");
}

QByteArray FileBytes(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Types the cells into the row as a user does: each cell's text changed in place.
void Type(QTableWidget* table, int row, const QStringList& cells) {
  for (int column = 0; column < cells.size(); ++column) {
    if (table->item(row, column) == nullptr)
      table->setItem(row, column, new QTableWidgetItem);
    table->item(row, column)->setText(cells[column]);
  }
}

QStringList RowText(const QTableWidget* table, int row) {
  QStringList cells;
  for (int column = 0; column < 4; ++column) {
    const QTableWidgetItem* item = table->item(row, column);
    cells << (item ? item->text() : QString());
  }
  return cells;
}

QString Lines(const QTableWidget* table) {
  QStringList lines;
  for (int row = 0; row < table->rowCount(); ++row)
    lines << RowText(table, row).join(' ').trimmed();
  return lines.join('|');
}

}  // namespace

class OrderTabTest : public QObject {
  Q_OBJECT

 private slots:
  void init() { QVERIFY(dir_.isValid()); }

  // Typed with the locale's separator, saved with points; the file reads back the same with
  // either separator, and opens in the table with the separator of the one who opens it.
  void ATypedOrderIsSavedWithPointsAndReadsBackUnderEitherLocale() {
    auto form = brevlin::test::ShownForm();
    OrderEditor* editor = OpenWindow(*form)->OrderTab();
    const QChar mark = QLatin1Char(form->DecimalSeparator());
    const auto typed = [mark](const char* number) { return QString(number).replace('.', mark); };
    QTableWidget* table = editor->Table();
    Type(table, 0, {typed("1.5"), typed("5.5"), "12", "", typed("12.25"), "", typed("0.75")});
    QVERIFY2(table->item(0, 0)->toolTip().isEmpty(), qPrintable(table->item(0, 0)->toolTip()));
    const QString path = dir_.filePath("typed.csv");
    editor->SaveFile(path);
    QVERIFY2(FileBytes(path).contains("\n1.5,5.5,12,,12.25,,0.75,,\n"),
             FileBytes(path).constData());

    for (const char separator : {'.', ','}) {
      const brevlin::Order order = brevlin::ReadOrderFile(QFile::encodeName(path).toStdString(),
                                                          separator, brevlin::InputPipes::Refused);
      QCOMPARE(order.lines.size(), std::size_t(1));
      QCOMPARE(order.lines[0].thickness.value(), 1.5L);
      QCOMPARE(order.lines[0].leastWidth.value(), 5.5L);
      QCOMPARE(order.lines[0].quantity.value(), 12.25L);
      OrderEditor reopened(separator, {});
      reopened.OpenFile(path);
      const QString shown = reopened.Table()->item(0, 0)->text();
      QCOMPARE(shown, QString("1") + QLatin1Char(separator) + "5");
      QVERIFY(reopened.Table()->item(0, 0)->toolTip().isEmpty());
      QCOMPARE(reopened.TypedOrder().lines[0].quantity.value(), 12.25L);
    }
    // Where a comma is the separator, a point typed in the table is refused, as in the boxes.
    OrderEditor comma(',', {});
    Type(comma.Table(), 0, {"1.5", "6", "12", "3"});
    QVERIFY2(comma.Table()->item(0, 0)->toolTip().endsWith("(decimals take a comma here)"),
             qPrintable(comma.Table()->item(0, 0)->toolTip()));
    QVERIFY(comma.Table()->item(0, 1)->toolTip().isEmpty());
  }

  // In millimetres a line typed without units is read and saved in millimetres and metres (the
  // heads say so); a file's line without units stays inches, and a switch of the units keeps
  // each line the same by writing its units into its cell. In inches nothing is written there.
  void InMillimetresALineWithoutUnitsIsInMillimetres() {
    auto form = brevlin::test::ShownForm();
    form->SetUnits(brevlin::Units::Millimetres);
    OrderEditor* editor = OpenWindow(*form)->OrderTab();
    const QChar mark = QLatin1Char(form->DecimalSeparator());
    const auto typed = [mark](const char* number) { return QString(number).replace('.', mark); };
    QTableWidget* table = editor->Table();
    QCOMPARE(table->horizontalHeaderItem(0)->text(), QString("Thickness mm"));
    QCOMPARE(table->horizontalHeaderItem(2)->text(), QString("Length m"));
    Type(table, 0, {typed("25.4"), typed("152.4"), typed("2.4384"), "12"});
    QVERIFY2(table->item(0, 2)->toolTip().isEmpty(), qPrintable(table->item(0, 2)->toolTip()));
    const brevlin::Order order = editor->TypedOrder();
    QCOMPARE(order.lines.size(), std::size_t(1));
    QCOMPARE(order.lines[0].thickness.value(), 1.0L);
    QCOMPARE(order.lines[0].leastWidth.value(), 6.0L);
    QCOMPARE(order.lines[0].lengthFeet, 8);
    const QString path = dir_.filePath("metric.csv");
    editor->SaveFile(path);
    QVERIFY2(FileBytes(path).contains("\n25.4,152.4,2.4384,12,,,,,mm\n"),
             FileBytes(path).constData());

    const QString inches = dir_.filePath("inches.csv");
    QFile file(inches);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("thickness,least_width,length,pieces\n1,6,8,12\n");
    file.close();
    editor->OpenFile(inches);
    QVERIFY(table->item(0, 8) != nullptr);
    QCOMPARE(table->item(0, 8)->text(), QString("in"));
    QCOMPARE(editor->TypedOrder().lines[0].lengthFeet, 8);

    editor->OpenFile(path);
    form->SetUnits(brevlin::Units::Inches);
    QCOMPARE(table->horizontalHeaderItem(0)->text(), QString("Thickness in"));
    QVERIFY(table->item(0, 8) != nullptr);
    QCOMPARE(table->item(0, 8)->text(), QString("mm"));
    QCOMPARE(editor->TypedOrder().lines[0].thickness.value(), 1.0L);
    table->setCurrentCell(0, 0);
    editor->AddLine();
    Type(table, 1, {"2", "8", "10", "4"});
    editor->SaveFile(path);
    QVERIFY2(FileBytes(path).contains("\n2,8,10,4,,,,,\n"), FileBytes(path).constData());
  }

  // Cells typed, lines added and removed are undone with Ctrl+Z and redone with Ctrl+Shift+Z
  // while the Order tab shows; the list's own edits stay as they are until its tab shows.
  void TheOrdersEditsAreUndoneAndRedoneApartFromTheLists() {
    auto form = brevlin::test::ShownForm();
    LogListWindow* window = OpenWindow(*form);
    MakeActive(window);
    QTest::keyClick(window, Qt::Key_Insert);  // a log row, on the Logs tab
    QCOMPARE(window->Model()->rowCount(), 1);
    OrderEditor* editor = window->OrderTab();
    QTableWidget* table = editor->Table();
    window->Tabs()->setCurrentWidget(editor);
    Type(table, 0, {"2", "6", "12", "3"});
    table->setCurrentCell(0, 0);
    editor->AddLine();
    Type(table, 1, {"1", "4", "8", "5"});
    table->setCurrentCell(0, 0);
    editor->RemoveLines();
    QCOMPARE(Lines(table), QString("1 4 8 5"));
    QVERIFY(editor->Modified());

    QAction* undo = window->findChild<QAction*>("LogListUndoAct");
    QAction* redo = window->findChild<QAction*>("LogListRedoAct");
    MakeActive(window);
    table->setFocus();
    QTest::keyClick(table, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(Lines(table), QString("2 6 12 3|1 4 8 5"));  // the removed line where it was
    QCOMPARE(table->verticalHeaderItem(1)->text(), QString("3"));
    for (int i = 0; i < 4; ++i)
      undo->trigger();  // the second line's cells, one by one
    QCOMPARE(Lines(table), QString("2 6 12 3|"));
    undo->trigger();
    QCOMPARE(Lines(table), QString("2 6 12 3"));
    while (undo->isEnabled())
      undo->trigger();
    QCOMPARE(Lines(table), QString(""));
    QVERIFY(!editor->Modified());
    QCOMPARE(window->Model()->rowCount(), 1);  // the list's row is no edit of the order
    QTest::keyClick(table, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(table->item(0, 0)->text(), QString("2"));
    QVERIFY(redo->isEnabled());

    // A line whose bad cell came back is marked again.
    editor->Table()->item(0, 0)->setText("x");
    QVERIFY(!table->item(0, 0)->toolTip().isEmpty());
    undo->trigger();
    QVERIFY(table->item(0, 0)->toolTip().isEmpty());
    undo->trigger();
    QVERIFY(!table->item(0, 0) || table->item(0, 0)->text().isEmpty());

    // Removing every line leaves the table its one empty line, and undoing brings them back.
    Type(table, 0, {"2", "6", "12", "3"});
    table->selectAll();
    editor->RemoveLines();
    QCOMPARE(table->rowCount(), 1);
    QCOMPARE(Lines(table), QString(""));
    undo->trigger();
    QCOMPARE(Lines(table), QString("2 6 12 3"));

    // On the Logs tab the same keys undo the list's edits.
    window->Tabs()->setCurrentIndex(0);
    QVERIFY(undo->isEnabled());
    undo->trigger();
    QCOMPARE(window->Model()->rowCount(), 0);
    QCOMPARE(Lines(table), QString("2 6 12 3"));
    QVERIFY(!undo->isEnabled());
    window->Tabs()->setCurrentWidget(editor);
    QVERIFY(undo->isEnabled());
  }

  // Ctrl+O and Ctrl+S open the dialogs of what the tab shows, which name their files' kind; the
  // list's buttons are on its own tab.
  void OpenAndSaveActOnTheTabShown() {
    auto form = brevlin::test::ShownForm();
    LogListWindow* window = OpenWindow(*form);
    auto* open = window->findChild<QPushButton*>("LogListOpenBtn");
    auto* save = window->findChild<QPushButton*>("LogListSaveBtn");
    brevlin::test::ModalDriver answers;
    QStringList seen;
    const auto note = [&seen](QWidget* dialog) {
      seen << dialog->windowTitle() + ": " +
                  qobject_cast<QFileDialog*>(dialog)->nameFilters().join(';');
      static_cast<QDialog*>(dialog)->reject();
      return true;
    };
    for (const int tab : {1, 0}) {
      window->Tabs()->setCurrentIndex(tab);
      QCOMPARE(open->isVisible(), tab == 0);
      QCOMPARE(save->isVisible(), tab == 0);
      for (const char* keys : {"Ctrl+O", "Ctrl+S"}) {
        answers.Then(note);
        MakeActive(window);
        QTest::keySequence(window, QKeySequence(keys));
      }
    }
    QVERIFY(answers.AllAnswered());
    QCOMPARE(seen, QStringList({"Open order: Order files (*.csv);All files (*)",
                                "Save order: Order files (*.csv)",
                                "Open log list: Log lists (*.csv);All files (*)",
                                "Save log list: Log lists (*.csv)"}));
  }

  // The order's file dialogs start where they last took or saved a file, also in the next run.
  void TheDialogsStartInTheirLastFolder() {
    QTemporaryDir other;
    const QString path = other.filePath("kept.csv");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("thickness,least_width,length,pieces\n1,6,8,4\n");
    file.close();
    brevlin::test::ModalDriver answers;
    answers.Then([&path](QWidget* w) {
      auto* dialog = qobject_cast<QFileDialog*>(w);
      auto* name = dialog ? dialog->findChild<QLineEdit*>("fileNameEdit") : nullptr;
      if (name == nullptr)
        return false;
      dialog->setDirectory(QFileInfo(path).absolutePath());
      name->setText(QFileInfo(path).fileName());
      static_cast<QDialog*>(dialog)->accept();
      return true;
    });
    QString startedIn;
    answers.Then([&startedIn](QWidget* w) {
      startedIn = qobject_cast<QFileDialog*>(w)->directory().absolutePath();
      static_cast<QDialog*>(w)->reject();
      return true;
    });
    OrderEditor first('.', {});
    first.Open();
    QCOMPARE(first.Path(), path);
    OrderEditor next('.', {});
    next.Open();
    QVERIFY(answers.AllAnswered());
    QCOMPARE(startedIn, QDir(other.path()).absolutePath());
  }

 private:
  QTemporaryDir dir_;
};

BREVLIN_QTEST_MAIN(OrderTabTest)
#include "order_tab_test.moc"
