// The main window as it opens: pages, focus, texts, tab order, places, sizes, fonts and colours.

#include <QAction>
#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSet>
#include <QStatusBar>
#include <QTabBar>
#include <QtTest>
#include <cmath>

#include "mainform/notes_text.h"
#include "mainform/saw_for_box.h"
#include "mainform/tform1.h"
#include "mainform/widgets/face_image.h"
#include "mainform/widgets/labeled_edit.h"
#include "mainform/widgets/page_control.h"
#include "mainform/widgets/radio_group.h"
#include "mainform/widgets/static_text.h"
#include "tests/window/offscreen_main.h"
#include "tests/window/window_test_support.h"
#include "utils/reflow_text.h"

using brevlin::TForm1;

namespace {

// Design pixels (120 DPI) to this screen's device pixels.
double DesignToDevice(double design) {
  const QScreen* screen = QApplication::primaryScreen();
  return design * screen->logicalDotsPerInch() / 120 * screen->devicePixelRatio();
}

QRectF DeviceGeometry(const QWidget* widget) {
  const qreal ratio = QApplication::primaryScreen()->devicePixelRatio();
  const QRect g = widget->geometry();
  return QRectF(g.x() * ratio, g.y() * ratio, g.width() * ratio, g.height() * ratio);
}

bool Near(double actual, double design) {
  return std::abs(actual - DesignToDevice(design)) <= 1.0;
}

QString Describe(const QRectF& r) {
  return QStringLiteral("%1, %2, %3 x %4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

QString ReflowedLines(const QStringList& lines) {
  const std::string crlf = lines.join(QStringLiteral("\r\n")).toStdString();
  return QString::fromStdString(brevlin::ReflowText(crlf)).replace(QStringLiteral("\r\n"), "\n");
}

QColor Base(const QWidget* w) {
  return w->palette().color(QPalette::Base);
}

// A caption as it reads: its mnemonic mark ("&") left out.
QString Shown(QString text) {
  return text.remove(QLatin1Char('&'));
}

}  // namespace

class TForm1StartTest : public QObject {
  Q_OBJECT

 private slots:
  void StoredStateBeforeTheFirstActivation() {
    TForm1 form;
    QCOMPARE(form.PageControl1->TabIndex(), 1);
    QCOMPARE(form.PageControl2->TabIndex(), 3);
    QCOMPARE(form.Memo1->toPlainText(), brevlin::Memo1Lines().join('\n'));
    QVERIFY(form.ExeDir.empty());
    QVERIFY(!form.Image1->HasPicture());
  }

  void OpensOnTheNotesAndFace1WithNothingDrawn() {
    auto form = brevlin::test::ShownForm();
    QCOMPARE(form->PageControl1->TabIndex(), 1);
    QCOMPARE(form->PageControl1->tabText(1), QStringLiteral("October 2017"));
    QCOMPARE(form->PageControl2->TabIndex(), 0);
    QCOMPARE(QApplication::focusWidget(), form->BladeEdt);
    QCOMPARE(form->Memo3->toPlainText(), QStringLiteral("Results display here"));
    QCOMPARE(form->Memo1->toPlainText(), ReflowedLines(brevlin::Memo1Lines()));
    QCOMPARE(form->Memo2->toPlainText(), ReflowedLines(brevlin::Memo2Lines()));
    QVERIFY(!form->Memo2->toPlainText().contains("\n\n\n"));
    QCOMPARE(form->Memo4->toPlainText(), brevlin::Memo4Lines().join('\n'));
    // Image1 is ready to draw on (white); no face is drawn.
    QVERIFY(form->Image1->HasPicture());
    QImage white(form->Image1->Picture().size(), QImage::Format_RGB32);
    white.setDevicePixelRatio(form->Image1->Picture().devicePixelRatio());
    white.fill(Qt::white);
    QCOMPARE(form->Image1->Picture().convertToFormat(QImage::Format_RGB32), white);
    for (const brevlin::FaceImage* image : {form->Image2, form->Image3, form->Image4})
      QVERIFY(!image->HasPicture());
    QCOMPARE(QString::fromStdString(form->ExeDir), QCoreApplication::applicationDirPath() + '/');
    QVERIFY(form->CaseName.empty());
  }

  void TextsAndCaptions() {
    TForm1 form;
    QCOMPARE(form.windowTitle(), QStringLiteral("Brevlin  Version 4.1"));
    const struct {
      QLineEdit* edit;
      const char* text;
    } boxes[] = {{form.DepthEdt, "20"},     {form.ThickEdt, "1.0"},    {form.BladeEdt, "0.00"},
                 {form.MinWidthEdt, "3.0"}, {form.MinBladeEdt, "1.0"}, {form.CantwEdt, "12"}};
    for (const auto& box : boxes)
      QCOMPARE(box.edit->text(), QString(box.text));
    const struct {
      brevlin::LabeledEdit* edit;
      const char* caption;
    } captions[] = {{form.ThickEdt, "Board Thickness"},
                    {form.BladeEdt, "Blade Thickness"},
                    {form.MinWidthEdt, "Minimum board width"},
                    {form.MinBladeEdt, "Minimum blade above bed"}};
    for (const auto& c : captions)
      QCOMPARE(Shown(c.edit->EditLabel()->text()), QString(c.caption));
    QCOMPARE(Shown(form.Label3->text()), QStringLiteral("Minimum Log Diameter (inches)"));
    QCOMPARE(Shown(form.Label2->text()), QStringLiteral("Cant width"));
    QCOMPARE(form.Label1->text(), QStringLiteral("inches"));
    QCOMPARE(Shown(form.SawBtn->text()), QStringLiteral("Saw it!"));
    QCOMPARE(Shown(form.SaveBtn->text()), QStringLiteral("Save this case"));
    QCOMPARE(Shown(form.LoadBtn->text()), QStringLiteral("Load a saved case"));
    QCOMPARE(form.TextGrp->title(), QStringLiteral("Text output format"));
    QCOMPARE(form.TextGrp->ItemIndex(), 1);
    const auto radios = form.TextGrp->findChildren<QRadioButton*>();
    QCOMPARE(radios.size(), 2);
    QCOMPARE(Shown(radios[0]->text()), QStringLiteral("Decimal"));
    QCOMPARE(Shown(radios[1]->text()), QStringLiteral("Fractional"));
    const QStringList notes = {"June 2010", "October 2017", "Results"};
    const QStringList faces = {"   Face  1  ", "   Face 2   ", "   Face3   ", "   Face4   "};
    for (int i = 0; i < 3; ++i)
      QCOMPARE(form.PageControl1->tabText(i), notes[i]);
    for (int i = 0; i < 4; ++i)
      QCOMPARE(form.PageControl2->tabText(i), faces[i]);
    const QString link = form.StaticText1->text();
    QVERIFY(link.contains("Brevlin") && link.contains("2010") && link.contains("2017"));
  }

  void NotesAreHardWrappedParagraphs() {
    const struct {
      QStringList lines;
      int count;
      int width;
    } notes[] = {{brevlin::Memo1Lines(), 30, 73}, {brevlin::Memo2Lines(), 32, 68}};
    for (const auto& note : notes) {
      QCOMPARE(note.lines.size(), note.count);
      int paragraphs = 0;
      for (int i = 0; i < note.lines.size(); ++i) {
        const QString& line = note.lines[i];
        QVERIFY2(line.size() <= note.width, qPrintable(line));
        // Words run on from line to line: no hyphen or blank at a break, none doubled by a join.
        QVERIFY2(line.trimmed() == line && !line.endsWith('-'), qPrintable(line));
        if (line.isEmpty())
          QVERIFY(i > 0 && !note.lines[i - 1].isEmpty());
        if (!line.isEmpty() && (i == 0 || note.lines[i - 1].isEmpty()))
          ++paragraphs;
      }
      QVERIFY(paragraphs >= 5);
      QVERIFY(paragraphs < note.count / 2);  // some paragraphs span lines, so the reflow works
    }
    QCOMPARE(brevlin::Memo4Lines(),
             QStringList({"Note: Cant width of zero will flat saw entire log as ", "Face 1.", "",
                          "Cant width at or greater than diameter will set cant ",
                          "size to max square cant for this diameter."}));
  }

  void TabKeyVisitsTheControlsInTheirOrder() {
    auto form = brevlin::test::ShownForm();
    QWidget* const chain[] = {form->CantwEdt,
                              form->ThickEdt,
                              form->SawForCombo(),
                              form->MinWidthEdt,
                              form->SaveBtn,
                              form->LoadBtn,
                              form->DepthEdt,
                              form->MinBladeEdt,
                              form->PageControl1->tabBar(),
                              form->Memo2,  // the memo of the page showing
                              form->SawBtn,
                              form->PageControl2->tabBar(),
                              form->Memo4,
                              form->TextGrp->findChildren<QRadioButton*>()[1],  // the choice
                              form->StaticText1,  // the link line, Enter opening the guide
                              form->BladeEdt};
    QCOMPARE(QApplication::focusWidget(), form->BladeEdt);
    for (QWidget* next : chain) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      QCOMPARE(QApplication::focusWidget(), next);
    }
    // Back again, one step.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), chain[14]);
  }

  void PlacesAndSizesScaleFromTheDesign() {
    TForm1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    const struct {
      const char* name;
      const QWidget* widget;
      int left, top, width, height;
      bool sizedToText;  // a label that grows to show its whole text
    } controls[] = {
        {"ClientArea", form.ClientArea(), 0, 0, 1192, 742, false},
        {"StaticText1", form.StaticText1, 0, 719, 1192, 23, false},
        {"Panel1", form.Panel1, 0, 0, 1192, 719, false},
        {"Label3", form.Label3, 512, 16, 129, 36, false},
        {"DepthEdt", form.DepthEdt, 512, 48, 81, 24, false},
        {"ThickEdt", form.ThickEdt, 512, 96, 81, 24, false},
        {"BladeEdt", form.BladeEdt, 512, 144, 81, 24, false},
        {"MinWidthEdt", form.MinWidthEdt, 512, 192, 81, 24, false},
        {"MinBladeEdt", form.MinBladeEdt, 512, 248, 81, 24, false},
        {"ThickEdt label", form.ThickEdt->EditLabel(), 512, 77, 106, 16, true},
        {"BladeEdt label", form.BladeEdt->EditLabel(), 512, 125, 104, 16, true},
        {"MinWidthEdt label", form.MinWidthEdt->EditLabel(), 512, 173, 132, 16, true},
        {"MinBladeEdt label", form.MinBladeEdt->EditLabel(), 512, 229, 165, 16, true},
        {"TextGrp", form.TextGrp, 504, 288, 161, 73, false},
        {"SawBtn", form.SawBtn, 512, 408, 137, 33, false},
        {"SaveBtn", form.SaveBtn, 512, 584, 145, 25, false},
        {"LoadBtn", form.LoadBtn, 512, 632, 163, 25, false},
        {"Label2", form.Label2, 704, 48, 93, 23, true},
        {"CantwEdt", form.CantwEdt, 816, 44, 41, 31, false},
        {"Label1", form.Label1, 864, 48, 55, 23, true},
        {"Memo4", form.Memo4, 704, 96, 393, 121, false},
        {"PageControl2", form.PageControl2, 704, 264, 441, 441, false},
        {"PageControl1", form.PageControl1, 1, 1, 488, 717, false},
        {"Memo1", form.Memo1, 8, 24, 489, 633, false},
        {"Memo3", form.Memo3, 0, 0, 480, 673, false},
        {"Image1", form.Image1, 32, 1, 392, 392, false},
    };
    for (const auto& c : controls) {
      const QRectF g = DeviceGeometry(c.widget);
      const QString what = QString(c.name) + ": " + Describe(g);
      QVERIFY2(Near(g.x(), c.left) && Near(g.y(), c.top), qPrintable(what));
      QVERIFY2(Near(g.height(), c.height), qPrintable(what));
      if (c.sizedToText) {
        QVERIFY2(g.width() >= DesignToDevice(c.width) - 1, qPrintable(what));
      } else {
        QVERIFY2(Near(g.width(), c.width), qPrintable(what));
      }
    }
    // The menu bar is above the client area, the status bar below it.
    QCOMPARE(form.MenuBar()->geometry().bottom() + 1, form.ClientScroller()->y());
    QCOMPARE(form.ClientScroller()->geometry().bottom() + 1, form.StatusBar()->y());
    // The face pictures are drawn at the screen's full resolution.
    QCOMPARE(form.Image1->DeviceWidth(), qRound(DesignToDevice(392)));
    QCOMPARE(form.Image1->DeviceHeight(), qRound(DesignToDevice(392)));
    if (QApplication::primaryScreen()->devicePixelRatio() == 1.25) {
      QCOMPARE(form.Image1->DeviceWidth(), 392);  // the 120-DPI screen
    }
    // The window opens on the screen, centred, give or take its frame.
    const QRect screen = QApplication::primaryScreen()->availableGeometry();
    QVERIFY2(screen.contains(form.geometry()), qPrintable(Describe(form.geometry())));
    const QPoint offCentre = form.geometry().center() - screen.center();
    const QMargins frame = QMargins(form.geometry().left() - form.frameGeometry().left(),
                                    form.geometry().top() - form.frameGeometry().top(), 0, 0);
    QVERIFY(std::abs(offCentre.x()) <= frame.left() + 1);
    QVERIFY(std::abs(offCentre.y()) <= frame.top() + 1);
  }

  void FontsAndColours() {
    TForm1 form;
    const qreal factor = QApplication::primaryScreen()->logicalDotsPerInch() / 120;
    const struct {
      const char* name;
      const QWidget* widget;
      int height;
      bool bold, underline;
    } fonts[] = {
        {"form", &form, 14, false, false},
        {"StaticText1", form.StaticText1, 17, true, true},
        {"Label3", form.Label3, 14, false, false},
        {"DepthEdt", form.DepthEdt, 14, false, false},
        {"TextGrp", form.TextGrp, 14, false, false},
        {"SawBtn", form.SawBtn, 23, true, false},
        {"SaveBtn", form.SaveBtn, 17, false, false},
        {"LoadBtn", form.LoadBtn, 17, false, false},
        {"Label2", form.Label2, 20, false, false},
        {"CantwEdt", form.CantwEdt, 20, false, false},
        {"Label1", form.Label1, 20, false, false},
        {"Memo4", form.Memo4, 17, false, false},
        {"PageControl2 tabs", form.PageControl2->tabBar(), 20, false, false},
        {"PageControl1 tabs", form.PageControl1->tabBar(), 15, false, false},
        {"Memo1", form.Memo1, 15, false, false},
        {"Memo2", form.Memo2, 17, false, false},
        {"Memo3", form.Memo3, 17, false, false},
    };
    for (const auto& f : fonts) {
      const QFont font = f.widget->font();
      QVERIFY2(font.family() == QStringLiteral("Arial"), f.name);
      QVERIFY2(std::abs(font.pixelSize() - f.height * factor) < 1, f.name);
      QVERIFY2(font.bold() == f.bold && font.underline() == f.underline, f.name);
    }
    const QColor paleYellow(255, 255, 221);
    QCOMPARE(Base(form.Memo1), paleYellow);
    QCOMPARE(Base(form.Memo2), paleYellow);
    QCOMPARE(Base(form.Memo4), paleYellow);
    QCOMPARE(Base(form.Memo3), QApplication::palette().color(QPalette::Base));
    QCOMPARE(form.StaticText1->palette().color(QPalette::WindowText), QColor(0, 0, 255));
    QCOMPARE(form.palette().color(QPalette::Window),
             QApplication::palette().color(QPalette::Button));
    QCOMPARE(form.StaticText1->cursor().shape(), Qt::PointingHandCursor);
  }

  void ResizingMovesOnlyTheLinkLineAndTheNotesColumn() {
    TForm1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QWidget* client = form.ClientArea();
    const QSize design = client->minimumSize();
    form.resize(design.width(), form.height() - form.ClientScroller()->height() + design.height());
    QTRY_COMPARE(client->size(), design);
    const QRect sawBtn = form.SawBtn->geometry(), faces = form.PageControl2->geometry();
    const QRect notes = form.PageControl1->geometry();
    form.resize(form.width() + 200, form.height() + 100);
    QTRY_COMPARE(form.StaticText1->geometry().bottom(), client->height() - 1);
    QCOMPARE(client->size(), design + QSize(200, 100));
    QCOMPARE(form.StaticText1->width(), client->width());
    QCOMPARE(form.Panel1->geometry(), QRect(0, 0, client->width(), form.StaticText1->y()));
    QCOMPARE(form.PageControl1->width(), notes.width());
    QCOMPARE(form.PageControl1->height(), notes.height() + 100);
    QCOMPARE(form.SawBtn->geometry(), sawBtn);
    QCOMPARE(form.PageControl2->geometry(), faces);
    form.PageControl1->SetTabIndex(1);
    QTRY_COMPARE(form.Memo2->geometry(), form.TabSheet2->rect());
    // Smaller than its contents: the client area keeps its design size and scrolls.
    form.resize(300, 200);
    QTRY_COMPARE(client->size(), design);
    // The scroll bars show once the scroller has laid itself out again.
    QTRY_VERIFY(form.ClientScroller()->horizontalScrollBar()->isVisible());
    QTRY_VERIFY(form.ClientScroller()->verticalScrollBar()->isVisible());
    QCOMPARE(form.SawBtn->geometry(), sawBtn);
  }

  // Where the screen is smaller than the window (here at any scale: the offscreen screen is
  // 800 x 600), the window opens inside it and the client area scrolls.
  void OpensOnTheScreenWhateverItsSize() {
    TForm1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    const QRect screen = form.screen()->availableGeometry();
    QVERIFY(screen.contains(form.frameGeometry()));
    const QSize design = form.ClientArea()->minimumSize();
    QTRY_COMPARE(form.ClientArea()->size(), design);
    const QSize view = form.ClientScroller()->viewport()->size();
    QTRY_COMPARE(form.ClientScroller()->horizontalScrollBar()->isVisible(),
                 view.width() < design.width());
    QTRY_COMPARE(form.ClientScroller()->verticalScrollBar()->isVisible(),
                 view.height() < design.height());
    if (view.width() >= design.width() && view.height() >= design.height())
      QSKIP("the window fits on this screen");
    // Scrolled to the far corner, the link line's end shows.
    form.ClientScroller()->horizontalScrollBar()->setValue(
        form.ClientScroller()->horizontalScrollBar()->maximum());
    form.ClientScroller()->verticalScrollBar()->setValue(
        form.ClientScroller()->verticalScrollBar()->maximum());
    const QPoint corner = form.StaticText1->mapTo(form.ClientScroller()->viewport(),
                                                  form.StaticText1->rect().bottomRight());
    QVERIFY(form.ClientScroller()->viewport()->rect().contains(corner));
  }

  // Each caption's mnemonic is its own letter, and the menus are there with their shortcuts.
  void MnemonicsAndMenus() {
    TForm1 form;
    QStringList texts;
    for (const QLabel* label : form.findChildren<QLabel*>())
      if (label->buddy() != nullptr)
        texts << label->text();
    for (const QAbstractButton* button : form.findChildren<QAbstractButton*>())
      if (!button->text().isEmpty())
        texts << button->text();
    for (const QAction* menu : form.MenuBar()->actions())
      texts << menu->text();
    QSet<QString> letters;
    for (const QString& text : texts) {
      const QKeySequence mnemonic = QKeySequence::mnemonic(text);
      QVERIFY2(!mnemonic.isEmpty(), qPrintable(text));
      QVERIFY2(!letters.contains(mnemonic.toString()), qPrintable(text));
      letters.insert(mnemonic.toString());
    }
    QVERIFY(texts.size() >= 14);
    QStringList menus;
    for (const QAction* menu : form.MenuBar()->actions()) {
      QStringList items;
      for (const QAction* item : menu->menu()->actions())
        if (!item->isSeparator())
          items << Shown(item->text()) +
                       (item->shortcut().isEmpty() ? QString() : " " + item->shortcut().toString());
      menus << Shown(menu->text()) + ": " + items.join(", ");
    }
    QCOMPARE(menus,
             (QStringList{
                 "File: Load a saved case, Save this case, Open log list..., Prices..., Sizes..., "
                 "Species and moisture..., Print cut sheet... Ctrl+P, Save cut sheet as PDF... "
                 "Ctrl+Shift+S, Quit Ctrl+Q",
                 "View: Log yield... Ctrl+Y, Log list... Ctrl+L, Units",
                 "Help: User guide F1, About Brevlin"}));
  }
};

BREVLIN_QTEST_MAIN(TForm1StartTest)
#include "tform1_start_test.moc"
