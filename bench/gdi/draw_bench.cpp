// Drawing speed of the software device context on a control-sized bitmap:
// fills, polygons, ellipses, chords, lines, text and a whole double-buffered
// paint, plus shapes far larger than the bitmap (which must cost no more than
// their visible part).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "bench_font.h"
#include "gdi/gdi.h"
#include "reference_copies.h"

namespace {

constexpr int kSize = 200;

struct Surface {
  Surface() {
    bitmap = CreateCompatibleBitmap(dc.handle(), kSize, kSize);
    previous = dc.SelectObject(bitmap);
    brush = CreateSolidBrush(RGB(200, 30, 30));
    dc.SelectObject(brush);
  }
  ~Surface() {
    dc.SelectObject(previous);
    dc.SelectObject(HBRUSH{GetStockObject(WHITE_BRUSH).value});
    DeleteObject(bitmap);
    DeleteObject(brush);
  }
  void NullPen() { dc.SelectObject(HPEN{GetStockObject(NULL_PEN).value}); }
  gdi::DeviceContext dc;
  HBITMAP bitmap, previous;
  HBRUSH brush;
};

// A font selected for the life of the scope, and deleted after it.
struct SelectedFont {
  SelectedFont(gdi::DeviceContext& dc, HFONT font) : dc(dc), font(font), previous(dc.SelectObject(font)) {}
  ~SelectedFont() {
    dc.SelectObject(previous);
    DeleteObject(font);
  }
  gdi::DeviceContext& dc;
  HFONT font, previous;
};

void BM_FillRect(benchmark::State& state) {
  Surface s;
  for (auto _ : state) s.dc.FillRect(RECT{0, 0, kSize, kSize}, s.brush);
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_FillRect);

void BM_RectangleNullPen(benchmark::State& state) {
  Surface s;
  s.NullPen();
  for (auto _ : state) s.dc.Rectangle(10, 10, 190, 190);
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_RectangleNullPen);

void BM_BevelPolygons(benchmark::State& state) {
  Surface s;
  s.NullPen();
  POINT bottom[] = {{kSize, kSize}, {0, kSize}, {3, kSize - 3}, {kSize, kSize - 3}};
  POINT right[] = {{kSize, kSize}, {kSize, 0}, {kSize - 3, 3}, {kSize - 3, kSize}};
  for (auto _ : state) {
    s.dc.Polygon(bottom, 4);
    s.dc.Polygon(right, 4);
  }
  state.SetItemsProcessed(state.iterations() * 2);
}
BENCHMARK(BM_BevelPolygons);

void BM_Ellipse(benchmark::State& state) {
  Surface s;
  HPEN pen = CreatePen(PS_SOLID, static_cast<int>(state.range(0)), RGB(0, 0, 0));
  if (state.range(0) == 0) s.NullPen();
  else s.dc.SelectObject(pen);
  for (auto _ : state) s.dc.Ellipse(0, 0, kSize, kSize);
  s.NullPen();
  DeleteObject(pen);
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_Ellipse)->Arg(0)->Arg(1)->Arg(4);

void BM_ChordPair(benchmark::State& state) {
  Surface s;
  s.NullPen();
  for (auto _ : state) {
    s.dc.Chord(0, 0, kSize, kSize, kSize, 0, 0, kSize);
    s.dc.Chord(0, 0, kSize, kSize, 0, kSize, kSize, 0);
  }
  state.SetItemsProcessed(state.iterations() * 2);
}
BENCHMARK(BM_ChordPair);

void BM_Pie(benchmark::State& state) {
  Surface s;
  s.NullPen();
  for (auto _ : state) s.dc.Pie(0, 0, kSize, kSize, kSize, 100, 0, 100);
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_Pie);

void BM_Lines(benchmark::State& state) {
  Surface s;
  HPEN pen = CreatePen(PS_SOLID, static_cast<int>(state.range(0)), RGB(255, 255, 0));
  s.dc.SelectObject(pen);
  for (auto _ : state) {
    for (int i = 0; i <= 20; ++i) {
      double a = i * 3.14 / 20;
      s.dc.MoveTo(100, 100);
      s.dc.LineTo(100 + static_cast<int>(90 * std::cos(a)), 100 - static_cast<int>(90 * std::sin(a)));
    }
  }
  s.NullPen();
  DeleteObject(pen);
  state.SetItemsProcessed(state.iterations() * 21);
}
BENCHMARK(BM_Lines)->Arg(1)->Arg(3);

// A dial's fan of many wide ticks in one call: 1,500 lines from the centre
// to distinct ends on two circles, with a pen of state.range(0) pixels.
void BM_FanOfWideLines(benchmark::State& state) {
  Surface s;
  HPEN pen = CreatePen(PS_SOLID, static_cast<int>(state.range(0)), RGB(255, 255, 0));
  s.dc.SelectObject(pen);
  std::vector<POINT> points;
  for (int i = 0; i < 1500; ++i) {
    const double a = 3.927 - i * 4.712 / 1500;
    const int radius = i % 2 ? 85 : 95;
    points.push_back({100, 100});
    points.push_back({100 + static_cast<int>(radius * std::cos(a)), 100 - static_cast<int>(radius * std::sin(a))});
  }
  const std::vector<uint32_t> counts(points.size() / 2, 2);
  for (auto _ : state) s.dc.PolyPolyline(points.data(), counts.data(), static_cast<int32_t>(counts.size()));
  s.NullPen();
  DeleteObject(pen);
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(counts.size()));
}
BENCHMARK(BM_FanOfWideLines)->Arg(3)->Arg(40)->Arg(255);

