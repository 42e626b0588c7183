#pragma once

class QString;
class QUrl;

namespace brevlin {

// The address the link line opens, as set when the program was built: a URL with a scheme as it
// stands, an absolute path as a file URL, and a relative path as a file URL from the program's
// folder.
//   LinkUrl("../share/doc/brevlin/guide.html", "/opt/x/bin") ==
//   file:///opt/x/share/doc/brevlin/guide.html
QUrl LinkUrl(const QString& address, const QString& programDir);

}  // namespace brevlin
