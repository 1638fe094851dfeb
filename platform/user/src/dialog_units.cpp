// Dialog units: a quarter of the dialog font's average letter width across,
// an eighth of its height down.
#include <map>

#include "base/codepage.h"
#include "base/numeric.h"
#include "dialog_state.h"
#include "gdi/font_engine.h"
#include "user/window.h"

namespace user {

// The negative height asks for that character height in pixels: with 96 pixels per inch, 9 points
// gives -12. An empty face falls back to the default dialog face.
LOGFONT DialogFont(const std::string& faceCp932, int32_t pointSize) {
  LOGFONT font;
  font.lfHeight = -MulDiv(pointSize, kLogPixels, 72);
  font.lfCharSet = SHIFTJIS_CHARSET;
  font.lfFaceName = faceCp932.empty() ? Utf8ToCp932("ＭＳ Ｐゴシック") : faceCp932;
  return font;
}

// Uses the font of the nearest dialog at or above the control; with none, the default face at 9
// points.
LOGFONT ControlFont(HWND control) {
  for (HWND at = control; at; at = GetParent(at))
    if (DialogState* state = DialogStateOf(at)) return state->font;
  return DialogFont("", 9);
}

}  // namespace user

using namespace user;

SIZE DialogBaseUnits(const std::string& faceCp932, int32_t pointSize) {
  // Results are cached for each face and size pair for the life of the process, so each font is
  // realized and measured only once.
  static std::map<std::pair<std::string, int32_t>, SIZE> cache;
  auto key = std::make_pair(faceCp932, pointSize);
  if (auto it = cache.find(key); it != cache.end()) return it->second;
  auto font = gdi::RealizedFont::Realize(DialogFont(faceCp932, pointSize));
  SIZE letters = font->Measure("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
  // Rounds the average width of the 52 letters: a total of 312 gives 312/26 = 12, then (12+1)/2 =
  // 6. The height is the font's character height.
  SIZE units{(letters.cx / 26 + 1) / 2, font->metrics().tmHeight};
  if (units.cx <= 0 || units.cy <= 0) units = SIZE{6, 12};  // no usable font: keep layouts sane
  cache[key] = units;
  return units;
}

bool MapDialogRect(HWND dialog, RECT* rect) {
  DialogState* state = DialogStateOf(dialog);
  if (!state || !rect) return false;
  // x is scaled by cx/4 and y by cy/8. With base units 6x12, left 8 becomes 12 and top 8 becomes
  // 12.
  rect->left = MulDiv(rect->left, state->baseUnits.cx, 4);
  rect->right = MulDiv(rect->right, state->baseUnits.cx, 4);
  rect->top = MulDiv(rect->top, state->baseUnits.cy, 8);
  rect->bottom = MulDiv(rect->bottom, state->baseUnits.cy, 8);
  return true;
}
