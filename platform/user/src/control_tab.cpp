// The tab strip: a row of labelled tabs over a display area where the owner
// shows the page of the chosen tab.
#include <algorithm>

#include "control_painting.h"
#include "control_state.h"
#include "dialog_state.h"
#include "gdi/font_engine.h"
#include "gdi/objects.h"
#include "standard_controls.h"
#include "user/controls.h"
#include "user/focus.h"
#include "user/message_loop.h"
#include "user/paint.h"
#include "user/virtual_keys.h"

namespace user {
namespace {

// Gives 12 extra pixels of width per tab, so a label measuring 40 pixels makes a tab 52 pixels
// wide.
constexpr int32_t kTabPadding = 6;  // pixels either side of a tab's label
constexpr int32_t kRaise = 2;       // the chosen tab stands this much higher

// The label text can hold & mnemonic markers, which are stripped only when measuring; param is the
// caller's value, handed back by TCM_GETITEM.
struct Tab {
  std::string text;
  LPARAM param = 0;
};

// Tabs are kept left to right in display order, and selected indexes into them. The first insert
// sets selected to 0, and TCM_DELETEALLITEMS sets it to -1.
struct TabState {
  std::vector<Tab> tabs;
  intptr_t selected = -1;
};

// TabRects, Paint and TCM_ADJUSTRECT all use this row height, the control font's character height
// plus 6, so they agree on where the body starts.
int32_t TabHeight(HWND hwnd) { return gdi::RealizedFont::Realize(ControlFont(hwnd))->metrics().tmHeight + 6; }

// The tabs' rectangles in client coordinates, left to right.
std::vector<RECT> TabRects(HWND hwnd, const TabState& state) {
  auto font = gdi::RealizedFont::Realize(ControlFont(hwnd));
  std::vector<RECT> rects;
  // Tabs begin 2 pixels in and kRaise pixels down, which leaves room for the chosen tab to grow.
  // For example, a 52-pixel tab spans x 2 to 54, and the next tab starts at 54.
  int32_t x = 2, height = TabHeight(hwnd);
  for (const Tab& tab : state.tabs) {
    int32_t width = font->Measure(WithoutMnemonic(tab.text)).cx + 2 * kTabPadding;
    rects.push_back(RECT{x, kRaise, x + width, kRaise + height});
    x += width;
  }
  return rects;
}

// Builds the header on the stack and sends it to the parent. A nonzero reply becomes true, which
// for TCN_SELCHANGING means the parent refuses the change.
bool Notify(HWND hwnd, UINT code) {
  NMHDR header{hwnd, static_cast<uintptr_t>(GetDlgCtrlID(hwnd)), code};
  return SendMessage(GetParent(hwnd), WM_NOTIFY, header.idFrom, reinterpret_cast<LPARAM>(&header)) != 0;
}

// A choice by the user: the owner may refuse it (TCN_SELCHANGING) and hears of it after.
void ChooseByUser(HWND hwnd, TabState& state, intptr_t index) {
  // An out-of-range index (such as Left on the first tab) or the tab that is already chosen sends
  // no notification at all.
  if (index < 0 || index >= static_cast<intptr_t>(state.tabs.size()) || index == state.selected) return;
  // When the parent refuses, the selection stays as it was and TCN_SELCHANGE is not sent.
  if (Notify(hwnd, TCN_SELCHANGING)) return;
  state.selected = index;
  InvalidateRect(hwnd, nullptr, true);
  // Sent after the state changes, so a parent that asks TCM_GETCURSEL here gets the new index.
  Notify(hwnd, TCN_SELCHANGE);
}

void Paint(HWND hwnd, const TabState& state, ControlPainter& p) {
  RECT r;
  GetClientRect(hwnd, &r);
  std::vector<RECT> rects = TabRects(hwnd, state);
  // The body starts just below the unraised tabs, so the chosen tab, lifted kRaise, overlaps
  // nothing above it.
  int32_t bodyTop = kRaise + TabHeight(hwnd);
  RECT body{r.left, bodyTop, r.right, r.bottom};
  p.RaisedEdge(body);
  for (size_t i = 0; i < rects.size(); ++i) {
    RECT tab = rects[i];
    bool chosen = static_cast<intptr_t>(i) == state.selected;
    // The chosen tab grows kRaise on each side and rises kRaise: a tab at x 2..54, top 2 becomes x
    // 0..56, top 0.
    if (chosen) InflateRect(&tab, kRaise, 0), tab.top -= kRaise;
    // Top and sides only: the tab opens into the body.
    p.Fill(RECT{tab.left, tab.top, tab.right, tab.bottom + (chosen ? 1 : 0)}, GetSysColor(COLOR_BTNFACE));
    // The highlight runs along the top and left edges, the dark shadow along the right edge, and
    // the plain shadow one pixel inside it.
    p.Fill(RECT{tab.left, tab.top, tab.right - 1, tab.top + 1}, GetSysColor(COLOR_BTNHIGHLIGHT));
    p.Fill(RECT{tab.left, tab.top, tab.left + 1, tab.bottom}, GetSysColor(COLOR_BTNHIGHLIGHT));
    p.Fill(RECT{tab.right - 1, tab.top + 1, tab.right, tab.bottom}, GetSysColor(COLOR_3DDKSHADOW));
    p.Fill(RECT{tab.right - 2, tab.top + 1, tab.right - 1, tab.bottom}, GetSysColor(COLOR_BTNSHADOW));
    // Paints over the body's top edge under the chosen tab, 2 pixels deep, so the tab reads as
    // joined to the body.
    if (chosen) p.Fill(RECT{tab.left + 1, tab.bottom, tab.right - 2, tab.bottom + 2}, GetSysColor(COLOR_BTNFACE));
    p.Label(tab, state.tabs[i].text, GetSysColor(COLOR_BTNTEXT), 1);
    // Only the chosen tab gets the focus rectangle, and only while the control has the focus. The
    // WM_SETFOCUS/WM_KILLFOCUS repaint below adds and removes it.
    if (chosen && GetFocus() == hwnd) {
      RECT focus = tab;
      InflateRect(&focus, -3, -3);
      p.dc().DrawFocusRect(focus);
    }
  }
}

}  // namespace

LRESULT TabControlProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  // The state is made on WM_NCCREATE, before the lookup below. Messages that arrive with no state
  // (after WM_NCDESTROY) go to DefWindowProc.
  if (message == WM_NCCREATE) AttachControlState<TabState>(hwnd);
  TabState* state = ControlStateOf<TabState>(hwnd);
  if (!state) return DefWindowProc(hwnd, message, wParam, lParam);
  // Read before the switch, so count is the size before this message inserts or erases anything.
  auto count = static_cast<intptr_t>(state->tabs.size());
  auto index = static_cast<intptr_t>(wParam);
  switch (message) {
    // Claims the arrow keys so IsDialogMessage passes them here instead of moving the focus within
    // the group.
    case WM_GETDLGCODE: return DLGC_WANTARROWS;
    case TCM_GETITEMCOUNT: return count;
    case TCM_INSERTITEM: {
      auto* item = reinterpret_cast<const TCITEM*>(lParam);
      if (!item) return -1;
      // A negative index inserts at the front and a too-large one appends; the position actually
      // used is returned.
      index = std::clamp<intptr_t>(index, 0, count);
      // Without TCIF_TEXT, or with a null pszText, the label is empty.
      state->tabs.insert(state->tabs.begin() + index,
                         Tab{(item->mask & TCIF_TEXT) && item->pszText ? item->pszText : "",
                             (item->mask & TCIF_PARAM) ? item->lParam : 0});
      // The first tab is selected without any notification. If a tab is inserted at or before the
      // selected one, the selection shifts right with it: selected 1, insert at 0, selected
      // becomes 2.
      if (state->selected < 0) state->selected = 0;
      else if (state->selected >= index && count > 0) ++state->selected;
      InvalidateRect(hwnd, nullptr, true);
      return index;
    }
    case TCM_GETITEM: {
      auto* item = reinterpret_cast<TCITEM*>(lParam);
      if (!item || index < 0 || index >= count) return 0;
      // Fills lParam and pszText whatever the mask says.
      item->lParam = state->tabs[static_cast<size_t>(index)].param;
      item->pszText = state->tabs[static_cast<size_t>(index)].text.c_str();  // valid until the tab changes
      return 1;
    }
    case TCM_DELETEITEM:
      if (index < 0 || index >= count) return 0;
      state->tabs.erase(state->tabs.begin() + index);
      // A selection on the last index moves back to the new last index; with 3 tabs and selected
      // 2, any deletion leaves 1. Deleting the only tab leaves -1.
      if (state->selected >= count - 1) state->selected = count - 2;
      InvalidateRect(hwnd, nullptr, true);
      return 1;
    case TCM_DELETEALLITEMS:
      state->tabs.clear();
      state->selected = -1;
      InvalidateRect(hwnd, nullptr, true);
      return 1;
    case TCM_GETCURSEL: return state->selected;
    case TCM_SETCURSEL: {
      // From code: no notification.
      if (index < 0 || index >= count) return -1;
      intptr_t old = state->selected;
      state->selected = index;
      InvalidateRect(hwnd, nullptr, true);
      return old;
    }
    case TCM_GETITEMRECT: {
      // Gives the tab's unraised rectangle in client coordinates, even for the chosen tab.
      std::vector<RECT> rects = TabRects(hwnd, *state);
      if (index < 0 || index >= count || !lParam) return 0;
      *reinterpret_cast<RECT*>(lParam) = rects[static_cast<size_t>(index)];
      return 1;
    }
    case TCM_ADJUSTRECT: {
      auto* r = reinterpret_cast<RECT*>(lParam);
      if (!r) return 0;
      // A nonzero wParam grows a display rectangle into the window rectangle that holds it; zero
      // shrinks a window rectangle to the display area. The sides and bottom move by 2, and the
      // top by the tab row plus 2, which is 22 when TabHeight is 18.
      int32_t top = kRaise + TabHeight(hwnd) + 2;
      if (wParam) {
        r->left -= 2, r->right += 2, r->top -= top, r->bottom += 2;
      } else {
        r->left += 2, r->right -= 2, r->top += top, r->bottom -= 2;
      }
      return 0;
    }
    case WM_LBUTTONDOWN: {
      POINT p{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
      std::vector<RECT> rects = TabRects(hwnd, *state);
      // TabRects gives rectangles that do not overlap, so at most one tab is hit. The focus moves
      // even if the owner then refuses the choice.
      for (size_t i = 0; i < rects.size(); ++i)
        if (PtInRect(rects[i], p)) {
          SetFocus(hwnd);
          ChooseByUser(hwnd, *state, static_cast<intptr_t>(i));
        }
      return 0;
    }
    case WM_KEYDOWN:
      // Left and Right move one step and do not wrap; past either end, ChooseByUser ignores the
      // index. The key then still goes on to DefWindowProc, which handles F1.
      if (wParam == VK_LEFT) ChooseByUser(hwnd, *state, state->selected - 1);
      if (wParam == VK_RIGHT) ChooseByUser(hwnd, *state, state->selected + 1);
      return DefWindowProc(hwnd, message, wParam, lParam);
    case WM_SETFOCUS:
    // Repaints so the focus rectangle on the chosen tab appears or goes away.
    case WM_KILLFOCUS: InvalidateRect(hwnd, nullptr, true); return 0;
    case WM_PAINT: return PaintControl(hwnd, [&](ControlPainter& painter) { Paint(hwnd, *state, painter); });
    // After this, ControlStateOf finds nothing, so later messages fall to DefWindowProc.
    case WM_NCDESTROY: DropControlState<TabState>(hwnd); return 0;
    default: return DefWindowProc(hwnd, message, wParam, lParam);
  }
}

}  // namespace user
