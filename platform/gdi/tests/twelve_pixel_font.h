#pragma once
// IPAPGothic at 12 pixels: tmHeight 12, tmExternalLeading 0. The dial tests
// of both meter modules measure their texts in it.
#include "gdi/gdi.h"

struct TwelvePixelFont {
  TwelvePixelFont() {
    LOGFONT lf;
    lf.lfHeight = -12;
    lf.lfFaceName = "IPAPGothic";
    handle = CreateFontIndirect(lf);
  }
  ~TwelvePixelFont() { DeleteObject(handle); }
  HFONT handle;
};
