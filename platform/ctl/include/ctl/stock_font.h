#pragma once
// What the framework keeps of a control's stock Font: the fields the standard
// font object persists. The font object itself (what the Font property hands
// to a container) comes from the OLE layer; until a control asks for it the
// description is all there is.
#include <cstdint>
#include <string>

#include "ctl/ctl_types.h"
#include "gdi/types.h"

inline constexpr CLSID kStdFontClassId = MakeGuid("{0BE35203-8F91-11CE-9DE3-00AA004BB851}");

struct FontDescription {
  std::string faceName;      // code page 932
  int64_t size = 90000;      // points * 10000
  int16_t weight = FW_NORMAL;
  int16_t charset = SHIFTJIS_CHARSET;
  bool italic = false;
  bool underline = false;
  bool strikethrough = false;

  friend bool operator==(const FontDescription&, const FontDescription&) = default;
};

// The framework's default stock font: 9 point "ＭＳ Ｐゴシック".
FontDescription DefaultStockFont();

// The logical font that draws it on a 96 dpi device (height in pixels from points).
LOGFONT ToLogFont(const FontDescription& font);
