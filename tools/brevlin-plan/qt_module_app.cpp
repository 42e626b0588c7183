#include "tools/brevlin-plan/qt_module_app.h"

#include <QGuiApplication>
#include <cstdlib>

namespace brevlin::plan {

// Qt reads the platform when the application starts.
QtModuleApp::QtModuleApp() {
  setenv("QT_QPA_PLATFORM", "offscreen", /*overwrite=*/0);
  app_ = std::make_unique<QGuiApplication>(argc_, argv_);
}

QtModuleApp::~QtModuleApp() = default;

}  // namespace brevlin::plan
