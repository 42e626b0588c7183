// The small parts the main window is made of.

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QGraphicsView>
#include <QKeyEvent>
#include <QLocale>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTabBar>
#include <QUrl>
#include <QtTest>

#include "mainform/link_url.h"
#include "mainform/tform1.h"
#include "mainform/widgets/face_image.h"
#include "mainform/widgets/page_control.h"
#include "mainform/widgets/push_button.h"
#include "mainform/widgets/radio_group.h"
#include "tests/window/offscreen_main.h"
#include "tests/window/window_test_support.h"
#include "utils/errors.h"
#include "utils/qt/layout_scale.h"
#include "utils/qt/run_handler.h"
#include "utils/qt/system_decimal_separator.h"

class WindowPartsTest : public QObject {
  Q_OBJECT

 private slots:
  // A screen reader names every table, chart, text and drawing of the windows.
  void EveryTableChartAndDrawingHasAName() {
    auto form = brevlin::test::ShownForm();
    form->findChild<QAction*>("LogYieldAct")->trigger();
    form->findChild<QAction*>("LogListAct")->trigger();
    QStringList unnamed;
    int named = 0;
    for (QWidget* widget : form->findChildren<QWidget*>()) {
      const bool shows =
          qobject_cast<QAbstractItemView*>(widget) || qobject_cast<QGraphicsView*>(widget) ||
          qobject_cast<QPlainTextEdit*>(widget) || qobject_cast<brevlin::FaceImage*>(widget);
      if (!shows || widget->inherits("QHeaderView"))
        continue;
      if (widget->accessibleName().isEmpty())
        unnamed << widget->metaObject()->className() + QStringLiteral(" ") + widget->objectName();
      else
        ++named;
    }
    QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(", ")));
    QVERIFY(named >= 4 + 4 + 1 + 4 + 2);  // drawings, memos, the list, the view's tables, charts
  }

  void ErrorBoxTextEndsWithAFullStop() {
    const struct {
      const char* text;
      const char* shown;
    } cases[] = {
        {"Floating point overflow", "Floating point overflow."},
        {"Too many boards to list: 20001", "Too many boards to list: 20001."},
        {"Unable to write to /x/Brevlin.ini", "Unable to write to /x/Brevlin.ini."},
        {"Already ends.", "Already ends."},
        {"", ""},
    };
    for (const auto& c : cases)
      QCOMPARE(brevlin::ErrorBoxText(c.text), std::string(c.shown));
    QCOMPARE(brevlin::ErrorBoxText("Floating point overflow", "Check \"Cant width\": too large."),
             std::string("Floating point overflow.\nCheck \"Cant width\": too large."));
  }

  void RunHandlerShowsTheErrorAndKeepsWhatWasDone() {
    int done = 0;
    QString shown;
    brevlin::test::AnswerNextModal([&](QWidget* dialog) {
      shown = qobject_cast<QMessageBox*>(dialog)->text();
      dialog->close();
    });
    brevlin::RunHandler(nullptr, [&] {
      ++done;
      throw brevlin::DivisionByZero();
    });
    QCOMPARE(done, 1);
    QCOMPARE(shown, QStringLiteral("Floating point division by zero."));
    // Not one of ours: shown all the same.
    brevlin::test::AnswerNextModal([&](QWidget* dialog) {
      shown = qobject_cast<QMessageBox*>(dialog)->text();
      dialog->close();
    });
    brevlin::RunHandler(nullptr, [] { throw std::out_of_range("index out of range"); });
    QCOMPARE(shown, QStringLiteral("index out of range."));
  }

  void DecimalSeparatorIsOneAsciiCharacter() {
    const struct {
      QLocale::Language language;
      QLocale::Territory territory;
      char separator;
    } cases[] = {
        {QLocale::English, QLocale::UnitedStates, '.'},
        {QLocale::German, QLocale::Germany, ','},
        {QLocale::French, QLocale::France, ','},
        {QLocale::Arabic, QLocale::Egypt, '.'},  // U+066B is not one of ours
    };
    for (const auto& c : cases)
      QCOMPARE(brevlin::DecimalSeparatorOf(QLocale(c.language, c.territory)), c.separator);
  }

  void LinkUrlResolvesFromTheProgramsFolder() {
    const struct {
      const char* address;
      const char* url;
    } cases[] = {
        {"../share/doc/Brevlin/brevlin-guide.html",
         "file:///opt/brevlin/share/doc/Brevlin/brevlin-guide.html"},
        {"guide.html", "file:///opt/brevlin/bin/guide.html"},
        {"/usr/share/doc/brevlin/guide.html", "file:///usr/share/doc/brevlin/guide.html"},
        {"https://example.org/brevlin", "https://example.org/brevlin"},
        {"file:///tmp/g.html", "file:///tmp/g.html"},
    };
    for (const auto& c : cases)
      QCOMPARE(brevlin::LinkUrl(c.address, "/opt/brevlin/bin"), QUrl(c.url));
  }

  void LayoutScaleFromTheDesignResolution() {
    const struct {
      qreal dpi, ratio;
      int px392, device392, font17;
      QRect rect;  // of the design rectangle 512, 408, 137 x 33
    } cases[] = {
        {96, 1.25, 314, 392, 13, QRect(410, 326, 109, 27)},  // a 120-DPI screen
        {96, 1, 314, 314, 13, QRect(410, 326, 109, 27)},
        {120, 1, 392, 392, 17, QRect(512, 408, 137, 33)},  // QT_FONT_DPI=120
        {192, 2, 627, 1254, 27, QRect(819, 653, 219, 53)},
    };
    for (const auto& c : cases) {
      const brevlin::LayoutScale scale(c.dpi, c.ratio);
      QCOMPARE(scale.Px(392), c.px392);
      QCOMPARE(scale.DevicePx(392), c.device392);
      QCOMPARE(scale.Arial(17).pixelSize(), c.font17);
      QCOMPARE(scale.Rect(512, 408, 137, 33), c.rect);
    }
    // Controls that touch at design size still touch.
    const brevlin::LayoutScale scale(96, 1);
    QCOMPARE(scale.Rect(0, 0, 1192, 719).bottom() + 1, scale.Rect(0, 719, 1192, 23).top());
  }

  void PageControlReportsOnlyTheUsersChanges() {
    brevlin::PageControl pages;
    for (const char* caption : {"one", "two", "three"})
      pages.AddPage(new QWidget, caption);
    QSignalSpy changes(&pages, &brevlin::PageControl::Change);
    pages.show();
    QVERIFY(QTest::qWaitForWindowExposed(&pages));
    QCOMPARE(changes.count(), 0);
    pages.SetTabIndex(2);
    QCOMPARE(changes.count(), 0);
    brevlin::test::ClickTab(pages.tabBar(), 0);
    QCOMPARE(changes.count(), 1);
    brevlin::test::ClickTab(pages.tabBar(), 0);  // selected already
    QCOMPARE(changes.count(), 1);
    QTest::keyClick(&pages, Qt::Key_Tab, Qt::ControlModifier);  // the next page, by keyboard
    QCOMPARE(pages.TabIndex(), 1);
    QCOMPARE(changes.count(), 2);
  }

  void PageControlIgnoresTheWheel() {
    brevlin::PageControl pages;
    for (const char* caption : {"one", "two", "three"})
      pages.AddPage(new QWidget, caption);
    pages.SetTabIndex(1);
    QSignalSpy changes(&pages, &brevlin::PageControl::Change);
    pages.show();
    QVERIFY(QTest::qWaitForWindowExposed(&pages));
    for (int notches : {1, -1, 3, -3}) {
      brevlin::test::TurnWheel(pages.tabBar(), pages.tabBar()->tabRect(1).center(), notches);
      brevlin::test::TurnWheel(pages.currentWidget(), QPoint(5, 5), notches);
    }
    QCOMPARE(pages.TabIndex(), 1);
    QCOMPARE(changes.count(), 0);
  }

  void EnterClicksAFocusedPushButton() {
    const struct {
      const char* what;
      Qt::Key key;
      Qt::KeyboardModifiers modifiers;
      int clicks;
    } cases[] = {
        {"Enter", Qt::Key_Return, Qt::NoModifier, 1},
        {"keypad Enter", Qt::Key_Enter, Qt::KeypadModifier, 1},
        {"Space", Qt::Key_Space, Qt::NoModifier, 1},
        {"Ctrl+Enter", Qt::Key_Return, Qt::ControlModifier, 0},
        {"Shift+Enter", Qt::Key_Return, Qt::ShiftModifier, 0},
        {"Alt+keypad Enter", Qt::Key_Enter, Qt::AltModifier | Qt::KeypadModifier, 0},
        {"A", Qt::Key_A, Qt::NoModifier, 0},
    };
    QWidget window;
    auto* button = new brevlin::PushButton("Saw it!", &window);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    button->setFocus();
    QSignalSpy clicks(button, &QPushButton::clicked);
    for (const auto& c : cases) {
      clicks.clear();
      QTest::keyClick(button, c.key, c.modifiers);
      QVERIFY2(clicks.count() == c.clicks, c.what);
    }
    // Held down, Enter clicks once.
    clicks.clear();
    QTest::keyPress(button, Qt::Key_Return);
    QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r", true);
    QApplication::sendEvent(button, &repeat);
    QTest::keyRelease(button, Qt::Key_Return);
    QCOMPARE(clicks.count(), 1);
  }

  void RadioGroupItemIndex() {
    brevlin::RadioGroup group("Text output format", {"Decimal", "Fractional"});
    QCOMPARE(group.ItemCount(), 2);
    QCOMPARE(group.ItemIndex(), -1);
    const struct { int set, get; } cases[] = {{1, 1}, {0, 0}, {-1, -1}, {1, 1}, {5, -1}, {0, 0}};
    for (const auto& c : cases) {
      group.SetItemIndex(c.set);
      QCOMPARE(group.ItemIndex(), c.get);
    }
  }
};

BREVLIN_QTEST_MAIN(WindowPartsTest)
#include "window_parts_test.moc"
