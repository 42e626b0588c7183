#include "mainform/loglist/log_list_writer.h"

#include <string_view>

#include "utils/csv_field.h"

namespace brevlin {

namespace {

constexpr std::string_view kLineEnd = "\r\n";
constexpr std::string_view kHeader =
    "name,diameter,length,board_thick,blade_thick,min_board_width,min_blade_height,cant_width";
// The boxes of the header's columns after the length, in its order.
constexpr std::string SawInputs::*kOptionalCells[] = {
    &SawInputs::ThickEdt,    &SawInputs::BladeEdt, &SawInputs::MinWidthEdt,
    &SawInputs::MinBladeEdt, &SawInputs::CantwEdt,
};

}  // namespace

std::string LogListCsvText(const std::vector<LogCells>& rows) {
  std::string out(kHeader);
  out += kLineEnd;
  for (const LogCells& cells : rows) {
    out += CsvField(cells.name);
    out += ',';
    out += CsvField(cells.inputs.DepthEdt);
    out += ',';
    out += CsvField(cells.length);
    for (std::string SawInputs::*box : kOptionalCells) {
      out += ',';
      out += CsvField(cells.inputs.*box);
    }
    out += kLineEnd;
  }
  return out;
}

}  // namespace brevlin
