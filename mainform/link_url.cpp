#include "mainform/link_url.h"

#include <QDir>
#include <QUrl>

namespace brevlin {

QUrl LinkUrl(const QString& address, const QString& programDir) {
  const QUrl url(address);
  if (!url.scheme().isEmpty())
    return url;
  if (QDir::isAbsolutePath(address))
    return QUrl::fromLocalFile(QDir::cleanPath(address));
  return QUrl::fromLocalFile(QDir::cleanPath(QDir(programDir).absoluteFilePath(address)));
}

}  // namespace brevlin
