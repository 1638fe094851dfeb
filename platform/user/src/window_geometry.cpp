// Where windows are: rectangles, stacking, visibility and the enabled state.
#include <algorithm>

#include "user/capture.h"
#include "user/focus.h"
#include "user/message_loop.h"
#include "user/paint.h"
#include "window_system.h"

namespace user {

// The frame thickness each style adds around the client area; a caption adds
// its bar on top of the frame.
RECT NonClientInsets(DWORD style, DWORD exStyle) {
  // Only one frame style counts, checked in this order; e.g. WS_THICKFRAME plus WS_EX_CLIENTEDGE
  // and a full caption gives {6, 24, 6, 6} from the metrics 4, 2 and 18.
  int32_t frame = 0;
  if (style & WS_THICKFRAME) frame = GetSystemMetrics(SM_CXFRAME);
  else if ((style & WS_DLGFRAME) || (exStyle & WS_EX_DLGMODALFRAME)) frame = GetSystemMetrics(SM_CXDLGFRAME);
  else if (style & WS_BORDER) frame = GetSystemMetrics(SM_CXBORDER);
  if (exStyle & WS_EX_CLIENTEDGE) frame += 2;
  // Every bit of WS_CAPTION must be set; a style holding only part of it adds no bar.
  int32_t caption = ((style & WS_CAPTION) == WS_CAPTION) ? GetSystemMetrics(SM_CYCAPTION) : 0;
  return RECT{frame, frame + caption, frame, frame};
}

RECT ClientRectInWindow(const Window& w) {
  RECT in = NonClientInsets(w.style, w.exStyle);
  RECT client{in.left, in.top, w.rect.Width() - in.right, w.rect.Height() - in.bottom};
  // A window smaller than its insets gets an empty client at the inset corner, never a negative
  // one; e.g. a 5-pixel-wide thick frame gives left 4, and right is clamped from 1 to 4.
  if (client.right < client.left) client.right = client.left;
  if (client.bottom < client.top) client.bottom = client.top;
  return client;
}

// Recurses through WindowRectOnScreen, which asks for the parent's origin, so the cost grows with
// the depth of the window in its tree.
POINT ClientOriginOnScreen(const Window& w) {
  RECT screen = WindowRectOnScreen(w);
  RECT client = ClientRectInWindow(w);
  return POINT{screen.left + client.left, screen.top + client.top};
}

RECT WindowRectOnScreen(const Window& w) {
  // w.rect holds the window in its parent's client coordinates; a top-level window's rect is
  // already in screen coordinates.
  RECT r = w.rect;
  if (Window* p = Lookup(w.parent)) {
    POINT origin = ClientOriginOnScreen(*p);
    OffsetRect(&r, origin.x, origin.y);
  }
  return r;
}

bool IsVisibleChain(const Window& w) {
  for (const Window* at = &w; at; at = Lookup(at->parent))
    if (!(at->style & WS_VISIBLE)) return false;
  return true;
}

// Returns the live list, topmost first, which is the order that hit testing and restacking rely
// on; editing it restacks the window.
std::vector<HWND>& SiblingList(const Window& w) {
  if (Window* p = Lookup(w.parent)) return p->children;
  return System().topLevel;
}

}  // namespace user

using namespace user;

namespace {

// A top-level window shown or hidden changes no tree: its windows keep what
// their own tree leaves them.
void NoteVisibilityChanged(const Window& w) {
  if (w.parent) {
    NoteTreeChanged(w.handle);
  } else {
    NoteLayoutChanged();
  }
}

// Moves, resizes and restacks; repaints what the window leaves and where it lands.
void ApplyPlacement(HWND hwnd, HWND insertAfter, const RECT& rect, UINT flags) {
  Window* w = Lookup(hwnd);
  // The old screen rectangle and visibility are taken before anything changes, so that the vacated
  // area can be repainted afterwards.
  RECT oldScreen = WindowRectOnScreen(*w);
  RECT oldRect = w->rect;
  bool visible = IsVisibleChain(*w);
  if (!(flags & SWP_NOZORDER)) {
    auto& siblings = SiblingList(*w);
    // The window is removed first so that the insertion point is found without it. An insertAfter
    // that is not among the siblings, including the window itself, puts it on top.
    siblings.erase(std::remove(siblings.begin(), siblings.end(), hwnd), siblings.end());
    auto at = siblings.begin();
    if (insertAfter == HWND_BOTTOM) at = siblings.end();
    else if (insertAfter != HWND_TOP) {
      at = std::find(siblings.begin(), siblings.end(), insertAfter);
      at = at == siblings.end() ? siblings.begin() : at + 1;
    }
    siblings.insert(at, hwnd);
  }
  w->rect = rect;
  // Marks the tree as changed so that cached visible areas are rebuilt before the invalidation
  // below reads them.
  NoteTreeChanged(hwnd);
  if (visible) {
    // The parent's area under the old spot is invalidated (the desktop as well for a top-level
    // window), then the window's whole new spot.
    InvalidateBeneath(w->parent, oldScreen);
    InvalidateTreeArea(hwnd, WindowRectOnScreen(*w));
  }
  bool moved = rect.left != oldRect.left || rect.top != oldRect.top;
  bool sized = rect.Width() != oldRect.Width() || rect.Height() != oldRect.Height();
  if (sized) {
    RECT client = ClientRectInWindow(*w);
    // WM_SIZE carries the new client size, with each dimension truncated to 16 bits by MAKELPARAM.
    SendMessage(hwnd, WM_SIZE, SIZE_RESTORED,
                MAKELPARAM(static_cast<WORD>(client.Width()), static_cast<WORD>(client.Height())));
  }
  if (moved) {
    // The handle is looked up again after WM_SIZE; if it no longer resolves, no WM_MOVE is sent.
    if (Window* again = Lookup(hwnd)) {
      RECT client = ClientRectInWindow(*again);
      // Reports the client origin in the parent's coordinates, which is the window's origin plus
      // its insets.
      SendMessage(hwnd, WM_MOVE, 0,
                  MAKELPARAM(static_cast<WORD>(again->rect.left + client.left),
                             static_cast<WORD>(again->rect.top + client.top)));
    }
  }
}

}  // namespace

