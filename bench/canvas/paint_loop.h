#pragma once
// The loop of a benchmark that paints a control's look: one paint per
// iteration into a target of its own, one pixel read back so that the paint
// cannot be left out.
#include <benchmark/benchmark.h>

#include "paint_target.h"

// `paint(dc, rect)` draws one look on the whole width x height target;
// `ready()` runs once the target is made, before the first paint (to start a
// heap measurement, say).
template <class Paint, class Ready>
void PaintEachIteration(benchmark::State& state, int32_t width, int32_t height, Paint paint, Ready ready) {
  PaintTarget target(width, height);
  const RECT r{0, 0, width, height};
  ready();
  for (auto _ : state) {
    paint(target.dc, r);
    benchmark::DoNotOptimize(target.pixels->at(width / 2, height / 2));
  }
}

template <class Paint>
void PaintEachIteration(benchmark::State& state, int32_t width, int32_t height, Paint paint) {
  PaintEachIteration(state, width, height, paint, [] {});
}
