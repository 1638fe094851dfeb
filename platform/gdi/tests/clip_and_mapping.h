#pragma once
// The clip regions and mappings that comparison tests draw under: no clip,
// one box, two overlapping boxes joined, or an empty region; the plain
// mapping, a moved viewport origin, or an anisotropic stretch.
#include "canvas.h"

namespace gdi::testing {

enum class Clip { None, Box, TwoBoxes, Empty };
enum class Mapping { Text, Origin, Stretched };

// Where each clip and mapping lies on a test's canvas.
struct ClipAndMappingPlaces {
  RECT box;                // Clip::Box
  RECT first, second;      // Clip::TwoBoxes
  POINT viewportOrg;       // Mapping::Origin
  SIZE stretchedViewport;  // Mapping::Stretched: the viewport extent of a 10 x 10 window
};

inline void SelectClip(DeviceContext& dc, HRGN region) {
  dc.SelectClipRgn(region);
  DeleteObject(region);
}

inline void ClipAndMap(Canvas& c, Clip clip, Mapping mapping, const ClipAndMappingPlaces& at) {
  if (clip == Clip::Box) {
    SelectClip(c.dc, CreateRectRgnIndirect(at.box));
  } else if (clip == Clip::TwoBoxes) {
    HRGN a = CreateRectRgnIndirect(at.first), b = CreateRectRgnIndirect(at.second);
    CombineRgn(a, a, b, RGN_OR);
    DeleteObject(b);
    SelectClip(c.dc, a);
  } else if (clip == Clip::Empty) {
    SelectClip(c.dc, CreateRectRgn(0, 0, 0, 0));
  }
  if (mapping == Mapping::Origin) {
    c.dc.SetViewportOrg(at.viewportOrg.x, at.viewportOrg.y);
  } else if (mapping == Mapping::Stretched) {
    c.dc.SetMapMode(MM_ANISOTROPIC);
    c.dc.SetWindowExt(10, 10);
    c.dc.SetViewportExt(at.stretchedViewport.cx, at.stretchedViewport.cy);
  }
}

}  // namespace gdi::testing
