// The control as a window: activation, verbs, and the stock handling of
// paint, mouse, keys and focus.
#include "ctl/about_box.h"
#include "ctl/control_window.h"
#include "ctl/kept_picture.h"
#include "ctl/ole_control.h"
#include "gdi/fast_paths.h"
#include "gdi/objects.h"
#include "ole/property_frame.h"
#include "user/capture.h"
#include "user/paint.h"

namespace {

int16_t ButtonOf(UINT message) {
  switch (message) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_LBUTTONDBLCLK: return 1;
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP:
    case WM_RBUTTONDBLCLK: return 2;
    default: return 4;
  }
}

// The buttons held and the shift state, as the stock events pass them.
int16_t ButtonsOf(WPARAM keys) {
  return static_cast<int16_t>(((keys & MK_LBUTTON) ? 1 : 0) | ((keys & MK_RBUTTON) ? 2 : 0) |
                              ((keys & MK_MBUTTON) ? 4 : 0));
}
int16_t ShiftOf(WPARAM keys) {
  return static_cast<int16_t>(((keys & MK_SHIFT) ? 1 : 0) | ((keys & MK_CONTROL) ? 2 : 0));
}

}  // namespace

HRESULT COleControl::Activate(HWND parent, const RECT& position) {
  if (hwnd_ && IsWindow(hwnd_)) {
    MoveWindow(hwnd_, position.left, position.top, position.right - position.left, position.bottom - position.top,
               true);
    return S_OK;
  }
  hwnd_ = CreateControlWindow(*this, parent, position);
  if (!hwnd_) return E_FAIL;
  if (!enabled_) EnableWindow(hwnd_, false);
  return S_OK;
}

HRESULT COleControl::GetWindow(HWND* window) {
  if (!window) return E_POINTER;
  *window = hwnd_;
  return hwnd_ ? S_OK : E_FAIL;
}

HRESULT COleControl::DoVerb(int32_t verb, HWND parent) {
  switch (verb) {
    case OLEIVERB_PROPERTIES: return OnProperties(parent) ? S_OK : E_NOTIMPL;
    case OLEIVERB_PRIMARY:
    case OLEIVERB_SHOW: return S_OK;
    default: return E_NOTIMPL;
  }
}

bool COleControl::OnProperties(HWND parent) {
  uint32_t count = 0;
  const CLSID* pages = GetPropPageIDs(&count);
  if (count == 0) return false;
  ComPtr<IDispatch> self(static_cast<IDispatch*>(this));  // alive while the frame runs
  IDispatch* objects[] = {self.Get()};
  std::string caption = GetControlClass().name + " コントロールのプロパティ";
  return SUCCEEDED(OleCreatePropertyFrame(parent, caption, objects, std::span<const CLSID>(pages, count)));
}

HRESULT COleControl::Close() {
  if (hwnd_ && IsWindow(hwnd_)) DestroyWindow(hwnd_);
  hwnd_ = {};
  site_.Reset();
  return S_OK;
}

void COleControl::OnMouseButton(UINT message, WPARAM wParam, LPARAM lParam) {
  const ControlTable& table = GetControlTable();
  int16_t button = ButtonOf(message);
  int16_t shift = ShiftOf(wParam);
  int32_t x = GET_X_LPARAM(lParam);
  int32_t y = GET_Y_LPARAM(lParam);
  bool down = message == WM_LBUTTONDOWN || message == WM_RBUTTONDOWN || message == WM_MBUTTONDOWN ||
              message == WM_LBUTTONDBLCLK || message == WM_RBUTTONDBLCLK || message == WM_MBUTTONDBLCLK;
  if (down) {
    // The capture is held from the first button down to the last button up.
    // Buttons noted while the capture was gone (released early, or taken by
    // another window) are stale: their releases went elsewhere.
    if (buttonsDown_ == 0 || GetCapture() != hwnd_) {
      buttonsDown_ = 0;
      SetCapture(hwnd_);
    }
    buttonsDown_ |= button;
    if (table.HasStock(Stock::MouseDown)) FireMouseDown(button, shift, x, y);
    if (button == 1 && message == WM_LBUTTONDBLCLK && table.HasStock(Stock::DblClick)) FireDblClick();
    return;
  }
  bool wasDown = buttonsDown_ & button;
  buttonsDown_ &= static_cast<uint16_t>(~button);
  if (table.HasStock(Stock::MouseUp)) FireMouseUp(button, shift, x, y);
  // A click is a left press released over the control.
  RECT client;
  GetClientRect(hwnd_, &client);
  if (button == 1 && wasDown && PtInRect(client, POINT{x, y}) && table.HasStock(Stock::Click)) FireClick();
  if (buttonsDown_ == 0 && GetCapture() == hwnd_) ReleaseCapture();
}

