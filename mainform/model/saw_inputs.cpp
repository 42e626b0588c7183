#include "mainform/model/saw_inputs.h"

#include <algorithm>

namespace brevlin {

const InputField* FieldOf(InputBox box) {
  const auto field = std::find_if(kInputFields.begin(), kInputFields.end(),
                                  [box](const InputField& f) { return f.box == box; });
  return field != kInputFields.end() ? &*field : nullptr;
}

}  // namespace brevlin
