#include "panelctl/digit/digit_layout.h"

#include <cmath>
#include <initializer_list>

#include "base/numeric.h"
#include "ctlmodule/angles.h"

namespace nivaro {

namespace {

// Far beyond any screen or metafile, far below 32-bit overflow in the sums
// the segment outlines take.
constexpr int64_t kMaxCoordinate = int64_t{1} << 24;

}  // namespace

std::optional<DigitLayout> LayOutDigits(const RECT& digits, const DigitMetrics& metrics) {
  // 64-bit while the sizes are unchecked: a stream may hold any short.
  const int64_t n = metrics.figure;
  const int64_t w = metrics.ledWidth;
  const int64_t sm = metrics.segmentMargin;
  if (n < 1) return std::nullopt;
  const int64_t left = digits.left, top = digits.top, right = digits.right, baseBottom = digits.bottom;

  const int64_t dot = int64_t{TruncToInt(static_cast<double>(w) * 1.4 + 0.5)} + 1;
  const int64_t bottom = baseBottom + (w - dot) / 2 - dot;
  const int64_t height = bottom - top;
  const double slantOffset = std::tan(metrics.slant * ctlmodule::kDegreesToRadians) * static_cast<double>(height);
  if (!(std::fabs(slantOffset) < static_cast<double>(kMaxCoordinate))) return std::nullopt;
  const int64_t s = TruncToInt(slantOffset);
  const int64_t sw = height > 0 ? s * w / height : s * w;
  const int64_t cellWidth = (right - left - (n - 1) * (dot + 2 * sm) - s) / n;
  const int64_t midLine = top + (bottom - top) / 2 + w / 2;

  for (int64_t q : {left, top, right, baseBottom, w, sm, dot, bottom, height, s, sw, cellWidth, midLine,
                    right + 2 * sm + dot - s - left})
    if (q > kMaxCoordinate || q < -kMaxCoordinate) return std::nullopt;

  auto i32 = [](int64_t v) { return static_cast<int32_t>(v); };
  return DigitLayout{i32(n),          i32(w),       i32(sm),     i32(left),   i32(top), i32(right),
                     i32(baseBottom), i32(dot),     i32(bottom), i32(height), i32(s),   i32(sw),
                     i32(cellWidth),  i32(midLine), i32(s / 2),  i32(sw / 2)};
}

int32_t DigitLayout::CellOrigin(int32_t i) const {
  // The linear map of 0 .. N onto L .. R + 2 SM + D - S, product first; in 64
  // bits, so that many cells on a wide control cannot wrap.
  const int64_t span = int64_t{right} + 2 * segmentMargin + dot - slantOffset - left;
  return static_cast<int32_t>(left + int64_t{i} * span / figure);
}

std::array<POINT, 4> DigitLayout::Segment(int32_t x0, int bit) const {
  const int32_t W = stroke, S = slantOffset, sw = slantStep, CW = cellWidth, B = bottom, T = top, ym = midLine;
  const int32_t S2 = halfSlant, sw2 = halfSlantStep;
  const int32_t m = x0 + W + S2 - sw2;  // left end of the middle stroke
  const int32_t t = x0 + W + S + sw;    // left end of the top stroke
  const int32_t u = x0 + CW + S;        // right edge at the top
  const int32_t v = u + sw2 - S2;       // right edge at the middle
  switch (bit) {
    case 0: return {{{x0 + W - sw, B}, {x0 + CW - W - sw, B}, {x0 + CW - W, B - W}, {x0 + W, B - W}}};
    case 1: return {{{m, ym}, {m + CW - 2 * W, ym}, {m + CW - 2 * W + sw, ym - W}, {m + sw, ym - W}}};
    case 2: return {{{t, T}, {t + CW - 2 * W, T}, {t + CW - 2 * W - sw, T + W}, {t - sw, T + W}}};
    case 3: return {{{x0 + S, T + W}, {x0 + S2 + sw2, ym - W}, {x0 + S2 + sw2 + W, ym - W}, {x0 + S + W, T + W}}};
    case 4: return {{{x0 + S2 - sw2, ym}, {x0, B - W}, {x0 + W, B - W}, {x0 + S2 - sw2 + W, ym}}};
    case 5: return {{{u, T + W}, {v, ym - W}, {v - W, ym - W}, {u - W, T + W}}};
    default: return {{{x0 + CW + S2 - sw2, ym}, {x0 + CW, B - W}, {x0 + CW - W, B - W}, {x0 + CW + S2 - sw2 - W, ym}}};
  }
}

RECT DigitLayout::DotBox(int32_t x0) const {
  const int32_t xd = x0 + cellWidth + segmentMargin;
  return RECT{xd, bottom - dot, xd + dot, bottom + (dot - stroke) / 2};
}

std::array<POINT, 3> DigitLayout::CommaTail(int32_t x0) const {
  const RECT box = DotBox(x0);
  const int32_t yc = (box.top + box.bottom) / 2;
  return {{{box.left, yc}, {box.left + dot, yc}, {box.left, bottom + dot}}};
}

}  // namespace nivaro
