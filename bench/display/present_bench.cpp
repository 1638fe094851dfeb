// The floor of a screen switch on the SDL window: one full-screen window hidden,
// another shown, its ready picture painted and presented (two synthetic
// windows; Halvor's own kept switches, screen by screen, are in bench/halvor).
// "lent": the windows paint into the SDL window's own surface, so the kept
// picture is copied once; "copied": Present converts the frame a second time.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

#include "gdi/bitmap.h"
#include "reference_copies.h"
#include "user/message_loop.h"
#include "user/paint.h"
#include "user/sdl_display.h"
#include "user/window.h"
#include "xvfb_server.h"

namespace {

constexpr SIZE kScreen{800, 600};

// The SDL display with its frame memory kept to itself.
class CopyingSdlDisplay : public SdlDisplay {
 public:
  using SdlDisplay::SdlDisplay;
  gdi::Pixel* FrameBuffer() override { return nullptr; }
};

gdi::Bitmap* pictures[2];
HWND windows[2];

LRESULT ScreenProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_PAINT) {
    PAINTSTRUCT ps;
    BeginPaint(hwnd, &ps);
    PaintClientPixels(hwnd, *pictures[hwnd == windows[1] ? 1 : 0]);
    EndPaint(hwnd, &ps);
    return 0;
  }
  if (message == WM_ERASEBKGND) return 1;
  return DefWindowProc(hwnd, message, wParam, lParam);
}

void BM_TwoReadyPicturesSwitch(benchmark::State& state) {
  if (!HaveProgram("Xvfb")) {
    state.SkipWithError("Xvfb is not installed");
    return;
  }
  XvfbServer server;
  if (!server.Start(kScreen.cx, kScreen.cy)) {
    state.SkipWithError("Xvfb did not start");
    return;
  }
  setenv("DISPLAY", server.displayName().c_str(), 1);
  setenv("SDL_VIDEODRIVER", "x11", 1);
  const bool lent = state.range(0) == 1;
  if (lent) AttachDisplay(std::make_unique<SdlDisplay>(kScreen, "display_bench", true));
  else AttachDisplay(std::make_unique<CopyingSdlDisplay>(kScreen, "display_bench", true));
  WNDCLASS wc;
  wc.lpfnWndProc = ScreenProc;
  wc.lpszClassName = "BenchScreen";
  RegisterClass(wc);
  gdi::Bitmap a(kScreen.cx, kScreen.cy, 0x203040), b(kScreen.cx, kScreen.cy, 0x405060);
  pictures[0] = &a;
  pictures[1] = &b;
  for (int i = 0; i < 2; ++i)
    windows[i] = CreateWindowEx(0, "BenchScreen", "", WS_POPUP | (i == 0 ? WS_VISIBLE : 0), 0, 0, kScreen.cx,
                                kScreen.cy, HWND(), 0, nullptr, nullptr);
  PumpWaitingMessages();
  int shown = 0;
  for (auto _ : state) {
    ShowWindow(windows[shown], SW_HIDE);
    shown = 1 - shown;
    ShowWindow(windows[shown], SW_SHOW);
    PumpWaitingMessages();
  }
  AddReferenceCounters(state);
  state.SetLabel(lent ? "lent: painted into the window's surface" : "copied: Present converts the frame");
  ShutdownDisplay();
  UnregisterClass("BenchScreen");
}
BENCHMARK(BM_TwoReadyPicturesSwitch)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
