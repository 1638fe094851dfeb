#include "panelctl/circle_hit.h"

#include <cmath>

#include "base/numeric.h"

namespace nivaro {

bool PtInCircle(int32_t x, int32_t y, const RECT& r) {
  int64_t radius = (int64_t{r.right} - r.left) / 2;
  double dx = static_cast<double>(x) - static_cast<double>(r.left + radius);
  double dy = static_cast<double>(y) - static_cast<double>(r.top + radius);
  double d2 = dx * dx + dy * dy;
  int64_t d = d2 > 0 ? TruncToInt(std::sqrt(d2)) : 0;
  // Beyond the int range TruncToInt gives INT32_MIN: such a point is never inside.
  if (d < 0) return false;
  return radius >= d;
}

}  // namespace nivaro
