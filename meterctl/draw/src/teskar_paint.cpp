// The two paint entries: the screen paint double-buffered, with the panel
// picture's palette realised in the target before the copy; the metafile
// paint as vector drawing, or through one bitmap of the control's size when
// there is a panel picture.
#include "meterctl/draw/teskar_paint.h"

#include "ctlmodule/control_drawing.h"
#include "dial_support.h"
#include "gdi/objects.h"
#include "gdi/owned_object.h"
#include "meterctl/draw/draw_meter.h"
#include "meterctl/draw/panel_picture.h"
#include "ole/picture.h"

namespace teskar {

HPALETTE PaintTeskarScreen(gdi::DeviceContext& dc, const RECT& bounds, const RECT& invalid, const TeskarLook& look) {
  HPALETTE palette{};
  ctlmodule::DrawDoubleBuffered(dc, bounds, invalid, [&](gdi::DeviceContext& memory, const RECT& area) {
    palette = DrawMeter(memory, area, look);
    if (palette) {
      dc.SelectPalette(palette, false);
      dc.RealizePalette();
    }
  });
  return palette;
}

void PaintTeskarMetafile(gdi::DeviceContext& dc, const RECT& bounds, int32_t controlCx, int32_t controlCy,
                         const TeskarLook& look, const FontForContext& realiseFont) {
  if (PanelPictureType(look.panelPicture) == PICTYPE_NONE) {
    // Every size of the meter is relative to the rectangle: no scaling.
    DrawMeter(dc, bounds, look);
    return;
  }
  if (!Drawable(bounds)) return;
  const HDC memory = CreateCompatibleDC(HDC{});
  gdi::DeviceContext* memoryDc = gdi::DeviceContextFromHandle(memory);
  const OwnedObject<HBITMAP> bitmap(CreateCompatibleBitmap(HDC{}, controlCx, controlCy));
  if (memoryDc && static_cast<HBITMAP>(bitmap)) {
    const HBITMAP old = memoryDc->SelectObject(static_cast<HBITMAP>(bitmap));
    TeskarLook bitmapLook = look;
    if (realiseFont) bitmapLook.font = realiseFont(*memoryDc);
    DrawMeter(*memoryDc, RECT{0, 0, controlCx, controlCy}, bitmapLook);
    dc.StretchBlt(bounds.left, bounds.top, bounds.right - bounds.left, bounds.bottom - bounds.top, memoryDc, 0, 0,
                  controlCx, controlCy, SRCCOPY);
    memoryDc->SelectObject(old);
  }
  if (memory) DeleteDC(memory);
}

}  // namespace teskar
