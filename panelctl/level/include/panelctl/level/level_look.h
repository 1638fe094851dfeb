#pragma once
// Everything a DyLevel's painting reads, with the colours already translated
// (TranslateColor).
#include <cstdint>

#include "gdi/types.h"
#include "panelctl/frame_type.h"
#include "panelctl/level/level_type.h"

namespace nivaro {

struct LevelLook {
  int16_t frameType = ftSunk;
  int16_t bevelWidth = 1;
  int16_t borderWidth = 1;
  int16_t levelType = ltVert;  // any other type (only a stream can hold one) draws the frame alone
  float value = 0.0f;
  float min = 0.0f;
  float max = 1.0f;
  float loLimit = 0.3f;
  float hiLimit = 0.7f;
  COLORREF lo = RGB(255, 255, 0);    // the bar up to LoLimit
  COLORREF middle = RGB(0, 255, 0);  // on to HiLimit
  COLORREF hi = RGB(255, 0, 0);      // on to Value
  COLORREF frame = RGB(192, 192, 192);
  COLORREF back = RGB(192, 192, 192);  // the rest of the bar
};

}  // namespace nivaro
