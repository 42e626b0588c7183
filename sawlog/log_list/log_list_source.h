#pragma once
// How a log list is handed, log by log, to what prints it.

#include <functional>
#include <optional>
#include <string>

#include "mainform/model/format_measure.h"
#include "sawlog/log_list/log_result.h"
#include "sawlog/prices/price_list.h"

namespace brevlin {

// What every log's sheet is drawn with, beside the log's own values.
struct LogListSheetSettings {
  MeasureFormat format;             // the results' format and the user's decimal separator
  int imageWidth = kFaceImageSide;  // the face images' size, which sets the drawings' scale
  int imageHeight = kFaceImageSide;
  std::string title;  // the list's name on the first page (such as its file name); may be empty
  std::optional<PriceList> prices =
      std::nullopt;  // each sheet tells its log's value at them; none: no value
  std::optional<int> scribnerSegmentFeet = std::nullopt;  // for a sheet planned again
  TrimSettings trim = TrimSettings{};                     // likewise
};

// Gives the list's logs one at a time, in list order, and nothing after the last. A result need
// only live until the next call; its Line, Name, and for a log (IsLog) its Plan,
// made with the faces' texts and drawings (PlanLog with LogPlanKeeps::TextAndDrawings), else its
// Error, are read. It may throw (a
// read error, the user's Cancel): the writing then stops and the exception is passed on.
using NextLogResult = std::function<std::optional<LogResult>()>;

}  // namespace brevlin
