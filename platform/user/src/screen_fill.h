#pragma once
// Direct fills of the screen surface, for what the window system paints
// itself: the desktop and the default background erase.
#include "gdi/region.h"
#include "gdi/types.h"

namespace user {

void FillScreenArea(const gdi::Region& screenArea, COLORREF color);

}  // namespace user
