#include "utils/qt/user_settings.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <QSettings>
#include <QWidget>

namespace brevlin {

namespace {

// Beside the case file's folder, in a file of its own: the case file holds cases only.
QSettings Settings() {
  return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Brevlin"),
                   QStringLiteral("window"));
}

// A corner of the title bar must be on a screen, or the window could not be moved back.
constexpr int kGrip = 24;

QScreen* ScreenShowing(const QPoint& topLeft) {
  return QGuiApplication::screenAt(topLeft + QPoint(kGrip, kGrip / 2));
}

}  // namespace

void KeepWindowPlace(const QString& key, const QWidget& window, bool sizeOnly) {
  QSettings settings = Settings();
  settings.beginGroup(key);
  settings.setValue(QStringLiteral("size"), window.size());
  if (!sizeOnly)
    settings.setValue(QStringLiteral("place"), window.geometry().topLeft());
  settings.endGroup();
}

bool RestoreWindowPlace(const QString& key, QWidget& window, bool sizeOnly) {
  QSettings settings = Settings();
  settings.beginGroup(key);
  const QSize size = settings.value(QStringLiteral("size")).toSize();
  const QVariant place = settings.value(QStringLiteral("place"));
  settings.endGroup();
  if (!size.isValid() || size.isEmpty())
    return false;
  QScreen* screen = window.screen();
  QPoint topLeft = window.geometry().topLeft();
  if (!sizeOnly && place.canConvert<QPoint>()) {
    if (QScreen* showing = ScreenShowing(place.toPoint())) {
      screen = showing;
      topLeft = place.toPoint();
    }
  }
  const QRect area = screen != nullptr ? screen->availableGeometry() : QRect();
  const QSize frame = window.frameGeometry().size() - window.geometry().size();
  const QSize fitted = area.isValid() ? size.boundedTo(area.size() - frame) : size;
  window.setGeometry(QRect(topLeft, fitted.expandedTo(window.minimumSize())));
  return true;
}

QString KeptFolder(const QString& dialog, const QString& fallback) {
  const QString folder = Settings().value(QStringLiteral("folders/") + dialog).toString();
  return !folder.isEmpty() && QFileInfo(folder).isDir() ? folder : fallback;
}

void KeepFolderOf(const QString& dialog, const QString& path) {
  Settings().setValue(QStringLiteral("folders/") + dialog, QFileInfo(path).absolutePath());
}

QString KeptChoice(const QString& key, const QString& fallback) {
  return Settings().value(QStringLiteral("choices/") + key, fallback).toString();
}

void KeepChoice(const QString& key, const QString& value) {
  Settings().setValue(QStringLiteral("choices/") + key, value);
}

}  // namespace brevlin
