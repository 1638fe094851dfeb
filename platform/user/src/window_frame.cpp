// The frame and caption bar the window system draws around a window's
// client area.
#include "control_painting.h"
#include "dialog_state.h"
#include "gdi/fast_paths.h"
#include "screen_fill.h"
#include "user/system_colors.h"
#include "window_system.h"

namespace user {
namespace {

// Fills the non-client band directly on the screen surface, with every fill cut to the window's
// visible region so that windows above and ancestor clipping are respected.
void PaintFrame(const Window& w) {
  gdi::Region visible = VisibleWindowRegion(w);
  if (visible.empty()) return;
  RECT whole = WindowRectOnScreen(w);
  RECT insets = NonClientInsets(w.style, w.exStyle);
  RECT client{whole.left + insets.left, whole.top + insets.top, whole.right - insets.right,
              whole.bottom - insets.bottom};

  gdi::Region frame(whole);
  frame.Subtract(gdi::Region(client));
  // A 3-D edge: light on the top and left, dark on the bottom and right.
  gdi::Region light(RECT{whole.left, whole.top, whole.right - 1, whole.top + 1});
  light.Union(gdi::Region(RECT{whole.left, whole.top, whole.left + 1, whole.bottom - 1}));
  gdi::Region dark(RECT{whole.left, whole.bottom - 1, whole.right, whole.bottom});
  dark.Union(gdi::Region(RECT{whole.right - 1, whole.top, whole.right, whole.bottom}));
  // A frame at most one pixel wide is drawn flat in the window-frame colour; thicker frames get
  // the button face plus the light and dark edge lines.
  bool thin = insets.left <= 1;

  gdi::Region caption;
  int32_t frameWidth = insets.left;
  // A caption exists only when the top inset exceeds the side inset; e.g. a thick frame of 4 with
  // a caption gives a top of 22, so the bar spans rows 4 through 20 and leaves one row above the
  // client.
  if (insets.top > frameWidth)
    caption.Union(
        gdi::Region(RECT{whole.left + frameWidth, whole.top + frameWidth, whole.right - frameWidth, client.top - 1}));

  auto fill = [&visible](gdi::Region area, COLORREF color) {
    area.Intersect(visible);
    FillScreenArea(area, color);
  };
  fill(frame, GetSysColor(thin ? COLOR_WINDOWFRAME : COLOR_BTNFACE));
  if (!thin) {
    fill(light, GetSysColor(COLOR_3DLIGHT));
    fill(dark, GetSysColor(COLOR_3DDKSHADOW));
  }
  bool active = System().active == w.handle;
  fill(caption, GetSysColor(active ? COLOR_ACTIVECAPTION : COLOR_INACTIVECAPTION));
  if (caption.empty() || w.text.empty()) return;
  gdi::Region titleArea = caption;
  titleArea.Intersect(visible);
  // The title is drawn through a context clipped to the visible caption, so the text cannot spill
  // onto windows above.
  gdi::DeviceContext dc(System().screen, POINT{0, 0}, titleArea);
  LOGFONT font = DialogFont("", 9);
  font.lfWeight = FW_BOLD;
  ControlPainter painter(dc.handle(), font);
  RECT bar = caption.bounds();
  // The title is inset 3 pixels and centred vertically in the bar.
  painter.Text(bar.left + 3, bar.top + (bar.Height() - painter.TextHeight()) / 2, w.text,
               GetSysColor(active ? COLOR_CAPTIONTEXT : COLOR_INACTIVECAPTIONTEXT));
}

// Each flag is cleared before painting. A hidden window and its whole subtree keep their flags
// until it is shown again.
void PaintFramesIn(HWND hwnd) {
  Window* w = Lookup(hwnd);
  if (!(w->style & WS_VISIBLE)) return;
  if (w->framePending) {
    w->framePending = false;
    PaintFrame(*w);
  }
  for (HWND child : w->children) PaintFramesIn(child);
}

}  // namespace

void PaintPendingFrames() {
  WindowSystem& sys = System();
  // With fast paths on, the walk is skipped unless something set framesPending. Otherwise every
  // call walks all visible trees and counts the walk in frameSearches.
  if (gdi::FastPathsEnabled() && !sys.framesPending) return;
  sys.framesPending = false;
  ++sys.frameSearches;
  for (HWND top : sys.topLevel) PaintFramesIn(top);
}

}  // namespace user
