#pragma once
// The main of a Qt Test program for the window: offscreen unless a platform was chosen, so the
// tests run without a display and also when CTest lists them; the user's settings in a folder of
// the run's own.

#include <QApplication>
#include <QTemporaryDir>
#include <QtTest>

namespace brevlin::test {

// Points $XDG_CONFIG_HOME, where the window keeps its settings, at a new empty folder for the
// program's run, before anything reads it: a test never reads or changes the user's own, and
// starts from none.
class RunSettingsFolder {
 public:
  RunSettingsFolder() {
    if (!folder_.isValid())
      qFatal("no folder for the settings");
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(folder_.path()));
  }

 private:
  QTemporaryDir folder_;
};

}  // namespace brevlin::test

#define BREVLIN_QTEST_MAIN(TestClass)                   \
  int main(int argc, char** argv) {                     \
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) \
      qputenv("QT_QPA_PLATFORM", "offscreen");          \
    brevlin::test::RunSettingsFolder settings;          \
    QApplication app(argc, argv);                       \
    TestClass test;                                     \
    return QTest::qExec(&test, argc, argv);             \
  }
