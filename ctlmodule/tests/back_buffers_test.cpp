// A control repainted at the same size paints into its kept back buffer:
// no new buffer, and exactly the pixels of a buffer made for the paint.
#include <gtest/gtest.h>

#include <vector>

#include "canvas.h"
#include "ctlmodule/back_buffers.h"
#include "ctlmodule/control_drawing.h"
#include "gdi/fast_paths.h"

using ctlmodule::DrawDoubleBuffered;

namespace {

using gdi::testing::Canvas;

struct FastPaths {
  explicit FastPaths(bool on) { gdi::FastPathsEnabled() = on; }
  ~FastPaths() { gdi::FastPathsEnabled() = true; }
};

// Paints a square of `color` at `at` (in the buffer) and leaves the rest as the buffer came.
ctlmodule::DrawRoutine Square(COLORREF color, POINT at) {
  return [color, at](gdi::DeviceContext& dc, const RECT&) {
    HBRUSH brush = CreateSolidBrush(color);
    dc.FillRect(RECT{at.x, at.y, at.x + 4, at.y + 4}, brush);
    DeleteObject(brush);
  };
}

struct Paint {
  RECT bounds;
  RECT invalid;
  COLORREF color;
  POINT at;
};

// The canvas's pixels after the paints, on the fast or the general path.
gdi::Bitmap PaintAll(const std::vector<Paint>& paints, bool fast) {
  FastPaths paths(fast);
  ctlmodule::back_buffers::Release();
  Canvas c(40, 30, RGB(10, 20, 30));
  for (const Paint& p : paints) DrawDoubleBuffered(c.dc, p.bounds, p.invalid, Square(p.color, p.at));
  return *c.pixels;
}

TEST(BackBuffers, KeptBuffersPaintTheSamePixelsAsNewOnes) {
  const std::vector<std::vector<Paint>> sequences = {
      // A whole red buffer, then a small blue square at the same size: the rest comes back black.
      {{{0, 0, 20, 20}, {0, 0, 20, 20}, RGB(255, 0, 0), {0, 0}},
       {{0, 0, 20, 20}, {0, 0, 20, 20}, RGB(0, 0, 255), {8, 8}}},
      // Two sizes taking turns, partly invalid, in different places.
      {{{2, 2, 22, 12}, {2, 2, 22, 12}, RGB(0, 255, 0), {1, 1}},
       {{10, 5, 30, 25}, {12, 6, 20, 20}, RGB(255, 255, 0), {5, 2}},
       {{20, 10, 40, 20}, {20, 10, 40, 20}, RGB(0, 255, 255), {12, 3}},
       {{10, 5, 30, 25}, {10, 5, 30, 25}, RGB(255, 0, 255), {0, 14}}},
  };
  for (size_t i = 0; i < sequences.size(); ++i) {
    EXPECT_TRUE(PaintAll(sequences[i], true) == PaintAll(sequences[i], false)) << "sequence " << i;
  }
}

TEST(BackBuffers, ARepaintAtTheSameSizeMakesNoNewBuffer) {
  ctlmodule::back_buffers::Release();
  Canvas c(40, 30);
  const uint64_t before = ctlmodule::back_buffers::Allocations();
  for (int i = 0; i < 5; ++i) DrawDoubleBuffered(c.dc, RECT{0, 0, 20, 20}, RECT{0, 0, 20, 20}, Square(0xFF, {0, 0}));
  EXPECT_EQ(ctlmodule::back_buffers::Allocations() - before, 1u);
  DrawDoubleBuffered(c.dc, RECT{0, 0, 30, 20}, RECT{0, 0, 30, 20}, Square(0xFF, {0, 0}));  // a new size
  EXPECT_EQ(ctlmodule::back_buffers::Allocations() - before, 2u);
  EXPECT_EQ(ctlmodule::back_buffers::KeptCount(), 2);
}

TEST(BackBuffers, KeepsNoMoreThanTheBudget) {
  ctlmodule::back_buffers::Release();
  ctlmodule::back_buffers::Give(ctlmodule::back_buffers::Take(4096, 4096));
  ctlmodule::back_buffers::Give(ctlmodule::back_buffers::Take(100, 100));  // the largest one goes to make room
  EXPECT_EQ(ctlmodule::back_buffers::KeptCount(), 1);
  ctlmodule::back_buffers::Give(ctlmodule::back_buffers::Take(4096, 4097));  // beyond the budget on its own: not kept
  EXPECT_EQ(ctlmodule::back_buffers::KeptCount(), 1);
  ctlmodule::back_buffers::Release();
}

}  // namespace
