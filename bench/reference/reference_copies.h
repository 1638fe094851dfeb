#pragma once
// One 800 x 600 frame of 32-bit pixels copied and cleared, measured once per
// run, so that every figure can be read against what the machine does in the
// same moment.
#include <benchmark/benchmark.h>

struct ReferenceCopies {
  double memcpyMicros;
  double memsetMicros;
};

// The median of many copies and clears of warm memory, measured on first use.
const ReferenceCopies& MeasuredReferenceCopies();

// Adds "memcpy_us" and "memset_us" to the benchmark's counters.
void AddReferenceCounters(benchmark::State& state);