void BM_HugeShapesCostTheirVisiblePart(benchmark::State& state) {
  Surface s;
  s.NullPen();
  HPEN needle = CreatePen(PS_SOLID, 3, RGB(255, 255, 0));
  for (auto _ : state) {
    s.dc.Ellipse(-1000000, -1000000, 1000000, 1000000);
    s.dc.SelectObject(needle);
    s.dc.MoveTo(100, 100);
    s.dc.LineTo(100 + 20000, 100 - 15000);
    s.NullPen();
  }
  DeleteObject(needle);
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_HugeShapesCostTheirVisiblePart);

void BM_TextLabel(benchmark::State& state) {
  Surface s;
  SelectedFont font(s.dc,
                    BenchFont(-12, "\x82\x6c\x82\x72 \x82\x6f\x83\x53\x83\x56\x83\x62\x83\x4e", SHIFTJIS_CHARSET));
  s.dc.SetBkMode(TRANSPARENT);
  s.dc.SetTextAlign(TA_CENTER | TA_BOTTOM);
  RECT clip{0, 0, kSize, kSize};
  for (auto _ : state) s.dc.ExtTextOut(100, 100, ETO_CLIPPED, &clip, "Engine 3000 rpm \x83\x70\x83\x6c\x83\x8b");
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_TextLabel);

// A screen's label drawn for the first time: measured, then drawn, with every
// glyph loaded and rasterised afresh (a font no earlier iteration has used,
// told apart by an escapement the engine otherwise ignores), as the first
// visit to a screen draws its labels.
void BM_TextLabelFirstTime(benchmark::State& state) {
  Surface s;
  s.dc.SetBkMode(TRANSPARENT);
  RECT clip{0, 0, kSize, kSize};
  // "燃料噴射量の増減ができる" and "水温が設定できる".
  const std::string lines[] = {
      "\x94\x52\x97\xbf\x95\xac\x8e\xcb\x97\xca\x82\xcc\x91\x9d\x8c\xb8\x82\xaa\x82\xc5\x82\xab\x82\xe9",
      "\x90\x85\x89\xb7\x82\xaa\x90\xdd\x92\xe8\x82\xc5\x82\xab\x82\xe9"};
  LOGFONT lf;
  lf.lfHeight = -15;
  lf.lfFaceName = "\x82\x6c\x82\x72 \x82\x6f\x83\x53\x83\x56\x83\x62\x83\x4e";
  lf.lfCharSet = SHIFTJIS_CHARSET;
  int64_t glyphs = 0;
  for (auto _ : state) {
    ++lf.lfEscapement;
    SelectedFont font(s.dc, CreateFontIndirect(lf));
    int32_t y = 20;
    for (const std::string& line : lines) {
      SIZE size;
      s.dc.GetTextExtentPoint(line, &size);
      s.dc.ExtTextOut(10, y, ETO_CLIPPED, &clip, line);
      y += size.cy;
      glyphs += static_cast<int64_t>(line.size() / 2);
    }
  }
  state.SetItemsProcessed(glyphs);
}
BENCHMARK(BM_TextLabelFirstTime);

// A meter's tick values: one long line of short numbers, measured and then
// drawn, as a scale lays out its labels.
void BM_TextLongTickLine(benchmark::State& state) {
  Surface s;
  SelectedFont font(s.dc, BenchFont(-11, "Arial", DEFAULT_CHARSET));
  s.dc.SetBkMode(TRANSPARENT);
  std::string line;
  for (int v = 0; v <= 2000; v += 10) line += std::to_string(v) + " ";
  for (auto _ : state) {
    SIZE size;
    s.dc.GetTextExtentPoint(line, &size);
    s.dc.ExtTextOut(100 - size.cx / 2, 50, 0, nullptr, line);
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(line.size()));
}
BENCHMARK(BM_TextLongTickLine);

