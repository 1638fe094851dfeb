#pragma once
// How a DyScale paints: the background, then a row of main ticks evenly from
// the first end (bottom or left) to the last, auxiliary ticks evenly between
// neighbouring main ticks, and a number beside every ShowStep-th tick.
#include <cstdint>

#include "gdi/device_context.h"

namespace nivaro {

// Everything the drawing reads, colours already translated.
struct ScaleLook {
  int16_t integerFigure = 0;
  int16_t floatFigure = 1;
  int16_t scaleNum = 3;
  int16_t auxScaleNum = 1;
  int16_t showStep = 1;
  int16_t scaleLength = 90;    // percent of the length, centred
  int16_t scaleWidth = 30;     // percent of the breadth: the tick band
  int16_t scaleLineWidth = 3;  // pixels
  int16_t scaleType = 0;       // ScaleTypeConstants
  int16_t showPosition = 0;    // ShowPositionConstants
  int16_t scaleDirection = 0;  // ScaleDirectionConstants
  int16_t showMargin = 5;      // pixels between the band and the labels
  COLORREF back = 0;
  COLORREF scale = 0;  // ticks, base line, dots
  COLORREF fore = 0;   // labels
  float baseValue = 0.0f;
  float valueInc = 25.0f;
  HFONT font{};  // the labels' font; none keeps the context's
};

// The work one paint did, for tests that check a paint stays bounded.
struct ScaleWork {
  int64_t ticksDrawn = 0;       // main and auxiliary ticks drawn (a repeat that changes no pixel is left out)
  int64_t linesDrawn = 0;       // one-pixel lines of ticks and base line
  int64_t dotCalls = 0;         // drawing calls for dots (one for many dots drawn at once)
  int64_t dotsDrawn = 0;        // dots handed to those calls (a dot the next one covers is left out)
  int64_t labelsFormatted = 0;  // labels whose number was formatted
  int64_t labelsDrawn = 0;      // text outputs
  int64_t labelCharacters = 0;  // characters handed to those outputs
  int64_t labelPixels = 0;      // pixels of the boxes those outputs may ink inside their clips
};

// Does only the work that can reach the clip: on an unscaled raster context
// the pixels are those of drawing every tick and every label whole.
void DrawScale(gdi::DeviceContext& dc, const RECT& r, const ScaleLook& look, ScaleWork* work = nullptr);

}  // namespace nivaro
