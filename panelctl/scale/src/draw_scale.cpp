#include "panelctl/scale/draw_scale.h"

#include <algorithm>
#include <functional>

#include "gdi/metafile.h"
#include "gdi/objects.h"
#include "label_painter.h"
#include "panelctl/scale/scale_constants.h"
#include "panelctl/value_map.h"

namespace {

// Coordinates are worked out in 64 bits from values a stream may bring, then
// held within +-2^28: far beyond any surface, yet a sum or difference of a
// few of them (and a 16-bit width or margin) cannot overflow 32 bits.
constexpr int64_t kFar = int64_t{1} << 28;
int32_t Clamp32(int64_t v) { return static_cast<int32_t>(std::clamp<int64_t>(v, -kFar, kFar)); }
RECT Within(const RECT& r) { return {Clamp32(r.left), Clamp32(r.top), Clamp32(r.right), Clamp32(r.bottom)}; }

// The tick band and the working values of one drawing.
struct Band {
  int32_t l, t, r, b;  // r and b address the band's last column and row
};

Band TickBand(const RECT& rect, const ScaleLook& look, bool vertical) {
  int64_t l = rect.left, t = rect.top, r = rect.right, b = rect.bottom;
  const int64_t shrinkBy = 100 - int64_t{look.scaleLength};
  if (vertical) {
    const int64_t d = (shrinkBy * (b - t) / 100) / 2;
    t += d, b -= d;
    const int64_t w = int64_t{look.scaleWidth} * (r - l) / 100;
    if (look.showPosition == spLeftUp) l = r - w;
    else r = l + w;
  } else {
    const int64_t d = (shrinkBy * (r - l) / 100) / 2;
    l += d, r -= d;
    const int64_t h = int64_t{look.scaleWidth} * (b - t) / 100;
    if (look.showPosition == spLeftUp) t = b - h;
    else b = t + h;
  }
  return {Clamp32(l), Clamp32(t), Clamp32(r - 1), Clamp32(b - 1)};
}

// One renderer: where the first and last main ticks stand, how a main and an
// auxiliary tick look at a position, and where a tick's label goes.
struct Renderer {
  int32_t first = 0, last = 0;
  std::function<void(int32_t s)> mainTick;
  std::function<void(int32_t s)> auxTick;
  std::function<POINT(int32_t s)> textPoint;
  RECT ticks{};               // inclusive: every pixel a tick or the base line may colour
  bool auxInsideMain = false;  // an auxiliary tick colours only pixels the main tick at its place colours
};

int32_t Lo(int64_t a, int64_t b) { return Clamp32(std::min(a, b)); }
int32_t Hi(int64_t a, int64_t b) { return Clamp32(std::max(a, b)); }

// The k of SLW one-pixel lines stacked from s (k = 0 .. SLW - 1) that fall
// inside [low, high]: s + sign * k in range. Lines outside the control could
// never show, so a width only a stream can hold costs no more than the control.
struct KRange {
  int32_t from, to;  // inclusive; empty when from > to
};
KRange LinesInside(int32_t s, int32_t sign, int32_t width, int32_t low, int32_t high) {
  int64_t from = 0, to = int64_t{width} - 1;
  if (sign < 0) {  // s - k in [low, high]
    from = std::max<int64_t>(from, int64_t{s} - high);
    to = std::min<int64_t>(to, int64_t{s} - low);
  } else {  // s + k in [low, high]
    from = std::max<int64_t>(from, int64_t{low} - s);
    to = std::min<int64_t>(to, int64_t{high} - s);
  }
  return {Clamp32(from), Clamp32(to)};
}

// Stacks of one-pixel lines in the scale colour. A recording keeps each line;
// on an unscaled raster context a stack of adjacent lines colours exactly the pixels of
// one rectangle and is filled as one.
class LineStack {
 public:
  LineStack(gdi::DeviceContext& dc, COLORREF colour, ScaleWork* work) : dc_(dc), work_(work) {
    if (!dc.IsRecording() && dc.GetMapMode() == MM_TEXT) fill_ = CreateSolidBrush(colour);
  }
  ~LineStack() {
    if (fill_) DeleteObject(fill_);
  }
  LineStack(const LineStack&) = delete;
  LineStack& operator=(const LineStack&) = delete;

