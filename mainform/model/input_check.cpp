#include "mainform/model/input_check.h"

#include <algorithm>
#include <charconv>
#include <string_view>

#include "utils/parse_float.h"

namespace brevlin {

namespace {

// A box, where the planner finds its text and value, and what it must be to describe a log.
struct BoxField {
  InputBox box;
  const char* label;
  std::string SawInputs::*text;
  Extended InputValues::*value;
  bool zeroAllowed;     // the least value a log or saw has is 0 (else: above 0)
  const char* meaning;  // "no log's diameter", completing "-5 is ..."
};

const BoxField kFields[] = {
    {InputBox::DepthEdt, "Minimum Log Diameter", &SawInputs::DepthEdt, &InputValues::Diameter,
     false, "no log's diameter"},
    {InputBox::CantwEdt, "Cant width", &SawInputs::CantwEdt, &InputValues::CantWidth, true,
     "no cant's width"},
    {InputBox::ThickEdt, "Board Thickness", &SawInputs::ThickEdt, &InputValues::BoardThick, false,
     "no board's thickness"},
    {InputBox::BladeEdt, "Blade Thickness", &SawInputs::BladeEdt, &InputValues::BladeThick, true,
     "no blade's thickness"},
    {InputBox::MinWidthEdt, "Minimum board width", &SawInputs::MinWidthEdt,
     &InputValues::MinBoardWidth, true, "no board's width"},
    {InputBox::MinBladeEdt, "Minimum blade above bed", &SawInputs::MinBladeEdt,
     &InputValues::MinBladeHeight, true, "no height above the bed"},
};

const BoxField* FieldOf(InputBox box) {
  const auto at = std::find_if(std::begin(kFields), std::end(kFields),
                               [box](const BoxField& field) { return field.box == box; });
  return at == std::end(kFields) ? nullptr : at;
}

// The shortest text that reads back as the value, written with the separator ("0,045").
std::string ShortestText(Extended value, char decimalSeparator) {
  char buffer[64];
  const auto [end, error] = std::to_chars(std::begin(buffer), std::end(buffer), value.value());
  std::string text(buffer, error == std::errc() ? end : buffer);
  std::replace(text.begin(), text.end(), '.', decimalSeparator);
  return text;
}

std::string_view Trimmed(std::string_view text) {
  const auto blank = [](char c) { return static_cast<unsigned char>(c) <= ' '; };
  while (!text.empty() && blank(text.front()))
    text.remove_prefix(1);
  while (!text.empty() && blank(text.back()))
    text.remove_suffix(1);
  return text;
}

}  // namespace

const char* InputLabel(InputBox box) {
  const BoxField* field = FieldOf(box);
  return field != nullptr ? field->label : "";
}

const std::string& InputText(const SawInputs& inputs, InputBox box) {
  static const std::string kNone;
  const BoxField* field = FieldOf(box);
  return field != nullptr ? inputs.*field->text : kNone;
}

InputCheck CheckInput(const SawInputs& inputs, InputBox box, char decimalSeparator) {
  const BoxField* field = FieldOf(box);
  if (field == nullptr)
    return {};
  const std::string& text = inputs.*field->text;
  // Two different defaults give two values only for a text that is no number.
  const bool number = ParseFloatDefault(text, Extended(0), decimalSeparator) ==
                      ParseFloatDefault(text, Extended(1), decimalSeparator);
  const Extended used = ParseInputs(inputs, decimalSeparator).*field->value;
  if (!number) {
    const std::string_view shown = Trimmed(text);
    const std::string what = shown.empty() ? std::string("The box is empty")
                                           : "\"" + std::string(shown) +
                                                 "\" is no number (the decimal separator is '" +
                                                 decimalSeparator + "')";
    return {InputCheck::NoNumber,
            what + ": the default " + ShortestText(used, decimalSeparator) + " is used."};
  }
  const bool inRange = field->zeroAllowed ? !(used < Extended(0)) : used > Extended(0);
  if (inRange)
    return {};
  const std::string typed(Trimmed(text));
  return {InputCheck::OutOfRange, typed + " is " + field->meaning + " (it must be " +
                                      (field->zeroAllowed ? "0 or more" : "above 0") +
                                      "): " + typed + " is used as it stands."};
}

}  // namespace brevlin
