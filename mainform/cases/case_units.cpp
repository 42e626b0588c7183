#include "mainform/cases/case_units.h"

#include "mainform/model/metric_inputs.h"

namespace brevlin {

CaseInputs InchCase(const CaseInputs& stored, char decimalSeparator) {
  if (stored.TextUnits != Units::Millimetres)
    return stored;
  CaseInputs inches = stored;
  inches.Texts = InchInputsOf(stored.Texts, decimalSeparator);
  if (stored.LogLength)
    inches.LogLength = FeetLogInputsOf({*stored.LogLength, ""}, decimalSeparator).length;
  if (stored.LargeEnd)
    inches.LargeEnd = FeetLogInputsOf({"", *stored.LargeEnd}, decimalSeparator).largeEnd;
  inches.TextUnits = Units::Inches;
  return inches;
}

}  // namespace brevlin