  // Lines from (x0, y0 + sign * k) to (x1, y0 + sign * k) for k in `k`, in that order.
  void Rows(int32_t x0, int32_t x1, int32_t y0, int32_t sign, KRange k) {
    if (k.from > k.to) return;
    if (work_) work_->linesDrawn += int64_t{k.to} - k.from + 1;
    if (!fill_) {
      for (int32_t i = k.from; i <= k.to; ++i) Line(x0, y0 + sign * i, x1, y0 + sign * i);
      return;
    }
    const int32_t ya = y0 + sign * k.from, yb = y0 + sign * k.to;
    Fill(Span(x0, x1), std::min(ya, yb), std::max(ya, yb), true);
  }
  // Lines from (x0 + sign * k, y0) to (x0 + sign * k, y1) for k in `k`, in that order.
  void Columns(int32_t y0, int32_t y1, int32_t x0, int32_t sign, KRange k) {
    if (k.from > k.to) return;
    if (work_) work_->linesDrawn += int64_t{k.to} - k.from + 1;
    if (!fill_) {
      for (int32_t i = k.from; i <= k.to; ++i) Line(x0 + sign * i, y0, x0 + sign * i, y1);
      return;
    }
    const int32_t xa = x0 + sign * k.from, xb = x0 + sign * k.to;
    Fill(Span(y0, y1), std::min(xa, xb), std::max(xa, xb), false);
  }

 private:
  struct Half {
    int64_t from, to;  // exclusive end
  };
  // The pixels a line from a to b colours along its length: a up to b, b left out.
  static Half Span(int32_t a, int32_t b) { return a <= b ? Half{a, b} : Half{int64_t{b} + 1, int64_t{a} + 1}; }
  void Fill(Half along, int32_t lo, int32_t hi, bool rows) {
    if (along.from >= along.to) return;
    const RECT box = rows ? RECT{Clamp32(along.from), lo, Clamp32(along.to), hi + 1}
                          : RECT{lo, Clamp32(along.from), hi + 1, Clamp32(along.to)};
    dc_.FillRect(box, fill_);
  }
  void Line(int32_t x0, int32_t y0, int32_t x1, int32_t y1) {
    dc_.MoveTo(x0, y0);
    dc_.LineTo(x1, y1);
  }

  gdi::DeviceContext& dc_;
  ScaleWork* work_;
  HBRUSH fill_{};
};

}  // namespace

