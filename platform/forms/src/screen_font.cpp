#include "forms/screen_font.h"

#include "base/codepage.h"
#include "base/numeric.h"

namespace forms {

LOGFONT ToLogFont(const ScreenFont& font) {
  LOGFONT lf;
  // Points to pixels at 96 per inch, rounded as the system does (9 pt = 12 px, 14.25 pt = 19 px).
  lf.lfHeight = -MulDiv(TruncToInt(font.points * 100 + 0.5), 96, 7200);
  lf.lfWeight = font.weight;
  lf.lfCharSet = font.charset;
  lf.lfFaceName = Utf8ToCp932(font.face);
  return lf;
}

}  // namespace forms
