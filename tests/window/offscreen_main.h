#pragma once
// The main of a Qt Test program for the window: offscreen unless a platform was chosen, so the
// tests run without a display and also when CTest lists them.

#include <QApplication>
#include <QtTest>

#define BREVLIN_QTEST_MAIN(TestClass)                   \
  int main(int argc, char** argv) {                     \
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) \
      qputenv("QT_QPA_PLATFORM", "offscreen");          \
    QApplication app(argc, argv);                       \
    TestClass test;                                     \
    return QTest::qExec(&test, argc, argv);             \
  }
