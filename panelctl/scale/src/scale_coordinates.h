#pragma once
// Coordinates of a scale are worked out in 64 bits from values a stream may
// bring, then held within +-2^28: far beyond any surface, yet a sum or
// difference of a few of them (and a 16-bit width or margin) cannot overflow
// 32 bits.
#include <algorithm>
#include <cstdint>

#include "gdi/types.h"

namespace nivaro {

inline constexpr int64_t kFarCoordinate = int64_t{1} << 28;

inline int32_t Clamp32(int64_t v) {
  return static_cast<int32_t>(std::clamp<int64_t>(v, -kFarCoordinate, kFarCoordinate));
}
inline int32_t Lower32(int64_t a, int64_t b) { return Clamp32(std::min(a, b)); }
inline int32_t Higher32(int64_t a, int64_t b) { return Clamp32(std::max(a, b)); }
inline RECT Within(const RECT& r) { return {Clamp32(r.left), Clamp32(r.top), Clamp32(r.right), Clamp32(r.bottom)}; }

}  // namespace nivaro
