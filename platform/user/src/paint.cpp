// Update regions, WM_PAINT and the clipping of a window's painting.
#include "user/paint.h"

#include <algorithm>
#include <utility>

#include "gdi/fast_paths.h"
#include "screen_fill.h"
#include "user/message_loop.h"
#include "window_system.h"

namespace user {
namespace {

RECT ClientOnScreen(const Window& w) {
  POINT origin = ClientOriginOnScreen(w);
  RECT client = ClientRectInWindow(w);
  return RECT{origin.x, origin.y, origin.x + client.Width(), origin.y + client.Height()};
}

bool Overlap(const RECT& a, const RECT& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// Whether `region` is one rectangle holding all of `r` (adding `r` to it
// changes nothing). Only the fast path asks.
bool CoversRect(const gdi::Region& region, const RECT& r) {
  if (!gdi::FastPathsEnabled() || region.kind() != SIMPLEREGION) return false;
  const RECT b = region.bounds();
  return b.left <= r.left && b.top <= r.top && r.right <= b.right && r.bottom <= b.bottom;
}

// The window's siblings as painting sees them, built again after any change of layout.
const SiblingLayout& SiblingLayoutOf(const Window& w) {
  WindowSystem& sys = System();
  Window* parent = Lookup(w.parent);
  SiblingLayout& layout = parent ? parent->childLayout : sys.topLayout;
  if (layout.version == sys.layoutVersion) return layout;
  layout.handles = parent ? parent->children : sys.topLevel;
  layout.rects.clear();
  for (HWND h : layout.handles) {
    const Window* s = Lookup(h);
    layout.rects.push_back((s->style & WS_VISIBLE) && !(s->exStyle & WS_EX_TRANSPARENT) ? s->rect : RECT{});
  }
  layout.version = sys.layoutVersion;
  return layout;
}

// Takes from `area` every visible, opaque sibling above `self`. The fast path
// reads the siblings from their cached layout and skips those beside the area
// (they would take nothing away), so a window among thousands of siblings
// costs about what it costs among ten.
void SubtractVisibleWindowsAbove(const Window& self, gdi::Region& area) {
  if (!gdi::FastPathsEnabled()) {
    for (HWND h : SiblingList(self)) {
      if (h == self.handle) return;
      const Window* s = Lookup(h);
      if ((s->style & WS_VISIBLE) && !(s->exStyle & WS_EX_TRANSPARENT)) {
        area.Subtract(gdi::Region(WindowRectOnScreen(*s)));
        ++System().visibilitySubtractions;
      }
    }
    return;
  }
  const Window* parent = Lookup(self.parent);
  const POINT origin = parent ? ClientOriginOnScreen(*parent) : POINT{0, 0};
  RECT reach = area.bounds();
  OffsetRect(&reach, -origin.x, -origin.y);  // compared in the parent's client coordinates
  const SiblingLayout& layout = SiblingLayoutOf(self);
  const size_t above = std::find(layout.handles.begin(), layout.handles.end(), self.handle) - layout.handles.begin();
  for (size_t i = 0; i < above && !area.empty(); ++i) {
    if (!Overlap(layout.rects[i], reach)) continue;
    RECT r = layout.rects[i];
    OffsetRect(&r, origin.x, origin.y);
    area.Subtract(gdi::Region(r));
    ++System().visibilitySubtractions;
    reach = area.bounds();
    OffsetRect(&reach, -origin.x, -origin.y);
  }
}

gdi::Region VisibleArea(const Window& w, const RECT& screenRect) {
  if (!IsVisibleChain(w)) return {};
  gdi::Region area(screenRect);
  area.Intersect(System().screen->bounds());
  for (const Window* at = &w;;) {
    SubtractVisibleWindowsAbove(*at, area);
    const Window* parent = Lookup(at->parent);
    if (!parent) break;
    area.Intersect(ClientOnScreen(*parent));
    at = parent;
  }
  return area;
}

// The window's top-level ancestor (itself when it is top-level).
const Window& TopOf(const Window& w) {
  const Window* at = &w;
  while (const Window* parent = Lookup(at->parent)) at = parent;
  return *at;
}

// The client area on screen within the window's own tree: clipped by its
// ancestors, minus its siblings above at every level and its own visible
// children, but not minus the top-level windows above its tree.
gdi::Region VisibleInTree(const Window& w) {
  gdi::Region area(ClientOnScreen(w));
  area.Intersect(System().screen->bounds());
  for (const Window* at = &w;;) {
    const Window* parent = Lookup(at->parent);
    if (!parent) break;
    SubtractVisibleWindowsAbove(*at, area);
    area.Intersect(ClientOnScreen(*parent));
    at = parent;
  }
  for (HWND h : w.children) {
    const Window* c = Lookup(h);
    if ((c->style & WS_VISIBLE) && !(c->exStyle & WS_EX_TRANSPARENT))
      area.Subtract(gdi::Region(WindowRectOnScreen(*c)));
  }
  return area;
}

}  // namespace

void NoteTreeChanged(HWND within) {
  NoteLayoutChanged();
  Window* top = Lookup(within);
  if (!top) return;
  while (Window* parent = Lookup(top->parent)) top = parent;
  top->treeVersion = System().layoutVersion;
}

gdi::Region VisibleWindowRegion(const Window& w) { return VisibleArea(w, WindowRectOnScreen(w)); }

// The fast path keeps the part a window's own tree leaves it until something
// in that tree changes: a screen shown again (a top-level window shown,
// hidden or raised), or a window painted again where nothing moved, takes
// away only the top-level windows above it.
gdi::Region VisibleClientRegion(const Window& w) {
  if (!gdi::FastPathsEnabled()) {
    gdi::Region area = VisibleArea(w, ClientOnScreen(w));
    for (HWND h : w.children) {
      const Window* c = Lookup(h);
      if ((c->style & WS_VISIBLE) && !(c->exStyle & WS_EX_TRANSPARENT))
        area.Subtract(gdi::Region(WindowRectOnScreen(*c)));
    }
    return area;
  }
  if (!IsVisibleChain(w)) return {};
  const Window& top = TopOf(w);
  if (w.visibleInTreeVersion != top.treeVersion || top.treeVersion == 0) {
    w.visibleInTree = VisibleInTree(w);
    w.visibleInTreeVersion = top.treeVersion;
  }
  gdi::Region area = w.visibleInTree;
  SubtractVisibleWindowsAbove(top, area);
  return area;
}

void InvalidateTreeArea(HWND hwnd, const RECT& screenArea) {
  Window* w = Lookup(hwnd);
  if (!w || !(w->style & WS_VISIBLE)) return;
  RECT whole = WindowRectOnScreen(*w), touched;
  if (!(ClientRectInWindow(*w) == RECT{0, 0, whole.Width(), whole.Height()}) &&
      IntersectRect(&touched, whole, screenArea))
    w->framePending = System().framesPending = true;
  RECT client = ClientOnScreen(*w);
  RECT part;
  if (!IntersectRect(&part, client, screenArea)) return;
  OffsetRect(&part, -client.left, -client.top);
  if (!CoversRect(w->update, part)) w->update.Union(gdi::Region(part));
  w->erasePending = true;
  for (HWND child : w->children) InvalidateTreeArea(child, screenArea);
}

void InvalidateBeneath(HWND parent, const RECT& screenArea) {
  WindowSystem& sys = System();
  if (parent) {
    InvalidateTreeArea(parent, screenArea);
    return;
  }
  RECT onScreen;
  if (IntersectRect(&onScreen, screenArea, sys.screen->bounds())) sys.desktopUpdate.Union(gdi::Region(onScreen));
  for (HWND top : sys.topLevel) InvalidateTreeArea(top, screenArea);
}

void NoteScreenPainted(const RECT& screenArea) {
  RECT& dirty = System().screenDirty;
  UnionRect(&dirty, dirty, screenArea);
}

void PaintDesktop() {
  WindowSystem& sys = System();
  if (sys.desktopUpdate.empty()) return;
  gdi::Region area = sys.desktopUpdate;
  sys.desktopUpdate = gdi::Region();
  for (HWND top : sys.topLevel) {
    const Window* w = Lookup(top);
    if (w->style & WS_VISIBLE) area.Subtract(gdi::Region(WindowRectOnScreen(*w)));
  }
  FillScreenArea(area, kDesktopColor);
}

namespace {

bool FindInTree(HWND hwnd, HWND* out) {
  const Window* w = Lookup(hwnd);
  if (!(w->style & WS_VISIBLE)) return false;
  if (!w->update.empty()) {
    *out = hwnd;
    return true;
  }
  for (HWND child : w->children)
    if (FindInTree(child, out)) return true;
  return false;
}

}  // namespace

bool FindWindowToPaint(HWND filter, HWND* out) {
  if (filter) {
    Window* w = Lookup(filter);
    if (!w || w->update.empty() || !IsVisibleChain(*w)) return false;
    *out = filter;
    return true;
  }
  for (HWND top : System().topLevel)
    if (FindInTree(top, out)) return true;
  return false;
}

}  // namespace user

using namespace user;

bool InvalidateRect(HWND hwnd, const RECT* rect, bool erase) {
  Window* w = Lookup(hwnd);
  if (!w) return false;
  RECT client = ClientRectInWindow(*w);
  RECT area{0, 0, client.Width(), client.Height()};
  if (rect && !IntersectRect(&area, area, *rect)) return true;
  w->update.Union(gdi::Region(area));
  w->erasePending = w->erasePending || erase;
  return true;
}

bool ValidateRect(HWND hwnd, const RECT* rect) {
  Window* w = Lookup(hwnd);
  if (!w) return false;
  if (rect) {
    w->update.Subtract(gdi::Region(*rect));
  } else {
    w->update = gdi::Region();
  }
  if (w->update.empty()) w->erasePending = false;
  return true;
}

bool GetUpdateRect(HWND hwnd, RECT* out) {
  Window* w = Lookup(hwnd);
  if (!w || w->update.empty()) {
    if (out) *out = RECT{};
    return false;
  }
  if (out) *out = w->update.bounds();
  return true;
}

bool UpdateWindow(HWND hwnd) {
  Window* w = Lookup(hwnd);
  if (!w) return false;
  if (!w->update.empty() && IsVisibleChain(*w)) SendMessage(hwnd, WM_PAINT, 0, 0);
  return true;
}

bool BeginPaint(HWND hwnd, PAINTSTRUCT* ps) {
  Window* w = Lookup(hwnd);
  if (!w || !ps) return false;
  RECT client = ClientRectInWindow(*w);
  const RECT wholeClient{0, 0, client.Width(), client.Height()};
  gdi::Region area = std::move(w->update);
  area.Intersect(wholeClient);
  bool erase = w->erasePending;
  ++w->paintsBegun;
  w->update = gdi::Region();
  w->erasePending = false;

  POINT origin = ClientOriginOnScreen(*w);
  gdi::Region clip;
  if (CoversRect(area, wholeClient)) {
    clip = VisibleClientRegion(*w);  // a whole window to paint: where it shows is all of it
  } else {
    clip = area;
    clip.Offset(origin.x, origin.y);
    clip.Intersect(VisibleClientRegion(*w));
  }
  w->paintClip = clip;
  ps->hdc = OpenWindowDC(hwnd, origin, clip);
  ps->rcPaint = area.bounds();
  ps->fErase = false;
  if (erase) ps->fErase = SendMessage(hwnd, WM_ERASEBKGND, static_cast<WPARAM>(ps->hdc.value), 0) == 0;
  return true;
}

bool EndPaint(HWND hwnd, const PAINTSTRUCT* ps) {
  if (!Lookup(hwnd) || !ps) return false;
  return CloseWindowDC(ps->hdc);
}

bool PaintClientPixels(HWND hwnd, const gdi::Bitmap& client) {
  Window* w = Lookup(hwnd);
  if (!w) return false;
  gdi::Bitmap& screen = *System().screen;
  POINT origin = ClientOriginOnScreen(*w);
  gdi::Region area = w->paintClip;
  area.Intersect(screen.bounds());
  area.Intersect(RECT{origin.x, origin.y, origin.x + client.width(), origin.y + client.height()});
  for (const RECT& r : area.Rects()) {
    for (int32_t y = r.top; y < r.bottom; ++y) {
      const gdi::Pixel* from = client.row(y - origin.y) + (r.left - origin.x);
      std::copy(from, from + r.Width(), screen.row(y) + r.left);
    }
  }
  NoteScreenPainted(area.bounds());
  return true;
}
