#pragma once
// Whether a value control takes a new number as a change of its value: the
// one rule of every control that ignores an equal or not-a-number value.
#include <cmath>
#include <concepts>

namespace ctlmodule {

// A not-a-number put is ignored, and so is a put of the value held. A number
// put over a held NaN is a change: otherwise a NaN a stream brought would
// swallow every later put (no event, no repaint, not marked modified).
template <std::floating_point T>
constexpr bool IsValueChange(T held, T put) {
  return !std::isnan(put) && !(put == held);
}

}  // namespace ctlmodule
