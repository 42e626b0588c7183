#include "mainform/main_window_link.h"

namespace brevlin {

MainWindowLink::~MainWindowLink() = default;

}  // namespace brevlin
