// The same shapes through cairo without anti-aliasing, for comparison
// (built only when cairo is installed).
#include <benchmark/benchmark.h>
#include <cairo.h>

#include <cmath>
#include <initializer_list>

#include "reference_copies.h"

namespace {

// Side in pixels of every square surface here; BM_Cairo_Blit also uses it for its range(0) == 0
// size.
constexpr int kSize = 200;

// Each benchmark gets a fresh 200 x 200 RGB24 image with anti-aliasing off and a red source, so
// every later fill and stroke uses that colour.
struct CairoSurface {
  CairoSurface() {
    surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, kSize, kSize);
    cr = cairo_create(surface);
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
    cairo_set_source_rgb(cr, 0.8, 0.1, 0.1);
  }
  ~CairoSurface() {
    // The context goes before the surface it draws on.
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
  }
  cairo_surface_t* surface;
  cairo_t* cr;
};

struct Point {
  double x, y;
};

// Traces the closed polygon and fills it.
void FillPolygon(cairo_t* cr, std::initializer_list<Point> points) {
  // The first point starts the path with move_to and each later one adds a line_to.
  bool first = true;
  for (Point p : points) {
    first ? cairo_move_to(cr, p.x, p.y) : cairo_line_to(cr, p.x, p.y);
    first = false;
  }
  // close_path joins the last point back to the first; cairo_fill then consumes the path, so the
  // next polygon starts empty.
  cairo_close_path(cr);
  cairo_fill(cr);
}

// Fills the path `trace` lays down, once per iteration.
template <class Trace>
void FillEachIteration(benchmark::State& state, Trace trace) {
  CairoSurface s;
  for (auto _ : state) {
    trace(s.cr);
    // cairo_fill clears the path after filling; without it each iteration's shape would pile onto
    // the previous ones and the work would grow.
    cairo_fill(s.cr);
  }
  state.SetItemsProcessed(state.iterations());
}

void BM_Cairo_FillRect(benchmark::State& state) {
  FillEachIteration(state, [](cairo_t* cr) { cairo_rectangle(cr, 0, 0, kSize, kSize); });
}
BENCHMARK(BM_Cairo_FillRect);

void BM_Cairo_Ellipse(benchmark::State& state) {
  // A full circle of radius 100 about (100, 100), touching all four edges.
  FillEachIteration(state, [](cairo_t* cr) { cairo_arc(cr, kSize / 2.0, kSize / 2.0, kSize / 2.0, 0, 2 * M_PI); });
}
BENCHMARK(BM_Cairo_Ellipse);

void BM_Cairo_BevelPolygons(benchmark::State& state) {
  CairoSurface s;
  for (auto _ : state) {
    // A 3-pixel bevel strip along the bottom edge, then one along the right edge; both meet at the
    // corner (200, 200).
    FillPolygon(s.cr, {{kSize, kSize}, {0, kSize}, {3, kSize - 3}, {kSize, kSize - 3}});
    FillPolygon(s.cr, {{kSize, kSize}, {kSize, 0}, {kSize - 3, 3}, {kSize - 3, kSize}});
  }
  // Two polygons per iteration.
  state.SetItemsProcessed(state.iterations() * 2);
}
BENCHMARK(BM_Cairo_BevelPolygons);

void BM_Cairo_Lines(benchmark::State& state) {
  CairoSurface s;
  cairo_set_line_width(s.cr, static_cast<double>(state.range(0)));
  cairo_set_line_cap(s.cr, CAIRO_LINE_CAP_ROUND);
  for (auto _ : state) {
    for (int i = 0; i <= 20; ++i) {
      // The angle runs from 0 to 3.14 in 21 steps; for i = 0 the end is (190.5, 100.5). The .5
      // offsets keep the same integer geometry as the GDI version while putting line centres on
      // pixel centres.
      double a = i * 3.14 / 20;
      cairo_move_to(s.cr, 100.5, 100.5);
      cairo_line_to(s.cr, 100.5 + static_cast<int>(90 * std::cos(a)), 100.5 - static_cast<int>(90 * std::sin(a)));
      // Each of the 21 lines is stroked on its own, so the path never holds more than one segment.
      cairo_stroke(s.cr);
    }
  }
  state.SetItemsProcessed(state.iterations() * 21);
}
BENCHMARK(BM_Cairo_Lines)->Arg(1)->Arg(3);