// A caption at a huge size in a small control: nearly all of it is clipped.
void BM_TextHugeCaptionInSmallBox(benchmark::State& state) {
  Surface s;
  LOGFONT lf;
  lf.lfFaceName = "Arial";
  int height = 200;
  s.dc.SetBkMode(TRANSPARENT);
  RECT box{0, 0, 80, 20};
  for (auto _ : state) {
    // A new size every time, as a stream of random captions gives.
    lf.lfHeight = -(height = height % 1000 + 37);
    SelectedFont font(s.dc, CreateFontIndirect(lf));
    s.dc.ExtTextOut(40, 0, ETO_CLIPPED, &box, "Caption 123 Wg");
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_TextHugeCaptionInSmallBox);

// A 1:1 copy of a whole bitmap: range(0) is the side pair index (200 x 200
// or 800 x 600), range(1) the raster operation.
SIZE BlitSize(int64_t index) { return index == 0 ? SIZE{kSize, kSize} : SIZE{800, 600}; }

void BM_BitBlt(benchmark::State& state) {
  const SIZE size = BlitSize(state.range(0));
  gdi::DeviceContext source, target;
  HBITMAP a = CreateCompatibleBitmap(source.handle(), size.cx, size.cy);
  HBITMAP b = CreateCompatibleBitmap(target.handle(), size.cx, size.cy);
  HBITMAP oldA = source.SelectObject(a), oldB = target.SelectObject(b);
  for (auto _ : state) target.BitBlt(0, 0, size.cx, size.cy, &source, 0, 0, static_cast<uint32_t>(state.range(1)));
  source.SelectObject(oldA);
  target.SelectObject(oldB);
  DeleteObject(a);
  DeleteObject(b);
  state.SetBytesProcessed(state.iterations() * size.cx * size.cy * 4);
  AddReferenceCounters(state);
}
BENCHMARK(BM_BitBlt)->Args({0, SRCCOPY})->Args({1, SRCCOPY})->Args({0, SRCINVERT});

// The limits: the same bytes copied and set by the C library.
void BM_Memcpy(benchmark::State& state) {
  const SIZE size = BlitSize(state.range(0));
  std::vector<uint32_t> from(static_cast<size_t>(size.cx) * size.cy, 0x00FF8040), to(from.size());
  for (auto _ : state) {
    std::memcpy(to.data(), from.data(), from.size() * 4);
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(state.iterations() * size.cx * size.cy * 4);
}
BENCHMARK(BM_Memcpy)->Arg(0)->Arg(1);

void BM_Memset(benchmark::State& state) {
  std::vector<uint32_t> to(static_cast<size_t>(kSize) * kSize);
  for (auto _ : state) {
    std::memset(to.data(), 0x1E, to.size() * 4);
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(state.iterations() * kSize * kSize * 4);
}
BENCHMARK(BM_Memset);

void BM_StretchBlt(benchmark::State& state) {
  Surface source, target;
  for (auto _ : state) target.dc.StretchBlt(0, 0, kSize, kSize, &source.dc, 0, 0, kSize / 3, kSize / 3, SRCCOPY);
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_StretchBlt);

// A whole double-buffered paint of a round-framed dial: memory context and
// bitmap made and released, frame, face, ticks, needle, copy to the target.
void BM_DoubleBufferedDialPaint(benchmark::State& state) {
  Surface target;
  for (auto _ : state) {
    HDC memHandle = CreateCompatibleDC(target.dc.handle());
    gdi::DeviceContext& mem = *gdi::DeviceContextFromHandle(memHandle);
    HBITMAP bmp = CreateCompatibleBitmap(target.dc.handle(), kSize, kSize);
    HBITMAP old = mem.SelectObject(bmp);
    HPEN nullPen = CreatePen(PS_NULL, 0, 0), tick = CreatePen(PS_SOLID, 1, RGB(255, 255, 255)),
         needle = CreatePen(PS_SOLID, 3, RGB(255, 255, 0));
    HBRUSH back = CreateSolidBrush(RGB(192, 192, 192)), shadow = CreateSolidBrush(RGB(128, 128, 128)),
           white = CreateSolidBrush(RGB(255, 255, 255)), panel = CreateSolidBrush(RGB(0, 0, 0));
    mem.FillRect(RECT{0, 0, kSize, kSize}, back);
    HPEN oldPen = mem.SelectObject(nullPen);
    HBRUSH oldBrush = mem.SelectObject(shadow);
    mem.Chord(0, 0, kSize + 1, kSize + 1, kSize, 0, 0, kSize);
    mem.SelectObject(white);
    mem.Chord(0, 0, kSize + 1, kSize + 1, 0, kSize, kSize, 0);
    mem.SelectObject(panel);
    mem.Ellipse(3, 3, kSize - 2, kSize - 2);
    mem.SelectObject(tick);
    for (int i = 0; i <= 10; ++i) {
      double a = 2.355 - i * 0.157;
      mem.MoveTo(100, 100);
      mem.LineTo(100 + static_cast<int>(90 * std::cos(a)), 100 - static_cast<int>(90 * std::sin(a)));
    }
    mem.SelectObject(nullPen);
    mem.Ellipse(20, 20, 181, 181);
    mem.SelectObject(needle);
    mem.MoveTo(100, 100);
    mem.LineTo(160, 40);
    target.dc.BitBlt(0, 0, kSize, kSize, &mem, 0, 0, SRCCOPY);
    mem.SelectObject(oldPen);
    mem.SelectObject(oldBrush);
    mem.SelectObject(old);
    for (HGDIOBJ o : {HGDIOBJ(nullPen), HGDIOBJ(tick), HGDIOBJ(needle), HGDIOBJ(back), HGDIOBJ(shadow), HGDIOBJ(white),
                      HGDIOBJ(panel), HGDIOBJ(bmp)})
      DeleteObject(o);
    DeleteDC(memHandle);
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_DoubleBufferedDialPaint);

}  // namespace
