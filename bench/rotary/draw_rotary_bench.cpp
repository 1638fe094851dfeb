// One knob paint, as every repaint during a drag does it: the default dial
// at a few sizes, and the finest divisions a setter accepts (whose tick
// lines are spread evenly once they are far denser than the pixels). The
// largest values the setters accept (32767 divisions of 32767-pixel lines)
// are measured beside the default dial of the same size: the goal is within
// 10 times the default at 1024 x 1024, within 1 s at 4096 x 4096, and at most
// twice the default's heap (the peak_bytes counter). Dense ticks of a wide
// pen show what a fan of overlapping lines costs.
#include <benchmark/benchmark.h>

#include "paint_loop.h"
#include "panelctl/rotary/draw_rotary.h"
#include "panelctl/rotary/rotary_types.h"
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

void BM_DrawRotary_FinestDivisions(benchmark::State& state) {
  RotaryLook look = Defaults();
  look.scaleDivision = 32767;
  look.auxScaleDivision = 32767;
  Paint(state, look);
}
BENCHMARK(BM_DrawRotary_FinestDivisions)->Arg(100)->Arg(400)->Arg(1024)->Arg(4096)->Unit(benchmark::kMillisecond);

void BM_DrawRotary_LargestValues(benchmark::State& state) {
  RotaryLook look = Defaults();
  look.scaleDivision = 32767;
  look.scaleLineWidth = 32767;
  Paint(state, look);
}
BENCHMARK(BM_DrawRotary_LargestValues)->Arg(1024)->Arg(4096)->Unit(benchmark::kMillisecond)->Iterations(1);

// The finest divisions with a 255-pixel pen: thousands of wide tick lines,
// nearly all of each one under its neighbours.
void BM_DrawRotary_DenseWideTicks(benchmark::State& state) {
  RotaryLook look = Defaults();
  look.scaleDivision = 32767;
  look.scaleLineWidth = 255;
  Paint(state, look);
}
BENCHMARK(BM_DrawRotary_DenseWideTicks)->Arg(1024)->Arg(4096)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
