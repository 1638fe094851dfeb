#pragma once
// Everything a DyMeter's painting reads, with the colours already translated
// (TranslateColor) and the texts in code page 932.
#include <cstdint>
#include <string>

#include "gdi/types.h"

namespace nivaro {

struct MeterLook {
  int16_t frameType = 1;
  int16_t bevelWidth = 1;
  int16_t borderWidth = 1;
  int16_t meterType = 0;  // 0 instrument dial, 1 round dial, any other: the round frame alone
  int16_t scaleDivision = 10;
  int16_t jointSize = 20;  // percent of the dial radius
  int16_t scaleSize = 10;  // percent of the dial radius
  int16_t needleWidth = 1;
  int16_t scaleLineWidth = 1;
  int16_t minPosition = 180;  // round dial, degrees counter-clockwise from 3 o'clock
  int16_t maxPosition = -45;
  float min = 0.0f;
  float max = 1.0f;
  float value = 0.0f;
  float hiLimit = 0.7f;
  std::string minLabel = "0.0";
  std::string middleLabel = "0.5";
  std::string maxLabel = "1.0";
  std::string limitLabel = "0.7";
  std::string titleLabel;
  std::string unitLabel = "V";
  COLORREF back = RGB(192, 192, 192);  // stock BackColor: around the round frame
  COLORREF frame = RGB(192, 192, 192);
  COLORREF panel = RGB(0, 0, 0);
  COLORREF needle = RGB(255, 0, 0);
  COLORREF scale = RGB(255, 255, 255);  // tick lines and every text
  COLORREF joint = RGB(128, 128, 128);
  HFONT font{};  // the stock font; a null handle keeps the context's
};

}  // namespace nivaro
