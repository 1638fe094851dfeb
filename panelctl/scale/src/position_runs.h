#pragma once
// The positions MapInt(a, b, 0, span, j) = a + (j * (b - a)) / span (the
// division truncating toward zero) of j = from .. to, taken in runs of one
// position: one division per run, not per j. The product must not wrap:
// |b - a| * span < 2^31 (see PositionsCannotWrap).
#include <cstdint>
#include <cstdlib>

namespace nivaro {

struct PositionRun {
  int32_t at;        // the position
  int32_t from, to;  // the j that map to it, inclusive
};

inline bool PositionsCannotWrap(int32_t a, int32_t b, int32_t span) {
  return span > 0 && std::llabs(int64_t{b} - a) * span < (int64_t{1} << 31);
}

template <typename Visit>
void ForEachPositionRun(int32_t a, int32_t b, int32_t span, int32_t from, int32_t to, Visit&& visit) {
  const int64_t difference = int64_t{b} - a, size = std::llabs(difference);
  for (int64_t j = from; j <= to;) {
    const int64_t steps = j * size / span;  // whole steps of the position from a
    // The first j whose position is one step further: j * size >= (steps + 1) * span.
    const int64_t next = size == 0 ? int64_t{to} + 1 : ((steps + 1) * span + size - 1) / size;
    const int64_t last = next - 1 < to ? next - 1 : to;
    visit(PositionRun{static_cast<int32_t>(a + (difference < 0 ? -steps : steps)), static_cast<int32_t>(j),
                      static_cast<int32_t>(last)});
    j = last + 1;
  }
}

}  // namespace nivaro
