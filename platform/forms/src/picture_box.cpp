#include "picture_box.h"

#include <algorithm>

#include "forms/surface_painter.h"
#include "forms/twips.h"
#include "gdi/constants.h"
#include "user/focus.h"
#include "user/paint.h"
#include "user/window.h"

namespace forms {

namespace {

constexpr const char* kClassName = "FormsPictureBox";

struct PictureBoxState {
  gdi::Bitmap client;  // back colour with the picture on it, as painted
};

PictureBoxState* StateOf(HWND hwnd) {
  return reinterpret_cast<PictureBoxState*>(GetWindowLongPtr(hwnd, GWLP_USERDATA));
}

LRESULT PictureBoxProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_PAINT: {
      PAINTSTRUCT ps;
      BeginPaint(hwnd, &ps);
      if (PictureBoxState* state = StateOf(hwnd)) PaintClientPixels(hwnd, state->client);
      EndPaint(hwnd, &ps);
      return 0;
    }
    case WM_ERASEBKGND: return 1;
    case WM_LBUTTONDOWN: SetFocus(hwnd); return 0;
    case WM_NCDESTROY:
      delete StateOf(hwnd);
      SetWindowLongPtr(hwnd, GWLP_USERDATA, 0);
      break;
  }
  return DefWindowProc(hwnd, message, wParam, lParam);
}

}  // namespace

HWND CreatePictureBox(HWND parent, const PictureBox& box, const gdi::Bitmap& picture) {
  WNDCLASS existing;
  if (!GetClassInfo(kClassName, &existing)) {
    WNDCLASS wc;
    wc.lpfnWndProc = PictureBoxProc;
    wc.lpszClassName = kClassName;
    RegisterClass(wc);
  }
  int32_t left = TwipsToPixels(box.left), top = TwipsToPixels(box.top);
  int32_t width = TwipsToPixels(box.left + box.width) - left, height = TwipsToPixels(box.top + box.height) - top;
  // A one-pixel single border in the window frame colour; the client area inside it shows the picture.
  auto* state = new PictureBoxState{gdi::Bitmap(std::max(width, 0), std::max(height, 0),
                                                gdi::PixelFromColor(ResolveColor(SystemColor(COLOR_WINDOWFRAME))))};
  const gdi::Pixel back = gdi::PixelFromColor(ResolveColor(box.backColor));
  for (int32_t y = 1; y + 1 < state->client.height(); ++y) {
    gdi::Pixel* row = state->client.row(y);
    std::fill(row + 1, row + state->client.width() - 1, back);
    if (y - 1 >= picture.height()) continue;
    int32_t count = std::clamp(picture.width(), 0, state->client.width() - 2);
    std::copy(picture.row(y - 1), picture.row(y - 1) + count, row + 1);
  }
  HWND hwnd = CreateWindowEx(0, kClassName, "", WS_CHILD | WS_VISIBLE | WS_TABSTOP, left, top, width, height, parent, 0,
                             nullptr, nullptr);
  if (!hwnd) {
    delete state;
    return hwnd;
  }
  SetWindowLongPtr(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(state));
  return hwnd;
}

}  // namespace forms
