#pragma once
// The sample box of the standard pages: a framed square showing a colour
// (the colour page) or a picture scaled into it (the picture page).
#include <cstdint>

#include "ole/picture.h"
#include "user/win_types.h"

namespace ole {

inline constexpr const char* kPagePreviewClass = "OlePagePreview";
// Registers the class once; pages name it in their templates.
void RegisterPagePreviewClass();
// An OLE_COLOR: 0x00BBGGRR, or 0x800000nn for system colour nn.
void SetPreviewColor(HWND preview, uint32_t oleColor);
// Null shows nothing.
void SetPreviewPicture(HWND preview, IPicture* picture);

}  // namespace ole
