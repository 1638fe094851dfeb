// Frames and caption bars painted as they become due: the fast path walks the
// windows looking for frames to paint only after something may have made one
// due, and paints exactly the pixels of the general path, which walks them at
// every look at the queue.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "gdi/fast_paths.h"
#include "user/focus.h"
#include "user/paint.h"
#include "window_system.h"
#include "window_test_fixture.h"

namespace {

struct FastPaths {
  explicit FastPaths(bool on) { gdi::FastPathsEnabled() = on; }
  ~FastPaths() { gdi::FastPathsEnabled() = true; }
};

constexpr UINT kNothing = WM_USER + 3;

class FrameSearch : public WindowTest {
 protected:
  // Two captioned windows overlapping, the second with a child.
  std::vector<HWND> Build() {
    AttachDisplay(std::make_unique<HeadlessDisplay>(SIZE{200, 150}));
    HWND a = MakeWindow(nullptr, {10, 10, 120, 90}, 0, WS_CAPTION);
    HWND b = MakeWindow(nullptr, {60, 40, 190, 140}, 0, WS_CAPTION | WS_THICKFRAME);
    HWND child = MakeWindow(b, {5, 5, 60, 40}, 0, WS_BORDER);
    PumpWaitingMessages();
    return {a, b, child};
  }
};

TEST_F(FrameSearch, FastPathPaintsTheGeneralFramesAfterEveryChange) {
  struct Step {
    const char* what;
    std::function<void(const std::vector<HWND>&)> act;
  };
  const Step steps[] = {
      {"the lower window activated", [](const std::vector<HWND>& w) { SetActiveWindow(w[0]); }},
      {"messages that change nothing", [](const std::vector<HWND>& w) { PostMessage(w[0], kNothing, 0, 0); }},
      {"the upper window hidden", [](const std::vector<HWND>& w) { ShowWindow(w[0], SW_HIDE); }},
      {"the other one activated while it is hidden", [](const std::vector<HWND>& w) { SetActiveWindow(w[1]); }},
      {"shown again", [](const std::vector<HWND>& w) { ShowWindow(w[0], SW_SHOWNA); }},
      {"the child hidden and shown",
       [](const std::vector<HWND>& w) {
         ShowWindow(w[2], SW_HIDE);
         ShowWindow(w[2], SW_SHOW);
       }},
      {"moved", [](const std::vector<HWND>& w) { MoveWindow(w[1], 40, 30, 150, 110); }},
  };
  auto run = [&](bool fast) {
    FastPaths paths(fast);
    std::vector<HWND> w = Build();
    std::vector<gdi::Bitmap> shown;
    for (const Step& step : steps) {
      step.act(w);
      PumpWaitingMessages();
      shown.push_back(GetScreenSurface());
    }
    return shown;
  };
  const std::vector<gdi::Bitmap> fast = run(true), general = run(false);
  for (size_t i = 0; i < std::size(steps); ++i) EXPECT_TRUE(fast[i] == general[i]) << steps[i].what;
}

TEST_F(FrameSearch, PaintsThatMakeNoFrameDueSearchForNone) {
  for (bool fast : {true, false}) {
    FastPaths paths(fast);
    std::vector<HWND> w = Build();
    std::vector<HWND> tiles;
    for (int i = 0; i < 10; ++i) tiles.push_back(MakeWindow(w[1], {i * 10, 50, i * 10 + 8, 58}));
    PumpWaitingMessages();
    user::System().frameSearches = 0;
    for (HWND tile : tiles) InvalidateRect(tile, nullptr, true);
    PumpWaitingMessages();
    if (fast) {
      EXPECT_EQ(user::System().frameSearches, 0u);
    } else {
      EXPECT_GE(user::System().frameSearches, 10u);
    }
    // An activation makes two captions due: one search paints them.
    SetActiveWindow(w[0]);
    user::System().frameSearches = 0;
    PumpWaitingMessages();
    EXPECT_EQ(user::System().frameSearches, fast ? 1u : 2u) << (fast ? "fast" : "general");
  }
}

}  // namespace
