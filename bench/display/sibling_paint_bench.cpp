// One window's repaint among many siblings on a headless desktop: N child
// windows side by side in rows of 50 (16 x 15 pixels each, none overlapping)
// on one 800 x 600 parent; each iteration invalidates one of them and paints
// it, in turn. The time per window should not grow with N.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "gdi/device_context.h"
#include "gdi/objects.h"
#include "reference_copies.h"
#include "user/display.h"
#include "user/headless_display.h"
#include "user/message_loop.h"
#include "user/paint.h"
#include "user/window.h"

namespace {

LRESULT TileProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_PAINT) {
    PAINTSTRUCT ps;
    BeginPaint(hwnd, &ps);
    if (gdi::DeviceContext* dc = gdi::DeviceContextFromHandle(ps.hdc)) {
      HBRUSH brush = CreateSolidBrush(RGB(40, 80, 120));
      dc->FillRect(ps.rcPaint, brush);
      DeleteObject(brush);
    }
    EndPaint(hwnd, &ps);
    return 0;
  }
  if (message == WM_ERASEBKGND) return 1;
  return DefWindowProc(hwnd, message, wParam, lParam);
}

void BM_RepaintAmongSiblings(benchmark::State& state) {
  const int siblings = static_cast<int>(state.range(0));
  AttachDisplay(std::make_unique<HeadlessDisplay>(SIZE{800, 600}));
  WNDCLASS wc;
  wc.lpfnWndProc = TileProc;
  wc.lpszClassName = "BenchTile";
  RegisterClass(wc);
  HWND parent = CreateWindowEx(0, "BenchTile", "", WS_POPUP | WS_VISIBLE, 0, 0, 800, 600, HWND(), 0, nullptr, nullptr);
  std::vector<HWND> tiles;
  for (int i = 0; i < siblings; ++i)
    tiles.push_back(CreateWindowEx(0, "BenchTile", "", WS_CHILD | WS_VISIBLE, (i % 50) * 16, (i / 50) * 15, 16, 15,
                                   parent, i + 1, nullptr, nullptr));
  PumpWaitingMessages();
  size_t next = 0;
  for (auto _ : state) {
    HWND tile = tiles[next];
    next = (next + 1) % tiles.size();
    InvalidateRect(tile, nullptr, true);
    UpdateWindow(tile);
  }
  state.SetItemsProcessed(state.iterations());
  AddReferenceCounters(state);
  ShutdownDisplay();
  UnregisterClass("BenchTile");
}
BENCHMARK(BM_RepaintAmongSiblings)->Arg(10)->Arg(100)->Arg(500)->Arg(1000)->Arg(2000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
