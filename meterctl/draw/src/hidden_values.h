#pragma once
// Tick values that later ones paint over. A dial draws its values in order,
// in one colour, transparently and clipped to one rectangle, with tick lines
// between them. A value that reaches across the whole clip as a run of
// zeros paints, in every row of the zero's ink, every pixel of the clip
// whose column lies in one of that row's ink columns modulo the zero's
// advance. Once the values after a given one have painted every column of
// every row it could ink, each pixel it would paint is painted again later
// in the same colour, whatever is drawn in between: leaving it out changes
// no pixel. With the largest figures and divisions, thousands of values
// each reach across the panel and almost all of them are left out so.
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "gdi/device_context.h"
#include "meterctl/draw/draw_work.h"
#include "tick_value.h"

namespace teskar {

// The rows of a clip that later values paint over entirely, from the ink of
// the font's glyphs as the text output draws them.
class RowCover {
 public:
  // For values drawn with the font selected in `dc` (on an additive font),
  // clipped to `clip`, their text's top row given; empty (covering nothing)
  // when the font's ink cannot be told.
  RowCover(gdi::DeviceContext& dc, const TickFont& font, const RECT& clip);
  bool Usable() const { return !rows_.empty(); }
  // The rows a text with its top at `top` can ink and the runs added so far
  // do not paint entirely: [first, last) holds them all (empty when none).
  struct Rows {
    int64_t first = 0, last = 0;
    bool empty() const { return first >= last; }
  };
  Rows Uncovered(int64_t top) const;
  // The same for a placed text whose run of zeros is known: of `rows`, those
  // where the zeros ink a pixel the runs added so far do not paint.
  Rows Uncovered(int64_t top, const ZeroRun& zeros, Rows rows) const;
  // Adds the pixels a run of zeros with its text's top at `top` paints, if
  // it reaches across the whole clip.
  void Add(int64_t top, const ZeroRun& zeros);

 private:
  int32_t advance_ = 0;                     // of the zero
  int64_t inkTop_ = 0, inkBottom_ = 0;      // rows any character of a value can ink, from the text's top
  int64_t inkRight_ = 0;                    // the rightmost column any character can ink, from its pen, + 1
  int64_t zeroLeft_ = 0, zeroRight_ = 0;    // columns the zero inks, from its pen
  int64_t zeroTop_ = 0;                     // the zero's first ink row, from the text's top
  std::vector<uint64_t> zeroColumns_;       // per ink row of the zero: its columns modulo the advance
  int64_t left_ = 0, right_ = 0, top_ = 0;  // the clip's columns and first row
  uint64_t full_ = 0;
  std::vector<uint64_t> rows_;  // per row of the clip: the columns modulo the advance painted
};

// What a dial tells of its tick value i: the top row of its text when it is
// drawn, found without formatting it (only asked on an additive font), and
// its placement when it is drawn.
struct TickValueSource {
  std::function<std::optional<int64_t>(int32_t)> top;
  std::function<std::optional<TickPlacement>(int32_t)> place;
};

// A dial's source: the i-th value at `angle(i)` when `shown(i, angle)`, its
// number `value(i)`, placed at `anchor(angle, extent)`. The anchor's row does
// not depend on the text's width, so `top` places a text of no width.
template <class Angle, class Shown, class Value, class Anchor>
TickValueSource DialTickValues(gdi::DeviceContext& dc, const TickFont& font, const TeskarLook& look, Angle angle,
                               Shown shown, Value value, Anchor anchor) {
  TickValueSource source;
  source.top = [=, &font](int32_t i) -> std::optional<int64_t> {
    const double tickAngle = angle(i);
    if (!shown(i, tickAngle)) return std::nullopt;
    return anchor(tickAngle, SIZE{0, font.height}).y;
  };
  source.place = [=, &dc, &font, &look](int32_t i) -> std::optional<TickPlacement> {
    const double tickAngle = angle(i);
    if (!shown(i, tickAngle)) return std::nullopt;
    TickPlacement placement;
    placement.text = TickValue(value(i), look);
    ++ThreadDrawWork().valuesFormatted;
    placement.extent = TickTextExtent(dc, font, placement.text);
    placement.at = anchor(tickAngle, placement.extent);
    return placement;
  };
  return source;
}

// A tick value to draw, and the clip to draw it in: the dial's, or only
// the rows of it that later values do not paint over.
struct VisibleValue {
  TickPlacement placement;
  RECT clip{};
};

// The values 0..last of one tick loop that can change a pixel: when there
// are many values wide enough to reach across the clip, planned from the
// last to the first, those painted over by later ones left out and the
// others clipped to the rows later ones do not paint over.
class VisibleValues {
 public:
  VisibleValues(gdi::DeviceContext& dc, const TickFont& font, const RECT& clip, uint32_t align, const TeskarLook& look,
                int32_t last, TickValueSource source);
  // Value i when it is to be drawn; asked for i = 0, 1, ... in order.
  std::optional<VisibleValue> Take(int32_t i);

 private:
  struct Drawn {
    std::optional<TickPlacement> placement;  // none: formatted again when drawn
    RECT clip{};
  };
  TickValueSource source_;
  RECT clip_{};
  bool planned_ = false;
  std::vector<bool> drawn_;         // per value: whether it is drawn
  std::vector<Drawn> drawnValues_;  // the values drawn, last one first
};

}  // namespace teskar
