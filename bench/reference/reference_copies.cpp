/*
 * Times a memcpy and a memset of one 800 x 600 frame of four-byte pixels, as benchmark cases and
 * as cached medians that other benchmarks add to their counters; every timing reuses the same
 * lazily made pair of buffers.
 */
#include "reference_copies.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <map>
#include <thread>
#include <vector>

namespace {

constexpr size_t kFrameBytes = size_t{800} * 600 * 4;

// Both buffers are written first, so neither copy reads shared zero pages.
struct Frames {
  std::vector<uint8_t> from = std::vector<uint8_t>(kFrameBytes, 0x5A);
  std::vector<uint8_t> to = std::vector<uint8_t>(kFrameBytes, 0xA5);
};

Frames& TheFrames() {
  static Frames frames;
  return frames;
}

template <typename Work>
double MedianMicros(Work work, int count = 101, int pauseMs = 0) {
  std::vector<double> samples;
  for (int i = 0; i < count; ++i) {
    if (pauseMs > 0) std::this_thread::sleep_for(std::chrono::milliseconds(pauseMs));
    auto start = std::chrono::steady_clock::now();
    work();
    // A compiler memory barrier, so the work's writes are not moved past the clock read.
    benchmark::ClobberMemory();
    samples.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
  }
  // With the default 101 samples, size/2 is 50, and nth_element puts the 51st smallest there: the
  // median, without sorting the rest.
  std::nth_element(samples.begin(), samples.begin() + samples.size() / 2, samples.end());
  return samples[samples.size() / 2];
}

void CopyFrame() {
  Frames& f = TheFrames();
  std::memcpy(f.to.data(), f.from.data(), kFrameBytes);
  benchmark::DoNotOptimize(f.to.data());
}

void ClearFrame() {
  Frames& f = TheFrames();
  std::memset(f.to.data(), 0, kFrameBytes);
  benchmark::DoNotOptimize(f.to.data());
}

void BM_Reference_Memcpy800x600(benchmark::State& state) {
  for (auto _ : state) CopyFrame();
  // Iterations times 1,920,000 bytes (800 x 600 x 4) gives a throughput figure.
  state.SetBytesProcessed(state.iterations() * kFrameBytes);
}
BENCHMARK(BM_Reference_Memcpy800x600)->Unit(benchmark::kMicrosecond);

void BM_Reference_Memset800x600(benchmark::State& state) {
  for (auto _ : state) ClearFrame();
  state.SetBytesProcessed(state.iterations() * kFrameBytes);
}
BENCHMARK(BM_Reference_Memset800x600)->Unit(benchmark::kMicrosecond);

}  // namespace

const ReferenceCopies& MeasuredReferenceCopies() {
  // A function-local static: both medians are taken on the first call only.
  static const ReferenceCopies copies{MedianMicros(CopyFrame), MedianMicros(ClearFrame)};
  return copies;
}

void AddReferenceCounters(benchmark::State& state) {
  const ReferenceCopies& copies = MeasuredReferenceCopies();
  state.counters["memcpy_us"] = copies.memcpyMicros;
  state.counters["memset_us"] = copies.memsetMicros;
}

double MemcpyAfterPauseMicros(int pauseMs) {
  static std::map<int, double> measured;
  // Each distinct pause is measured once: try_emplace inserts a placeholder only for a new pause,
  // and then 15 copies are timed, each after sleeping pauseMs.
  auto [at, fresh] = measured.try_emplace(pauseMs, 0.0);
  if (fresh) at->second = MedianMicros(CopyFrame, 15, pauseMs);
  return at->second;
}

void AddPausedReferenceCounter(benchmark::State& state, int pauseMs) {
  state.counters["memcpy_after_pause_us"] = MemcpyAfterPauseMicros(pauseMs);
}
