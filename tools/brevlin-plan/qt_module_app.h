#pragma once

#include <memory>

class QGuiApplication;

namespace brevlin::plan {

// The Qt application a drawing module needs for its lifetime: offscreen unless the user chose a
// platform, since the tool runs without a display as well.
class QtModuleApp {
 public:
  QtModuleApp();
  ~QtModuleApp();
  QtModuleApp(const QtModuleApp&) = delete;
  QtModuleApp& operator=(const QtModuleApp&) = delete;

 private:
  // Qt keeps argc and argv for the application's lifetime.
  int argc_ = 1;
  char name_[13] = "brevlin-plan";
  char* argv_[2] = {name_, nullptr};
  std::unique_ptr<QGuiApplication> app_;
};

}  // namespace brevlin::plan
