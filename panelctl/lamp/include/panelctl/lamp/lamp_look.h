#pragma once
// Everything a DyLamp's painting reads, with the colours already translated
// (TranslateColor) and the label in code page 932.
#include <cstdint>
#include <string>

#include "gdi/handles.h"
#include "gdi/types.h"
#include "panelctl/frame_type.h"
#include "panelctl/lamp/lamp_type.h"

namespace nivaro {

struct LampLook {
  int16_t frameType = ftBank;
  int16_t bevelWidth = 1;
  int16_t borderWidth = 2;
  int16_t lampType = ltEllipse;  // any other type (only a stream can hold one) shows the background
  int16_t roundRate = 0;         // a square face's corners, percent of half its shorter side
  bool on = false;
  std::string label{};
  COLORREF onColor = RGB(0, 255, 0);    // the face while on
  COLORREF offColor = RGB(64, 64, 64);  // the face while off
  COLORREF frame = RGB(192, 192, 192);
  COLORREF back = RGB(192, 192, 192);  // around a round or rounded face
  COLORREF fore = RGB(0, 0, 0);        // the label
  HFONT font{};                        // the stock font; a null handle keeps the context's
};

}  // namespace nivaro
