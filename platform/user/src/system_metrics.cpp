// The fixed sizes of the window system, and per-window help contexts.
#include <utility>

#include "window_system.h"

namespace user {

// The double-click limits that input.cpp applies.
constexpr UINT kDoubleClickTime = 500;
// Reported for both SM_CXDOUBLECLK and SM_CYDOUBLECLK.
constexpr int32_t kDoubleClickBox = 4;

}  // namespace user

using namespace user;

int32_t GetSystemMetrics(int index) {
  const gdi::Bitmap& screen = *System().screen;
  const std::pair<int, int32_t> fixed[] = {
      {SM_CXVSCROLL, 16},
      {SM_CYCAPTION, 18},
      {SM_CXBORDER, 1},
      {SM_CYBORDER, 1},
      {SM_CXDLGFRAME, 3},
      {SM_CYDLGFRAME, 3},
      {SM_CXICON, 32},
      {SM_CYICON, 32},
      {SM_CXCURSOR, 32},
      {SM_CYCURSOR, 32},
      {SM_CXFRAME, 4},
      {SM_CYFRAME, 4},
      {SM_CXDOUBLECLK, kDoubleClickBox},
      {SM_CYDOUBLECLK, kDoubleClickBox},
  };
  // Screen sizes are read from the live surface on each call, so they follow whatever bitmap the
  // system currently holds.
  if (index == SM_CXSCREEN) return screen.width();
  if (index == SM_CYSCREEN) return screen.height();
  for (auto [which, value] : fixed)
    if (which == index) return value;
  // Any index not in the table, known or unknown, yields 0.
  return 0;
}

UINT GetDoubleClickTime() { return kDoubleClickTime; }

bool SetWindowContextHelpId(HWND hwnd, DWORD contextId) {
  Window* w = Lookup(hwnd);
  if (!w) return false;
  w->helpContextId = contextId;
  return true;
}

DWORD GetWindowContextHelpId(HWND hwnd) {
  Window* w = Lookup(hwnd);
  // An unknown handle also returns 0, which cannot be told apart from a stored id of 0.
  return w ? w->helpContextId : 0;
}
