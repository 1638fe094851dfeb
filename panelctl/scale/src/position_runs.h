#pragma once
// The positions MapInt(a, b, 0, span, j) of j = from .. to taken in runs of
// one position: one division per run, not per j. MapInt works in 32 bits:
// p(j) = Wrap(a + Wrap(j * (b - a)) / span), the division truncating toward
// zero. Between the wraps of its product (and where the product keeps one
// sign, and a plus the quotient stays inside 32 bits) p is a monotone linear
// map, so its runs follow one another there; a stretch whose positions all lie
// outside a window is passed over at once.
#include <algorithm>
#include <array>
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

namespace position_runs {

using Wide = __int128;

inline Wide FloorDiv(Wide n, Wide d) {
  const Wide q = n / d;
  return (n % d != 0 && ((n < 0) != (d < 0))) ? q - 1 : q;
}
inline Wide CeilDiv(Wide n, Wide d) { return -FloorDiv(-n, d); }
inline int32_t Wrap32(Wide v) { return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(v))); }

// j = j0 .. j1 where v(j) = c + j * d keeps one sign (d != 0): q(j) = v / span truncated, monotone in j.
struct Piece {
  Wide c, d, span;
  int64_t j0, j1;
  bool negative;  // v < 0 over the piece
  Wide Q(int64_t j) const {
    const Wide v = c + d * j;
    return negative ? -FloorDiv(-v, span) : FloorDiv(v, span);
  }
  // The j of the piece whose q lies in [q0, q1] (empty when first > last).
  std::pair<int64_t, int64_t> Where(Wide q0, Wide q1) const {
    // v range of those q: floor(v / span) for v >= 0, ceil(v / span) for v < 0.
    const Wide v0 = negative ? q0 * span - span + 1 : q0 * span;
    const Wide v1 = negative ? q1 * span : q1 * span + span - 1;
    Wide first = 0, last = 0;
    if (d > 0) first = CeilDiv(v0 - c, d), last = FloorDiv(v1 - c, d);
    else first = CeilDiv(v1 - c, d), last = FloorDiv(v0 - c, d);
    return {static_cast<int64_t>(std::max<Wide>(first, j0)), static_cast<int64_t>(std::min<Wide>(last, j1))};
  }
  // The first j after `j` (up to j1 + 1) whose q differs from q(j).
  int64_t NextAfter(int64_t j) const {
    const Wide q = Q(j);
    return Where(q, q).second + 1;
  }
};

}  // namespace position_runs

// Calls visit(PositionRun) for the runs of j = from .. to (in order) whose position lies in [low, high], and
// pass(first, last) for each stretch of j between them whose positions all lie outside. span > 0.
template <typename Visit, typename Pass>
void ForEachRunWithin(int32_t a, int32_t b, int32_t span, int32_t from, int32_t to, int32_t low, int32_t high,
                      Visit&& visit, Pass&& pass) {
  using namespace position_runs;
  if (from > to) return;
  const Wide d = Wrap32(Wide{b} - a), two31 = Wide{1} << 31, two32 = Wide{1} << 32;
  int64_t passFrom = from;  // the first j not yet visited or passed
  // A run is held until the next one: one at the same position right after it (across a wrap or the change of
  // sign) makes it longer.
  PositionRun held{0, 0, -1};
  auto inside = [&](int64_t j0, int64_t j1, int32_t at) {
    if (held.from <= held.to && held.to + 1 == j0 && held.at == at) {
      held.to = static_cast<int32_t>(j1);
      passFrom = j1 + 1;
      return;
    }
    if (held.from <= held.to) visit(held);
    if (passFrom < j0) pass(static_cast<int32_t>(passFrom), static_cast<int32_t>(j0 - 1));
    held = PositionRun{at, static_cast<int32_t>(j0), static_cast<int32_t>(j1)};
    passFrom = j1 + 1;
  };
  if (d == 0) {
    if (a >= low && a <= high) inside(from, to, a);
  } else {
    for (int64_t j = from; j <= to;) {
      // The piece from j on where the product wraps by one whole k * 2^32: v = j * d - k * 2^32 ...
      const Wide k = FloorDiv(Wide{j} * d + two31, two32);
      Wide last = d > 0 ? FloorDiv((k + 1) * two32 - two31 - 1, d) : FloorDiv(k * two32 - two31, d);
      const bool negative = Wide{j} * d - k * two32 < 0;
      // ... and keeps its sign (v rises with d > 0, falls with d < 0).
      if (d > 0 && negative) last = std::min(last, CeilDiv(k * two32, d) - 1);
      if (d < 0 && !negative) last = std::min(last, FloorDiv(k * two32, d));
      const Piece piece{-k * two32, d, span, j, static_cast<int64_t>(std::min<Wide>(last, to)), negative};
      // The position is a + q brought into 32 bits: a + q - m * 2^32 for one m of -1, 0 and 1. The q that put it
      // inside the window with each m make one span of q, so at most three stretches of j, apart and in order.
      std::array<std::pair<int64_t, int64_t>, 3> stretches{};
      int found = 0;
      for (Wide m : {Wide{-1}, Wide{0}, Wide{1}}) {
        const auto where = piece.Where(Wide{low} + m * two32 - a, Wide{high} + m * two32 - a);
        if (where.first <= where.second) stretches[static_cast<size_t>(found++)] = where;
      }
      for (int x = 1; x < found; ++x)  // into the order of j
        for (int y = x; y > 0 && stretches[static_cast<size_t>(y)] < stretches[static_cast<size_t>(y - 1)]; --y)
          std::swap(stretches[static_cast<size_t>(y)], stretches[static_cast<size_t>(y - 1)]);
      for (int s = 0; s < found; ++s) {
        const auto [first, end] = stretches[static_cast<size_t>(s)];
        for (int64_t r = first; r <= end;) {
          const int64_t runEnd = std::min(piece.NextAfter(r) - 1, end);
          inside(r, runEnd, Wrap32(Wide{a} + piece.Q(r)));
          r = runEnd + 1;
        }
      }
      j = piece.j1 + 1;
    }
  }
  if (held.from <= held.to) visit(held);
  if (passFrom <= to) pass(static_cast<int32_t>(passFrom), to);
}

// Calls visit(PositionRun) for the runs of j = from .. to, in order.
template <typename Visit>
void ForEachPositionRun(int32_t a, int32_t b, int32_t span, int32_t from, int32_t to, Visit&& visit) {
  ForEachRunWithin(a, b, span, from, to, INT32_MIN, INT32_MAX, visit, [](int32_t, int32_t) {});
}

}  // namespace nivaro
