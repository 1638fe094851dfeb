// Text output and measurement. This is the one file that talks to the font
// engine: it asks for realised fonts and composes their glyph masks itself
// (alignment, background box, clipping, underline, strike-out, colour).
#include <algorithm>
#include <cmath>
#include <cstring>

#include "dc_impl.h"
#include "fast_paths.h"
#include "gdi/font_engine.h"
#include "metafile_record.h"

namespace gdi {
namespace {

std::shared_ptr<const RealizedFont> FontFor(const DeviceContext::Impl& d) {
  if (!d.s.font) return nullptr;
  LOGFONT lf = d.s.font->logfont;
  double sy = std::abs(d.ScaleY());
  if (sy != 1.0) {  // heights are logical units
    lf.lfHeight = static_cast<int32_t>(std::clamp(std::round(lf.lfHeight * sy), -32768.0, 32768.0));
  }
  // So is the average width, kept finer than a pixel where the logical units are.
  const double width64 = std::abs(static_cast<double>(lf.lfWidth)) * std::abs(d.ScaleX()) * 64;
  return RealizedFont::Realize(lf, static_cast<int64_t>(std::min(std::round(width64), 32768.0 * 64)));
}

int32_t ToLogical(double v, double scale) {
  return static_cast<int32_t>(
      std::clamp(std::round(v / scale), static_cast<double>(INT32_MIN), static_cast<double>(INT32_MAX)));
}

}  // namespace

namespace {

// The pixels of a box within `limits`: the box's spans are the same on every row.
Region BoxRegion(const raster::RowShape& box, const RECT& limits) {
  raster::RowRange rows = box.rows();
  const int64_t top = std::max<int64_t>(rows.top, limits.top), bottom = std::min<int64_t>(rows.bottom, limits.bottom);
  if (top >= bottom) return Region();
  raster::SpanList spans;
  box.Row(static_cast<int32_t>(top), limits.left, limits.right, spans);
  if (spans.empty()) return Region();
  return Region(RECT{spans.front().x0, static_cast<int32_t>(top), spans.back().x1, static_cast<int32_t>(bottom)});
}

// Where a glyph's pixels may lie, relative to the pen on the baseline row: the
// placement's bound, or with the fast paths off the rendered mask itself.
struct InkBox {
  int32_t left = 0, top = 0, width = 0, height = 0;
  bool empty() const { return width <= 0 || height <= 0; }
};

InkBox InkOf(const RealizedFont& font, const GlyphPlacement& p, bool fast) {
  if (fast) return {p.boundLeft, p.boundTop, p.boundWidth, p.boundHeight};
  const Glyph& g = font.Render(p);
  return {g.left, g.top, g.width, g.height};
}

// Sets the pixels in [from, to) whose mask byte is set. Most of a text's mask
// is empty (the gaps between strokes and between glyphs), so it is looked at
// eight bytes at a time.
void PaintMaskedRun(const uint8_t* mask, Pixel* out, int64_t from, int64_t to, Pixel colour) {
  int64_t c = from;
  for (; c + 8 <= to; c += 8) {
    uint64_t eight;
    std::memcpy(&eight, mask + c, sizeof eight);
    if (eight == 0) continue;
    for (int64_t i = c; i < c + 8; ++i)
      if (mask[i]) out[i] = colour;
  }
  for (; c < to; ++c)
    if (mask[c]) out[c] = colour;
}

// The per-call lists of a text output, kept from call to call on each thread.
struct TextScratch {
  std::vector<const GlyphPlacement*> placements;
  std::vector<int64_t> advances;
  std::vector<uint8_t> mask;
};

TextScratch& Scratch() {
  thread_local TextScratch scratch;
  return scratch;
}

}  // namespace

bool DeviceContext::TextOut(int32_t x, int32_t y, std::string_view text) { return ExtTextOut(x, y, 0, nullptr, text); }

bool DeviceContext::ExtTextOut(int32_t x, int32_t y, uint32_t options, const RECT* rect, std::string_view text,
                               const int32_t* dx) {
  Impl& d = *impl_;
  if (d.recording && !dx && !(d.s.textAlign & TA_UPDATECP)) {
    // A recording keeps the text itself: its glyphs are needed only to size a
    // spacing array or to move the current position, so a long text is not
    // laid out just to be recorded.
    record::Text call{x, y, options & ~0u, std::nullopt, std::string(text), {}};
    if (rect) call.rect = *rect;
    Record(d, std::move(call));
    return true;
  }
  auto font = FontFor(d);
  TextScratch& scratch = Scratch();
  const bool fast = FastPathsEnabled();
  std::vector<const GlyphPlacement*>& glyphs = scratch.placements;
  glyphs.clear();
  if (font) font->Place(text, glyphs);
  bool updateCp = (d.s.textAlign & TA_UPDATECP) != 0;
  if (updateCp) {
    x = d.s.position.x;
    y = d.s.position.y;
  }
  // Advances in device pixels: the spacing array (logical units) or the font's own.
  std::vector<int64_t>& advances = scratch.advances;
  advances.resize(glyphs.size());
  int64_t width = 0;
  for (size_t i = 0; i < glyphs.size(); ++i) {
    advances[i] = dx ? PixelOf(dx[i] * std::abs(d.ScaleX()) + 0.5) : glyphs[i]->advance;
    width += advances[i];
  }
  if (updateCp)
    d.s.position.x = ToLogical(static_cast<double>(x) * d.ScaleX() + static_cast<double>(width), d.ScaleX());

  if (d.recording) {
    record::Text call{x, y, options & ~0u, std::nullopt, std::string(text), {}};
    if (rect) call.rect = *rect;
    if (dx) call.dx.assign(dx, dx + glyphs.size());
    // Played back at the recorded point, without the current position; the
    // move that the text made is recorded after it.
    Record(d, std::move(call));
    if (updateCp) Record(d, record::MoveTo{d.s.position.x, d.s.position.y});
    return true;
  }
  if (!d.surface()) return false;

  // Optional rectangle: background (ETO_OPAQUE) and clip (ETO_CLIPPED).
  std::optional<Region> rectClip;
  if (rect && (options & (ETO_OPAQUE | ETO_CLIPPED))) {
    raster::PointD p0 = d.ToSurface(rect->left, rect->top), p1 = d.ToSurface(rect->right, rect->bottom);
    auto box = raster::MakeBox(std::min(p0.x, p1.x), std::min(p0.y, p1.y), std::max(p0.x, p1.x), std::max(p0.y, p1.y));
    if (options & ETO_OPAQUE) PaintShape(d, *box, d.Resolve(d.s.bkColor));
    if (options & ETO_CLIPPED) rectClip = BoxRegion(*box, d.Clip().bounds());
  }
  if (!font || glyphs.empty()) return font != nullptr;

  const TEXTMETRIC& tm = font->metrics();
  raster::PointD ref = d.ToSurface(x, y);
  int64_t px = PixelOf(ref.x + 0.5), py = PixelOf(ref.y + 0.5);
  int64_t left = px;
  switch (d.s.textAlign & TA_HORZ_MASK) {
    case TA_RIGHT: left = px - width; break;
    case TA_CENTER: left = px - width / 2; break;
    default: break;
  }
  int64_t top = py;
  switch (d.s.textAlign & TA_VERT_MASK) {
    case TA_BOTTOM: top = py - tm.tmHeight; break;
    case TA_BASELINE: top = py - tm.tmAscent; break;
    default: break;
  }
  int64_t baseline = top + tm.tmAscent;

  // The visible area: the context's clip, cut to the rectangle when asked.
  Region clip = d.Clip();
  if (rectClip) clip.Intersect(*rectClip);
  if (clip.empty()) return true;
  RECT cb = clip.bounds();

  if (d.s.bkMode == OPAQUE) {
    auto box = raster::MakeBox(double(left), double(top), double(left + width), double(top + tm.tmHeight));
    PaintRegion(d, BoxRegion(*box, cb).Intersect(clip), d.Resolve(d.s.bkColor));
  }

  // Compose the foreground into a mask over the visible part of the ink only:
  // the glyphs' own boxes (which may reach past their advances) and the lines.
  int64_t inkLeft = left, inkRight = left + width, inkTop = top, inkBottom = top + tm.tmHeight;
  {
    int64_t pen = left;
    for (size_t i = 0; i < glyphs.size(); ++i) {
      const InkBox g = InkOf(*font, *glyphs[i], fast);
      if (!g.empty()) {
        inkLeft = std::min(inkLeft, pen + g.left);
        inkRight = std::max(inkRight, pen + g.left + g.width);
        inkTop = std::min(inkTop, baseline - g.top);
        inkBottom = std::max(inkBottom, baseline - g.top + g.height);
      }
      pen += advances[i];
    }
    const int64_t lines = std::max(1, font->lineThickness());
    if (tm.tmUnderlined) {
      inkTop = std::min(inkTop, baseline + font->underlinePosition());
      inkBottom = std::max(inkBottom, baseline + font->underlinePosition() + lines);
    }
    if (tm.tmStruckOut) {
      inkTop = std::min(inkTop, baseline - font->strikeoutPosition());
      inkBottom = std::max(inkBottom, baseline - font->strikeoutPosition() + lines);
    }
  }
  int64_t maskLeft = std::max<int64_t>(cb.left, inkLeft);
  int64_t maskTop = std::max<int64_t>(cb.top, inkTop);
  int64_t maskWidth = std::min<int64_t>(cb.right, inkRight) - maskLeft;
  int64_t maskHeight = std::min<int64_t>(cb.bottom, inkBottom) - maskTop;
  if (maskWidth <= 0 || maskHeight <= 0) return true;
  std::vector<uint8_t>& mask = scratch.mask;
  mask.assign(static_cast<size_t>(maskWidth) * maskHeight, 0);
  auto plot_run = [&](int64_t row, int64_t x0, int64_t x1) {
    if (row < maskTop || row >= maskTop + maskHeight) return;
    x0 = std::max(x0, maskLeft);
    x1 = std::min(x1, maskLeft + maskWidth);
    uint8_t* line = mask.data() + (row - maskTop) * maskWidth;
    for (int64_t c = x0; c < x1; ++c) line[c - maskLeft] = 1;
  };
  // A glyph is rasterised only once some of it can show.
  auto meetsMask = [&](int64_t x, int64_t y, int64_t w, int64_t h) {
    return x + w > maskLeft && x < maskLeft + maskWidth && y + h > maskTop && y < maskTop + maskHeight;
  };
  int64_t pen = left;
  for (size_t i = 0; i < glyphs.size(); ++i) {
    const GlyphPlacement& p = *glyphs[i];
    const int64_t at = pen;
    pen += advances[i];
    if (fast && !meetsMask(at + p.boundLeft, baseline - p.boundTop, p.boundWidth, p.boundHeight)) continue;
    const Glyph& g = font->Render(p);
    int64_t gx = at + g.left, gy = baseline - g.top;
    if (!meetsMask(gx, gy, g.width, g.height)) continue;
    if (fast) {
      // Only the rows and columns inside the mask.
      const int64_t r0 = std::max<int64_t>(0, maskTop - gy),
                    r1 = std::min<int64_t>(g.height, maskTop + maskHeight - gy);
      const int64_t c0 = std::max<int64_t>(0, maskLeft - gx),
                    c1 = std::min<int64_t>(g.width, maskLeft + maskWidth - gx);
      for (int64_t r = r0; r < r1; ++r) {
        const uint8_t* src = g.mask.data() + r * g.width;
        uint8_t* line = mask.data() + (gy + r - maskTop) * maskWidth;
        const int64_t shift = gx - maskLeft;  // mask column of the glyph's first column
        for (int64_t c = c0; c < c1; ++c) line[shift + c] |= src[c];
      }
      continue;
    }
    for (int32_t r = 0; r < g.height; ++r) {
      const uint8_t* src = g.mask.data() + static_cast<size_t>(r) * g.width;
      for (int32_t c = 0; c < g.width; ++c)
        if (src[c]) plot_run(gy + r, gx + c, gx + c + 1);
    }
  }
  if (tm.tmUnderlined)
    for (int32_t t = 0; t < std::max(1, font->lineThickness()); ++t)
      plot_run(baseline + font->underlinePosition() + t, left, left + width);
  if (tm.tmStruckOut)
    for (int32_t t = 0; t < std::max(1, font->lineThickness()); ++t)
      plot_run(baseline - font->strikeoutPosition() + t, left, left + width);

  // The mask goes straight through the clip's spans onto the surface.
  const Pixel colour = d.Resolve(d.s.textColor);
  Bitmap& surface = *d.surface();
  for (const Region::Band& band : clip.bands()) {
    const int64_t first = std::max<int64_t>(band.top, maskTop);
    const int64_t last = std::min<int64_t>(band.bottom, maskTop + maskHeight);
    for (int64_t row = first; row < last; ++row) {
      const uint8_t* line = mask.data() + (row - maskTop) * maskWidth - maskLeft;  // indexed by column
      Pixel* out = surface.row(static_cast<int32_t>(row));
      for (Span s : clip.SpansOf(band))
        PaintMaskedRun(line, out, std::max<int64_t>(s.x0, maskLeft), std::min<int64_t>(s.x1, maskLeft + maskWidth),
                       colour);
    }
  }
  return true;
}

bool DeviceContext::GetTextExtentPoint(std::string_view text, SIZE* size) {
  auto font = FontFor(*impl_);
  if (!font || !size) return false;
  SIZE s = font->Measure(text);
  *size = SIZE{ToLogical(s.cx, std::abs(impl_->ScaleX())), ToLogical(s.cy, std::abs(impl_->ScaleY()))};
  return true;
}

bool DeviceContext::GetTextMetrics(TEXTMETRIC* metrics) {
  auto font = FontFor(*impl_);
  if (!font || !metrics) return false;
  *metrics = font->metrics();
  double sy = std::abs(impl_->ScaleY()), sx = std::abs(impl_->ScaleX());
  if (sy != 1.0 || sx != 1.0) {
    for (int32_t* v : {&metrics->tmHeight, &metrics->tmAscent, &metrics->tmDescent, &metrics->tmInternalLeading,
                       &metrics->tmExternalLeading})
      *v = ToLogical(*v, sy);
    for (int32_t* v : {&metrics->tmAveCharWidth, &metrics->tmMaxCharWidth, &metrics->tmOverhang})
      *v = ToLogical(*v, sx);
  }
  return true;
}

std::string DeviceContext::GetTextFace() { return impl_->s.font ? impl_->s.font->logfont.lfFaceName : std::string(); }

}  // namespace gdi
