// The sizes dialog: the defaults without a file, the helper that fills a sawn thickness from a
// dry one, every bad row refused with its line and nothing written, a good table saved and read
// back as typed.

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QtTest>

#include "mainform/sizes_dialog.h"
#include "sawlog/sizes/sold_sizes.h"
#include "tests/store/temp_folder.h"
#include "tests/window/offscreen_main.h"

using brevlin::SizesDialog;

namespace {

QString Cell(const QTableWidget* table, int row, int column) {
  const QTableWidgetItem* item = table->item(row, column);
  return item ? item->text() : QString();
}

void Press(SizesDialog& dialog, QDialogButtonBox::StandardButton which) {
  dialog.findChild<QDialogButtonBox*>()->button(which)->click();
}

}  // namespace

class SizesDialogTest : public QObject {
  Q_OBJECT

 private slots:
  void ShowsTheDefaultsWithoutAFile() {
    brevlin::test::TempFolder folder;
    const std::string path = folder.PathOf(brevlin::kSizesFileName);
    SizesDialog dialog(path, path, false);
    QTableWidget* table = dialog.Table();
    QCOMPARE(table->rowCount(), 8);
    QCOMPARE(Cell(table, 0, 0), QString("4/4"));
    QCOMPARE(Cell(table, 0, 1), QString("1.125"));
    QCOMPARE(Cell(table, 7, 0), QString("2"));
    QCOMPARE(dialog.SpeciesBox()->currentData().toString(), QString("red-oak"));
  }

  void FillsTheSawnThicknessFromADryOne() {
    brevlin::test::TempFolder folder;
    const std::string path = folder.PathOf(brevlin::kSizesFileName);
    SizesDialog dialog(path, path, false);
    dialog.Table()->setCurrentCell(0, 0);
    dialog.MoistureBox()->setValue(8);
    dialog.DryBox()->setValue(1);
    dialog.PlaningBox()->setValue(0.0625);
    dialog.findChild<QPushButton*>("FillSawnBtn")->click();
    // 1.0625 / (1 - 0.04 x 22/30), up to the thousandth.
    QCOMPARE(Cell(dialog.Table(), 0, 1), QString("1.095"));
    dialog.MoistureBox()->setValue(30);
    dialog.PlaningBox()->setValue(0);
    dialog.findChild<QPushButton*>("FillSawnBtn")->click();
    QCOMPARE(Cell(dialog.Table(), 0, 1), QString("1"));
  }

  void RefusesEveryBadRowAndSavesAGoodTable() {
    brevlin::test::TempFolder folder;
    const std::string path = folder.PathOf(brevlin::kSizesFileName);
    SizesDialog dialog(path, path, false);
    QTableWidget* table = dialog.Table();
    table->item(1, 1)->setText("thick");
    table->item(3, 0)->setText("4/4");
    Press(dialog, QDialogButtonBox::Save);
    QVERIFY(dialog.ErrorLabel()->isVisibleTo(&dialog));
    QVERIFY(dialog.ErrorLabel()->text().startsWith("Line 3: the sawn thickness \"thick\""));
    QVERIFY(dialog.ErrorLabel()->text().contains("\nLine 5: 4/4 is given at line 2 already"));
    QCOMPARE(table->currentRow(), 1);
    QVERIFY(!QFile::exists(QString::fromStdString(path)));

    table->item(1, 1)->setText("1.4");
    table->item(3, 0)->setText("9/4");
    dialog.AddRow({"3", "3.25"});
    Press(dialog, QDialogButtonBox::Save);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    const brevlin::SizesTable saved = brevlin::LoadSizesTable(path);
    QCOMPARE(saved.Sizes().size(), std::size_t(9));
    QCOMPARE(QString::fromStdString(saved.Sizes()[1].sawn.Text()), QString("1.4"));
    QCOMPARE(QString::fromStdString(saved.Sizes()[3].sold.Text()), QString("9/4"));
    SizesDialog again(path, path, false);
    QCOMPARE(Cell(again.Table(), 8, 0), QString("3"));
  }
};

BREVLIN_QTEST_MAIN(SizesDialogTest)
#include "sizes_dialog_test.moc"
