// Where a window may paint among its siblings: the fast path (siblings beside
// the window skipped, their layout cached) gives exactly the pixels of the
// general computation on a table of layouts, also after the layout changes,
// and subtracts only the siblings that overlap.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "gdi/device_context.h"
#include "gdi/fast_paths.h"
#include "gdi/objects.h"
#include "user/focus.h"
#include "user/paint.h"
#include "window_system.h"
#include "window_test_fixture.h"

namespace {

struct FastPaths {
  explicit FastPaths(bool on) { gdi::FastPathsEnabled() = on; }
  ~FastPaths() { gdi::FastPathsEnabled() = true; }
};

struct Placed {
  int parent;  // index of an earlier window, -1 for a top-level window
  RECT rect;
};

struct Layout {
  std::string name;
  std::vector<Placed> windows;
  // A change after the first paint, given the windows made.
  std::function<void(const std::vector<HWND>&)> change;
};

class SiblingVisibility : public WindowTest {
 protected:
  // The windows made, each filling its whole client area with its own colour.
  std::vector<HWND> Build(const std::vector<Placed>& windows) {
    std::vector<HWND> made;
    for (size_t i = 0; i < windows.size(); ++i) {
      HWND parent = windows[i].parent < 0 ? HWND() : made[windows[i].parent];
      HWND h = MakeWindow(parent, windows[i].rect, static_cast<int32_t>(i + 1));
      const COLORREF color = RGB(40 * (i + 1) % 256, 90 * (i + 1) % 256, 150 * (i + 1) % 256);
      Handle(h, [color](HWND hwnd, UINT m, WPARAM, LPARAM) -> std::optional<LRESULT> {
        if (m == WM_ERASEBKGND) return 1;
        if (m != WM_PAINT) return std::nullopt;
        PAINTSTRUCT ps;
        BeginPaint(hwnd, &ps);
        RECT client;
        GetClientRect(hwnd, &client);
        HBRUSH brush = CreateSolidBrush(color);
        gdi::DeviceContextFromHandle(ps.hdc)->FillRect(client, brush);
        DeleteObject(brush);
        EndPaint(hwnd, &ps);
        return 0;
      });
      made.push_back(h);
    }
    return made;
  }

