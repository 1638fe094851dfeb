#pragma once
// Where the text output inks a tick value's characters, probed on a small
// bitmap: the pixels a drawn value can change lie in a box known before it
// is drawn.
#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "gdi/device_context.h"
#include "gdi/objects.h"
#include "gdi/owned_object.h"
#include "tick_value.h"

namespace teskar {

// The ink of larger fonts is not probed.
inline constexpr int32_t kLargestProbedHeight = 64;

// The ink of single characters as the text output draws them with a font,
// on a small bitmap of its own: every inked pixel, relative to the pen and
// the text's top. Ink reaching the bitmap's edge may reach further: such a
// font is not measured.
class InkProbe {
 public:
  InkProbe(HFONT font, const TickFont& metrics);
  ~InkProbe() { probe_.SelectObject(previous_); }
  // False when the ink reaches the probe's edge (and so may reach further).
  bool Measure(char c, std::vector<std::pair<int32_t, int32_t>>& ink);

 private:
  int32_t margin_;
  std::shared_ptr<gdi::Bitmap> pixels_;
  OwnedObject<HBITMAP> bitmap_;
  HBITMAP previous_{};
  gdi::DeviceContext probe_;
};

// The ink of every character a tick value can hold: columns [left, right)
// from its pen, rows [top, bottom) from the text's top.
struct TickInk {
  int32_t left = 0, right = 0, top = 0, bottom = 0;
  bool blankInks = true;  // whether the blank inks anything (the padding before a number)
};
// Measured with the font selected in `dc`, on an additive font; none when it
// cannot be told (then a wide margin stands in for it).
std::optional<TickInk> TickInkOf(gdi::DeviceContext& dc, const TickFont& font);

// A box holding every pixel the placed value can change, drawn with `align`
// and clipped to `clip` (empty when it can change none).
RECT TickInkBox(const TickFont& font, const std::optional<TickInk>& ink, const TickPlacement& placement, uint32_t align,
                const RECT& clip);

}  // namespace teskar
