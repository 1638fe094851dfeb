// One DyScale paint, as every put repaints it: the defaults beside the largest
// values the control's setters accept, at 400 x 400 and 4096 x 4096 in the same
// run, each with the heap the paints take at their peak (peak_bytes), the peak
// memory of one such paint in a child process of its own (peak_MiB, the bitmap
// and the fonts included), and one 800 x 600 memcpy and memset measured in the
// same run. The goal for the most ticks a setter accepts (32767 main ticks
// each with 32767 auxiliary ticks, about 1.07e9 ticks, every tick or every
// 32767th labelled, each tick shape, direction and line width): within 10
// times the default paint at 400 x 400, within 1 s at 4096 x 4096, and at
// most twice the default paint's peak_bytes.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <bit>

#include "base/codepage.h"
#include "bench_font.h"
#include "paint_loop.h"
#include "paint_target.h"
#include "panelctl/scale/draw_scale.h"
#include "peak_allocation.h"
#include "reference_copies.h"

using namespace nivaro;

namespace {

HFONT LabelFont() {
  static HFONT font = BenchFont(-12, Utf8ToCp932("ＭＳ Ｐゴシック"), SHIFTJIS_CHARSET);
  return font;
}

void PaintOnce(gdi::DeviceContext& dc, int32_t width, int32_t height, const ScaleLook& look) {
  DrawScale(dc, RECT{0, 0, width, height}, look);
}

// The most memory one paint (with its bitmap) takes, in a child of its own.
double PeakMemoryMiB(int32_t width, int32_t height, const ScaleLook& look) {
  const pid_t child = fork();
  if (child == 0) {
    PaintTarget target(width, height);
    PaintOnce(target.dc, width, height, look);
    _exit(0);
  }
  int status = 0;
  rusage usage{};
  if (child < 0 || wait4(child, &status, 0, &usage) != child) return -1;
  return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

void PaintSized(benchmark::State& state, int32_t width, int32_t height, const ScaleLook& look) {
  PaintEachIteration(
      state, width, height, [&](gdi::DeviceContext& dc, const RECT&) { PaintOnce(dc, width, height, look); },
      bench_memory::ResetPeak);
  state.counters["peak_bytes"] = static_cast<double>(bench_memory::PeakAboveStart());
  state.counters["peak_MiB"] = PeakMemoryMiB(width, height, look);
  // What one paint did: texts formatted and drawn, ticks drawn.
  PaintTarget target(width, height);
  ScaleWork work;
  DrawScale(target.dc, RECT{0, 0, width, height}, look, &work);
  state.counters["formatted"] = static_cast<double>(work.labelsFormatted);
  state.counters["texts"] = static_cast<double>(work.labelsDrawn);
  state.counters["ticks"] = static_cast<double>(work.ticksDrawn);
  AddReferenceCounters(state);
}

void Paint(benchmark::State& state, const ScaleLook& look) {
  const int32_t size = static_cast<int32_t>(state.range(0));
  PaintSized(state, size, size, look);
}

ScaleLook Defaults() {
  ScaleLook look;
  look.back = RGB(255, 255, 255);
  look.scale = RGB(0, 0, 255);
  look.fore = RGB(255, 0, 0);
  look.font = LabelFont();
  return look;
}

// Every count, figure, width and margin at the most a setter accepts.
ScaleLook Largest() {
  ScaleLook look = Defaults();
  look.integerFigure = look.floatFigure = 32767;
  look.scaleNum = look.auxScaleNum = look.showStep = 32767;
  look.scaleLineWidth = look.showMargin = 32767;
  look.scaleLength = look.scaleWidth = 100;
  return look;
}

// The most labels, each with the most decimals, beside the ticks.
ScaleLook LongLabels() {
  ScaleLook look = Defaults();
  look.scaleNum = 32767;
  look.floatFigure = 32767;
  return look;
}

// The most main ticks, each as thick as a setter allows.
ScaleLook WideLines() {
  ScaleLook look = Defaults();
  look.scaleNum = 32767;
  look.scaleLineWidth = 32767;
  return look;
}

void BM_DrawScale_Defaults(benchmark::State& state) { Paint(state, Defaults()); }
BENCHMARK(BM_DrawScale_Defaults)->Arg(400)->Arg(4096)->Unit(benchmark::kMillisecond);

// The most ticks a setter accepts: 32767 main ticks with 32767 auxiliary ticks between each two.
void BM_DrawScale_MostTicks(benchmark::State& state) {
  ScaleLook look = Defaults();
  look.scaleNum = look.auxScaleNum = 32767;
  look.scaleType = static_cast<int16_t>(state.range(1));
  look.scaleDirection = static_cast<int16_t>(state.range(2));
  look.showStep = static_cast<int16_t>(state.range(3));
  look.scaleLineWidth = static_cast<int16_t>(state.range(4));
  Paint(state, look);
}
void MostTicksLooks(benchmark::internal::Benchmark* b) {
  b->ArgNames({"size", "type", "direction", "step", "width"});
  for (int64_t size : {400, 4096})
    for (int64_t type : {0, 1, 2})
      for (int64_t direction : {0, 1})
        for (int64_t step : {1, 32767})
          for (int64_t width : {1, 32767}) {
            if (type == 2 && width > 1) continue;  // dots take no line width
            b->Args({size, type, direction, step, width});
          }
}
BENCHMARK(BM_DrawScale_MostTicks)->Apply(MostTicksLooks)->Unit(benchmark::kMillisecond);

void BM_DrawScale_Largest(benchmark::State& state) { Paint(state, Largest()); }
BENCHMARK(BM_DrawScale_Largest)->Arg(400)->Arg(4096)->Unit(benchmark::kMillisecond);

void BM_DrawScale_LongLabels(benchmark::State& state) { Paint(state, LongLabels()); }
BENCHMARK(BM_DrawScale_LongLabels)->Arg(400)->Arg(4096)->Unit(benchmark::kMillisecond);

void BM_DrawScale_WideLines(benchmark::State& state) { Paint(state, WideLines()); }
BENCHMARK(BM_DrawScale_WideLines)->Arg(400)->Arg(4096)->Unit(benchmark::kMillisecond);

// The most main ticks, with the defaults otherwise: a short label beside each.
ScaleLook ManyTicks() {
  ScaleLook look = Defaults();
  look.scaleNum = 32767;
  return look;
}
void BM_DrawScale_ManyTicks(benchmark::State& state) { Paint(state, ManyTicks()); }
BENCHMARK(BM_DrawScale_ManyTicks)->Arg(400)->Arg(4096)->Unit(benchmark::kMillisecond);
// The same as dots.
ScaleLook ManyDots() {
  ScaleLook look = Defaults();
  look.scaleNum = 32767;
  look.scaleType = 2;
  return look;
}
void BM_DrawScale_ManyDots(benchmark::State& state) { Paint(state, ManyDots()); }
BENCHMARK(BM_DrawScale_ManyDots)->Arg(400)->Arg(4096)->Unit(benchmark::kMillisecond);

// The long labels in a heavy font far taller than the scale, so that every
// label may lie on the ticks: the ticks and labels repeated at one position.
ScaleLook LabelsOnTheTicks() {
  static HFONT font = BenchFont(-3495, Utf8ToCp932("ＭＳ Ｐゴシック"), SHIFTJIS_CHARSET, 1000);
  ScaleLook look = LongLabels();
  look.font = font;
  return look;
}
void BM_DrawScale_LabelsOnTheTicks(benchmark::State& state) { Paint(state, LabelsOnTheTicks()); }
BENCHMARK(BM_DrawScale_LabelsOnTheTicks)->Arg(400)->Unit(benchmark::kMillisecond);

// Labels as long as 255 integer places and the most decimals make them, right
// of 65,533 ticks, each showing a different number among blanks and zeros.
ScaleLook LongDifferentLabels() {
  ScaleLook look = Defaults();
  look.scaleNum = 32767;
  look.integerFigure = 255;
  look.floatFigure = 32767;
  look.showPosition = 1;
  look.valueInc = std::bit_cast<float>(0xBE37FC00u);  // about -0.1797
  return look;
}
void BM_DrawScale_LongDifferentLabels(benchmark::State& state) { Paint(state, LongDifferentLabels()); }
BENCHMARK(BM_DrawScale_LongDifferentLabels)->Arg(4096)->Unit(benchmark::kMillisecond);

// A heavy font some 3500 pixels tall beside 65,533 ticks, each label's own
// characters clear of the ticks though a wider one could reach them: the zeros
// of 32,767 decimals on a 4096 x 397 scale 4186 % as long as the control, and
// the last digits of huge numbers without decimals on a 398 x 400 one.
ScaleLook TallFontBesideTicks() {
  static HFONT font = BenchFont(-3495, Utf8ToCp932("ＭＳ Ｐゴシック"), SHIFTJIS_CHARSET, 1000);
  ScaleLook look = Defaults();
  look.font = font;
  look.scaleNum = 32767;
  return look;
}
void BM_DrawScale_TallFontZerosOnALongScale(benchmark::State& state) {
  ScaleLook look = TallFontBesideTicks();
  look.floatFigure = 32767, look.scaleLength = 4186;
  PaintSized(state, 4096, 397, look);
}
BENCHMARK(BM_DrawScale_TallFontZerosOnALongScale)->Unit(benchmark::kMillisecond);
void BM_DrawScale_TallFontLastDigits(benchmark::State& state) {
  ScaleLook look = TallFontBesideTicks();
  look.integerFigure = -7336, look.floatFigure = -22016;
  look.baseValue = 8.756e-32f, look.valueInc = -1.27855e29f;
  PaintSized(state, 398, 400, look);
}
BENCHMARK(BM_DrawScale_TallFontLastDigits)->Unit(benchmark::kMillisecond);
// ... and whole numbers that all differ on the long scale.
void BM_DrawScale_TallFontWholeNumbersOnALongScale(benchmark::State& state) {
  ScaleLook look = TallFontBesideTicks();
  look.floatFigure = -22785, look.scaleLength = 4186;
  PaintSized(state, 4096, 397, look);
}
BENCHMARK(BM_DrawScale_TallFontWholeNumbersOnALongScale)->Unit(benchmark::kMillisecond);

// ... and those zeros on a horizontal 397 x 4096 scale, 1000 pixels deep over
// the ticks: every label lies on the ticks, most of them between ticks outside it.
void BM_DrawScale_TallFontZerosDeepOverTheTicks(benchmark::State& state) {
  ScaleLook look = TallFontBesideTicks();
  look.floatFigure = 32767, look.scaleLength = 4186, look.scaleDirection = 1, look.showMargin = -1000;
  PaintSized(state, 397, 4096, look);
}
BENCHMARK(BM_DrawScale_TallFontZerosDeepOverTheTicks)->Unit(benchmark::kMillisecond);
// ... and those zeros beside 65,533 dots some 1,230 pixels wide, a few to a
// pixel, along a horizontal 397 x 4096 scale: most of the dots lie outside it.
void BM_DrawScale_TallFontDenseDotsOnALongScale(benchmark::State& state) {
  ScaleLook look = TallFontBesideTicks();
  look.floatFigure = 32767, look.scaleLength = 4186, look.scaleType = 2, look.scaleDirection = 1;
  PaintSized(state, 397, 4096, look);
}
BENCHMARK(BM_DrawScale_TallFontDenseDotsOnALongScale)->Unit(benchmark::kMillisecond);

// The most dots as wide as the bitmap (ScaleWidth 100) along a scale four
// times as long as it (ScaleLength 400, only from a stream): thousands of
// dots some 4,094 pixels wide cover each row of the bitmap.
ScaleLook WideDotsAcrossTheBitmap() {
  ScaleLook look = ManyDots();
  look.scaleWidth = 100, look.scaleLength = 400, look.scaleDirection = 1;
  return look;
}
void BM_DrawScale_WideDotsAcrossTheBitmap(benchmark::State& state) { Paint(state, WideDotsAcrossTheBitmap()); }
BENCHMARK(BM_DrawScale_WideDotsAcrossTheBitmap)->Arg(400)->Arg(4096)->Unit(benchmark::kMillisecond);
// ... with a label deep over each dot: each hidden by the dot drawn next.
void BM_DrawScale_WideDotsUnderLabels(benchmark::State& state) {
  ScaleLook look = WideDotsAcrossTheBitmap();
  look.showMargin = static_cast<int16_t>(-state.range(0) / 2);
  Paint(state, look);
}
BENCHMARK(BM_DrawScale_WideDotsUnderLabels)->Arg(400)->Arg(4096)->Unit(benchmark::kMillisecond);

// A metafile recording of the long labels at 1000 x 1000: recorded in full or refused.
void BM_RecordScale_LongLabels(benchmark::State& state) {
  const ScaleLook look = LongLabels();
  size_t calls = 0;
  for (auto _ : state) {
    gdi::MetafileDC recording;
    DrawScale(recording, RECT{0, 0, 1000, 1000}, look);
    HMETAFILE metafile = recording.Close();
    calls = GetMetaFileCallCount(metafile);
    DeleteMetaFile(metafile);
  }
  state.counters["calls"] = static_cast<double>(calls);
}
BENCHMARK(BM_RecordScale_LongLabels)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
