/*
 * Keeps what each preview window shows in a map keyed by its handle. The setters replace the entry
 * and invalidate the window. WM_PAINT then draws a one-pixel black frame and fills the inside with
 * the window colour. A colour is drawn inset two more pixels, and a picture is rendered over the
 * whole inside. The entry is erased at WM_NCDESTROY.
 */
#include "page_preview.h"

#include <optional>
#include <unordered_map>

#include "gdi/gdi.h"
#include "user/paint.h"
#include "user/system_colors.h"
#include "user/window.h"

namespace ole {
namespace {

// The setters store either a colour or a picture, never both.
struct Preview {
  std::optional<uint32_t> color;
  ComPtr<IPicture> picture;
};

std::unordered_map<HWND, Preview>& Previews() {
  static std::unordered_map<HWND, Preview> previews;
  return previews;
}

// If the high bit is set, the low byte is a system colour index: 0x80000005 gives GetSysColor(5).
// Otherwise the low 24 bits are 0x00BBGGRR, so 0x00FF0000 is blue.
COLORREF ColorOf(uint32_t oleColor) {
  if (oleColor & 0x80000000u) return GetSysColor(static_cast<int32_t>(oleColor & 0xFFu));
  return static_cast<COLORREF>(oleColor & 0x00FFFFFFu);
}

// The brush is made and deleted for each fill, so nothing outlives the paint.
void Fill(gdi::DeviceContext& dc, const RECT& r, COLORREF color) {
  HBRUSH brush = CreateSolidBrush(color);
  dc.FillRect(r, brush);
  DeleteObject(brush);
}

// The whole client area is filled black first, and the inside is then overpainted, which leaves a
// one-pixel frame.
void Paint(HWND hwnd, const Preview& preview) {
  PAINTSTRUCT ps;
  BeginPaint(hwnd, &ps);
  if (gdi::DeviceContext* dc = gdi::DeviceContextFromHandle(ps.hdc)) {
    RECT r;
    GetClientRect(hwnd, &r);
    Fill(*dc, r, RGB(0, 0, 0));  // the frame
    RECT inside{r.left + 1, r.top + 1, r.right - 1, r.bottom - 1};
    Fill(*dc, inside, GetSysColor(COLOR_WINDOW));
    if (preview.color)
      Fill(*dc, RECT{inside.left + 2, inside.top + 2, inside.right - 2, inside.bottom - 2}, ColorOf(*preview.color));
    if (preview.picture) RenderPicture(preview.picture.Get(), ps.hdc, inside);
  }
  EndPaint(hwnd, &ps);
}

LRESULT PreviewProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    // operator[] makes an empty entry for a window that was never set, so it paints only the frame
    // and the background.
    case WM_PAINT: Paint(hwnd, Previews()[hwnd]); return 0;
    case WM_NCDESTROY: Previews().erase(hwnd); break;
  }
  return DefWindowProc(hwnd, message, wParam, lParam);
}

}  // namespace

void RegisterPagePreviewClass() {
  WNDCLASS existing;
  // Registration happens once; later calls find the class and return.
  if (GetClassInfo(kPagePreviewClass, &existing)) return;
  WNDCLASS wc;
  wc.lpfnWndProc = PreviewProc;
  wc.lpszClassName = kPagePreviewClass;
  RegisterClass(wc);
}

void SetPreviewColor(HWND preview, uint32_t oleColor) {
  // Refusing dead handles keeps entries out of the map that no WM_NCDESTROY would ever erase.
  if (!IsWindow(preview)) return;
  Previews()[preview] = Preview{oleColor, nullptr};
  InvalidateRect(preview, nullptr, true);
}

void SetPreviewPicture(HWND preview, IPicture* picture) {
  if (!IsWindow(preview)) return;
  Previews()[preview] = Preview{std::nullopt, ComPtr<IPicture>(picture)};
  InvalidateRect(preview, nullptr, true);
}

}  // namespace ole
