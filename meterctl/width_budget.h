#pragma once
// The three frame widths of the meter share one budget of 10000 (all of half
// the shorter side): a put that would exceed it takes the excess from the
// other two widths, the first named one first. The new value itself is never
// reduced, and the cut raises no error.
#include <cstdint>

namespace teskar {

inline constexpr int32_t kFrameWidthBudget = 10000;

// v is the accepted new width (0..10000); firstCut and secondCut are the
// other two widths, cut in this order when v + firstCut + secondCut exceeds
// the budget. The sum is taken in 32 bits, so widths a stream brought from
// outside 0..10000 cannot wrap it; a negative width that has to be cut ends
// at 0.
void ApplyWidthBudget(int16_t v, int16_t& firstCut, int16_t& secondCut);

}  // namespace teskar
