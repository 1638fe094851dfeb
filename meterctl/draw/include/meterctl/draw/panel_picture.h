#pragma once
// The panel picture placed into a destination rectangle: zoomed, centred,
// tiled, or aligned to a corner (bitmaps), the icon's 32-pixel rule, and
// metafiles always stretched.
#include <cstdint>

#include "gdi/device_context.h"

struct IPicture;

namespace teskar {

// Placement modes 0..4 (PictureModeConstants); the Outer modes 5..9 are
// resolved by the dials before they call.
enum PanelPictureMode : int16_t {
  pmZoom = 0,
  pmCenter = 1,
  pmTile = 2,
  pmLeftTop = 3,
  pmRightBottom = 4,
};

// Draws `picture` (may be null: nothing) into dest; bounds is the whole
// rectangle being painted (the picture's render needs it for a metafile
// target). A bitmap's palette is realised in dc before anything is drawn and
// returned (0 when the picture has none or is no bitmap).
HPALETTE DrawPanelPicture(gdi::DeviceContext& dc, IPicture* picture, const RECT& bounds, const RECT& dest,
                          int16_t mode);

// The picture's type, PICTYPE_NONE for a null pointer.
int16_t PanelPictureType(IPicture* picture);

}  // namespace teskar
