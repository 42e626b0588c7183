#include "mainform/model/input_hint.h"

namespace brevlin {

namespace {

// Every input of the window is a length across the log or the saw.
constexpr const char* kInputUnit = "inches";

}  // namespace

const char* AllowedRange(const InputField& field) {
  return field.zeroAllowed ? "0 or more" : "above 0";
}

std::string InputHint(InputBox box) {
  const InputField* field = FieldOf(box);
  if (field == nullptr)
    return {};
  return std::string(field->caption) + " in " + kInputUnit + ": " + AllowedRange(*field) + ".";
}

}  // namespace brevlin
