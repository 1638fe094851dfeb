// Creation, destruction and the parent/child/sibling relations.
#include <algorithm>

#include "user/focus.h"
#include "user/message_loop.h"
#include "user/paint.h"
#include "window_system.h"

using namespace user;

namespace {

// Sends WM_SIZE with the client width and height, then WM_MOVE with the client origin in the
// parent's client coordinates (for example rect.left 10 and a client inset of 3 give x 13). Each
// value is cut to 16 bits. Everything is read from the window before the first send, so a
// procedure that destroys it leaves nothing stale in use.
void SendSizeAndMove(HWND hwnd) {
  Window* w = Lookup(hwnd);
  if (!w) return;
  RECT client = ClientRectInWindow(*w);
  POINT origin{w->rect.left + client.left, w->rect.top + client.top};
  SendMessage(hwnd, WM_SIZE, SIZE_RESTORED,
              MAKELPARAM(static_cast<WORD>(client.Width()), static_cast<WORD>(client.Height())));
  SendMessage(hwnd, WM_MOVE, 0, MAKELPARAM(static_cast<WORD>(origin.x), static_cast<WORD>(origin.y)));
}

// Lists the window before its children, and those front first, so parents always come before their
// descendants. A handle is listed even when it no longer resolves. DestroyWindow relies on this
// order: it sends WM_DESTROY top-down and walks the list backwards for WM_NCDESTROY.
void CollectSubtree(HWND hwnd, std::vector<HWND>& out) {
  out.push_back(hwnd);
  if (Window* w = Lookup(hwnd))
    for (HWND child : std::vector<HWND>(w->children)) CollectSubtree(child, out);
}

}  // namespace

// Returns null for an unregistered class, a parent that is gone, WS_CHILD without a parent, or a
// used-up handle counter. Otherwise the window is built and linked in, and WM_NCCREATE, WM_CREATE,
// WM_SIZE and WM_MOVE are sent. Only then is it shown.
HWND CreateWindowEx(DWORD exStyle, std::string_view className, std::string_view windowName, DWORD style, int32_t x,
                    int32_t y, int32_t width, int32_t height, HWND parent, int32_t id, const void* instance,
                    void* createParam) {
  WindowSystem& sys = System();
  auto cls = sys.classes.find(std::string(className));
  if (cls == sys.classes.end()) return nullptr;
  if (parent && !Lookup(parent)) return nullptr;
  if ((style & WS_CHILD) && !parent) return nullptr;
  // The counter wraps to 0 after its last value, and from then on creation fails rather than
  // handing out a handle a second time.
  if (sys.nextHandle == 0) return nullptr;  // every handle has been used once

  auto window = std::make_unique<Window>();
  HWND hwnd{sys.nextHandle++};
  window->handle = hwnd;
  window->windowClass = cls->second.wc;
  window->className = cls->second.name;
  window->proc = cls->second.wc->lpfnWndProc;
  window->text = std::string(windowName);
  // ShowWindow at the end sets WS_VISIBLE, so showing and its repaint happen only once WM_CREATE
  // has succeeded.
  window->style = style & ~WS_VISIBLE;  // shown at the end, after WM_CREATE
  window->exStyle = exStyle;
  window->id = id;
  // A non-child given a parent becomes top-level and is owned by that parent's top-level window,
  // not parented.
  window->parent = (style & WS_CHILD) ? parent : HWND();
  if (!(style & WS_CHILD) && parent) window->owner = GetTopLevelWindow(parent);
  // Negative sizes clamp to zero: width -5 at x 10 gives left and right both 10.
  window->rect = RECT{x, y, x + std::max(width, 0), y + std::max(height, 0)};
  // Rounds the class's extra bytes up to whole LONG_PTR slots: with an 8-byte LONG_PTR, 12 bytes
  // give (12 + 7) / 8 = 2 slots, all zero.
  window->extra.assign((cls->second.wc->cbWndExtra + sizeof(LONG_PTR) - 1) / sizeof(LONG_PTR), 0);
  sys.windows[hwnd.id] = std::move(window);

  // Children join below their older siblings (so creation order is tab and
  // stacking order); top-level windows join in front.
  if (Window* p = Lookup(parent); p && (style & WS_CHILD)) {
    p->children.push_back(hwnd);
  } else {
    sys.topLevel.insert(sys.topLevel.begin(), hwnd);
  }
  NoteTreeChanged(hwnd);

  // The name is copied so CREATESTRUCT gets a null-terminated string that stays alive for both
  // messages, which a string_view does not promise.
  std::string nameCopy(windowName);
  CREATESTRUCT cs;
  cs.lpCreateParams = createParam;
  cs.hInstance = instance;
  cs.id = id;
  cs.hwndParent = parent;
  cs.x = x, cs.y = y, cs.cx = width, cs.cy = height;
  cs.style = style;
  cs.lpszName = nameCopy.c_str();
  cs.lpszClass = cls->second.name.c_str();
  cs.dwExStyle = exStyle;
  // A zero reply to WM_NCCREATE or a -1 reply to WM_CREATE fails the creation, and the half-made
  // window is destroyed with the usual messages.
  if (!SendMessage(hwnd, WM_NCCREATE, 0, reinterpret_cast<LPARAM>(&cs)) ||
      SendMessage(hwnd, WM_CREATE, 0, reinterpret_cast<LPARAM>(&cs)) == -1) {
    DestroyWindow(hwnd);
    return nullptr;
  }
  SendSizeAndMove(hwnd);
  // A WM_SIZE or WM_MOVE handler may have destroyed the window, so it is looked up again before it
  // is shown.
  if (!Lookup(hwnd)) return nullptr;
  // Children are shown without activation; top-level windows with SW_SHOW.
  if (style & WS_VISIBLE) ShowWindow(hwnd, (style & WS_CHILD) ? SW_SHOWNA : SW_SHOW);
  return Lookup(hwnd) ? hwnd : HWND();
}

