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

// The median of a few copies each made after the process slept `pauseMs`
// (the caches and the processor as a user's pause leaves them), measured
// on first use; AddPausedReferenceCounter adds it as "memcpy_after_pause_us".
double MemcpyAfterPauseMicros(int pauseMs);
void AddPausedReferenceCounter(benchmark::State& state, int pauseMs);
