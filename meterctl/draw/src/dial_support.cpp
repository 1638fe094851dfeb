#include "dial_support.h"

namespace teskar {

namespace {
int16_t Within(int16_t value, int16_t lowest, int16_t highest) { return std::clamp(value, lowest, highest); }
}  // namespace

TeskarLook DrawableLook(const TeskarLook& look) {
  TeskarLook drawable = look;
  drawable.bevelOuterWidth = Within(drawable.bevelOuterWidth, 0, 10000);
  drawable.bevelInnerWidth = Within(drawable.bevelInnerWidth, 0, 10000);
  drawable.borderWidth = Within(drawable.borderWidth, 0, 10000);
  drawable.needleLength = Within(drawable.needleLength, 0, 10000);
  drawable.integerFigure = std::max<int16_t>(drawable.integerFigure, 0);
  drawable.floatFigure = std::max<int16_t>(drawable.floatFigure, 0);
  drawable.scaleLength = Within(drawable.scaleLength, 0, 100);
  drawable.scaleLineWidth = Within(drawable.scaleLineWidth, 0, 10000);
  drawable.beltSize = Within(drawable.beltSize, 0, 100);
  drawable.needleWidth = Within(drawable.needleWidth, 0, 10000);
  drawable.jointSize = Within(drawable.jointSize, 0, 100);
  drawable.jointBevelWidth = Within(drawable.jointBevelWidth, 0, 10000);
  return drawable;
}

FrameDesc FrameFor(const RECT& rect, const TeskarLook& look) {
  const int32_t half = std::min(rect.right - rect.left, rect.bottom - rect.top) / 2;
  FrameDesc frame;
  frame.nType = look.frameType;
  frame.nOuter = Width16(MulDiv(half, look.bevelOuterWidth, 10000));
  frame.nInner = Width16(MulDiv(half, look.bevelInnerWidth, 10000));
  frame.nBorder = Width16(MulDiv(half, look.borderWidth, 10000));
  frame.crBorder = look.borderColor;
  frame.rc = rect;
  return frame;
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
  TickCounts counts{scaleDivision, auxScaleDivision};
  if (counts.main > limit) {
    counts.main = limit;
    counts.aux = 1;
  } else if (counts.main > 0 && counts.aux > 1 && int64_t{counts.main} * counts.aux > limit) {
    counts.aux = std::max(1, limit / counts.main);
  }
  return counts;
}

}  // namespace teskar
