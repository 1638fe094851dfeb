/*
 * Supplies the stock font's default description and converts a description into a LOGFONT for
 * drawing.
 */
#include "ctl/stock_font.h"

#include "base/codepage.h"
#include "base/numeric.h"

FontDescription DefaultStockFont() {
  FontDescription font;
  // Only the face name is set, and the other fields keep FontDescription's defaults; the UTF-8
  // literal is converted to code page 932.
  font.faceName = Utf8ToCp932("ＭＳ Ｐゴシック");
  return font;
}

LOGFONT ToLogFont(const FontDescription& font) {
  LOGFONT lf;
  // Character height in pixels: points * 96 / 72, the size held in 1/10000 points.
  int64_t tenThousandths = font.size;
  // The clamp keeps the value within MulDiv's 32-bit input. With kLogPixels at 96, 9 points
  // (90000) gives lfHeight -12; the minus sign asks for character height.
  if (tenThousandths < 0) tenThousandths = 0;
  if (tenThousandths > INT32_MAX) tenThousandths = INT32_MAX;
  lf.lfHeight = -MulDiv(static_cast<int32_t>(tenThousandths), kLogPixels, 72 * 10000);
  lf.lfWeight = font.weight;
  lf.lfItalic = font.italic;
  lf.lfUnderline = font.underline;
  lf.lfStrikeOut = font.strikethrough;
  lf.lfCharSet = static_cast<uint8_t>(font.charset);
  lf.lfFaceName = font.faceName;
  return lf;
}
