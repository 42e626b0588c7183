#include "mainform/model/input_check.h"

#include <algorithm>
#include <charconv>
#include <string_view>

#include "mainform/model/input_hint.h"
#include "mainform/model/metric_inputs.h"
#include "utils/number_text.h"
#include "utils/parse_float.h"
#include "utils/trimmed.h"

namespace brevlin {

namespace {}  // namespace

const char* InputLabel(InputBox box) {
  const InputField* field = FieldOf(box);
  return field != nullptr ? field->caption : "";
}

const std::string& InputText(const SawInputs& inputs, InputBox box) {
  static const std::string kNone;
  const InputField* field = FieldOf(box);
  return field != nullptr ? inputs.*field->text : kNone;
}

InputCheck CheckInput(const SawInputs& inputs, InputBox box, char decimalSeparator, Units units) {
  const InputField* field = FieldOf(box);
  if (field == nullptr)
    return {};
  const std::string& text = inputs.*field->text;
  // Two different defaults give two values only for a text that is no number.
  const bool number = ParseFloatDefault(text, Extended(0), decimalSeparator) ==
                      ParseFloatDefault(text, Extended(1), decimalSeparator);
  const Extended used = ParseInputs(inputs, decimalSeparator).*field->value;
  if (!number) {
    const std::string_view shown = TrimmedInputText(text);
    const std::string what = shown.empty() ? std::string("The box is empty")
                                           : "\"" + std::string(shown) +
                                                 "\" is no number (the decimal separator is '" +
                                                 decimalSeparator + "')";
    // In millimetres a text that is no number plans the box's metric default.
    const Extended planned = units == Units::Millimetres ? MetricInputDefaultOf(field->text) : used;
    return {InputCheck::NoNumber,
            what + ": the default " + ShortestNumberText(planned, decimalSeparator) + " is used."};
  }
  const bool inRange = field->zeroAllowed ? !(used < Extended(0)) : used > Extended(0);
  if (inRange)
    return {};
  const std::string typed(TrimmedInputText(text));
  return {InputCheck::OutOfRange, typed + " is " + field->meaning + " (it must be " +
                                      AllowedRange(*field) + "): " + typed +
                                      " is used as it stands."};
}

}  // namespace brevlin
