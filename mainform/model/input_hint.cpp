#include "mainform/model/input_hint.h"

namespace brevlin {

const char* AllowedRange(const InputField& field) {
  return field.zeroAllowed ? "0 or more" : "above 0";
}

std::string InputHint(InputBox box, Units units) {
  const InputField* field = FieldOf(box);
  if (field == nullptr)
    return {};
  return std::string(field->caption) + " in " + SectionUnitWord(units) + ": " +
         AllowedRange(*field) + ".";
}

}  // namespace brevlin
