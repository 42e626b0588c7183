#include "tools/brevlin-plan/case_sold.h"

#include <cmath>

#include "mainform/model/saw_model.h"
#include "sawlog/sizes/dry_size.h"
#include "sawlog/sizes/sold_sizes.h"
#include "tools/brevlin-plan/sold_option.h"
#include "utils/errors.h"
#include "utils/parse_float.h"

namespace brevlin::plan {

namespace {

// Two texts of one thickness: a case saved in millimetres comes back within this.
constexpr long double kSameThicknessInches = 1e-6L;

bool Given(const std::optional<std::string>& text) {
  return text && !text->empty();
}

}  // namespace

void TakeCaseSold(PlanOptions& options, const CaseInputs& inputs, const CaseFilePlace& cases,
                  char separator) {
  // Only the yield, the document, the cut sheet and a list count boards as sold: the faces' text
  // needs neither.
  if (!options.caseName ||
      !(options.yield || options.json || !options.logs.empty() || !options.pdf.empty()))
    return;
  if (!options.sawFor && Given(inputs.SawFor)) {
    const std::optional<WrittenThickness> sold = ReadWrittenThickness(*inputs.SawFor);
    const std::string path = SizesFilePath(options, cases);
    const SoldSize* size = nullptr;
    const SizesTable sizes = LoadSizesTable(path);
    if (sold)
      size = sizes.Find(*sold);
    if (size == nullptr)
      throw InputRefused("The sizes table " + path + " has no row sold as " + *inputs.SawFor);
    const Extended planned = ParseInputs(inputs.Texts, separator).BoardThick;
    if (std::fabs((planned - size->sawn.inches).value()) <= kSameThicknessInches)
      options.sawFor = *sold;
  }
  if (options.species.empty() && Given(inputs.Species)) {
    const std::optional<Extended> moisture =
        Given(inputs.Moisture) ? ParseFloat(*inputs.Moisture, '.') : std::nullopt;
    if (!moisture || *moisture < Extended(0) || *moisture > Extended(kFibreSaturationPercent))
      throw InputRefused("The case's species " + *inputs.Species +
                         " needs a moisture content from 0 to 30 percent, not \"" +
                         inputs.Moisture.value_or("") + "\"");
    options.species = *inputs.Species;
    options.moisture = moisture;
  }
}

}  // namespace brevlin::plan