// The fan of BM_FanOfWideLines: one path of 1,500 lines stroked at once.
void BM_Cairo_FanOfWideLines(benchmark::State& state) {
  CairoSurface s;
  cairo_set_line_width(s.cr, static_cast<double>(state.range(0)));
  cairo_set_line_cap(s.cr, CAIRO_LINE_CAP_ROUND);
  for (auto _ : state) {
    for (int i = 0; i < 1500; ++i) {
      // The angle falls from 3.927 by 4.712 over the 1,500 lines; even i reach radius 95, odd i
      // radius 85, so neighbouring ends differ.
      const double a = 3.927 - i * 4.712 / 1500;
      const int radius = i % 2 ? 85 : 95;
      cairo_move_to(s.cr, 100.5, 100.5);
      cairo_line_to(s.cr, 100.5 + static_cast<int>(radius * std::cos(a)),
                    100.5 - static_cast<int>(radius * std::sin(a)));
    }
    // All 1,500 segments go out in a single stroke call.
    cairo_stroke(s.cr);
  }
  state.SetItemsProcessed(state.iterations() * 1500);
}
BENCHMARK(BM_Cairo_FanOfWideLines)->Arg(3)->Arg(40)->Arg(255);

void BM_Cairo_Blit(benchmark::State& state) {
  // range(0) == 0 gives 200 x 200; any other value gives 800 x 600.
  const int width = state.range(0) == 0 ? kSize : 800, height = state.range(0) == 0 ? kSize : 600;
  cairo_surface_t* source = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
  cairo_surface_t* target = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
  // The source written first: a never-written surface reads shared zero pages, faster than any real picture.
  cairo_t* paint = cairo_create(source);
  cairo_set_source_rgb(paint, 0.25, 0.5, 0.75);
  cairo_paint(paint);
  cairo_destroy(paint);
  cairo_surface_flush(source);
  cairo_t* cr = cairo_create(target);
  // SOURCE replaces the target pixels rather than blending, making the paint a plain copy.
  cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
  for (auto _ : state) {
    cairo_set_source_surface(cr, source, 0, 0);
    cairo_paint(cr);
  }
  cairo_surface_flush(target);
  cairo_destroy(cr);
  cairo_surface_destroy(target);
  cairo_surface_destroy(source);
  // RGB24 pixels take 4 bytes each: 800 x 600 counts 1,920,000 bytes per iteration.
  state.SetBytesProcessed(state.iterations() * width * height * 4);
  AddReferenceCounters(state);
}
BENCHMARK(BM_Cairo_Blit)->Arg(0)->Arg(1);

// The label of BM_TextLabel: IPAPGothic at 12 pixels, no anti-aliasing.
void BM_Cairo_TextLabel(benchmark::State& state) {
  CairoSurface s;
  cairo_select_font_face(s.cr, "IPAPGothic", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(s.cr, 12);
  cairo_font_options_t* options = cairo_font_options_create();
  cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_NONE);
  cairo_set_font_options(s.cr, options);
  const char* text = "Engine 3000 rpm \u30D1\u30CD\u30EB";
  cairo_text_extents_t extents;
  for (auto _ : state) {
    // Measuring is inside the loop, so its cost is timed with the drawing.
    cairo_text_extents(s.cr, text, &extents);  // centred, as the label is
    // Half the advance left of x = 100 centres the text; y = 100 is the baseline.
    cairo_move_to(s.cr, 100 - extents.x_advance / 2, 100);
    cairo_show_text(s.cr, text);
  }
  // The options object lives until the loop ends.
  cairo_font_options_destroy(options);
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_Cairo_TextLabel);

}  // namespace
