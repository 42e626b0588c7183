#include <benchmark/benchmark.h>

#include "mainform/canvas/face_drawing.h"
#include "mainform/canvas/null_canvas.h"
#include "mainform/model/face_text.h"
#include "mainform/model/format_measure.h"
#include "mainform/model/results_sink.h"
#include "mainform/model/saw_model.h"
#include "utils/extended.h"

namespace brevlin {
namespace {

constexpr int kImageSize = brevlin::kFaceImageSide;

void SawFace1(benchmark::State& state, const SawInputs& inputs) {
  SawModel model;
  model.ReadSawParameters(inputs, kImageSize, kImageSize, '.');
  const MeasureFormat format{1, '.'};
  NullCanvas canvas(kImageSize, kImageSize);
  LineCollector memo;
  FaceDrawingWriter drawing(canvas);
  FaceTextWriter text(memo, format);
  FacePlanFanOut out{&drawing, &text};
  for (auto _ : state) {
    model.SawFace(1, model.CantHeight, model.CantWidth, out);
    benchmark::DoNotOptimize(memo.lines.data());
  }
  state.counters["lines"] = static_cast<double>(memo.lines.size());
}

void BM_SawFaceStartValues(benchmark::State& state) {
  SawFace1(state, SawInputs{});
}
BENCHMARK(BM_SawFaceStartValues);

void BM_SawFaceFlat48InchLogQuarterInchBoards(benchmark::State& state) {
  SawInputs inputs;
  inputs.diameter = "48";
  inputs.cantWidth = "0";
  inputs.boardThick = "0.25";
  SawFace1(state, inputs);
}
BENCHMARK(BM_SawFaceFlat48InchLogQuarterInchBoards);

void BM_FormatMeasure(benchmark::State& state) {
  const MeasureFormat format{static_cast<int>(state.range(0)), '.'};
  const Extended value(13.7L);
  for (auto _ : state)
    benchmark::DoNotOptimize(FormatMeasure(value, format));
}
BENCHMARK(BM_FormatMeasure)->Arg(0)->Arg(1)->ArgName("ItemIndex");  // decimal, fractional

}  // namespace
}  // namespace brevlin
