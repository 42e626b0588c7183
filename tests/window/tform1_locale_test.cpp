// The decimal separator of the user's regional settings, here German ones (a decimal comma).

#include <QEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QtTest>

#include "mainform/tform1.h"
#include "mainform/widgets/labeled_edit.h"
#include "mainform/widgets/page_control.h"
#include "mainform/widgets/radio_group.h"
#include "tests/window/offscreen_main.h"
#include "tests/window/window_test_support.h"

class TForm1LocaleTest : public QObject {
  Q_OBJECT

 private slots:
  void ReadsAndWritesTheLocalesSeparator() {
    if (QLocale::system().decimalPoint() != QStringLiteral(","))
      QSKIP("run under LC_ALL=de_DE.UTF-8");
    auto form = brevlin::test::ShownForm();
    QCOMPARE(form->DecimalSeparator(), ',');
    QEvent localeChange(QEvent::LocaleChange);
    QCoreApplication::sendEvent(form.get(), &localeChange);
    QCOMPARE(form->DecimalSeparator(), ',');

    form->TextGrp->SetItemIndex(0);
    form->DepthEdt->setText("20,5");
    form->ThickEdt->setText("1,0");
    form->SawBtnClick();
    QCOMPARE(brevlin::test::MemoLines(form->Memo3).at(0),
             QStringLiteral("Diameter: 20,5, Board Thickness: 1,0, Blade Thickness: 0,0"));
    // The point is not this locale's separator: the diameter's default.
    form->DepthEdt->setText("20.5");
    form->SawBtnClick();
    QCOMPARE(brevlin::test::MemoLines(form->Memo3).at(0),
             QStringLiteral("Diameter: 24,0, Board Thickness: 1,0, Blade Thickness: 0,0"));
  }

  // A point is no separator here: the box says so and names the default planned instead.
  void APointInABoxIsMarked() {
    if (QLocale::system().decimalPoint() != QStringLiteral(","))
      QSKIP("run under LC_ALL=de_DE.UTF-8");
    auto form = brevlin::test::ShownForm();
    const QString thickHint = form->ThickEdt->toolTip();
    form->ThickEdt->setText("0.25");
    QCOMPARE(form->ThickEdt->toolTip(),
             thickHint +
                 "\n\"0.25\" is no number (the decimal separator is ','): the default 1 "
                 "is used.");
    form->BladeEdt->setText("");
    QVERIFY(form->BladeEdt->toolTip().endsWith("\nThe box is empty: the default 0,045 is used."));
    form->ThickEdt->setText("0,25");
    QCOMPARE(form->ThickEdt->toolTip(), thickHint);
  }

  // What a box shows at start is what is planned, not the default its point text would give.
  void StartTextsAreWrittenWithTheLocalesSeparator() {
    if (QLocale::system().decimalPoint() != QStringLiteral(","))
      QSKIP("run under LC_ALL=de_DE.UTF-8");
    auto form = brevlin::test::ShownForm();
    const QStringList shown = {form->DepthEdt->text(),    form->CantwEdt->text(),
                               form->ThickEdt->text(),    form->BladeEdt->text(),
                               form->MinWidthEdt->text(), form->MinBladeEdt->text()};
    QCOMPARE(shown, (QStringList{"20", "12", "1,0", "0,00", "3,0", "1,0"}));
    form->TextGrp->SetItemIndex(0);
    brevlin::test::ClickTab(form->PageControl2->tabBar(), 1);
    QCOMPARE(brevlin::test::MemoLines(form->Memo3),
             (QStringList{"Diameter: 20,0, Board Thickness: 1,0, Blade Thickness: 0,0",
                          "Cant Width: 12,0, Cant Height: 16,0, Min Board Width 3,0", "", "Face 2",
                          "Board 1: Height: 19,0, Width: 8,7", "Board 2: Height: 18,0, Width: 12,0",
                          "Board 3: Height: 17,0, Width: 14,3"}));
  }
};

BREVLIN_QTEST_MAIN(TForm1LocaleTest)
#include "tform1_locale_test.moc"