bool SetWindowPos(HWND hwnd, HWND insertAfter, int32_t x, int32_t y, int32_t cx, int32_t cy, UINT flags) {
  Window* w = Lookup(hwnd);
  if (!w) return false;
  RECT rect = w->rect;
  // SWP_NOMOVE keeps the corner and SWP_NOSIZE keeps the size; a negative size is clamped to 0.
  if (!(flags & SWP_NOMOVE)) OffsetRect(&rect, x - rect.left, y - rect.top);
  if (!(flags & SWP_NOSIZE)) {
    rect.right = rect.left + std::max(cx, 0);
    rect.bottom = rect.top + std::max(cy, 0);
  }
  ApplyPlacement(hwnd, insertAfter, rect, flags);
  // Show or hide is applied after placement, so the placement's repaint uses the visibility from
  // before this call.
  if (flags & SWP_SHOWWINDOW) ShowWindow(hwnd, (flags & SWP_NOACTIVATE) ? SW_SHOWNA : SW_SHOW);
  if (flags & SWP_HIDEWINDOW) ShowWindow(hwnd, SW_HIDE);
  return true;
}

bool MoveWindow(HWND hwnd, int32_t x, int32_t y, int32_t width, int32_t height, bool repaint) {
  // SWP_NOZORDER leaves the stacking unchanged, so the HWND_TOP passed here has no effect.
  return SetWindowPos(hwnd, HWND_TOP, x, y, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
}

bool GetWindowRect(HWND hwnd, RECT* out) {
  Window* w = Lookup(hwnd);
  if (!w || !out) return false;
  *out = WindowRectOnScreen(*w);
  return true;
}

bool GetClientRect(HWND hwnd, RECT* out) {
  Window* w = Lookup(hwnd);
  if (!w || !out) return false;
  RECT client = ClientRectInWindow(*w);
  *out = RECT{0, 0, client.Width(), client.Height()};
  return true;
}

bool ClientToScreen(HWND hwnd, POINT* p) {
  Window* w = Lookup(hwnd);
  if (!w || !p) return false;
  POINT origin = ClientOriginOnScreen(*w);
  p->x += origin.x;
  p->y += origin.y;
  return true;
}

bool ScreenToClient(HWND hwnd, POINT* p) {
  Window* w = Lookup(hwnd);
  if (!w || !p) return false;
  POINT origin = ClientOriginOnScreen(*w);
  p->x -= origin.x;
  p->y -= origin.y;
  return true;
}

bool MapWindowPoints(HWND from, HWND to, POINT* points, int32_t count) {
  // A null handle stands for the screen on either side. A null points array is accepted only when
  // count is 0 or less.
  if ((from && !Lookup(from)) || (to && !Lookup(to)) || (!points && count > 0)) return false;
  // The offset is from's client origin minus to's; e.g. from at (100,50) and to at (30,20) give
  // (70,30).
  POINT offset{0, 0};
  if (from) ClientToScreen(from, &offset);
  if (to) {
    POINT target{0, 0};
    ClientToScreen(to, &target);
    offset.x -= target.x;
    offset.y -= target.y;
  }
  for (int32_t i = 0; i < count; ++i) {
    points[i].x += offset.x;
    points[i].y += offset.y;
  }
  return true;
}

// Grows a client rectangle into a window rectangle by the same insets that ClientRectInWindow
// removes.
bool AdjustWindowRectEx(RECT* rect, DWORD style, DWORD exStyle) {
  if (!rect) return false;
  RECT in = NonClientInsets(style, exStyle);
  rect->left -= in.left;
  rect->top -= in.top;
  rect->right += in.right;
  rect->bottom += in.bottom;
  return true;
}

bool ShowWindow(HWND hwnd, int command) {
  Window* w = Lookup(hwnd);
  if (!w) return false;
  bool wasVisible = (w->style & WS_VISIBLE) != 0;
  bool show = command != SW_HIDE;
  // Only top-level windows are activated, and only when shown without SW_SHOWNA, SW_SHOWNOACTIVATE
  // or WS_EX_NOACTIVATE.
  bool activate =
      show && !w->parent && command != SW_SHOWNA && command != SW_SHOWNOACTIVATE && !(w->exStyle & WS_EX_NOACTIVATE);

  // Maximizing fills the screen without restacking. If the handle no longer resolves after
  // placement, the old visibility is returned and nothing else is done.
  if (command == SW_SHOWMAXIMIZED && !w->parent) {
    SIZE screen{System().screen->width(), System().screen->height()};
    ApplyPlacement(hwnd, HWND_TOP, RECT{0, 0, screen.cx, screen.cy}, SWP_NOZORDER);
    if (!(w = Lookup(hwnd))) return wasVisible;
  }
  if (show != wasVisible) {
    // WM_SHOWWINDOW goes out before the style changes, and the window is looked up again
    // afterwards.
    SendMessage(hwnd, WM_SHOWWINDOW, show ? 1 : 0, 0);
    if (!(w = Lookup(hwnd))) return wasVisible;
    if (show) {
      w->style |= WS_VISIBLE;
      System().framesPending = true;  // frames left pending while it was hidden may show now
      NoteVisibilityChanged(*w);
      // Repainted only when every ancestor is also visible.
      if (IsVisibleChain(*w)) InvalidateTreeArea(hwnd, WindowRectOnScreen(*w));
    } else {
      // Read before the flag is cleared, so the area beneath is invalidated only if the window was
      // actually on screen.
      bool wasOnScreen = IsVisibleChain(*w);
      w->style &= ~WS_VISIBLE;
      NoteVisibilityChanged(*w);
      if (wasOnScreen) InvalidateBeneath(w->parent, WindowRectOnScreen(*w));
      ForgetWindowInInputState(hwnd, false);
    }
  }
  if (activate) SetActiveWindow(hwnd);
  // Returns the earlier visibility, not whether the call succeeded.
  return wasVisible;
}

bool IsWindowVisible(HWND hwnd) {
  Window* w = Lookup(hwnd);
  return w && IsVisibleChain(*w);
}

bool EnableWindow(HWND hwnd, bool enable) {
  Window* w = Lookup(hwnd);
  if (!w) return false;
  bool wasDisabled = (w->style & WS_DISABLED) != 0;
  // When there is no change, the current state is returned without sending WM_ENABLE.
  if (wasDisabled == !enable) return wasDisabled;
  if (enable) {
    w->style &= ~WS_DISABLED;
  } else {
    w->style |= WS_DISABLED;
    HWND focus = System().focus;
    // Disabling takes focus from the window or any of its children, and releases capture if the
    // window held it.
    if (focus == hwnd || IsChild(hwnd, focus)) SetFocus(nullptr);
    if (System().capture == hwnd) ReleaseCapture();
  }
  SendMessage(hwnd, WM_ENABLE, enable ? 1 : 0, 0);
  return wasDisabled;
}

bool IsWindowEnabled(HWND hwnd) {
  Window* w = Lookup(hwnd);
  return w && !(w->style & WS_DISABLED);
}

namespace {

// Children are checked topmost first; the first visible, opaque child holding the point is taken,
// and the search descends into it.
HWND ChildUnder(const Window& parent, POINT screen) {
  POINT origin = ClientOriginOnScreen(parent);
  RECT client = ClientRectInWindow(parent);
  OffsetRect(&client, origin.x - client.left, origin.y - client.top);
  if (!PtInRect(client, screen)) return nullptr;  // children show only inside the client area
  for (HWND h : parent.children) {
    Window* c = Lookup(h);
    if (!(c->style & WS_VISIBLE) || (c->exStyle & WS_EX_TRANSPARENT) || !PtInRect(WindowRectOnScreen(*c), screen))
      continue;
    if (c->style & WS_DISABLED) return nullptr;  // a disabled control swallows nothing: its parent gets it
    HWND deeper = ChildUnder(*c, screen);
    // A child with no deeper hit is itself the answer.
    return deeper ? deeper : h;
  }
  return nullptr;
}

}  // namespace

HWND WindowFromPoint(POINT screen) {
  // Topmost first; the first visible top-level window whose rectangle holds the point wins, even
  // when the point lies on its frame.
  for (HWND h : System().topLevel) {
    Window* w = Lookup(h);
    if (!(w->style & WS_VISIBLE) || !PtInRect(WindowRectOnScreen(*w), screen)) continue;
    HWND child = ChildUnder(*w, screen);
    return child ? child : h;
  }
  return nullptr;
}
