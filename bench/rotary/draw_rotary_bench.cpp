// One knob paint, as every repaint during a drag does it: the default dial
// at a few sizes, and the largest values the setters accept (32767 main and
// 32767 auxiliary divisions, a billion tick lines) with pens from 1 pixel to
// the widest (32767), each beside the default dial of the same size. The
// goal is within 10 times the default at 400 x 400 and within 1 s at
// 4096 x 4096, with at most twice the default's memory: the peak_bytes
// counter is the heap above what was live before the paint, bitmap_bytes the
// bitmap a control's screen paint draws into (made for every paint).
#include <benchmark/benchmark.h>

#include "paint_loop.h"
#include "panelctl/rotary/draw_rotary.h"
#include "panelctl/rotary/rotary_types.h"
#include "panelctl/rotary/tick_fan.h"
#include "peak_allocation.h"
#include "reference_copies.h"

using namespace nivaro;

namespace {

void Paint(benchmark::State& state, RotaryLook look) {
  const int32_t size = static_cast<int32_t>(state.range(0));
  PaintEachIteration(
      state, size, size, [&](gdi::DeviceContext& dc, const RECT& r) { DrawRotary(dc, r, look); },
      bench_memory::ResetPeak);
  state.counters["peak_bytes"] = static_cast<double>(bench_memory::PeakAboveStart());
  state.counters["bitmap_bytes"] = 4.0 * size * size;
  AddReferenceCounters(state);
}

RotaryLook Defaults() {
  RotaryLook look;
  look.back = RGB(192, 192, 192);
  look.scale = RGB(255, 255, 255);
  look.volume = RGB(192, 192, 192);
  look.knob = RGB(128, 128, 128);
  look.value = 0.4f;
  return look;
}

void BM_DrawRotary_Defaults(benchmark::State& state) { Paint(state, Defaults()); }
BENCHMARK(BM_DrawRotary_Defaults)->Arg(50)->Arg(100)->Arg(400)->Arg(1024)->Arg(4096)->Unit(benchmark::kMillisecond);

void BM_DrawRotary_Triangle(benchmark::State& state) {
  RotaryLook look = Defaults();
  look.knobType = ktTriangle;
  look.knobSize = 40;
  Paint(state, look);
}
BENCHMARK(BM_DrawRotary_Triangle)->Arg(100);

// The finest divisions with a pen of state.range(1) pixels.
void BM_DrawRotary_LargestValues(benchmark::State& state) {
  RotaryLook look = Defaults();
  look.scaleDivision = 32767;
  look.auxScaleDivision = 32767;
  look.scaleLineWidth = static_cast<int16_t>(state.range(1));
  Paint(state, look);
}
BENCHMARK(BM_DrawRotary_LargestValues)
    ->ArgsProduct({{100, 400, 1024}, {1, 3, 40, 255, 32767}})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DrawRotary_LargestValues)
    ->ArgsProduct({{4096}, {1, 3, 40, 255, 32767}})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

// The tick walk alone (the end points of the finest divisions' fan, no
// painting), beside the paints above: how much of a paint is finding the lines.
void BM_RotaryTickLines_LargestValues(benchmark::State& state) {
  RotaryLook look = Defaults();
  look.scaleDivision = 32767;
  look.auxScaleDivision = 32767;
  const int32_t size = static_cast<int32_t>(state.range(0));
  const RECT r{0, 0, size, size};
  const RotaryLayout layout = LayOutRotary(r, look);
  const DialArc arc = MakeDialArc(look.minPosition, look.maxPosition);
  size_t lines = 0;
  for (auto _ : state) {
    const std::vector<POINT> ends = RotaryTickLines(r, layout, arc, look);
    lines = ends.size() / 2;
    benchmark::DoNotOptimize(ends.data());
  }
  state.counters["lines"] = static_cast<double>(lines);
  AddReferenceCounters(state);
}
BENCHMARK(BM_RotaryTickLines_LargestValues)->Arg(100)->Arg(400)->Arg(1024)->Arg(4096)->Unit(benchmark::kMillisecond);

}  // namespace
