#pragma once
// What the frames, the picture placement and the two dials share: bounded
// pixel arithmetic, points by angle, the null pen and hollow brush, the look
// made drawable, the frame descriptor and the value frame. Every pen, brush
// and region a routine makes is a gdi OwnedObject; every routine that
// selects puts the selection back with KeepSelection.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

#include "base/numeric.h"
#include "ctlmodule/control_text.h"
#include "ctlmodule/kept_selection.h"
#include "gdi/device_context.h"
#include "gdi/objects.h"
#include "gdi/owned_object.h"
#include "meterctl/draw/frame_ex.h"
#include "meterctl/draw/teskar_look.h"

namespace teskar {

// Rectangles handed to the dials lie within +-kMaxCoordinate (anything
// further is not drawn), and every derived pixel quantity is kept within
// +-kFar, so that sums of a few of them never overflow.
inline constexpr int32_t kMaxCoordinate = 1 << 20;
inline constexpr int64_t kFar = int64_t{1} << 28;

inline int32_t Bounded(int64_t value) { return static_cast<int32_t>(std::clamp(value, -kFar, kFar)); }

// A pixel width in a frame descriptor's 16 bits: a frame wider than that
// covers any rectangle a context can hold anyway.
inline int16_t Width16(int32_t width) { return static_cast<int16_t>(std::clamp<int32_t>(width, INT16_MIN, INT16_MAX)); }

inline bool Drawable(const RECT& rect) {
  auto near = [](int32_t coordinate) { return coordinate >= -kMaxCoordinate && coordinate <= kMaxCoordinate; };
  return near(rect.left) && near(rect.top) && near(rect.right) && near(rect.bottom);
}

// `centre` moved by the offsets of a point at some angle and radius, x to the
// right and y up, each truncated toward zero.
inline POINT OffsetFrom(POINT centre, double dx, double dy) {
  return {Bounded(int64_t{centre.x} + TruncToInt(dx)), Bounded(int64_t{centre.y} - TruncToInt(dy))};
}

// The point at `angle` (radians, counter-clockwise, y up) and `radius` from
// `centre`, each offset truncated toward zero. An angle that is not a number
// (from infinite values) gives the centre.
inline POINT Polar(POINT centre, double angle, int32_t radius) {
  if (!std::isfinite(angle)) return centre;
  return OffsetFrom(centre, radius * std::cos(angle), radius * std::sin(angle));
}

inline RECT Intersection(const RECT& a, const RECT& b) {
  return {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right), std::min(a.bottom, b.bottom)};
}

inline RECT Deflated(const RECT& rect, int32_t by) {
  return {Bounded(int64_t{rect.left} + by), Bounded(int64_t{rect.top} + by), Bounded(int64_t{rect.right} - by),
          Bounded(int64_t{rect.bottom} - by)};
}

// The square of side 2 * radius round centre.
inline RECT Square(POINT centre, int32_t radius) {
  return {centre.x - radius, centre.y - radius, centre.x + radius, centre.y + radius};
}

inline void Line(gdi::DeviceContext& dc, POINT from, POINT to) {
  dc.MoveTo(from.x, from.y);
  dc.LineTo(to.x, to.y);
}

inline HPEN NullPen() { return CreatePen(PS_NULL, 0, 0); }
inline HBRUSH HollowBrush() {
  LOGBRUSH lb;
  lb.lbStyle = BS_NULL;
  return CreateBrushIndirect(lb);
}

// Fills rect exactly with the selected brush under the null pen (GDI leaves
// out the last column and row of a box drawn without a pen).
inline void FillBox(gdi::DeviceContext& dc, const RECT& rect) {
  dc.Rectangle(rect.left, rect.top, Bounded(int64_t{rect.right} + 1), Bounded(int64_t{rect.bottom} + 1));
}
inline void FillDisc(gdi::DeviceContext& dc, const RECT& rect) {
  dc.Ellipse(rect.left, rect.top, Bounded(int64_t{rect.right} + 1), Bounded(int64_t{rect.bottom} + 1));
}

// The look with every stored value that no setter accepts moved to the
// nearest one a setter accepts (widths, lengths and sizes into their ranges,
// the figures to 0 and up). ScaleDivision and AuxScaleDivision keep their
// values: the tick loops give 0 and negative counts their meaning.
TeskarLook DrawableLook(const TeskarLook& look);

// The frame descriptor of a dial's frame on rect: widths relative to half the
// shorter side.
FrameDesc FrameFor(const RECT& rect, const TeskarLook& look);

// Min, Max, LoLimit, HiLimit and Level as the belts, limit labels and needle
// see them: all negated unless Max > Min, so a reversed range is drawn with
// the geometry of an ascending one.
struct ValueFrame {
  double min, max, loLimit, hiLimit, level;
};
ValueFrame ValueFrameOf(const TeskarLook& look);

// `steps` drawn in the scale pen of `width` (the selection put back after),
// their text transparent in ScaleValueColor with `align`.
template <class Steps>
void InScalePen(gdi::DeviceContext& dc, const TeskarLook& look, int32_t width, uint32_t align, Steps steps) {
  const OwnedObject<HPEN> scalePen(CreatePen(PS_SOLID, width, look.scaleColor));
  const ctlmodule::KeepSelection keep(dc);
  dc.SelectObject(static_cast<HPEN>(scalePen));
  dc.SetTextColor(look.scaleValueColor);
  dc.SetBkMode(TRANSPARENT);
  dc.SetTextAlign(align);
  steps();
}

// TitleLabel above and UnitLabel below `middle`, in LabelColor, clipped to `clip`.
inline void DrawTitleAndUnitAround(gdi::DeviceContext& dc, POINT middle, const RECT& clip, const TeskarLook& look) {
  dc.SetTextColor(look.labelColor);
  dc.SetTextAlign(TA_BOTTOM | TA_CENTER);
  ctlmodule::ClippedText(dc, middle, clip, look.titleLabel);
  dc.SetTextAlign(TA_TOP | TA_CENTER);
  ctlmodule::ClippedText(dc, middle, clip, look.unitLabel);
}

}  // namespace teskar
