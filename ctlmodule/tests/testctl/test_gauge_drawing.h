#pragma once
// The test control's own small drawing: a sunk bevel, a border in the frame
// colour, then the back with a bar rising from the bottom by the value's
// share of Min..Max.
#include <cstdint>

#include "gdi/device_context.h"

struct TestGaugeLook {
  int16_t bevelWidth = 1;   // pixels
  int16_t borderWidth = 1;  // pixels
  COLORREF frameColor = 0;
  COLORREF backColor = 0;
  COLORREF barColor = 0;
  float min = 0.0f;
  float max = 1.0f;
  float value = 0.0f;
};

void DrawTestGauge(gdi::DeviceContext& dc, const RECT& bounds, const TestGaugeLook& look);