void DrawScale(gdi::DeviceContext& dc, const RECT& rect, const ScaleLook& look, ScaleWork* work) {
  const RECT R = Within(rect);
  HBRUSH background = CreateSolidBrush(look.back);
  dc.FillRect(R, background);
  DeleteObject(background);
  if (look.scaleType < stLine || look.scaleType > stDot) return;

  const bool vertical = look.scaleDirection == sdVert;
  const bool dots = look.scaleType == stDot;
  const bool leftUp = look.showPosition == spLeftUp;

  // Set-up: the pen or brush, the font, the text colour and alignment.
  HPEN pen{};
  HBRUSH brush{};
  if (dots) brush = CreateSolidBrush(look.scale);
  else pen = CreatePen(PS_SOLID, 1, look.scale);
  HFONT oldFont = dc.GetCurrentFont();
  if (look.font) dc.SelectObject(look.font);
  int32_t textHeight = 0;
  if (vertical) {
    TEXTMETRIC tm{};
    dc.GetTextMetrics(&tm);
    textHeight = tm.tmHeight;
  }
  dc.SetBkMode(TRANSPARENT);
  dc.SetTextColor(look.fore);
  if (vertical) dc.SetTextAlign((leftUp ? TA_RIGHT : TA_LEFT) | TA_TOP);
  else dc.SetTextAlign(TA_CENTER | (leftUp ? TA_BOTTOM : TA_TOP));
  HPEN oldPen = dc.GetCurrentPen();
  HBRUSH oldBrush = dc.GetCurrentBrush();
  if (dots) dc.SelectObject(brush);
  else dc.SelectObject(pen);

  const Band band = TickBand(R, look, vertical);
  const int32_t l = band.l, t = band.t, r = band.r, b = band.b;
  const int32_t slw = look.scaleLineWidth, sm = look.showMargin;
  const int32_t clipRight = R.right - 1, clipBottom = R.bottom - 1;

  LineStack lines(dc, look.scale, work);
  Renderer renderer;
  if (!dots && vertical) {
    const int32_t xo = leftUp ? r : l, xi = leftUp ? l : r, half = (xi - xo) / 2;
    renderer.first = b;
    renderer.last = std::min(Clamp32(int64_t{t} + slw), b);
    auto ticks = [&lines, xo, slw, R, clipBottom](int32_t s, int32_t to) {
      lines.Rows(xo, to, s, -1, LinesInside(s, -1, slw, R.top, clipBottom));
    };
    renderer.mainTick = [ticks, xi](int32_t s) { ticks(s, xi); };
    renderer.auxTick = [ticks, xo, half](int32_t s) { ticks(s, xo + half); };
    const int32_t x = leftUp ? xi - sm : xi + sm, up = slw / 2 + textHeight / 2;
    renderer.textPoint = [x, up](int32_t s) { return POINT{x, s - up}; };
    const int64_t wide = std::max(slw, 1) - int64_t{1};
    renderer.ticks = {Lo(std::min(xo, xi), int64_t{xo} - wide), Lo(renderer.last - wide, renderer.last - 1),
                      Hi(std::max(xo, xi), int64_t{xo} + wide), Hi(renderer.first, renderer.last)};
    renderer.auxInsideMain = true;
    if (look.scaleType == stBaseLine) {
      // The base line: SLW columns from the outer edge inwards, first to last.
      const KRange k = LinesInside(xo, leftUp ? -1 : 1, slw, R.left, clipRight);
      lines.Columns(renderer.first, renderer.last - 1, xo, leftUp ? -1 : 1, k);
    }
  } else if (!dots) {
    const int32_t yo = leftUp ? b : t, yi = leftUp ? t : b, half = (yi - yo) / 2;
    renderer.first = l;
    renderer.last = std::max(Clamp32(int64_t{r} - slw), l);
    auto ticks = [&lines, yo, slw, R, clipRight](int32_t s, int32_t to) {
      lines.Columns(yo, to, s, 1, LinesInside(s, 1, slw, R.left, clipRight));
    };
    renderer.mainTick = [ticks, yi](int32_t s) { ticks(s, yi); };
    renderer.auxTick = [ticks, yo, half](int32_t s) { ticks(s, yo + half); };
    const int32_t y = leftUp ? yi - sm : yi + sm, right = slw / 2;
    renderer.textPoint = [y, right](int32_t s) { return POINT{s + right, y}; };
    const int64_t wide = std::max(slw, 1) - int64_t{1};
    renderer.ticks = {Lo(renderer.first, renderer.last), Lo(std::min(yo, yi), int64_t{yo} - wide),
                      Hi(int64_t{renderer.last} + wide, int64_t{renderer.last} + 1), Hi(std::max(yo, yi), int64_t{yo} + wide)};
    renderer.auxInsideMain = true;
    if (look.scaleType == stBaseLine) {
      const KRange k = LinesInside(yo, leftUp ? -1 : 1, slw, R.top, clipBottom);
      lines.Rows(renderer.first, renderer.last + 1, yo, leftUp ? -1 : 1, k);
    }
  } else {
    const int32_t rr = std::min(r - l, b - t) / 2, ra = 2 * rr / 3;
    // The dots' outline is the context's own pen, centred on the edge.
    LOGPEN outline{};
    GetObject(oldPen, &outline);
    const int64_t reach = std::abs(int64_t{rr}) + std::max(outline.lopnWidth.x, 1) + 1;
    if (vertical) {
      const int32_t cx = l + (r - l) / 2;
      renderer.first = b - rr;
      renderer.last = std::min(t + rr, b - rr);
      renderer.mainTick = [&dc, cx, rr](int32_t s) { dc.Ellipse(cx - rr, s - rr, cx + rr, s + rr); };
      renderer.auxTick = [&dc, cx, ra](int32_t s) { dc.Ellipse(cx - ra, s - ra, cx + ra, s + ra); };
      const int32_t x = leftUp ? cx - rr - sm : cx + rr + sm, up = textHeight / 2;
      renderer.textPoint = [x, up](int32_t s) { return POINT{x, s - up}; };
      renderer.ticks = {Clamp32(cx - reach), Lo(renderer.first, renderer.last) - Clamp32(reach), Clamp32(cx + reach),
                        Hi(renderer.first, renderer.last) + Clamp32(reach)};
    } else {
      const int32_t cy = t + (b - t) / 2;
      renderer.first = l + rr;
      renderer.last = std::max(r - rr, l + rr);
      renderer.mainTick = [&dc, cy, rr](int32_t s) { dc.Ellipse(s - rr, cy - rr, s + rr, cy + rr); };
      renderer.auxTick = [&dc, cy, ra](int32_t s) { dc.Ellipse(s - ra, cy - ra, s + ra, cy + ra); };
      const int32_t y = leftUp ? cy - rr - sm : cy + rr + sm;
      renderer.textPoint = [y](int32_t s) { return POINT{s, y}; };
      renderer.ticks = {Lo(renderer.first, renderer.last) - Clamp32(reach), Clamp32(cy - reach),
                        Hi(renderer.first, renderer.last) + Clamp32(reach), Clamp32(cy + reach)};
    }
  }

  // The label step: every ShowStep-th tick, counted over main and auxiliary
  // ticks alike, shows the label number, which then grows by ValueInc. A
  // ShowStep of 0 (only a stream can hold it) shows no labels.
  const int fieldWidth = look.integerFigure + look.floatFigure + (look.floatFigure > 0 ? 1 : 0);
  LabelPainter labels(dc, R, renderer.ticks, work);
  float number = look.baseValue;
  int64_t counter = 0;
  bool ticksTouched = false;  // a label drawn since the last tick may have coloured tick pixels
  auto labelStep = [&](int32_t s) {
    if (look.showStep != 0 && counter % look.showStep == 0) {
      const POINT p = renderer.textPoint(s);
      if (labels.Draw(p.x, p.y, static_cast<double>(number), fieldWidth, look.floatFigure)) ticksTouched = true;
      number += look.valueInc;
    }
    ++counter;
  };

  // A tick that would colour only the pixels the last tick drawn coloured,
  // with no label drawn over them since, changes nothing and is left out.
  // A recording keeps every call: how it plays back is not known here.
  const bool skipRepeats = !dc.IsRecording();

  enum class Kind { None, Main, Aux } lastKind = Kind::None;
  int32_t lastAt = 0;
  auto tick = [&](Kind kind, int32_t s) {
    if (skipRepeats && !ticksTouched && lastAt == s &&
        (lastKind == kind || (kind == Kind::Aux && lastKind == Kind::Main && renderer.auxInsideMain)))
      return;
    if (work) ++work->ticksDrawn;
    (kind == Kind::Main ? renderer.mainTick : renderer.auxTick)(s);
    ticksTouched = false;
    // An auxiliary tick inside a main one leaves that main tick's pixels as they were.
    if (!(kind == Kind::Aux && lastKind == Kind::Main && renderer.auxInsideMain && lastAt == s)) lastKind = kind;
    lastAt = s;
  };

  // The tick loop, from the first end to the last; between two main ticks the
  // auxiliary ticks come after the later main tick but before its label. Past
  // the most ticks one scale draws the auxiliary ticks and their labels are
  // left out, but still counted, so the main ticks keep their labels.
  const int32_t mainTicks = look.scaleNum;
  const int32_t wantedAux = std::max<int32_t>(look.auxScaleNum, 0);
  int32_t auxTicks = wantedAux;
  if (int64_t{mainTicks} + int64_t{std::max(mainTicks - 1, 0)} * auxTicks > kMaxScaleTicks) auxTicks = 0;
  // A recording that is full refuses every further call: the paint ends there.
  const bool recording = dc.IsRecording();
  int32_t previous = 0;
  for (int32_t i = 0; i < mainTicks && !(recording && gdi::RecordingFull(dc)); ++i) {
    const int32_t p = MapInt(renderer.first, renderer.last, 0, mainTicks - 1, i);
    tick(Kind::Main, p);
    if (i > 0) {
      for (int32_t j = 1; j <= auxTicks && !(recording && gdi::RecordingFull(dc)); ++j) {
        const int32_t q = MapInt(previous, p, 0, auxTicks + 1, j);
        tick(Kind::Aux, q);
        labelStep(q);
      }
      counter += wantedAux - auxTicks;
    }
    labelStep(p);
    previous = p;
  }

  dc.SelectObject(oldFont);
  dc.SelectObject(oldPen);
  dc.SelectObject(oldBrush);
  if (pen) DeleteObject(pen);
  if (brush) DeleteObject(brush);
}
