#include <QImage>

#include "mainform/painting/image_canvas.h"
#include "mainform/painting/output_file_device.h"
#include "tools/brevlin-plan/png_module.h"
#include "tools/brevlin-plan/qt_module_app.h"
#include "utils/errors.h"

namespace brevlin::plan {

namespace {

class QtPngModule : public PngModule {
 public:
  void Write(const std::string& path, int width, int height,
             const std::vector<DrawOp>& ops) override {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
      ImageCanvas canvas(image);
      Replay(ops, canvas.Drawing());
    }
    // QImage::save reports no failed write to its device; the device's Commit does.
    OutputFileDevice png(path);
    if (!png.open(QIODevice::WriteOnly) || !image.save(&png, "PNG"))
      throw WriteError(path);
    png.Commit();
  }

 private:
  QtModuleApp app_;
};

}  // namespace

}  // namespace brevlin::plan

extern "C" __attribute__((visibility("default"))) brevlin::plan::PngModule* BrevlinPlanPngModule() {
  return new brevlin::plan::QtPngModule();
}
