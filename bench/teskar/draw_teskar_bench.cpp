// One screen paint of an elliptic meter as the engine data monitor stores it
// (the top row's "BTDC" meter, 177 x 161 pixels), with a DyLevel paint beside
// it for scale. The goal is 0.3 ms or less per meter: the screen repaints 14
// of them. Reported as time per paint.
//
// Then the largest values the setters accept (32767 divisions with 1-pixel
// lines and 32767 decimals in every tick value; and 32767 main and auxiliary
// divisions, a billion auxiliary ticks, with hairlines, medium lines and lines
// as wide as the dial, without values and with values in a colour of their
// own), and a 1 x 1 panel picture tiled over the whole panel, each beside the
// default meter of the same size in the same run: the goal is within 10 times
// the default at 400 x 400, within 1 s at 4096 x 4096 (screen paint and
// metafile), and at most twice the default's heap (the peak_bytes counter).
// One 800 x 600 copy and fill of 32-bit pixels, measured in the same run, give
// the machine's pace (bench/reference).
#include <benchmark/benchmark.h>

#include "bench_font.h"
#include "dylevel_ctrl.h"
#include "gdi/metafile.h"
#include "meterctl/draw/teskar_paint.h"
#include "ole/picture.h"
#include "paint_loop.h"
#include "peak_allocation.h"
#include "reference_copies.h"

using namespace nivaro;
using namespace teskar;

