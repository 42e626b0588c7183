// The price list's dialog: opened from the File menu and from the log yield view's value panel,
// a price edited and saved into the file, a bad row refused with the reader's line, Cancel.

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>
#include <QtTest>

#include "companions/log_yield/log_yield_view.h"
#include "companions/log_yield/pattern_value_panel.h"
#include "mainform/price_list_dialog.h"
#include "mainform/tform1.h"
#include "tests/store/temp_folder.h"
#include "tests/support/modal_driver.h"
#include "tests/window/offscreen_main.h"
#include "tests/window/window_test_support.h"

using brevlin::PriceListDialog;
using brevlin::TForm1;
using brevlin::test::ModalDriver;

namespace {

constexpr char kPrices[] =
    "item,thickness,min_width,price,rule\n"
    "board,1,,0.95,\nboard,1,8,1.20,\nboard,2,,0.85,\ncant,,,0.60,\nlog,,,350,doyle\n";

QString Cell(const QTableWidget* table, int row, int column) {
  const QTableWidgetItem* item = table->item(row, column);
  return item ? item->text() : QString();
}

// The first row whose cells start with `cells`.
int RowOf(const QTableWidget* table, const QStringList& cells) {
  for (int r = 0; r < table->rowCount(); ++r) {
    bool same = true;
    for (int c = 0; c < cells.size(); ++c)
      same = same && Cell(table, r, c) == cells[c];
    if (same)
      return r;
  }
  return -1;
}

QPushButton* Button(QWidget* dialog, QDialogButtonBox::StandardButton which) {
  return dialog->findChild<QDialogButtonBox*>()->button(which);
}

// An answer that edits the dialog's table, then presses `button`; the error label's text, if any
// shows, is kept in `error`.
ModalDriver::Answer Edit(std::function<void(QTableWidget*)> edit,
                         QDialogButtonBox::StandardButton button, QString* error = nullptr) {
  return [edit, button, error](QWidget* widget) {
    auto* dialog = qobject_cast<PriceListDialog*>(widget);
    if (dialog == nullptr)
      return false;
    edit(dialog->Table());
    Button(dialog, button)->click();
    if (error)
      *error = dialog->ErrorLabel()->isVisible() ? dialog->ErrorLabel()->text() : QString();
    if (dialog->isVisible())
      Button(dialog, QDialogButtonBox::Cancel)->click();
    return true;
  };
}

void SetPrice(QTableWidget* table, const QStringList& row, const QString& price) {
  const int r = RowOf(table, row);
  QVERIFY(r >= 0);
  table->item(r, 3)->setText(price);
}

}  // namespace

class PriceListDialogTest : public QObject {
  Q_OBJECT

 private slots:
  void FileMenuPricesEditsAPriceAndSavesTheFile() {
    brevlin::test::TempFolder folder;
    const std::string file = folder.PathOf("Brevlin-prices.csv");
    brevlin::test::WriteBytes(file, kPrices);
    auto form = brevlin::test::ShownForm();
    form->ExeDir = folder.Dir();
    QAction* action = form->findChild<QAction*>("PricesAct");
    QVERIFY(action);
    QCOMPARE(action->text(), QString("P&rices..."));
    QStringList shown;
    ModalDriver answers;
    answers.Then(Edit(
        [&shown](QTableWidget* table) {
          for (int r = 0; r < table->rowCount(); ++r)
            shown << QStringList{Cell(table, r, 0), Cell(table, r, 1), Cell(table, r, 2),
                                 Cell(table, r, 3), Cell(table, r, 4)}
                         .join(',');
          SetPrice(table, {"board", "1", ""}, "1.10");
        },
        QDialogButtonBox::Save));
    action->trigger();
    QVERIFY(answers.AllAnswered());
    QVERIFY2(answers.Unexpected().isEmpty(), qPrintable(answers.Unexpected().join('\n')));
    QCOMPARE(shown, QStringList({"board,1,,0.95,", "board,1,8,1.2,", "board,2,,0.85,",
                                 "cant,,,0.6,", "log,,,350,doyle"}));
    const std::string saved = brevlin::test::ReadBytes(file);
    QVERIFY2(saved.find("board,1,,1.1,") != std::string::npos, saved.c_str());
    QVERIFY2(saved.find("board,1,8,1.2,") != std::string::npos, saved.c_str());
  }

