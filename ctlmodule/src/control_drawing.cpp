#include "ctlmodule/control_drawing.h"

#include <algorithm>
#include <memory>

#include "base/numeric.h"
#include "ctlmodule/back_buffers.h"
#include "gdi/fast_paths.h"
#include "gdi/objects.h"

void DrawDoubleBuffered(gdi::DeviceContext& target, const RECT& bounds, const RECT& invalid,
                        const DrawRoutine& draw) {
  RECT b = bounds;
  RECT i = invalid;
  target.AttributeDC().LPtoDP(&b);
  target.AttributeDC().LPtoDP(&i);
  target.SetMapMode(MM_TEXT);
  target.SetWindowOrg(0, 0);
  target.SetViewportOrg(0, 0);

  HDC memory = CreateCompatibleDC(target.handle());
  gdi::DeviceContext* memoryDc = gdi::DeviceContextFromHandle(memory);
  // The fast path paints into the control's kept back buffer; the general one
  // into a bitmap made for this paint. Both start all zero.
  const bool kept = gdi::FastPathsEnabled() && b.Width() > 0 && b.Height() > 0;
  std::shared_ptr<gdi::Bitmap> buffer = kept ? back_buffers::Take(b.Width(), b.Height()) : nullptr;
  HBITMAP bitmap = buffer ? CreateBitmapOver(buffer)
                   : kept ? HBITMAP()
                          : CreateCompatibleBitmap(target.handle(), b.Width(), b.Height());
  if (memoryDc && bitmap) {
    HBITMAP old = memoryDc->SelectObject(bitmap);
    draw(*memoryDc, RECT{0, 0, b.Width(), b.Height()});
    target.BitBlt(i.left, i.top, i.Width(), i.Height(), memoryDc, i.left - b.left, i.top - b.top, SRCCOPY);
    memoryDc->SelectObject(old);
  }
  if (bitmap) DeleteObject(bitmap);
  if (memory) DeleteDC(memory);
  if (buffer) back_buffers::Give(std::move(buffer));
}

int16_t MetafileWidth(int32_t width, int32_t targetWidth, int32_t controlWidth) {
  // A short width cannot hold more; clamp rather than wrap.
  return static_cast<int16_t>(std::clamp<int32_t>(MulDiv(width, targetWidth, controlWidth), INT16_MIN, INT16_MAX));
}
