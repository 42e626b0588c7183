#include <QGuiApplication>
#include <QImage>
#include <cstdlib>

#include "mainform/qimage_canvas.h"
#include "tools/brevlin-plan/png_module.h"
#include "utils/errors.h"

namespace brevlin::plan {

namespace {

bool PreferOffscreen() {
  return setenv("QT_QPA_PLATFORM", "offscreen", /*overwrite=*/0) == 0;
}

// Qt keeps argc and argv for the application's lifetime, and reads the platform when it starts.
class QtPngModule : public PngModule {
 public:
  void Write(const std::string& path, int width, int height,
             const std::vector<DrawOp>& ops) override {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    QImageCanvas canvas(image);
    Replay(ops, canvas);
    if (!image.save(QString::fromLocal8Bit(path.c_str()), "PNG"))
      throw WriteError(path);
  }

 private:
  int argc_ = 1;
  char name_[13] = "brevlin-plan";
  char* argv_[2] = {name_, nullptr};
  bool offscreen_ = PreferOffscreen();
  QGuiApplication app_{argc_, argv_};
};

}  // namespace

}  // namespace brevlin::plan

extern "C" __attribute__((visibility("default"))) brevlin::plan::PngModule* BrevlinPlanPngModule() {
  return new brevlin::plan::QtPngModule();
}
