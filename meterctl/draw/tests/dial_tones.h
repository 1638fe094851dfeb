#pragma once
// The tones both dials' tests paint with, one per part, so that a picture
// tells the parts apart; and a look in those tones with no frame, no values
// and no texts.
#include <map>

#include "meterctl/draw/draw_meter.h"
#include "teskar_test_support.h"

namespace teskar_testing {

constexpr COLORREF kPanel = RGB(0, 0, 0);
constexpr COLORREF kScale = RGB(255, 255, 0);
constexpr COLORREF kValues = RGB(0, 255, 255);
constexpr COLORREF kLabels = RGB(255, 0, 255);
constexpr COLORREF kLo = RGB(0, 0, 200);
constexpr COLORREF kMiddle = RGB(0, 200, 0);
constexpr COLORREF kHi = RGB(200, 0, 0);
constexpr COLORREF kNeedle = RGB(255, 128, 0);
constexpr COLORREF kJoint = RGB(128, 128, 255);

// A letter for each tone.
inline std::map<COLORREF, char> ToneLegend() {
  return {{kPanel, '.'},  {kScale, 's'}, {kValues, 'v'}, {kLabels, 'l'}, {kLo, 'L'},
          {kMiddle, 'M'}, {kHi, 'H'},    {kNeedle, 'n'}, {kJoint, 'j'}};
}

// No frame, so that the panel is the whole control; no values.
inline TeskarLook ToneLook() {
  TeskarLook look;
  look.frameType = 0;
  look.borderWidth = 0;
  look.panelColor = kPanel;
  look.scaleColor = kScale;
  look.scaleValueColor = kValues;
  look.labelColor = kLabels;
  look.loColor = kLo;
  look.middleColor = kMiddle;
  look.hiColor = kHi;
  look.needleColor = kNeedle;
  look.jointColor = kJoint;
  look.showScaleValue = false;
  return look;
}

}  // namespace teskar_testing
