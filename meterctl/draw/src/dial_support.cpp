#include "dial_support.h"

namespace dial {

namespace {
int16_t Within(int16_t v, int16_t lo, int16_t hi) { return std::clamp(v, lo, hi); }
}  // namespace

TeskarLook DrawableLook(const TeskarLook& look) {
  TeskarLook k = look;
  k.bevelOuterWidth = Within(k.bevelOuterWidth, 0, 10000);
  k.bevelInnerWidth = Within(k.bevelInnerWidth, 0, 10000);
  k.borderWidth = Within(k.borderWidth, 0, 10000);
  k.needleLength = Within(k.needleLength, 0, 10000);
  k.integerFigure = std::max<int16_t>(k.integerFigure, 0);
  k.floatFigure = std::max<int16_t>(k.floatFigure, 0);
  k.scaleLength = Within(k.scaleLength, 0, 100);
  k.scaleLineWidth = Within(k.scaleLineWidth, 0, 10000);
  k.beltSize = Within(k.beltSize, 0, 100);
  k.needleWidth = Within(k.needleWidth, 0, 10000);
  k.jointSize = Within(k.jointSize, 0, 100);
  k.jointBevelWidth = Within(k.jointBevelWidth, 0, 10000);
  return k;
}

FrameDesc FrameFor(const RECT& r, const TeskarLook& look) {
  const int32_t h = std::min(r.right - r.left, r.bottom - r.top) / 2;
  FrameDesc d;
  d.nType = look.frameType;
  d.nOuter = Width16(MulDiv(h, look.bevelOuterWidth, 10000));
  d.nInner = Width16(MulDiv(h, look.bevelInnerWidth, 10000));
  d.nBorder = Width16(MulDiv(h, look.borderWidth, 10000));
  d.crBorder = look.borderColor;
  d.rc = r;
  return d;
}

ValueFrame ValueFrameOf(const TeskarLook& look) {
  if (look.max > look.min) return {look.min, look.max, look.loLimit, look.hiLimit, look.level};
  return {-look.min, -look.max, -look.loLimit, -look.hiLimit, -look.level};
}

int32_t TickLineLimit(int32_t radius, int32_t penWidth) {
  const int64_t lines = 16 * int64_t{radius} / std::max(penWidth, 1);
  return static_cast<int32_t>(std::clamp<int64_t>(lines, 64, 65536));
}

TickCounts CappedTicks(int32_t scaleDivision, int32_t auxScaleDivision, int32_t radius, int32_t penWidth) {
  const int32_t limit = TickLineLimit(radius, penWidth);
  TickCounts t{scaleDivision, auxScaleDivision};
  if (t.main > limit) {
    t.main = limit;
    t.aux = 1;
  } else if (t.main > 0 && t.aux > 1 && int64_t{t.main} * t.aux > limit) {
    t.aux = std::max(1, limit / t.main);
  }
  return t;
}

}  // namespace dial