  // Cants priced by size show in the table with how they sell and their name, and a save keeps
  // them (before, the editor had no place for them and a save would have dropped them).
  void CantsBySizeAreShownAndKept() {
    brevlin::test::TempFolder folder;
    const std::string file = folder.PathOf("Brevlin-prices.csv");
    brevlin::test::WriteBytes(file,
                              "item,thickness,min_width,price,rule,per,name\n"
                              "board,1,,0.95,,,\ncant,7,9,32,,piece,tie\nlog,,,350,doyle,,\n");
    PriceListDialog dialog(brevlin::PriceFilePlace{file, file, false});
    const int tie = RowOf(dialog.Table(), {"cant", "7", "9", "32", "", "piece", "tie"});
    QVERIFY(tie >= 0);
    SetPrice(dialog.Table(), {"board", "1", ""}, "1.05");
    Button(&dialog, QDialogButtonBox::Save)->click();
    QVERIFY2(!dialog.ErrorLabel()->isVisible(), qPrintable(dialog.ErrorLabel()->text()));
    const std::string saved = brevlin::test::ReadBytes(file);
    QVERIFY2(saved.find("cant,7,9,32,,piece,tie\n") != std::string::npos, saved.c_str());
    QVERIFY2(saved.find("board,1,,1.05,,,\n") != std::string::npos, saved.c_str());
  }