namespace {

// The stock font a control selects, as the drawing tests know it (also the
// engine data monitor's top-row meters' font: System 9.75 points, bold).
HFONT StockLikeFont() { return BenchFont(-13, "System", ANSI_CHARSET, FW_BOLD); }

// The stored settings of the engine data monitor's top-row meters, colours
// translated; everything else at its default.
TeskarLook EngineMonitorMeter(HFONT font) {
  TeskarLook meter;
  meter.backColor = 0x000000;
  meter.frameType = 0;
  meter.borderWidth = 600;
  meter.borderColor = 0x808080;
  meter.meterType = 1;
  meter.minPosition = 210;
  meter.maxPosition = -30;
  meter.needleLength = 0;
  meter.floatFigure = 0;
  meter.jointSize = 0;
  meter.jointColor = 0x000000;
  meter.jointBevelWidth = 0;
  meter.scaleLineWidth = 0;
  meter.scaleColor = 0x00FFFF;
  meter.panelPictureMode = 1;
  meter.scaleLength = 15;
  meter.beltSize = 27;
  meter.needleWidth = 210;
  meter.labelColor = 0x0000FF;
  meter.titleLabel = "BTDC";
  meter.level = 28;
  meter.min = 0;
  meter.max = 70;
  meter.loLimit = 40;
  meter.hiLimit = 50;
  meter.scaleDivision = 7;
  meter.auxScaleDivision = 5;
  meter.loColor = 0xFF0000;
  meter.middleColor = 0xFF0000;
  meter.font = font;
  return meter;
}

void BM_TeskarEllipticMeterPaint(benchmark::State& state) {
  HFONT font = StockLikeFont();
  const TeskarLook look = EngineMonitorMeter(font);
  PaintEachIteration(state, 177, 161,
                     [&](gdi::DeviceContext& dc, const RECT& r) { PaintTeskarScreen(dc, r, r, look); });
  AddReferenceCounters(state);
  DeleteObject(font);
}
BENCHMARK(BM_TeskarEllipticMeterPaint)->Unit(benchmark::kMicrosecond);

void BM_DyLevelPaint(benchmark::State& state) {
  auto control = MakeComObject<CDyLevelCtrl>();
  control->InitNew();
  PaintEachIteration(state, 161, 25, [&](gdi::DeviceContext& dc, const RECT& r) { control->OnDraw(dc, r, r); });
}
BENCHMARK(BM_DyLevelPaint)->Unit(benchmark::kMicrosecond);

// state.range(0): the side in pixels; state.range(1): MeterType.
enum class Case { kDefaults, kLargestValues, kTiledPixel };

TeskarLook LookFor(Case c, int16_t meterType, HFONT font, IPicture* picture) {
  TeskarLook look;
  look.meterType = meterType;
  look.font = font;
  if (c == Case::kLargestValues) {
    look.scaleDivision = 32767;
    look.floatFigure = 32767;
    look.scaleLineWidth = 0;
  } else if (c == Case::kTiledPixel) {
    look.panelPicture = picture;
    look.panelPictureMode = 2;
  }
  return look;
}

// A 1 x 1 bitmap picture.
ComPtr<IPicture> OnePixelPicture() {
  PICTDESC desc;
  desc.picType = PICTYPE_BITMAP;
  desc.hbitmap = CreateBitmapFromPixels(gdi::Bitmap(1, 1, gdi::PixelFromColor(RGB(10, 200, 30))));
  ComPtr<IPicture> picture;
  OleCreatePictureIndirect(&desc, IID_IPicture, true, picture.PutVoid());
  return picture;
}

void PaintScreen(benchmark::State& state, Case c) {
  const int32_t size = static_cast<int32_t>(state.range(0));
  HFONT font = StockLikeFont();
  ComPtr<IPicture> picture = OnePixelPicture();
  const TeskarLook look = LookFor(c, static_cast<int16_t>(state.range(1)), font, picture.Get());
  PaintEachIteration(
      state, size, size, [&](gdi::DeviceContext& dc, const RECT& r) { PaintTeskarScreen(dc, r, r, look); },
      bench_memory::ResetPeak);
  state.counters["peak_bytes"] = static_cast<double>(bench_memory::PeakAboveStart());
  AddReferenceCounters(state);
  DeleteObject(font);
}

void PaintMetafile(benchmark::State& state, Case c) {
  const int32_t size = static_cast<int32_t>(state.range(0));
  HFONT font = StockLikeFont();
  const TeskarLook look = LookFor(c, static_cast<int16_t>(state.range(1)), font, nullptr);
  const RECT r{0, 0, size, size};
  bench_memory::ResetPeak();
  for (auto _ : state) {
    gdi::MetafileDC recorder;
    PaintTeskarMetafile(recorder, r, size, size, look, {});
    HMETAFILE metafile = recorder.Close();
    benchmark::DoNotOptimize(GetMetaFileCallCount(metafile));
    DeleteMetaFile(metafile);
  }
  state.counters["peak_bytes"] = static_cast<double>(bench_memory::PeakAboveStart());
  AddReferenceCounters(state);
  DeleteObject(font);
}

// The largest counts a setter accepts: ScaleDivision and AuxScaleDivision
// 32767, a billion auxiliary ticks. state.range(0): the side in pixels;
// (1): MeterType; (2): ScaleLineWidth; (3): the tick values: 0 none
// (ShowScaleValue off), 1 one decimal, 2 32767 decimals, both in a colour of
// their own (a value drawn between two ticks then parts their lines).
TeskarLook LargestCounts(const benchmark::State& state, HFONT font) {
  TeskarLook look;
  look.font = font;
  look.meterType = static_cast<int16_t>(state.range(1));
  look.scaleDivision = 32767;
  look.auxScaleDivision = 32767;
  look.scaleLineWidth = static_cast<int16_t>(state.range(2));
  look.showScaleValue = state.range(3) != 0;
  look.floatFigure = state.range(3) == 2 ? 32767 : 1;
  look.scaleValueColor = RGB(255, 200, 0);
  return look;
}

void BM_TeskarLargestCounts(benchmark::State& state) {
  const int32_t size = static_cast<int32_t>(state.range(0));
  HFONT font = StockLikeFont();
  const TeskarLook look = LargestCounts(state, font);
  PaintEachIteration(
      state, size, size, [&](gdi::DeviceContext& dc, const RECT& r) { PaintTeskarScreen(dc, r, r, look); },
      bench_memory::ResetPeak);
  state.counters["peak_bytes"] = static_cast<double>(bench_memory::PeakAboveStart());
  AddReferenceCounters(state);
  DeleteObject(font);
}

void BM_TeskarMetafileLargestCounts(benchmark::State& state) {
  const int32_t size = static_cast<int32_t>(state.range(0));
  HFONT font = StockLikeFont();
  const TeskarLook look = LargestCounts(state, font);
  const RECT r{0, 0, size, size};
  bench_memory::ResetPeak();
  for (auto _ : state) {
    gdi::MetafileDC recorder;
    PaintTeskarMetafile(recorder, r, size, size, look, {});
    HMETAFILE metafile = recorder.Close();
    benchmark::DoNotOptimize(GetMetaFileCallCount(metafile));
    DeleteMetaFile(metafile);
  }
  state.counters["peak_bytes"] = static_cast<double>(bench_memory::PeakAboveStart());
  AddReferenceCounters(state);
  DeleteObject(font);
}

void LargestCountsCases(benchmark::internal::Benchmark* b) {
  for (int64_t size : {400, 4096})
    for (int64_t meterType : {0, 1})
      for (int64_t lineWidth : {0, 500, 10000})
        for (int64_t values : {0, 1, 2}) b->Args({size, meterType, lineWidth, values});
  b->Unit(benchmark::kMillisecond);
}

void BM_TeskarDefaults(benchmark::State& state) { PaintScreen(state, Case::kDefaults); }
void BM_TeskarLargestValues(benchmark::State& state) { PaintScreen(state, Case::kLargestValues); }
void BM_TeskarTiledPixel(benchmark::State& state) { PaintScreen(state, Case::kTiledPixel); }
void BM_TeskarMetafileDefaults(benchmark::State& state) { PaintMetafile(state, Case::kDefaults); }
void BM_TeskarMetafileLargestValues(benchmark::State& state) { PaintMetafile(state, Case::kLargestValues); }

void Sizes(benchmark::internal::Benchmark* b) {
  for (int64_t meterType : {0, 1})
    for (int64_t size : {400, 4096}) b->Args({size, meterType});
  b->Unit(benchmark::kMillisecond);
}
BENCHMARK(BM_TeskarDefaults)->Apply(Sizes);
BENCHMARK(BM_TeskarLargestCounts)->Apply(LargestCountsCases);
BENCHMARK(BM_TeskarMetafileLargestCounts)->Apply(LargestCountsCases)->Iterations(1);
BENCHMARK(BM_TeskarLargestValues)->Apply(Sizes);
BENCHMARK(BM_TeskarTiledPixel)->Apply(Sizes)->Iterations(1);
BENCHMARK(BM_TeskarMetafileDefaults)->Apply(Sizes);
BENCHMARK(BM_TeskarMetafileLargestValues)->Apply(Sizes)->Iterations(1);

}  // namespace
