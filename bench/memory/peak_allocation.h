#pragma once
// The heap a benchmark's paint takes at its peak: every allocation made by
// operator new is counted (peak_allocation.cpp replaces it), so that a run
// can report the most bytes live at once above what was live before.
#include <cstddef>

namespace bench_memory {

// Starts a new measurement: the peak becomes what is live now.
void ResetPeak();
// The most bytes live at once since ResetPeak, less what was live then.
size_t PeakAboveStart();

}  // namespace bench_memory
