#pragma once
// The instruments the screens host: the LED read-out, the level bar and the
// extended meter, each named by its class identifier and handed its stored
// property stream. A screen fills in the values its table names; every other
// value keeps the control's own default, so the records below start from the
// defaults, and the stream writer lays them out in each control's order.
#include <cstdint>
#include <string_view>

#include "forms/form_definition.h"
#include "forms/screen_font.h"

namespace scandemo {

constexpr CLSID kDyDigitClsid = MakeGuid("{405A74BC-4A76-11CF-996F-444553540000}");
constexpr CLSID kDyLevelClsid = MakeGuid("{405A74C8-4A76-11CF-996F-444553540000}");
constexpr CLSID kTeskarClsid = MakeGuid("{725EB24B-106E-11D0-A949-0040051A7A82}");

// The stock values every hosted instrument stores (BackColor black unless said).
struct InstrumentStock {
  COLORREF backColor = 0x000000;
  int16_t borderStyle = 0;
  bool enabled = true;
  int16_t appearance = 0;
};

// The read-out's own values, in its stream order, at its defaults.
struct DigitValues {
  InstrumentStock stock;
  int16_t frameType = 1, bevelWidth = 1, borderWidth = 1, frameMargin = 1, segmentMargin = 1, ledWidth = 2;
  int16_t figure = 5, floatFigure = 1;
  COLORREF ledColor = 0x00FF00;
  int16_t slant = 10;
  float loLimit = 0.3f, hiLimit = 0.7f, value = 0;
};

// The level bar's own values, in its stream order, at its defaults.
struct LevelValues {
  InstrumentStock stock;
  int16_t frameType = 1, bevelWidth = 1, borderWidth = 1, levelType = 0;
  float value = 0, min = 0, max = 1, loLimit = 0.3f, hiLimit = 0.7f;
  COLORREF loColor = 0x00FFFF, middleColor = 0x00FF00, hiColor = 0x0000FF, frameColor = 0xC0C0C0;
};

// A stored bool: 0x00 FALSE, 0x01 TRUE as a default stores it, 0xFF TRUE as set from automation.
constexpr uint8_t kStoredFalse = 0x00, kStoredTrue = 0x01, kStoredAutomationTrue = 0xFF;

// The extended meter's own values (both pictures empty), in its stream order, at its defaults.
struct MeterValues {
  InstrumentStock stock;
  forms::ScreenFont font{"ＭＳ Ｐゴシック", 9, FW_NORMAL, SHIFTJIS_CHARSET};
  int16_t frameType = 1, bevelOuterWidth = 500, bevelInnerWidth = 500, borderWidth = 500;
  COLORREF borderColor = 0xC0C0C0;
  int16_t meterType = 0;
  COLORREF panelColor = 0x000000;
  double level = 0, min = 0, max = 1, loLimit = 0.3, hiLimit = 0.7;
  int16_t needleLength = 80, minPosition = 225, maxPosition = -45;
  uint8_t showScaleValue = kStoredTrue;
  int16_t integerFigure = 0, floatFigure = 1;
  std::string_view minLabel, maxLabel, middleLabel, loLimitLabel, hiLimitLabel, titleLabel, unitLabel;
  int16_t jointSize = 20, jointBevelWidth = 1000;
  COLORREF jointColor = 0xC0C0C0;
  int16_t scaleDivision = 5, auxScaleDivision = 2;
  COLORREF loColor = 0x00FFFF, middleColor = 0x00FF00, hiColor = 0x0000FF;
  int16_t scaleLength = 15, beltSize = 25, scaleLineWidth = 100;
  COLORREF scaleColor = 0xFFFFFF, scaleValueColor = 0xFFFFFF, labelColor = 0xFFFFFF;
  int16_t needleWidth = 100, needleType = 0;
  COLORREF needleColor = 0x0000FF;
  uint8_t showLoBelt = kStoredTrue, showMiddleBelt = kStoredTrue, showHiBelt = kStoredTrue;
  int16_t panelPictureMode = 0;
  uint8_t greaterThanHi = kStoredFalse, lessThanLo = kStoredFalse;
  int16_t mousePointer = 0;
};

// Position and size in twips; the stored extent is the size in HIMETRIC.
struct Placement {
  int32_t left, top, width, height;
};

// What the screens' read-outs share: no frame, bevel 2, no border or margins, slant 8.
DigitValues ScreenReadoutValues();
// What the screens' meters share: an unframed elliptic dial from 210 to -30
// degrees on black, grey border, no needle length, joint or tick line width,
// yellow ticks, red labels, centred panel picture, integer scale numbers,
// both limit flags set from automation, ticks of 20 % and belts of 24 %.
MeterValues ScreenDialValues();

// What a screen's table gives each of its meters: the title, the reading and the scale.
struct MeterReading {
  std::string_view title;
  double level, min, max, loLimit, hiLimit;
};
void SetReading(MeterValues& values, const MeterReading& reading);

// One meter of a screen whose meters differ only in these (the fuel map and
// the rear-wheel-steering screens): blue low belt, needle width 240, border 550.
struct ScaleRow {
  int16_t index;
  int32_t left;
  MeterReading reading;
  int16_t scaleDivision, auxScaleDivision;
};
MeterValues ScaleRowValues(const ScaleRow& row, const forms::ScreenFont& font, COLORREF middleColor);

// One read-out of a screen's table in the screens' read-out style, 375 twips high.
struct ReadoutRow {
  int16_t index;
  int32_t left, top, width;
  int16_t figure, floatFigure;
  float value;
};
forms::HostedControl ScreenReadout(std::string_view name, const ReadoutRow& row);

forms::HostedControl Readout(std::string_view name, int16_t index, Placement at, const DigitValues& values);
forms::HostedControl LevelBar(std::string_view name, int16_t index, Placement at, const LevelValues& values);
forms::HostedControl Meter(std::string_view name, int16_t index, Placement at, const MeterValues& values);

}  // namespace scandemo
