#pragma once
// Line ticks and the base line are stacks of one-pixel lines in the scale
// colour. A recording keeps each line; on an unscaled raster context a stack
// of adjacent lines colours exactly the pixels of one rectangle and is filled
// as one.
#include <cstdint>
#include <optional>

#include "gdi/device_context.h"
#include "gdi/owned_object.h"
#include "panelctl/scale/draw_scale.h"

namespace nivaro {

// The k of `width` one-pixel lines stacked from s (s + sign * k, k = 0 ..
// width - 1) that fall inside [low, high]. Lines outside the control could
// never show, so a width only a stream can hold costs no more than the control.
struct LineRange {
  int32_t from, to;  // inclusive; empty when from > to
};
LineRange LinesInside(int32_t s, int32_t sign, int32_t width, int32_t low, int32_t high);

class LineStack {
 public:
  LineStack(gdi::DeviceContext& dc, COLORREF colour, ScaleWork* work);

  // Lines from (x0, y0 + sign * k) to (x1, y0 + sign * k) for k in `lines`, in that order.
  void Rows(int32_t x0, int32_t x1, int32_t y0, int32_t sign, LineRange lines);
  // Lines from (x0 + sign * k, y0) to (x0 + sign * k, y1) for k in `lines`, in that order.
  void Columns(int32_t y0, int32_t y1, int32_t x0, int32_t sign, LineRange lines);

 private:
  struct Span {
    int64_t from, to;  // exclusive end
  };
  static Span Along(int32_t a, int32_t b);
  void Fill(Span along, int32_t low, int32_t high, bool rows);
  void Line(int32_t x0, int32_t y0, int32_t x1, int32_t y1);

  gdi::DeviceContext& dc_;
  ScaleWork* work_;
  std::optional<OwnedObject<HBRUSH>> fill_;  // none on a recording or a scaled mapping
};

}  // namespace nivaro
