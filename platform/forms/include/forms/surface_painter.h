#pragma once
// Draws what lies on a screen's own surface: the background picture, then
// its labels, pictures and lines from the bottom of the list up, so that an
// earlier item lies above a later one. Windows (picture boxes, hosted
// controls) are not drawn here: they lie above the whole surface.
#include <cstdint>
#include <functional>
#include <span>
#include <string_view>

#include "forms/form_definition.h"
#include "gdi/bitmap.h"
#include "gdi/handles.h"

namespace forms {

// A decoded picture by name; throws FormsError when there is none.
using PictureLookup = std::function<const gdi::Bitmap&(std::string_view name)>;
// A picture's BMP file bytes by name; throws FormsError when there are none.
using PictureBytesLookup = std::function<std::span<const uint8_t>(std::string_view name)>;

gdi::Bitmap PaintSurface(const FormDefinition& form, SIZE size, const PictureLookup& picture);
// The same with the background given as its BMP file bytes, decoded straight
// into the surface (no bitmap of its own to clear, fill and copy); `picture`
// is asked for the others. With `itemBytes`, the items' pictures too are
// decoded straight into the surface from their bytes (`picture` is not asked:
// no bitmap of their own, no copy). Throws FormsError when a picture is unreadable.
gdi::Bitmap PaintSurface(const FormDefinition& form, SIZE size, const PictureLookup& picture,
                         std::span<const uint8_t> background, const PictureBytesLookup& itemBytes = {});

// One label drawn into `dc` (pixels): back colour unless transparent, then
// the caption wrapped inside the rectangle and clipped to it.
void DrawLabel(HDC dc, const Label& label);

// A stored colour value to a colour: system colours through the system table.
COLORREF ResolveColor(COLORREF stored);

}  // namespace forms
