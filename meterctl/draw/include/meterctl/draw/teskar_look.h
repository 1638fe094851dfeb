#pragma once
// Everything the meter's painting reads of the control, as one plain record:
// the control fills it from its properties (colours already translated) and
// the drawing routines never see the control itself.
#include <cstdint>
#include <string>

#include "gdi/handles.h"
#include "gdi/types.h"

struct IPicture;

namespace teskar {

struct TeskarLook {
  // Frame
  int16_t frameType = 1;
  int16_t bevelOuterWidth = 500;  // 1/10000 of half the shorter side
  int16_t bevelInnerWidth = 500;
  int16_t borderWidth = 500;
  COLORREF borderColor = 0xC0C0C0;

  // Panel
  int16_t meterType = 0;          // 0 rectangular dial, any other value elliptic
  COLORREF backColor = 0xFFFFFF;  // the stock BackColor: round the elliptic dial's square
  COLORREF panelColor = 0x000000;
  IPicture* panelPicture = nullptr;  // not owned; null or an empty picture draws none
  int16_t panelPictureMode = 0;

  // Values
  double level = 0.0;
  double min = 0.0;
  double max = 1.0;
  double loLimit = 0.3;
  double hiLimit = 0.7;

  // Scale
  int16_t needleLength = 80;
  int16_t minPosition = 225;
  int16_t maxPosition = -45;
  bool showScaleValue = true;
  int16_t integerFigure = 0;
  int16_t floatFigure = 1;
  int16_t scaleDivision = 5;
  int16_t auxScaleDivision = 2;
  int16_t scaleLength = 15;
  int16_t scaleLineWidth = 100;
  COLORREF scaleColor = 0xFFFFFF;
  COLORREF scaleValueColor = 0xFFFFFF;

  // Labels, code page 932 bytes
  std::string minLabel, maxLabel, middleLabel, loLimitLabel, hiLimitLabel;
  std::string titleLabel, unitLabel;
  COLORREF labelColor = 0xFFFFFF;

  // Belts
  int16_t beltSize = 25;
  COLORREF loColor = 0x00FFFF;
  COLORREF middleColor = 0x00FF00;
  COLORREF hiColor = 0x0000FF;
  bool showLoBelt = true;
  bool showMiddleBelt = true;
  bool showHiBelt = true;

  // Needle and joint
  int16_t needleWidth = 100;
  int16_t needleType = 0;
  COLORREF needleColor = 0x0000FF;
  int16_t jointSize = 20;
  int16_t jointBevelWidth = 1000;
  COLORREF jointColor = 0xC0C0C0;

  // The text font, already realised by the control for the target (its stock
  // font on screen, or the Font property realised for the metafile bitmap).
  // Selected by the dial while it draws; 0 keeps the context's font.
  HFONT font{};
};

}  // namespace teskar
