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
  RECT deviceBounds = bounds;
  RECT deviceInvalid = invalid;
  target.AttributeDC().LPtoDP(&deviceBounds);
  target.AttributeDC().LPtoDP(&deviceInvalid);
  target.SetMapMode(MM_TEXT);
  target.SetWindowOrg(0, 0);
  target.SetViewportOrg(0, 0);

  HDC memory = CreateCompatibleDC(target.handle());
  gdi::DeviceContext* memoryDc = gdi::DeviceContextFromHandle(memory);
  // The fast path paints into a kept back buffer: the control's own picture
  // when its window paints the whole control (kept to be shown again), else
  // one of the shared buffers; the general one into a bitmap made for this
  // paint. All start all zero.
  const bool fast = gdi::FastPathsEnabled() && deviceBounds.Width() > 0 && deviceBounds.Height() > 0;
  ctl::PaintOffer* offer = fast ? ctl::CurrentPaintOffer() : nullptr;
  const bool wholeWindow = deviceBounds.left == 0 && deviceBounds.top == 0 && offer &&
                           deviceBounds.Width() == offer->width && deviceBounds.Height() == offer->height;
  if (!wholeWindow) offer = nullptr;
  std::shared_ptr<gdi::Bitmap> buffer;
  if (offer) {
    ++offer->taken;
    buffer = offer->picture->buffer();
    if (buffer && buffer->width() == deviceBounds.Width() && buffer->height() == deviceBounds.Height()) {
      std::fill(buffer->pixels().begin(), buffer->pixels().end(), gdi::Pixel{0});
    } else {
      if (buffer) back_buffers::Give(std::move(buffer));
      buffer = back_buffers::Take(deviceBounds.Width(), deviceBounds.Height());
    }
  } else if (fast) {
    buffer = back_buffers::Take(deviceBounds.Width(), deviceBounds.Height());
  }
  HBITMAP bitmap = buffer ? CreateBitmapOver(buffer)
                   : fast ? HBITMAP()
                          : CreateCompatibleBitmap(target.handle(), deviceBounds.Width(), deviceBounds.Height());
  if (memoryDc && bitmap) {
    HBITMAP old = memoryDc->SelectObject(bitmap);
    draw(*memoryDc, RECT{0, 0, deviceBounds.Width(), deviceBounds.Height()});
    target.BitBlt(deviceInvalid.left, deviceInvalid.top, deviceInvalid.Width(), deviceInvalid.Height(), memoryDc,
                  deviceInvalid.left - deviceBounds.left, deviceInvalid.top - deviceBounds.top, SRCCOPY);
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
