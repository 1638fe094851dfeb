/*
 * Creates picture-box child windows whose whole look is one bitmap built at creation: a one-pixel
 * frame around the back colour, with the picture at the inner top-left. PaintedClient copies an
 * already decoded picture, while DecodedClient decodes BMP bytes straight into the bitmap and
 * paints only what the picture leaves. CreateBoxWindow hands the bitmap to a heap state attached
 * to the window, which PictureBoxProc paints from and frees when the window goes.
 */
#include "picture_box.h"

#include <algorithm>

#include "forms/form.h"
#include "forms/surface_painter.h"
#include "forms/twips.h"
#include "gdi/constants.h"
#include "gdi/image_io.h"
#include "user/focus.h"
#include "user/paint.h"
#include "user/window.h"

namespace forms {

namespace {

constexpr const char* kClassName = "FormsPictureBox";

struct PictureBoxState {
  gdi::Bitmap client;  // back colour with the picture on it, as painted
};

// Null until CreateBoxWindow attaches the state, and null again after WM_NCDESTROY.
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
    // This is the last message a window gets, so the state is freed exactly once, and the pointer
    // is cleared with it.
    case WM_NCDESTROY:
      delete StateOf(hwnd);
      SetWindowLongPtr(hwnd, GWLP_USERDATA, 0);
      break;
  }
  return DefWindowProc(hwnd, message, wParam, lParam);
}

RECT PixelBox(const PictureBox& box) {
  const int32_t left = TwipsToPixels(box.left), top = TwipsToPixels(box.top);
  return RECT{left, top, TwipsToPixels(box.left + box.width), TwipsToPixels(box.top + box.height)};
}

gdi::Pixel FramePixel() { return gdi::PixelFromColor(ResolveColor(SystemColor(COLOR_WINDOWFRAME))); }

// A one-pixel single border in the window frame colour; the client area
// inside it shows the picture at its top-left corner on the back colour.
gdi::Bitmap PaintedClient(const PictureBox& box, const gdi::Bitmap& picture) {
  const RECT r = PixelBox(box);
  // Starts all in the frame colour; the loop then repaints the inside, leaving the outer ring as
  // the border.
  gdi::Bitmap client(std::max(r.Width(), 0), std::max(r.Height(), 0), FramePixel());
  const gdi::Pixel back = gdi::PixelFromColor(ResolveColor(box.backColor));
  // Rows 1 to height - 2 get the back colour and then picture row y - 1, clipped to width - 2. A
  // 10 x 6 box with a 20 x 3 picture shows 8 pixels of picture rows 0 to 2 in rows 1 to 3, and
  // only back colour in row 4.
  for (int32_t y = 1; y + 1 < client.height(); ++y) {
    gdi::Pixel* row = client.row(y);
    std::fill(row + 1, row + std::max(client.width() - 1, 1), back);
    if (y - 1 >= picture.height()) continue;
    int32_t count = std::clamp(picture.width(), 0, client.width() - 2);
    std::copy(picture.row(y - 1), picture.row(y - 1) + count, row + 1);
  }
  return client;
}

// The same pixels with the picture decoded straight into the bitmap, which
// is not cleared first: what the picture leaves uncovered (or covers of the
// border) is painted afterwards.
gdi::Bitmap DecodedClient(const PictureBox& box, std::span<const uint8_t> bytes) {
  const RECT r = PixelBox(box);
  const int32_t width = std::max(r.Width(), 0), height = std::max(r.Height(), 0);
  // A box with no inside (2 pixels or less across) or with no bytes falls back to the painted path
  // with an empty picture.
  if (width <= 2 || height <= 2 || bytes.empty()) return PaintedClient(box, gdi::Bitmap());
  gdi::Bitmap client = gdi::Bitmap::ForOverwrite(width, height);
  gdi::ImageResult<SIZE> decoded = gdi::DecodeBmpInto(bytes, client, POINT{1, 1});
  if (!decoded) throw FormsError("the picture \"" + std::string(box.picture) + "\" cannot be read: " + decoded.error());
  // The area the picture actually covers, clipped to the inside.
  const int32_t coveredWidth = std::min(decoded->cx, width - 2), coveredHeight = std::min(decoded->cy, height - 2);
  const gdi::Pixel frame = FramePixel(), back = gdi::PixelFromColor(ResolveColor(box.backColor));
  for (int32_t y = 0; y < height; ++y) {
    gdi::Pixel* row = client.row(y);
    // Frame rows and columns are written over whatever the decode put there.
    if (y == 0 || y == height - 1) {
      std::fill(row, row + width, frame);
      continue;
    }
    row[0] = row[width - 1] = frame;
    // Inside rows that the picture reaches are filled only to the right of it, and rows below it
    // are filled across. A 10 x 6 box with a 4 x 2 picture fills x 5 to 8 in rows 1 and 2, and x 1
    // to 8 in rows 3 and 4.
    std::fill(row + 1 + (y - 1 < coveredHeight ? coveredWidth : 0), row + width - 1, back);
  }
  return client;
}

HWND CreateBoxWindow(HWND parent, const PictureBox& box, gdi::Bitmap client) {
  WNDCLASS existing;
  if (!GetClassInfo(kClassName, &existing)) {
    WNDCLASS wc;
    wc.lpfnWndProc = PictureBoxProc;
    wc.lpszClassName = kClassName;
    RegisterClass(wc);
  }
  const RECT r = PixelBox(box);
  // Allocated first so a failed CreateWindowEx can free it; once attached, the window owns it.
  auto* state = new PictureBoxState{std::move(client)};
  HWND hwnd = CreateWindowEx(0, kClassName, "", WS_CHILD | WS_VISIBLE | WS_TABSTOP, r.left, r.top, r.Width(),
                             r.Height(), parent, 0, nullptr, nullptr);
  if (!hwnd) {
    delete state;
    return hwnd;
  }
  SetWindowLongPtr(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(state));
  return hwnd;
}

}  // namespace

HWND CreatePictureBox(HWND parent, const PictureBox& box, const gdi::Bitmap& picture) {
  return CreateBoxWindow(parent, box, PaintedClient(box, picture));
}

HWND CreatePictureBox(HWND parent, const PictureBox& box, std::span<const uint8_t> pictureBytes) {
  return CreateBoxWindow(parent, box, DecodedClient(box, pictureBytes));
}

}  // namespace forms