// Returns false for an unknown handle, or for a window already being destroyed, which stops
// re-entrant calls made from WM_DESTROY handlers.
bool DestroyWindow(HWND hwnd) {
  Window* w = Lookup(hwnd);
  if (!w || w->destroying) return false;
  WindowSystem& sys = System();

  // Windows it owns go first.
  std::vector<HWND> owned;
  // Owned windows are gathered first because destroying them edits topLevel while it would be
  // walked.
  for (HWND top : sys.topLevel)
    if (Lookup(top)->owner == hwnd) owned.push_back(top);
  for (HWND o : owned) DestroyWindow(o);
  // An owned window's procedure may have destroyed this window meanwhile, so it is looked up
  // again.
  if (!(w = Lookup(hwnd)) || w->destroying) return false;

  std::vector<HWND> subtree;
  CollectSubtree(hwnd, subtree);
  // The whole subtree is marked before any message goes out, so a nested DestroyWindow on any part
  // of it returns false.
  for (HWND h : subtree)
    if (Window* d = Lookup(h)) d->destroying = true;

  // What the window covered is invalidated while its geometry can still be read, and only if it
  // was actually on screen.
  if (IsVisibleChain(*w)) InvalidateBeneath(w->parent, WindowRectOnScreen(*w));
  for (HWND h : subtree) ForgetWindowInInputState(h, true);

  // WM_DESTROY goes parent first; device contexts are closed; WM_NCDESTROY then goes to the
  // deepest windows first.
  for (HWND h : subtree) SendMessage(h, WM_DESTROY, 0, 0);
  for (HWND h : subtree) CloseWindowDCsOf(h);
  for (auto it = subtree.rbegin(); it != subtree.rend(); ++it) SendMessage(*it, WM_NCDESTROY, 0, 0);

  HWND parent;
  if (Window* top = Lookup(hwnd)) {
    parent = top->parent;
    auto& siblings = SiblingList(*top);
    siblings.erase(std::remove(siblings.begin(), siblings.end(), hwnd), siblings.end());
  }
  // Erasing frees every Window of the subtree; any Window* still held is dangling from here on.
  for (HWND h : subtree) sys.windows.erase(h.id);
  NoteTreeChanged(parent);  // only the layout version when it was top-level
  // Messages queued for the dead windows go with them.
  std::erase_if(sys.queue, [](const WindowSystem::Queued& q) { return q.msg.hwnd && !Lookup(q.msg.hwnd); });
  return true;
}

bool IsWindow(HWND hwnd) { return Lookup(hwnd) != nullptr; }

HWND GetParent(HWND hwnd) {
  Window* w = Lookup(hwnd);
  return w ? w->parent : HWND();
}

// A top-level window returns itself; a dead handle returns an empty handle.
HWND GetTopLevelWindow(HWND hwnd) {
  Window* w = Lookup(hwnd);
  while (w && w->parent) w = Lookup(w->parent);
  return w ? w->handle : HWND();
}

// True for any descendant, not only direct children. The walk starts at hwnd's parent, so a window
// is never its own child.
bool IsChild(HWND parent, HWND hwnd) {
  Window* w = Lookup(hwnd);
  while (w && w->parent) {
    if (w->parent == parent) return true;
    w = Lookup(w->parent);
  }
  return false;
}

