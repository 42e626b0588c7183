// What the window keeps between runs in the user's settings: its size and place (never a place off
// every screen), the companions' sizes and the file dialogs' folders; nothing in the case file.

#include <QAction>
#include <QDir>
#include <QFileDialog>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include "companions/log_list/log_list_window.h"
#include "mainform/tform1.h"
#include "tests/support/modal_driver.h"
#include "tests/window/offscreen_main.h"
#include "tests/window/window_test_support.h"

using brevlin::TForm1;

namespace {

QString SettingsFile() {
  return QDir(qEnvironmentVariable("XDG_CONFIG_HOME")).filePath("Brevlin/window.conf");
}

QRect Available() {
  return QGuiApplication::primaryScreen()->availableGeometry();
}

}  // namespace

class WindowSettingsTest : public QObject {
  Q_OBJECT

 private slots:
  void init() { QFile::remove(SettingsFile()); }

  void TheWindowOpensWhereItWasClosed() {
    QRect closedAt;
    {
      auto form = brevlin::test::ShownForm();
      const QRect area = Available();
      form->setGeometry(area.left() + 30, area.top() + 20, form->width() - 50, form->height() - 40);
      closedAt = form->geometry();
      QVERIFY(form->close());
    }
    QVERIFY(QFile::exists(SettingsFile()));
    auto again = brevlin::test::ShownForm();
    QCOMPARE(again->geometry(), closedAt);
    // The case file holds cases only.
    QVERIFY(
        !QFile::exists(QDir(QFile::decodeName(again->ConfigDir.c_str())).filePath("Brevlin.ini")));
  }

  // The log length of the last run, a refused one too (shown marked), until a case gives one.
  void TheLogLengthIsKept() {
    for (const char* length : {"12", "12.5"}) {
      {
        auto form = brevlin::test::ShownForm();
        form->LogLengthEdt()->setText(length);
        QVERIFY(form->close());
      }
      auto again = brevlin::test::ShownForm();
      QCOMPARE(again->LogLengthEdt()->text(), QString(length));
      QCOMPARE(again->LogLengthEdt()->property("inputCheck").toInt() != 0,
               QString(length) == "12.5");
    }
  }

  // A place kept from a screen no longer there, or a size larger than the screen, is not taken
  // as it stands: the window opens on the screen, as large as it at most.
  void NoPlaceOffEveryScreen() {
    const QRect area = Available();
    const struct {
      const char* what;
      QPoint place;
      QSize size;
    } cases[] = {
        {"far right", area.topRight() + QPoint(2000, 0), QSize(800, 600)},
        {"above", QPoint(area.left(), area.top() - 5000), QSize(800, 600)},
        {"too large", area.topLeft(), area.size() * 3},
    };
    for (const auto& c : cases) {
      {
        QSettings settings(SettingsFile(), QSettings::IniFormat);
        settings.setValue("MainWindow/place", c.place);
        settings.setValue("MainWindow/size", c.size);
      }
      auto form = brevlin::test::ShownForm();
      QVERIFY2(area.contains(form->frameGeometry().topLeft()), c.what);
      QVERIFY2(form->width() <= area.width() && form->height() <= area.height(), c.what);
    }
  }

  // The log list keeps its size (its place is beside the main window), and each file dialog its
  // folder.
  void TheLogListKeepsItsSizeAndItsDialogsTheirFolders() {
    QTemporaryDir folder;
    QSize size;
    {
      auto form = brevlin::test::ShownForm();
      form->findChild<QAction*>("LogListAct")->trigger();
      auto* list = form->findChild<brevlin::LogListWindow*>();
      size = list->size() - QSize(0, 60);  // on the screen, and above the least size
      list->resize(size);
      brevlin::test::ModalDriver answers;
      answers.Then([&folder](QWidget* w) {
        auto* dialog = qobject_cast<QFileDialog*>(w);
        if (dialog == nullptr)
          return false;
        dialog->setDirectory(folder.path());
        dialog->findChild<QLineEdit*>("fileNameEdit")->setText("pile.csv");
        static_cast<QDialog*>(dialog)->accept();
        return true;
      });
      list->findChild<QPushButton*>("LogListSaveBtn")->click();
      QVERIFY(answers.AllAnswered());
      list->close();
    }
    auto form = brevlin::test::ShownForm();
    form->findChild<QAction*>("LogListAct")->trigger();
    auto* list = form->findChild<brevlin::LogListWindow*>();
    QCOMPARE(list->size(), size);
    QString opened;
    brevlin::test::ModalDriver answers;
    answers.Then([&opened](QWidget* w) {
      auto* dialog = qobject_cast<QFileDialog*>(w);
      if (dialog == nullptr)
        return false;
      opened = dialog->directory().absolutePath();
      static_cast<QDialog*>(dialog)->reject();
      return true;
    });
    list->findChild<QPushButton*>("LogListSaveBtn")->click();
    QVERIFY(answers.AllAnswered());
    QCOMPARE(opened, QDir(folder.path()).absolutePath());
  }
};

BREVLIN_QTEST_MAIN(WindowSettingsTest)
#include "window_settings_test.moc"
