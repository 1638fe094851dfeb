// The only place pixels of shapes are written: every shape is cut to the
// context's clip (surface, visible region, clip region) row by row, and
// only the rows and columns of the clip's box are ever visited.
#include <algorithm>

#include "dc_impl.h"
#include "fast_paths.h"
#include "raster/pixel_fill.h"

namespace gdi {

// Clearing this flag makes PaintShape and PaintThinLine take their general paths: per-row span
// lists and per-step division.
bool& FastPathsEnabled() {
  static bool enabled = true;
  return enabled;
}

// Only FillSpan adds to this count. PaintPixel and PaintThinLine write through set() and are not
// counted.
uint64_t& PaintedPixelCount() {
  static uint64_t count = 0;
  return count;
}

namespace {

void FillSpan(Pixel* row, int32_t x0, int32_t x1, Pixel color, PaintOp op) {
  // Invert flips the low 24 bits and leaves the top byte, so 0x00FF0000 becomes 0x0000FFFF.
  PaintedPixelCount() += static_cast<uint64_t>(x1 - x0);
  if (op == PaintOp::Copy) raster::FillPixels(row + x0, static_cast<size_t>(x1 - x0), color);
  else
    for (int32_t x = x0; x < x1; ++x) row[x] ^= 0x00FFFFFF;
}

}  // namespace

// There are three paths. A box-like shape whose rows are all alike has its spans cut once per
// band. A single-run shape is asked for one run per row. Any other shape gets a full span list per
// row. Each path is then intersected with the band's clip spans.
void PaintShape(const DeviceContext::Impl& d, const raster::RowShape& shape, Pixel color, PaintOp op) {
  Bitmap* surface = d.surface();
  if (!surface) return;
  const Region& clip = d.Clip();
  if (clip.empty()) return;
  raster::RowRange rows = shape.rows();
  RECT box = clip.bounds();
  const bool rowsAlike = shape.RowsAlike() && FastPathsEnabled();
  const bool singleRun = shape.SingleRun() && FastPathsEnabled();
  raster::SpanList spans, clipSpans, visible;
  // For alike rows the first row's spans, limited to the clip box's columns, stand for every row.
  if (rowsAlike && rows.top < rows.bottom) shape.Row(static_cast<int32_t>(rows.top), box.left, box.right, spans);
  for (const Region::Band& band : clip.bands()) {
    // The band is cut to the shape's rows: band 0..50 and shape 20..80 leave rows 20..50.
    int64_t top = std::max<int64_t>(band.top, rows.top);
    int64_t bottom = std::min<int64_t>(band.bottom, rows.bottom);
    if (top >= bottom) continue;
    auto bandSpans = clip.SpansOf(band);
    clipSpans.assign(bandSpans.begin(), bandSpans.end());
    if (rowsAlike) {
      // A box: one set of visible spans serves every row of the band.
      raster::IntersectSpans(spans, clipSpans, visible);
      for (int64_t y = top; y < bottom; ++y) {
        Pixel* row = surface->row(static_cast<int32_t>(y));
        for (Span s : visible) FillSpan(row, s.x0, s.x1, color, op);
      }
      continue;
    }
    // A band of one span from box.left to box.right holds all a row gives.
    const bool wholeWidth =
        FastPathsEnabled() && clipSpans.size() == 1 && clipSpans[0].x0 == box.left && clipSpans[0].x1 == box.right;
    if (singleRun) {
      for (int64_t y = top; y < bottom; ++y) {
        const Span run = shape.Run(static_cast<int32_t>(y), box.left, box.right);
        if (!(run.x0 < run.x1)) continue;
        Pixel* row = surface->row(static_cast<int32_t>(y));
        if (wholeWidth) {
          FillSpan(row, run.x0, run.x1, color, op);
          continue;
        }
        for (Span c : clipSpans) {
          // Each clip span keeps its overlap with the run; an empty overlap is skipped.
          const int32_t x0 = std::max(run.x0, c.x0), x1 = std::min(run.x1, c.x1);
          if (x0 < x1) FillSpan(row, x0, x1, color, op);
        }
      }
      continue;
    }
    for (int64_t y = top; y < bottom; ++y) {
      // Row is asked only for the box's columns, and empty rows are skipped before any
      // intersection.
      shape.Row(static_cast<int32_t>(y), box.left, box.right, spans);
      if (spans.empty()) continue;
      const raster::SpanList* paint = &spans;
      if (!wholeWidth) {
        raster::IntersectSpans(spans, clipSpans, visible);
        paint = &visible;
      }
      Pixel* row = surface->row(static_cast<int32_t>(y));
      for (Span s : *paint) FillSpan(row, s.x0, s.x1, color, op);
    }
  }
}

// Spans are painted in the order Row gives them, so a later span overwrites an earlier one where
// they overlap. The whole-width shortcut here does not depend on FastPathsEnabled.
void PaintColoredRows(const DeviceContext::Impl& d, const ColoredRows& shape) {
  Bitmap* surface = d.surface();
  if (!surface) return;
  const Region& clip = d.Clip();
  if (clip.empty()) return;
  const raster::RowRange rows = shape.rows();
  const RECT box = clip.bounds();
  std::vector<ColoredSpan> spans;
  for (const Region::Band& band : clip.bands()) {
    const int64_t top = std::max<int64_t>(band.top, rows.top);
    const int64_t bottom = std::min<int64_t>(band.bottom, rows.bottom);
    if (top >= bottom) continue;
    const auto clipSpans = clip.SpansOf(band);
    const bool wholeWidth = clipSpans.size() == 1 && clipSpans[0].x0 == box.left && clipSpans[0].x1 == box.right;
    for (int64_t y = top; y < bottom; ++y) {
      shape.Row(static_cast<int32_t>(y), box.left, box.right, spans);
      if (spans.empty()) continue;
      Pixel* row = surface->row(static_cast<int32_t>(y));
      for (const ColoredSpan& s : spans) {
        if (wholeWidth) {
          FillSpan(row, s.span.x0, s.span.x1, s.color, PaintOp::Copy);
          continue;
        }
        for (Span c : clipSpans) {
          const int32_t x0 = std::max(s.span.x0, c.x0), x1 = std::min(s.span.x1, c.x1);
          if (x0 < x1) FillSpan(row, x0, x1, s.color, PaintOp::Copy);
        }
      }
    }
  }
}

void PaintRegion(const DeviceContext::Impl& d, const Region& region, Pixel color, PaintOp op) {
  Bitmap* surface = d.surface();
  if (!surface) return;
  // The region is intersected with the clip into a new region, and every row of every band is
  // filled.
  Region visible = region.Combined(d.Clip(), Region::Op::And);
  for (const Region::Band& band : visible.bands())
    for (int32_t y = band.top; y < band.bottom; ++y)
      for (Span s : visible.SpansOf(band)) FillSpan(surface->row(y), s.x0, s.x1, color, op);
}

void PaintPixel(const DeviceContext::Impl& d, int64_t x, int64_t y, Pixel color) {
  Bitmap* surface = d.surface();
  // Bounds are checked in int64 first, so the int32 casts below cannot truncate.
  if (!surface || x < 0 || y < 0 || x >= surface->width() || y >= surface->height()) return;
  if (d.Clip().Contains(static_cast<int32_t>(x), static_cast<int32_t>(y))) surface->set(x, y, color);
}

void PaintThinLine(const DeviceContext::Impl& d, int64_t x0, int64_t y0, int64_t x1, int64_t y1, Pixel color,
                   const Dashes& dashes) {
  Bitmap* surface = d.surface();
  if (!surface) return;
  const Region& clip = d.Clip();
  if (clip.empty()) return;
  RECT box = clip.bounds();
  // For a simple (rectangular) clip the box test below decides on its own.
  bool simple = clip.kind() == SIMPLEREGION;
  int64_t dx = x1 - x0, dy = y1 - y0;
  int64_t adx = dx < 0 ? -dx : dx, ady = dy < 0 ? -dy : dy;
  int64_t sx = dx < 0 ? -1 : 1, sy = dy < 0 ? -1 : 1;
  bool xMajor = adx >= ady;
  // The end point is excluded: from (0,0) to (3,1) only i = 0, 1, 2 are drawn.
  int64_t steps = xMajor ? adx : ady;  // the end point is not drawn
  int64_t major = xMajor ? adx : ady, minor = xMajor ? ady : adx;
  int64_t start = xMajor ? x0 : y0, step = xMajor ? sx : sy;
  int64_t lo = xMajor ? box.left : box.top, hi = xMajor ? box.right : box.bottom;  // visible along the major axis
  // Steps i whose major coordinate start + step * i lies in [lo, hi).
  int64_t first = 0, last = steps;
  // For a negative step the range is mirrored. Example: start 10, box 0..5 gives first = 10-4 = 6
  // and last = 10-0+1 = 11, so i 6..10 covers coordinates 4 down to 0.
  if (step > 0) {
    first = std::max<int64_t>(first, lo - start);
    last = std::min<int64_t>(last, hi - start);
  } else {
    first = std::max<int64_t>(first, start - (hi - 1));
    last = std::min<int64_t>(last, start - lo + 1);
  }
  int64_t period = 0;
  // A period of zero means the line is solid.
  for (uint8_t len : dashes.pattern) period += len;
  // The minor offset stepped along: quotient and remainder of
  // (2 i minor + major) / (2 major), one division for the first step only.
  const bool stepped = FastPathsEnabled() && major > 0 && first < last;
  int64_t quotient = 0, remainder = 0;
  if (stepped) {
    // Example: major 3, minor 1, first 0 gives n 3 and d 6, so quotient 0 and remainder 3. Adding
    // 2 per step, the remainder reaches 7 at i = 1 and wraps, so i = 2 gets offset 1, matching
    // (4+3)/6.
    const __int128 n = static_cast<__int128>(2) * first * minor + major, d = 2 * static_cast<__int128>(major);
    quotient = static_cast<int64_t>(n / d);
    remainder = static_cast<int64_t>(n % d);
  }
  for (int64_t i = first; i < last; ++i) {
    // The offset for step i is taken before the quotient is advanced for i+1.
    const int64_t stepOffset = quotient;
    if (stepped) {
      remainder += 2 * minor;
      if (remainder >= 2 * major) {
        remainder -= 2 * major;
        ++quotient;
      }
    }
    Pixel paint = color;
    if (period > 0) {
      // The dash phase counts from the line's first pixel, not from the first visible one. Pattern
      // {3,2} puts i = 4 in the gap.
      int64_t at = i % period;
      bool on = true;
      for (uint8_t len : dashes.pattern) {
        if (at < len) break;
        at -= len;
        on = !on;
      }
      if (!on) {
        // With no gap colour the step is skipped. The stepped quotient has already advanced, so
        // later offsets stay right.
        if (!dashes.gap) continue;
        paint = *dashes.gap;
      }
    }
    // Bresenham in closed form: the minor offset is i * minor / major rounded,
    // halves away from the start. 128-bit: both factors can reach 2^33.
    int64_t offset =
        stepped ? stepOffset
        : major == 0
            ? 0
            : static_cast<int64_t>((static_cast<__int128>(2) * i * minor + major) / (2 * static_cast<__int128>(major)));
    int64_t x = xMajor ? x0 + sx * i : x0 + sx * offset;
    int64_t y = xMajor ? y0 + sy * offset : y0 + sy * i;
    // The range of i limits only the major axis, so the minor coordinate still needs the box test.
    if (x < box.left || x >= box.right || y < box.top || y >= box.bottom) continue;
    // A complex clip is tested pixel by pixel.
    if (!simple && !clip.Contains(static_cast<int32_t>(x), static_cast<int32_t>(y))) continue;
    surface->set(static_cast<int32_t>(x), static_cast<int32_t>(y), paint);
  }
}

}  // namespace gdi
