/*
 * Makes a look's stored values drawable, scales frame widths to a rectangle, and turns a
 * descending range into an ascending one.
 */
#include "dial_support.h"

namespace teskar {

namespace {
int16_t Within(int16_t value, int16_t lowest, int16_t highest) { return std::clamp(value, lowest, highest); }
}  // namespace

TeskarLook DrawableLook(const TeskarLook& look) {
  TeskarLook drawable = look;
  // Frame, needle and scale-line widths are parts in 10000, and ScaleLength, BeltSize and
  // JointSize are percentages, hence the two ranges.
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
  // For example, a 200 by 120 rectangle gives a half of 60, and a BevelOuterWidth of 500 gives
  // MulDiv(60, 500, 10000) = 3 pixels.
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
  // For example, Min 100, Max 0 and Level 30 become -100, 0 and -30. Equal Min and Max also take
  // this branch.
  return {-look.min, -look.max, -look.loLimit, -look.hiLimit, -look.level};
}

}  // namespace teskar
