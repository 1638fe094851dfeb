#pragma once
// The picture box: a child window showing a picture at its top-left corner
// on its back colour. It takes the focus when clicked or given it.
#include "forms/form_definition.h"
#include "gdi/bitmap.h"
#include "user/win_types.h"

namespace forms {

// The window's picture is copied; the window owns its state until destroyed.
HWND CreatePictureBox(HWND parent, const PictureBox& box, const gdi::Bitmap& picture);

}  // namespace forms
