#include "panelctl/level/draw_level.h"

#include <algorithm>
#include <limits>

#include "gdi/objects.h"
#include "gdi/owned_object.h"
#include "panelctl/frame.h"
#include "panelctl/value_map.h"

namespace nivaro {

namespace {

// The bar's rectangle seen along its axis: from the Min end (bottom or left)
// to the Max end (top or right).
struct BarAxis {
  RECT bar;
  bool vertical;

  int32_t MinEnd() const { return vertical ? bar.bottom : bar.left; }
  int32_t MaxEnd() const { return vertical ? bar.top : bar.right; }
  // The part of the bar between two positions along the axis.
  RECT Part(int32_t from, int32_t to) const {
    return vertical ? RECT{bar.left, to, bar.right, from} : RECT{from, bar.top, to, bar.bottom};
  }
};

// The values the bar shows, turned so that Min lies below Max: a descending
// range keeps its Min end where an ascending one has it.
struct BarValues {
  float min, max, value, loLimit, hiLimit;
};

BarValues Ascending(const LevelLook& look) {
  if (look.min > look.max) return {-look.min, -look.max, -look.value, -look.loLimit, -look.hiLimit};
  return {look.min, look.max, look.value, look.loLimit, look.hiLimit};
}

void Fill(gdi::DeviceContext& dc, const RECT& r, COLORREF colour) {
  OwnedObject<HBRUSH> brush(CreateSolidBrush(colour));
  dc.FillRect(r, brush);
}

// Both bars in one walk along the axis from the Min end: the low colour up to
// the nearer of Value and LoLimit, the middle colour on to the nearer of Value
// and HiLimit, the high colour on to Value. Each part either ends inside the
// range, or reaches the Max end and the bar is complete.
void DrawColouredParts(gdi::DeviceContext& dc, const BarAxis& axis, const LevelLook& look) {
  const BarValues values = Ascending(look);
  const float mn = values.min, mx = values.max, v = values.value;
  const int32_t minEnd = axis.MinEnd(), maxEnd = axis.MaxEnd();
  // The position of t, truncated toward zero. Values from a stream may be
  // NaN or infinite: a position that cannot be computed stays at the Min end,
  // and none lies outside the bar.
  auto pos = [&](float t) {
    int32_t p = MapFloatToInt(minEnd, maxEnd, mn, mx, t);
    if (p == std::numeric_limits<int32_t>::min()) return minEnd;
    return std::clamp(p, std::min(minEnd, maxEnd), std::max(minEnd, maxEnd));
  };
  auto fillPart = [&](int32_t from, int32_t to, COLORREF colour) { Fill(dc, axis.Part(from, to), colour); };
  enum class Reach : uint8_t { Nothing, Inside, MaxEnd };
  auto reach = [&](float t) { return t <= mn ? Reach::Nothing : t >= mx ? Reach::MaxEnd : Reach::Inside; };

  // The low part ends at the nearer of Value and LoLimit, the middle part at
  // the nearer of Value and HiLimit; a part that is not inside the range
  // leaves the next one starting at the Min end.
  struct LimitedPart {
    float limit;
    COLORREF colour;
  };
  int32_t from = minEnd;
  for (const LimitedPart& part : {LimitedPart{values.loLimit, look.lo}, LimitedPart{values.hiLimit, look.middle}}) {
    const float end = v > part.limit ? part.limit : v;
    if (reach(end) == Reach::MaxEnd) {
      fillPart(from, maxEnd, part.colour);
      return;
    }
    int32_t to = minEnd;
    if (reach(end) == Reach::Inside) {
      to = pos(end);
      fillPart(from, to, part.colour);
    }
    from = to;
  }
  if (v > mn) fillPart(from, v < mx ? pos(v) : maxEnd, look.hi);
}

void DrawBar(gdi::DeviceContext& dc, const BarAxis& axis, const LevelLook& look) {
  Fill(dc, axis.bar, look.back);
  DrawColouredParts(dc, axis, look);
}

}  // namespace

void DrawLevel(gdi::DeviceContext& dc, const RECT& r, const LevelLook& look) {
  const RECT inner = DrawFrame(dc, r, FrameSpec{look.frameType, look.bevelWidth, look.borderWidth, look.frame});
  if (look.levelType == ltVert) DrawBar(dc, BarAxis{inner, true}, look);
  else if (look.levelType == ltHorz) DrawBar(dc, BarAxis{inner, false}, look);
  // Any other type (only a stream can hold one) leaves the frame fill.
}

}  // namespace nivaro
