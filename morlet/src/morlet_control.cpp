/*
 * Implements the label control as a child window whose pixels come from Draw. Activate registers
 * the window class on first use, or only moves an existing window, and Close unregisters the class
 * when the module's last window goes. WM_PAINT asks Picture for a bitmap of the client area.
 * Picture hands back the kept bitmap while pictureCurrent_ holds and fast paths are on, and
 * otherwise calls Draw into a new one. Load and InitNew replace properties_ and clear
 * pictureCurrent_, so the next paint draws anew. Save writes nothing and returns E_NOTIMPL.
 */
#include "morlet_control.h"

#include <memory>

#include "base/numeric.h"
#include "com/error_info.h"
#include "gdi/device_context.h"
#include "gdi/fast_paths.h"
#include "gdi/objects.h"
#include "ole/extent.h"
#include "user/paint.h"
#include "user/window.h"

namespace morlet {

namespace {

constexpr const char* kWindowClass = "MorletLabel";
// Windows of this module alive now: the class goes with the last one, so no
// class outlives the module whose procedure it names.
int liveWindows = 0;

// A stored colour with the high bit set names a system colour by its low byte, so 0x8000000F
// becomes GetSysColor(15). Any other colour loses its top byte, so 0x12345678 becomes 0x345678.
COLORREF Resolve(COLORREF stored) {
  if (stored & 0x80000000u) return GetSysColor(static_cast<int32_t>(stored & 0xFF));
  return stored & 0x00FFFFFFu;
}

}  // namespace

// Closing here destroys the window and drops the live count even when the host never called Close.
MorletControl::~MorletControl() { Close(); }

HRESULT MorletControl::SetClientSite(IOleClientSite* site) {
  site_ = ComPtr<IOleClientSite>(site);
  return S_OK;
}

HRESULT MorletControl::SetExtent(SIZE himetric) {
  // Negative sizes are refused whole; other sizes pass through BoundedExtent before they are
  // stored.
  if (himetric.cx < 0 || himetric.cy < 0) return E_INVALIDARG;
  properties_.extentWidth = BoundedExtent(himetric.cx);
  properties_.extentHeight = BoundedExtent(himetric.cy);
  return S_OK;
}

HRESULT MorletControl::GetExtent(SIZE* himetric) {
  if (!himetric) return E_POINTER;
  *himetric = SIZE{properties_.extentWidth, properties_.extentHeight};
  return S_OK;
}

HRESULT MorletControl::GetMiscStatus(uint32_t* status) {
  if (!status) return E_POINTER;
  *status = 0;
  return S_OK;
}

HRESULT MorletControl::Activate(HWND parent, const RECT& position) {
  // An active control is only moved and resized; no second window is made.
  if (window_) {
    MoveWindow(window_, position.left, position.top, position.Width(), position.Height());
    return S_OK;
  }
  WNDCLASS existing;
  // A class of this name that was registered with another procedure is dropped and registered
  // again, so windows made here use WindowProc.
  if (GetClassInfo(kWindowClass, &existing) && existing.lpfnWndProc != WindowProc) UnregisterClass(kWindowClass);
  if (!GetClassInfo(kWindowClass, &existing)) {
    WNDCLASS wc;
    wc.lpfnWndProc = WindowProc;
    wc.lpszClassName = kWindowClass;
    if (!RegisterClass(wc)) return E_FAIL;
  }
  window_ = CreateWindowEx(0, kWindowClass, properties_.caption, WS_CHILD | WS_VISIBLE, position.left, position.top,
                           position.Width(), position.Height(), parent, 0, nullptr, this);
  if (!window_) return E_FAIL;
  // The count rises only after creation succeeds, matching the single decrement in Close.
  ++liveWindows;
  // WindowProc finds the control through this slot; messages sent before this line see null and
  // paint nothing.
  SetWindowLongPtr(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
  InvalidateRect(window_, nullptr, true);
  return S_OK;
}

HRESULT MorletControl::GetWindow(HWND* window) {
  if (!window) return E_POINTER;
  *window = window_;
  return window_ ? S_OK : E_FAIL;
}

HRESULT MorletControl::DoVerb(int32_t verb, HWND parent) { return E_NOTIMPL; }

HRESULT MorletControl::Close() {
  if (window_) {
    // The slot is cleared before DestroyWindow, so messages during destruction no longer reach
    // this object.
    SetWindowLongPtr(window_, GWLP_USERDATA, 0);
    DestroyWindow(window_);
    window_ = HWND();
    if (--liveWindows == 0) UnregisterClass(kWindowClass);
  }
  site_.Reset();
  return S_OK;
}

HRESULT MorletControl::Draw(HDC handle, const RECT& bounds) {
  gdi::DeviceContext* dc = gdi::DeviceContextFromHandle(handle);
  if (!dc) return E_INVALIDARG;
  const MorletProperties& p = properties_;
  // SaveDC and RestoreDC undo the clip and the selected objects, leaving the caller's context as
  // it was.
  int32_t saved = dc->SaveDC();
  dc->IntersectClipRect(bounds.left, bounds.top, bounds.right, bounds.bottom);
  HBRUSH back = CreateSolidBrush(Resolve(p.backColor));
  dc->FillRect(bounds, back);
  DeleteObject(back);
  if (p.borderStyle == 1) {
    HBRUSH frame = CreateSolidBrush(Resolve(p.foreColor));
    dc->FrameRect(bounds, frame);
    DeleteObject(frame);
  }
  LOGFONT lf;
  // Points times 100 are rounded, then scaled by 96/7200 to pixels; 9 points gives 900, MulDiv
  // gives 12, and the height is -12, a character height.
  lf.lfHeight = -MulDiv(TruncToInt(p.font.points * 100 + 0.5), 96, 7200);
  lf.lfWeight = p.font.weight;
  lf.lfCharSet = static_cast<uint8_t>(p.font.charset);
  lf.lfItalic = p.font.style & 0x02 ? 1 : 0;
  lf.lfUnderline = p.font.style & 0x04 ? 1 : 0;
  lf.lfStrikeOut = p.font.style & 0x08 ? 1 : 0;
  lf.lfFaceName = p.font.face;
  HFONT font = CreateFontIndirect(lf);
  HFONT oldFont = dc->SelectObject(font);
  dc->SetTextColor(Resolve(p.foreColor));
  // Transparent mode keeps the text from painting over the back fill.
  int32_t oldMode = dc->SetBkMode(TRANSPARENT);
  dc->TextOut(bounds.left, bounds.top, p.caption);
  dc->SetBkMode(oldMode);
  dc->SelectObject(oldFont);
  DeleteObject(font);
  dc->RestoreDC(saved);
  return S_OK;
}

std::shared_ptr<gdi::Bitmap> MorletControl::Picture(int32_t width, int32_t height) {
  if (gdi::FastPathsEnabled() && pictureCurrent_ && picture_ && picture_->width() == width &&
      picture_->height() == height)
    return picture_;
  // The flag is cleared first, so a failure below leaves no stale bitmap marked current.
  pictureCurrent_ = false;
  HBITMAP target = CreateCompatibleBitmap(HDC{}, width, height);
  if (!target) return nullptr;
  {
    gdi::DeviceContext dc;
    HBITMAP old = dc.SelectObject(target);
    Draw(dc.handle(), RECT{0, 0, width, height});
    dc.SelectObject(old);
  }
  picture_ = GetBitmapPixels(target);
  DeleteObject(target);
  pictureCurrent_ = picture_ != nullptr;
  // The count rises only on a real draw, which shows whether a paint reused the kept bitmap.
  ++picturesDrawn_;
  return picture_;
}

LRESULT MorletControl::WindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  auto* self = reinterpret_cast<MorletControl*>(GetWindowLongPtr(hwnd, GWLP_USERDATA));
  switch (message) {
    case WM_PAINT: {
      PAINTSTRUCT ps;
      BeginPaint(hwnd, &ps);
      RECT client;
      GetClientRect(hwnd, &client);
      // Drawn whole into a bitmap of the client area, then shown; no bitmap
      // of that size, no drawing.
      if (self && !IsRectEmpty(client))
        if (std::shared_ptr<gdi::Bitmap> picture = self->Picture(client.Width(), client.Height()))
          PaintClientPixels(hwnd, *picture);
      EndPaint(hwnd, &ps);
      return 0;
    }
    // The paint covers the client area with the picture, so erasing is reported done without
    // drawing.
    case WM_ERASEBKGND: return 1;
  }
  return DefWindowProc(hwnd, message, wParam, lParam);
}

HRESULT MorletControl::GetClassID(CLSID* clsid) {
  if (!clsid) return E_POINTER;
  *clsid = kMorletClsid;
  return S_OK;
}

HRESULT MorletControl::Load(IStream* stream) {
  std::string why;
  HRESULT hr = ReadMorletProperties(stream, &properties_, &why);
  if (FAILED(hr)) SetErrorDescription(why);  // for the host, which sees only the code
  // The kept picture shows the old properties, so the next paint must draw anew.
  if (SUCCEEDED(hr)) pictureCurrent_ = false;
  // Window text and repaint apply only while a window exists.
  if (SUCCEEDED(hr) && window_) {
    SetWindowText(window_, properties_.caption);
    InvalidateRect(window_, nullptr, true);
  }
  return hr;
}

HRESULT MorletControl::Save(IStream* stream, bool clearDirty) { return E_NOTIMPL; }

HRESULT MorletControl::InitNew() {
  // Defaults replace everything, so the kept picture is stale.
  properties_ = MorletProperties();
  pictureCurrent_ = false;
  return S_OK;
}

}  // namespace morlet