// GW_CHILD gives the front child. GW_HWNDNEXT moves towards the back of the siblings list,
// GW_HWNDPREV towards the front, and each returns empty at the end of the list.
HWND GetWindow(HWND hwnd, UINT relation) {
  Window* w = Lookup(hwnd);
  if (!w) return nullptr;
  if (relation == GW_CHILD) return w->children.empty() ? HWND() : w->children.front();
  if (relation == GW_OWNER) return w->owner;
  const auto& siblings = SiblingList(*w);
  auto at = std::find(siblings.begin(), siblings.end(), hwnd);
  switch (relation) {
    case GW_HWNDFIRST: return siblings.front();
    case GW_HWNDLAST: return siblings.back();
    case GW_HWNDNEXT: return (at + 1 < siblings.end()) ? *(at + 1) : HWND();
    case GW_HWNDPREV: return at != siblings.begin() ? *(at - 1) : HWND();
    default: return nullptr;
  }
}

// Only direct children are searched, front first; when ids repeat, the frontmost match wins.
HWND GetDlgItem(HWND parent, int32_t id) {
  Window* p = Lookup(parent);
  if (!p) return nullptr;
  for (HWND child : p->children)
    if (Lookup(child)->id == id) return child;
  return nullptr;
}

int32_t GetDlgCtrlID(HWND hwnd) {
  Window* w = Lookup(hwnd);
  return w ? w->id : 0;
}

// The text is stored by the procedure's WM_SETTEXT handling, so the result is its reply being
// nonzero. The copy gives it a terminated string.
bool SetWindowText(HWND hwnd, std::string_view text) {
  if (!Lookup(hwnd)) return false;
  std::string copy(text);
  return SendMessage(hwnd, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(copy.c_str())) != 0;
}

std::string GetWindowText(HWND hwnd) {
  Window* w = Lookup(hwnd);
  return w ? w->text : std::string();
}

// The named indices come first. Any other index is a byte offset into the extra slots and must be
// non-negative, a multiple of sizeof(LONG_PTR) and inside the slots. With an 8-byte LONG_PTR, 8
// reads slot 1, while 4 or an offset past the end reads 0.
LONG_PTR GetWindowLongPtr(HWND hwnd, int index) {
  Window* w = Lookup(hwnd);
  if (!w) return 0;
  switch (index) {
    case GWLP_WNDPROC: return reinterpret_cast<LONG_PTR>(w->proc);
    case GWLP_ID: return w->id;
    case GWL_STYLE: return static_cast<LONG_PTR>(w->style);
    case GWL_EXSTYLE: return static_cast<LONG_PTR>(w->exStyle);
    case GWLP_USERDATA: return w->userData;
  }
  size_t slot = static_cast<size_t>(index) / sizeof(LONG_PTR);
  if (index < 0 || index % sizeof(LONG_PTR) != 0 || slot >= w->extra.size()) return 0;
  return w->extra[slot];
}

LONG_PTR SetWindowLongPtr(HWND hwnd, int index, LONG_PTR value) {
  Window* w = Lookup(hwnd);
  if (!w) return 0;
  // The old value is read through the getter, so a bad extra offset yields 0 here too.
  LONG_PTR old = GetWindowLongPtr(hwnd, index);
  switch (index) {
    case GWLP_WNDPROC:
      // A null procedure is refused: the old one stays and 0 comes back.
      if (value) w->proc = reinterpret_cast<WNDPROC>(value);
      return value ? old : 0;
    case GWLP_ID: w->id = static_cast<int32_t>(value); return old;
    // Visibility and the enabled state change through their own calls, which
    // repaint and move the focus; the style word keeps the rest.
    case GWL_STYLE:
      // For example, setting a value with WS_VISIBLE on a hidden window leaves it hidden.
      w->style = (static_cast<DWORD>(value) & ~(WS_VISIBLE | WS_DISABLED)) | (w->style & (WS_VISIBLE | WS_DISABLED));
      // A new style can change the frame insets and what hides what, so the layout caches of its
      // tree go stale.
      NoteTreeChanged(hwnd);
      return old;
    case GWL_EXSTYLE:
      w->exStyle = static_cast<DWORD>(value);
      NoteTreeChanged(hwnd);
      return old;
    case GWLP_USERDATA: w->userData = value; return old;
  }
  size_t slot = static_cast<size_t>(index) / sizeof(LONG_PTR);
  // An out-of-range extra offset writes nothing and returns 0, the same as a zero slot's old
  // value.
  if (index < 0 || index % sizeof(LONG_PTR) != 0 || slot >= w->extra.size()) return 0;
  w->extra[slot] = value;
  return old;
}