// A window shown again with nothing changed since its last paint gets its
// kept picture back; any other paint draws, keeping the picture it draws.
void COleControl::PaintWindow(gdi::DeviceContext& dc, const RECT& client, const RECT& invalid) {
  std::shared_ptr<gdi::Bitmap> kept =
      gdi::FastPathsEnabled() ? keptPicture_.Current(client.right - client.left, client.bottom - client.top) : nullptr;
  if (!kept) {
    ctl::PaintOfferScope offer(keptPicture_, client.right - client.left, client.bottom - client.top);
    OnDraw(dc, client, invalid);
    return;
  }
  gdi::DeviceContext memory;
  HBITMAP bitmap = CreateBitmapOver(kept);
  HBITMAP old = memory.SelectObject(bitmap);
  dc.BitBlt(invalid.left, invalid.top, invalid.right - invalid.left, invalid.bottom - invalid.top, &memory,
            invalid.left - client.left, invalid.top - client.top, SRCCOPY);
  memory.SelectObject(old);
  DeleteObject(bitmap);
}

LRESULT COleControl::WindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  const ControlTable& table = GetControlTable();
  switch (message) {
    case WM_PAINT: {
      PAINTSTRUCT ps;
      if (!BeginPaint(hwnd, &ps)) return 0;
      if (gdi::DeviceContext* dc = gdi::DeviceContextFromHandle(ps.hdc)) {
        RECT client;
        GetClientRect(hwnd, &client);
        PaintWindow(*dc, client, ps.rcPaint);
      }
      EndPaint(hwnd, &ps);
      return 0;
    }
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP:
    case WM_RBUTTONDBLCLK:
    case WM_MBUTTONDOWN:
    case WM_MBUTTONUP:
    case WM_MBUTTONDBLCLK:
      keptPicture_.Invalidate();
      OnMouseButton(message, wParam, lParam);
      return 0;
    case WM_MOUSEMOVE:
      if (table.HasStock(Stock::MouseMove))
        FireMouseMove(ButtonsOf(wParam), ShiftOf(wParam), GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
      return 0;
    case WM_CAPTURECHANGED:
      // Another window took the capture: its releases are that window's. A
      // capture released by the control itself (as a switch does in its own
      // button-up handling) leaves the press to end here with MouseUp and Click.
      if (lParam != 0 && HWND(static_cast<uint32_t>(lParam)) != hwnd) buttonsDown_ = 0;
      return 0;
    case WM_KEYDOWN:
    case WM_KEYUP: {
      keptPicture_.Invalidate();
      Stock stock = message == WM_KEYDOWN ? Stock::KeyDown : Stock::KeyUp;
      if (!table.HasStock(stock)) break;
      int16_t key = static_cast<int16_t>(wParam);
      message == WM_KEYDOWN ? FireKeyDown(&key, 0) : FireKeyUp(&key, 0);
      return 0;
    }
    case WM_CHAR: {
      keptPicture_.Invalidate();
      if (!table.HasStock(Stock::KeyPress)) break;
      int16_t ascii = static_cast<int16_t>(wParam);
      FireKeyPress(&ascii);
      return 0;
    }
    case WM_SETFOCUS:
      keptPicture_.Invalidate();
      OnSetFocus(HWND(static_cast<uint32_t>(wParam)));
      return 0;
    case WM_KILLFOCUS:
      keptPicture_.Invalidate();
      OnKillFocus(HWND(static_cast<uint32_t>(wParam)));
      return 0;
    case WM_SIZE:
    case WM_ENABLE: keptPicture_.Invalidate(); break;
    case WM_NCDESTROY:
      keptPicture_ = {};
      hwnd_ = {};
      buttonsDown_ = 0;
      break;
    default: break;
  }
  return DefWindowProc(hwnd, message, wParam, lParam);
}

void COleControl::AboutBox() { ShowAboutBox(GetControlClass()); }

HRESULT COleControl::TranslateAccelerator(MSG* msg) {
  if (!msg || !hwnd_ || msg->hwnd != hwnd_) return S_FALSE;
  return PreTranslateMessage(*msg) ? S_OK : S_FALSE;
}
