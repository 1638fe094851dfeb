#pragma once
// The picture box: a child window showing a picture at its top-left corner
// on its back colour. It takes the focus when clicked or given it.
#include <cstdint>
#include <span>

#include "forms/form_definition.h"
#include "gdi/bitmap.h"
#include "user/win_types.h"

namespace forms {

// The window's picture is copied; the window owns its state until destroyed.
HWND CreatePictureBox(HWND parent, const PictureBox& box, const gdi::Bitmap& picture);
// The same with the picture as its BMP file bytes (none when empty), decoded
// straight into the window's own bitmap. Throws FormsError when unreadable.
HWND CreatePictureBox(HWND parent, const PictureBox& box, std::span<const uint8_t> pictureBytes);

}  // namespace forms
