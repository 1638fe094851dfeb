#include "ctlmodule/control_drawing.h"

#include <algorithm>
#include <memory>

#include "base/numeric.h"
#include "ctl/kept_picture.h"
#include "ctlmodule/back_buffers.h"
#include "gdi/fast_paths.h"
#include "gdi/objects.h"

namespace ctlmodule {

void DrawDoubleBuffered(gdi::DeviceContext& target, const RECT& bounds, const RECT& invalid, const DrawRoutine& draw) {
  RECT b = bounds;
  RECT i = invalid;
  target.AttributeDC().LPtoDP(&b);
  target.AttributeDC().LPtoDP(&i);
  target.SetMapMode(MM_TEXT);
  target.SetWindowOrg(0, 0);
  target.SetViewportOrg(0, 0);

  HDC memory = CreateCompatibleDC(target.handle());
  gdi::DeviceContext* memoryDc = gdi::DeviceContextFromHandle(memory);
  // The fast path paints into a kept back buffer: the control's own picture
  // when its window paints the whole control (kept to be shown again), else
  // one of the shared buffers; the general one into a bitmap made for this
  // paint. All start all zero.
  const bool fast = gdi::FastPathsEnabled() && b.Width() > 0 && b.Height() > 0;
  ctl::PaintOffer* offer = fast ? ctl::CurrentPaintOffer() : nullptr;
  const bool wholeWindow =
      b.left == 0 && b.top == 0 && offer && b.Width() == offer->width && b.Height() == offer->height;
  if (!wholeWindow) offer = nullptr;
  std::shared_ptr<gdi::Bitmap> buffer;
  if (offer) {
    ++offer->taken;
    buffer = offer->picture->buffer();
    if (buffer && buffer->width() == b.Width() && buffer->height() == b.Height()) {
      std::fill(buffer->pixels().begin(), buffer->pixels().end(), gdi::Pixel{0});
    } else {
      if (buffer) back_buffers::Give(std::move(buffer));
      buffer = back_buffers::Take(b.Width(), b.Height());
    }
  } else if (fast) {
    buffer = back_buffers::Take(b.Width(), b.Height());
  }
  HBITMAP bitmap = buffer ? CreateBitmapOver(buffer)
                   : fast ? HBITMAP()
                          : CreateCompatibleBitmap(target.handle(), b.Width(), b.Height());
  if (memoryDc && bitmap) {
    HBITMAP old = memoryDc->SelectObject(bitmap);
    draw(*memoryDc, RECT{0, 0, b.Width(), b.Height()});
    target.BitBlt(i.left, i.top, i.Width(), i.Height(), memoryDc, i.left - b.left, i.top - b.top, SRCCOPY);
    memoryDc->SelectObject(old);
  }
  if (bitmap) DeleteObject(bitmap);
  if (memory) DeleteDC(memory);
  if (offer) offer->picture->Keep(memoryDc && bitmap ? std::move(buffer) : nullptr);
  else if (buffer) back_buffers::Give(std::move(buffer));
}

int16_t MetafileWidth(int32_t width, int32_t targetWidth, int32_t controlWidth) {
  // A short width cannot hold more; clamp rather than wrap.
  return static_cast<int16_t>(std::clamp<int32_t>(MulDiv(width, targetWidth, controlWidth), INT16_MIN, INT16_MAX));
}

}  // namespace ctlmodule