  // Two dialogs open on one list: A saves a price, then B, opened before A saved, saves another.
  // B's save wrote over A's without a word; now it shows what A changed and offers to reload
  // (A's list in B's table, nothing written), to save over it (B's list), or to go back to B's
  // edits with nothing written.
  void ASaveOfAnotherDialogIsNeverLostUnasked_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("saved");         // B's list in the file, B closed
    QTest::addColumn<QString>("cantShown");  // the cant's price in B's table after
    QTest::newRow("reload") << "Reload" << false << "0.6";
    QTest::newRow("save over it") << "Save over it" << true << "0.70";
    QTest::newRow("back to the edits") << "Cancel" << false << "0.70";
  }
  void ASaveOfAnotherDialogIsNeverLostUnasked() {
    QFETCH(QString, button);
    QFETCH(bool, saved);
    QFETCH(QString, cantShown);
    brevlin::test::TempFolder folder;
    const std::string file = folder.PathOf("Brevlin-prices.csv");
    brevlin::test::WriteBytes(file, kPrices);
    const brevlin::PriceFilePlace place{file, file, false};
    PriceListDialog a(place);
    PriceListDialog b(place);
    a.show();
    b.show();
    SetPrice(a.Table(), {"board", "1", ""}, "1.10");
    a.Save();
    QCOMPARE(a.result(), int(QDialog::Accepted));
    const std::string fromA = brevlin::test::ReadBytes(file);
    SetPrice(b.Table(), {"cant"}, "0.70");
    ModalDriver answers;
    QString text;
    QString changes;
    answers.Then([&](QWidget* widget) {
      auto* box = qobject_cast<QMessageBox*>(widget);
      if (box == nullptr)
        return false;
      text = box->text();
      changes = box->informativeText();
      for (QAbstractButton* choice : box->buttons())
        if (choice->text().remove('&') == button)
          choice->click();
      return true;
    });
    b.Save();
    QVERIFY(answers.AllAnswered());
    QCOMPARE(text, QString("The price list %1 was changed by another window or program after "
                           "this dialog read it.")
                       .arg(QString::fromStdString(file)));
    QVERIFY2(changes.contains("- board,1,,0.95,") && changes.contains("+ board,1,,1.1,"),
             qPrintable(changes));
    const std::string after = brevlin::test::ReadBytes(file);
    if (saved) {
      QVERIFY2(after.find("cant,,,0.7,") != std::string::npos, after.c_str());
      QVERIFY2(after.find("board,1,,0.95,") != std::string::npos, after.c_str());
      QCOMPARE(b.result(), int(QDialog::Accepted));
    } else {
      QCOMPARE(after, fromA);
      QVERIFY(b.isVisible());
    }
    QCOMPARE(Cell(b.Table(), RowOf(b.Table(), {"cant"}), 3), cantShown);
    if (button == "Reload") {
      // Reloaded, B saves over the list it now shows, without a question.
      QCOMPARE(Cell(b.Table(), RowOf(b.Table(), {"board", "1", ""}), 3), QString("1.1"));
      SetPrice(b.Table(), {"cant"}, "0.65");
      b.Save();
      QCOMPARE(b.result(), int(QDialog::Accepted));
      const std::string last = brevlin::test::ReadBytes(file);
      QVERIFY2(last.find("board,1,,1.1,") != std::string::npos &&
                   last.find("cant,,,0.65,") != std::string::npos,
               last.c_str());
    }
  }

  // A row the reader refuses: its line's message in the dialog, which stays open, and the file
  // as it was; Cancel after it writes nothing either.
  void ABadPriceIsRefusedAndCancelWritesNothing() {
    brevlin::test::TempFolder folder;
    const std::string file = folder.PathOf("Brevlin-prices.csv");
    brevlin::test::WriteBytes(file, kPrices);
    brevlin::PriceFilePlace place{file, file, false};
    PriceListDialog dialog(place);
    dialog.show();
    SetPrice(dialog.Table(), {"board", "2", ""}, "abc");
    Button(&dialog, QDialogButtonBox::Save)->click();
    QVERIFY(dialog.isVisible());
    QVERIFY2(dialog.ErrorLabel()->text().startsWith("Row 3: the price \"abc\" is not a number"),
             qPrintable(dialog.ErrorLabel()->text()));
    QCOMPARE(dialog.Table()->verticalHeaderItem(2)->text(), QString("3"));  // the row it names
    QCOMPARE(dialog.Table()->currentRow(), 2);
    QCOMPARE(brevlin::test::ReadBytes(file), std::string(kPrices));
    // A thickness without a price for every width is the list's fault, not a row's.
    SetPrice(dialog.Table(), {"board", "2", ""}, "0.9");
    dialog.Table()->item(RowOf(dialog.Table(), {"board", "2"}), 2)->setText("6");
    Button(&dialog, QDialogButtonBox::Save)->click();
    QVERIFY(dialog.isVisible());
    QVERIFY2(dialog.ErrorLabel()->text().contains("2-inch boards"),
             qPrintable(dialog.ErrorLabel()->text()));
    Button(&dialog, QDialogButtonBox::Cancel)->click();
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QCOMPARE(brevlin::test::ReadBytes(file), std::string(kPrices));
  }

  // The columns are titled, the rows numbered from 1; Esc after an edit asks before it drops it.
  void TitledColumnsAndEscAsksAboutEdits() {
    brevlin::test::TempFolder folder;
    const std::string file = folder.PathOf("Brevlin-prices.csv");
    brevlin::test::WriteBytes(file, kPrices);
    PriceListDialog dialog(brevlin::PriceFilePlace{file, file, false});
    dialog.show();
    QStringList titles;
    for (int c = 0; c < dialog.Table()->columnCount(); ++c)
      titles << dialog.Table()->horizontalHeaderItem(c)->text();
    QCOMPARE(titles, QStringList({"Item", "Thickness (in)", "Least width (in)", "Price", "Log rule",
                                  "Per", "Name"}));
    QVERIFY(dialog.Table()->horizontalHeaderItem(2)->toolTip().contains("(min_width)"));
    QCOMPARE(dialog.Table()->verticalHeaderItem(0)->text(), QString("1"));

    // Unedited, Esc closes at once.
    QTest::keyClick(dialog.Table(), Qt::Key_Escape);
    QVERIFY(!dialog.isVisible());
    dialog.show();
    SetPrice(dialog.Table(), {"board", "2", ""}, "0.9");
    ModalDriver answers;
    QString asked;
    const auto press = [&asked](QMessageBox::StandardButton button) {
      return [&asked, button](QWidget* w) {
        auto* box = qobject_cast<QMessageBox*>(w);
        if (box == nullptr)
          return false;
        asked = box->text();
        box->button(button)->click();
        return true;
      };
    };
    answers.Then(press(QMessageBox::Cancel));
    QTest::keyClick(dialog.Table(), Qt::Key_Escape);
    QVERIFY(answers.AllAnswered());
    QCOMPARE(asked, QString("The prices have changes that are not saved."));
    QVERIFY(dialog.isVisible());
    answers.Then(press(QMessageBox::Discard));
    QTest::keyClick(dialog.Table(), Qt::Key_Escape);
    QVERIFY(answers.AllAnswered());
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QCOMPARE(brevlin::test::ReadBytes(file), std::string(kPrices));

    // The rule is chosen from a list of the rules a price file names.
    PriceListDialog chooser(brevlin::PriceFilePlace{file, file, false});
    chooser.show();
    QTableWidget* table = chooser.Table();
    table->setCurrentCell(4, 4);
    table->editItem(table->item(4, 4));
    auto* rules = table->findChild<QComboBox*>("RuleChoice");
    QVERIFY(rules != nullptr);
    QStringList choices;
    for (int i = 0; i < rules->count(); ++i)
      choices << rules->itemText(i);
    QCOMPARE(choices,
             QStringList({"", "doyle", "scribner", "international-1/4", "international-1/8", "jas",
                          "revised-jas", "hoppus", "brereton", "huber", "smalian", "frustum"}));
    QCOMPARE(rules->currentText(), QString("doyle"));
    rules->setCurrentIndex(2);
    table->setCurrentCell(0, 0);  // the edit ends, kept
    QCOMPARE(table->item(4, 4)->text(), QString("scribner"));
  }

  // A list is shown and saved in the units it was written in, whatever the window's: in
  // millimetres its sizes in mm and its prices a cubic metre, an edit saved in mm with the rest
  // of the file as it was; a list in inches stays in inches. A new list takes the window's.
  void AListKeepsItsUnits_data() {
    QTest::addColumn<QString>("read");  // empty: no file
    QTest::addColumn<int>("window");    // the window's units
    QTest::addColumn<QStringList>("titles");
    QTest::addColumn<QStringList>("firstRow");  // item, thickness, min_width, price, rule
    QTest::addColumn<QString>("price");         // the first row's new price
    QTest::addColumn<QString>("saved");
    const QStringList mm{"Thickness (mm)", "Least width (mm)", "Price (per m3)"};
    const QStringList in{"Thickness (in)", "Least width (in)", "Price"};
    const QString metricList =
        "item,thickness,min_width,price,rule,units\n"
        "board,25,,400,,mm\nboard,25,100,420,,mm\nboard,50,,380,,mm\ncant,,,300,,mm\n"
        "log,,,80,revised-jas,\n";
    QTest::newRow("mm list, window in inches")
        << metricList << int(brevlin::Units::Inches) << mm
        << QStringList{"board", "25", "", "400", ""} << "412.5"
        << QString(metricList).replace("400", "412.5");
    QTest::newRow("mm list, window in mm")
        << metricList << int(brevlin::Units::Millimetres) << mm
        << QStringList{"board", "25", "", "400", ""} << "400" << metricList;
    QTest::newRow("inch list, window in mm")
        << QString(kPrices) << int(brevlin::Units::Millimetres) << in
        << QStringList{"board", "1", "", "0.95", ""} << "1.05"
        << "item,thickness,min_width,price,rule\nboard,1,,1.05,\nboard,1,8,1.2,\n"
           "board,2,,0.85,\ncant,,,0.6,\nlog,,,350,doyle\n";
    QTest::newRow("no list, window in mm") << QString() << int(brevlin::Units::Millimetres) << mm
                                           << QStringList{"board", "25", "", "", ""} << "410"
                                           << "item,thickness,min_width,price,rule,units\n"
                                              "board,25,,410,,mm\ncant,,,0.5,,mm\nlog,,,80,jas,\n";
    QTest::newRow("no list, window in inches")
        << QString() << int(brevlin::Units::Inches) << in << QStringList{"board", "1", "", "", ""}
        << "0.9"
        << "item,thickness,min_width,price,rule\nboard,1,,0.9,\ncant,,,0.5,\nlog,,,80,doyle\n";
  }
  void AListKeepsItsUnits() {
    QFETCH(QString, read);
    QFETCH(int, window);
    QFETCH(QStringList, titles);
    QFETCH(QStringList, firstRow);
    QFETCH(QString, price);
    QFETCH(QString, saved);
    brevlin::test::TempFolder folder;
    const std::string file = folder.PathOf("Brevlin-prices.csv");
    if (!read.isEmpty())
      brevlin::test::WriteBytes(file, read.toStdString());
    PriceListDialog dialog(brevlin::PriceFilePlace{file, file, false}, nullptr,
                           static_cast<brevlin::Units>(window));
    QTableWidget* table = dialog.Table();
    QCOMPARE(
        (QStringList{table->horizontalHeaderItem(1)->text(), table->horizontalHeaderItem(2)->text(),
                     table->horizontalHeaderItem(3)->text()}),
        titles);
    QCOMPARE(RowOf(table, firstRow), 0);
    table->item(0, 3)->setText(price);
    const int cant = RowOf(table, {"cant"});
    const int log = RowOf(table, {"log"});
    if (Cell(table, cant, 3).isEmpty())
      table->item(cant, 3)->setText("0.5");
    if (Cell(table, log, 3).isEmpty())
      table->item(log, 3)->setText("80");
    Button(&dialog, QDialogButtonBox::Save)->click();
    QVERIFY2(!dialog.ErrorLabel()->isVisible(), qPrintable(dialog.ErrorLabel()->text()));
    QCOMPARE(QString::fromStdString(brevlin::test::ReadBytes(file)), saved);
  }

  // Without a file: rows to fill in; Cancel makes no file, a save with a row added makes it.
  void WithoutAFileRowsAreAddedAndSaved() {
    brevlin::test::TempFolder folder;
    auto form = brevlin::test::ShownForm();
    form->ExeDir = folder.Dir();
    ModalDriver answers;
    answers.Then(Edit([](QTableWidget*) {}, QDialogButtonBox::Cancel));
    QVERIFY(!brevlin::EditPrices(form->Link(), form.get()));
    QVERIFY(answers.AllAnswered());
    QCOMPARE(folder.Listing(), std::string());

    QString error;
    answers.Then(Edit(
        [](QTableWidget* table) {
          auto* dialog = qobject_cast<PriceListDialog*>(table->window());
          SetPrice(table, {"board", "1"}, "0.95");
          SetPrice(table, {"cant"}, "0.6");
          SetPrice(table, {"log"}, "350");
          dialog->AddRow({"board", "2", "", "0.85", ""});
          dialog->AddRow();  // an empty row is skipped, as a blank line is
          table->setCurrentCell(RowOf(table, {"board", "1"}), 0);
          dialog->AddRow({"board", "3", "", "oops", ""});
          table->setCurrentCell(table->rowCount() - 1, 3);
          dialog->RemoveSelectedRows();
        },
        QDialogButtonBox::Save, &error));
    QVERIFY(brevlin::EditPrices(form->Link(), form.get()));
    QVERIFY(answers.AllAnswered());
    QCOMPARE(error, QString());
    const std::string saved = brevlin::test::ReadBytes(folder.PathOf("Brevlin-prices.csv"));
    QCOMPARE(saved, std::string("item,thickness,min_width,price,rule\nboard,1,,0.95,\n"
                                "board,2,,0.85,\ncant,,,0.6,\nlog,,,350,doyle\n"));
  }

  // The value panel's button opens the same dialog, and the view shows the new prices.
  void TheValuePanelEditsThePricesAndTheViewFollows() {
    brevlin::test::TempFolder folder;
    brevlin::test::WriteBytes(folder.PathOf("Brevlin-prices.csv"), kPrices);
    auto form = brevlin::test::ShownForm();
    form->ExeDir = folder.Dir();
    form->findChild<QAction*>("LogYieldAct")->trigger();
    auto* view = form->findChild<brevlin::LogYieldView*>();
    QVERIFY(view);
    brevlin::PatternValuePanel* panel = view->ValuePanel();
    QTableWidget* value = panel->ValueTable();
    const int cantRow = 1;  // the log's figures: Boards, Cant, Total...
    QCOMPARE(value->item(cantRow, 2)->text(), QString("Cant"));
    QCOMPARE(value->item(cantRow, 3)->text(), QString("153.60"));  // 256 board feet at 0.60
    ModalDriver answers;
    answers.Then(Edit([](QTableWidget* table) { SetPrice(table, {"cant"}, "0.5"); },
                      QDialogButtonBox::Save));
    panel->EditPricesButton()->click();
    QVERIFY(answers.AllAnswered());
    QCOMPARE(value->item(cantRow, 3)->text(), QString("128.00"));
  }
};

BREVLIN_QTEST_MAIN(PriceListDialogTest)
#include "price_list_dialog_test.moc"
