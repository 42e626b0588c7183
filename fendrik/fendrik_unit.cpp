#include "fendrik/fendrik_unit.h"

namespace brevlin {

void FendrikInitialization() {}
void FendrikFinalization() {}

}  // namespace brevlin
