#include "varnoth/varnoth_unit.h"

namespace brevlin {

void VarnothInitialization() {}
void VarnothFinalization() {}

}  // namespace brevlin
