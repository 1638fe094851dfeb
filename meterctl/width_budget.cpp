#include "width_budget.h"

#include <algorithm>

namespace teskar {

void ApplyWidthBudget(int16_t v, int16_t& firstCut, int16_t& secondCut) {
  int32_t a = firstCut, b = secondCut;
  int32_t excess = int32_t{v} + a + b - kFrameWidthBudget;
  if (excess <= 0) return;
  const int32_t x = std::min(excess, a);
  a -= x;
  excess -= x;
  const int32_t y = std::min(excess, b);
  b -= y;
  // Each result lies between 0 and the width it came from.
  firstCut = static_cast<int16_t>(a);
  secondCut = static_cast<int16_t>(b);
}

}  // namespace teskar