  // The screen after the layout is shown, changed and repainted, on a fresh desktop.
  gdi::Bitmap Screen(const Layout& layout, bool fast) {
    FastPaths paths(fast);
    AttachDisplay(std::make_unique<HeadlessDisplay>(SIZE{200, 150}));
    std::vector<HWND> made = Build(layout.windows);
    PumpWaitingMessages();
    if (layout.change) {
      layout.change(made);
      PumpWaitingMessages();
    }
    return GetScreenSurface();
  }
};

TEST_F(SiblingVisibility, FastPathPaintsExactlyTheGeneralPixels) {
  const std::vector<Placed> overlapping = {
      {-1, {10, 10, 190, 140}},  // a parent with five children, two of them overlapping others
      {0, {5, 5, 60, 50}},       {0, {40, 30, 110, 90}},
      {0, {100, 5, 170, 40}},    {0, {150, 60, 200, 140}},  // reaches past the parent's client
      {0, {0, 80, 50, 130}},     {2, {10, 10, 40, 40}},     // a grandchild
      {-1, {120, 90, 180, 149}},                            // a top-level window over the parent
  };
  const Layout layouts[] = {
      {"overlapping siblings, a grandchild and a window on top", overlapping, nullptr},
      {"a sibling moved over two others", overlapping,
       [](const std::vector<HWND>& w) { MoveWindow(w[1], 30, 20, 90, 60); }},
      {"a sibling hidden", overlapping, [](const std::vector<HWND>& w) { ShowWindow(w[2], SW_HIDE); }},
      {"a sibling sent to the bottom", overlapping,
       [](const std::vector<HWND>& w) { SetWindowPos(w[1], HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE); }},
      {"the bottom sibling brought to the top", overlapping,
       [](const std::vector<HWND>& w) {
         SetWindowPos(w[5], HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
         InvalidateRect(w[0], nullptr, true);
       }},
      {"a sibling made transparent", overlapping,
       [](const std::vector<HWND>& w) {
         SetWindowLongPtr(w[1], GWL_EXSTYLE, WS_EX_TRANSPARENT);
         InvalidateRect(w[2], nullptr, true);
       }},
      {"a sibling destroyed", overlapping, [](const std::vector<HWND>& w) { DestroyWindow(w[2]); }},
      {"the lower top-level window activated (raised)", overlapping,
       [](const std::vector<HWND>& w) { SetActiveWindow(w[0]); }},
      {"the window on top hidden, painted around and shown again", overlapping,
       [](const std::vector<HWND>& w) {
         ShowWindow(w[7], SW_HIDE);
         PumpWaitingMessages();
         ShowWindow(w[7], SW_SHOW);
       }},
      {"the parent hidden and shown again", overlapping,
       [](const std::vector<HWND>& w) {
         ShowWindow(w[0], SW_HIDE);
         ShowWindow(w[0], SW_SHOW);
       }},
      {"the parent moved and made smaller", overlapping,
       [](const std::vector<HWND>& w) { MoveWindow(w[0], 0, 0, 150, 120); }},
      {"a sibling hidden, painted around and shown again", overlapping,
       [](const std::vector<HWND>& w) {
         ShowWindow(w[2], SW_HIDE);
         PumpWaitingMessages();
         ShowWindow(w[2], SW_SHOW);
       }},
      {"a new sibling made over the others", overlapping,
       [this](const std::vector<HWND>& w) {
         Build({{-1, {0, 0, 1, 1}}, {-1, {0, 0, 1, 1}}});  // so the next one's colour differs
         HWND late = MakeWindow(w[0], {20, 20, 120, 70});
         SetWindowPos(late, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
         InvalidateRect(w[0], nullptr, true);
       }},
  };
  for (const Layout& layout : layouts) {
    gdi::Bitmap general = Screen(layout, false);
    gdi::Bitmap fast = Screen(layout, true);
    EXPECT_TRUE(fast == general) << layout.name;
  }
}

TEST_F(SiblingVisibility, OnlyOverlappingSiblingsAreSubtracted) {
  struct Case {
    bool fast;
    bool overlapping;  // one more sibling on top, over the last tile
    uint64_t subtractions;
  };
  for (const Case c : {Case{true, false, 0}, Case{true, true, 1}, Case{false, false, 199}, Case{false, true, 200}}) {
    FastPaths paths(c.fast);
    AttachDisplay(std::make_unique<HeadlessDisplay>(SIZE{200, 150}));
    HWND parent = MakeWindow(nullptr, {0, 0, 200, 150});
    std::vector<Placed> tiles;
    if (c.overlapping) tiles.push_back({-1, {185, 95, 200, 110}});
    for (int i = 0; i < 200; ++i)
      tiles.push_back({-1, {(i % 20) * 10, (i / 20) * 10, (i % 20) * 10 + 10, (i / 20) * 10 + 10}});
    std::vector<HWND> made;
    for (const Placed& t : tiles) made.push_back(MakeWindow(parent, t.rect));
    PumpWaitingMessages();
    // A change of layout first (the bottom tile sent to the bottom again), so that its area is worked out anew.
    SetWindowPos(made.back(), HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    user::System().visibilitySubtractions = 0;
    InvalidateRect(made.back(), nullptr, true);  // the bottom tile: every other one lies above it
    UpdateWindow(made.back());
    EXPECT_EQ(user::System().visibilitySubtractions, c.subtractions)
        << (c.fast ? "fast" : "general") << (c.overlapping ? ", one overlapping" : "");
  }
}

TEST_F(SiblingVisibility, AWindowPaintedAgainWhereNothingMovedKeepsItsVisibleArea) {
  // Each step, then the lower window painted again: the siblings subtracted on the way.
  struct Step {
    const char* what;
    std::function<void(HWND top, HWND below)> act;
    uint64_t fastSubtractions, generalSubtractions;
  };
  const Step steps[] = {
      {"painted again", [](HWND, HWND) {}, 0, 1},
      {"the window above moved, still over it", [](HWND top, HWND) { MoveWindow(top, 25, 25, 40, 40); }, 1, 2},
      {"painted again after the move", [](HWND, HWND) {}, 0, 1},
      {"the window above hidden", [](HWND top, HWND) { ShowWindow(top, SW_HIDE); }, 0, 0},
      {"the window above shown again", [](HWND top, HWND) { ShowWindow(top, SW_SHOW); }, 1, 1},
      {"the whole screen hidden and shown again",
       [](HWND, HWND below) {
         ShowWindow(GetParent(below), SW_HIDE);
         ShowWindow(GetParent(below), SW_SHOW);
       },
       0, 2},
  };
  for (bool fast : {true, false}) {
    FastPaths paths(fast);
    AttachDisplay(std::make_unique<HeadlessDisplay>(SIZE{200, 150}));
    HWND parent = MakeWindow(nullptr, {0, 0, 200, 150});
    HWND top = MakeWindow(parent, {20, 20, 60, 60});
    HWND below = MakeWindow(parent, {0, 0, 100, 100});
    PumpWaitingMessages();
    for (const Step& step : steps) {
      user::System().visibilitySubtractions = 0;
      step.act(top, below);
      PumpWaitingMessages();  // repaints what the step uncovered
      InvalidateRect(below, nullptr, true);
      UpdateWindow(below);
      EXPECT_EQ(user::System().visibilitySubtractions, fast ? step.fastSubtractions : step.generalSubtractions)
          << (fast ? "fast: " : "general: ") << step.what;
    }
  }
}

}  // namespace
