#pragma once
// A font as the screens name it: face, point size, weight, character set.
#include <cstdint>
#include <string_view>

#include "gdi/types.h"

namespace forms {

struct ScreenFont {
  std::string_view face = "ＭＳ Ｐゴシック";  // UTF-8 in the source; code page 932 when used
  double points = 9;
  int16_t weight = FW_NORMAL;
  uint8_t charset = SHIFTJIS_CHARSET;
};

// The logical font for drawing at 96 pixels per inch (character height in pixels).
LOGFONT ToLogFont(const ScreenFont& font);

}  // namespace forms
