// One screen paint of an elliptic meter as the engine data monitor stores it
// (the top row's "BTDC" meter, 177 x 161 pixels), with a DyLevel paint beside
// it for scale. The goal is 0.3 ms or less per meter: the screen repaints 14
// of them. Reported as time per paint.
#include <benchmark/benchmark.h>

#include <memory>

#include "dylevel_ctrl.h"
#include "gdi/gdi.h"
#include "meterctl/draw/teskar_paint.h"

namespace {

struct Target {
  Target(int32_t w, int32_t h) : pixels(std::make_shared<gdi::Bitmap>(w, h)), bitmap(CreateBitmapOver(pixels)) {
    previous = dc.SelectObject(bitmap);
  }
  ~Target() {
    dc.SelectObject(previous);
    DeleteObject(bitmap);
  }
  std::shared_ptr<gdi::Bitmap> pixels;
  HBITMAP bitmap;
  HBITMAP previous;
  gdi::DeviceContext dc;
};

// The stored settings of the engine data monitor's top-row meters, colours
// translated; everything else at its default.
TeskarLook EngineMonitorMeter(HFONT font) {
  TeskarLook k;
  k.backColor = 0x000000;
  k.frameType = 0;
  k.borderWidth = 600;
  k.borderColor = 0x808080;
  k.meterType = 1;
  k.minPosition = 210;
  k.maxPosition = -30;
  k.needleLength = 0;
  k.floatFigure = 0;
  k.jointSize = 0;
  k.jointColor = 0x000000;
  k.jointBevelWidth = 0;
  k.scaleLineWidth = 0;
  k.scaleColor = 0x00FFFF;
  k.panelPictureMode = 1;
  k.scaleLength = 15;
  k.beltSize = 27;
  k.needleWidth = 210;
  k.labelColor = 0x0000FF;
  k.titleLabel = "BTDC";
  k.level = 28;
  k.min = 0;
  k.max = 70;
  k.loLimit = 40;
  k.hiLimit = 50;
  k.scaleDivision = 7;
  k.auxScaleDivision = 5;
  k.loColor = 0xFF0000;
  k.middleColor = 0xFF0000;
  k.font = font;
  return k;
}

void BM_TeskarEllipticMeterPaint(benchmark::State& state) {
  LOGFONT lf;
  lf.lfHeight = -13;  // System 9.75 points, bold
  lf.lfWeight = FW_BOLD;
  lf.lfCharSet = ANSI_CHARSET;
  lf.lfFaceName = "System";
  HFONT font = CreateFontIndirect(lf);
  const TeskarLook look = EngineMonitorMeter(font);
  Target target(177, 161);
  const RECT r{0, 0, 177, 161};
  for (auto _ : state) {
    PaintTeskarScreen(target.dc, r, r, look);
    benchmark::DoNotOptimize(target.pixels->at(88, 80));
  }
  DeleteObject(font);
}
BENCHMARK(BM_TeskarEllipticMeterPaint)->Unit(benchmark::kMicrosecond);

void BM_DyLevelPaint(benchmark::State& state) {
  auto control = MakeComObject<CDyLevelCtrl>();
  control->InitNew();
  Target target(161, 25);
  const RECT r{0, 0, 161, 25};
  for (auto _ : state) {
    control->OnDraw(target.dc, r, r);
    benchmark::DoNotOptimize(target.pixels->at(80, 12));
  }
}
BENCHMARK(BM_DyLevelPaint)->Unit(benchmark::kMicrosecond);

}  // namespace
