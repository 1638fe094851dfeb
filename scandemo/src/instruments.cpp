/*
 * Builds the hosted instrument controls: the LED read-out, the level bar and the extended meter.
 * Each builder starts from a value record and writes the stock values, with a mask, through a
 * PropertyStreamWriter. It then writes the control's own values in a fixed order and wraps the
 * bytes with the class identifier and the twip placement in a HostedControl. ScreenReadoutValues
 * and ScreenDialValues give the screens' shared style, and ScaleRowValues and ScreenReadout lay
 * one table row over it. The order of the writer calls in each builder is the stream's layout, so
 * reordering, adding or dropping a call changes what the control reads back.
 */
#include "instruments.h"

#include "forms/property_stream_writer.h"
#include "forms/twips.h"
#include "screen_frame.h"

namespace scandemo {

namespace {

// The placement stays in twips, and only the stored extent is converted, from twips to pixels to
// HIMETRIC.
SIZE ExtentOf(const Placement& at) {
  return SIZE{forms::PixelsToHimetric(forms::TwipsToPixels(at.width)),
              forms::PixelsToHimetric(forms::TwipsToPixels(at.height))};
}

// All four stock fields are copied whatever the mask; the mask passed in travels with them.
forms::StockValues Stock(const InstrumentStock& s, uint32_t mask) {
  forms::StockValues stock;
  stock.mask = mask;
  stock.backColor = s.backColor;
  stock.borderStyle = s.borderStyle;
  stock.enabled = s.enabled;
  stock.appearance = s.appearance;
  return stock;
}

constexpr uint32_t kPanelMask =
    forms::kStockBackColor | forms::kStockBorderStyle | forms::kStockEnabled | forms::kStockAppearance;  // 0xE1
// The meter's mask adds the font, which is why Meter fills stock.font and the panel controls do
// not.
constexpr uint32_t kMeterMask = kPanelMask | forms::kStockFont;                                          // 0xE5

forms::HostedControl Hosted(std::string_view name, int16_t index, const CLSID& clsid, const Placement& at,
                            const std::vector<uint8_t>& stream) {
  return forms::HostedControl{name, index, clsid, at.left, at.top, at.width, at.height, stream};
}

}  // namespace

// Only the frame, bevel, border, margins and slant change. Every other field keeps its default:
// LED width 2, figure 5, floatFigure 1, green LED, limits 0.3 and 0.7, value 0.
DigitValues ScreenReadoutValues() {
  DigitValues v;
  v.frameType = 0;
  v.bevelWidth = 2;
  v.borderWidth = 0;
  v.frameMargin = 0;
  v.segmentMargin = 0;
  v.slant = 8;
  return v;
}

MeterValues ScreenDialValues() {
  MeterValues v;
  v.frameType = 0;
  v.borderColor = 0x808080;
  v.meterType = 1;
  v.minPosition = 210;
  v.maxPosition = -30;
  v.needleLength = 0;
  v.floatFigure = 0;
  v.jointSize = 0;
  v.jointBevelWidth = 0;
  v.jointColor = 0x000000;
  v.scaleLength = 20;
  v.beltSize = 24;
  v.scaleLineWidth = 0;
  v.scaleColor = 0x00FFFF;
  v.labelColor = 0x0000FF;
  v.panelPictureMode = 1;
  // Both limit flags get the stored automation true, 0xFF, rather than the default true, 0x01.
  v.greaterThanHi = v.lessThanLo = kStoredAutomationTrue;
  return v;
}

void SetReading(MeterValues& v, const MeterReading& reading) {
  v.titleLabel = reading.title;
  v.level = reading.level;
  v.min = reading.min;
  v.max = reading.max;
  v.loLimit = reading.loLimit;
  v.hiLimit = reading.hiLimit;
}

// The row supplies only the reading and the two scale divisions. The font, blue low belt, needle
// width 240, border 550 and middle colour are added to the dial style.
MeterValues ScaleRowValues(const ScaleRow& row, const forms::ScreenFont& font, COLORREF middleColor) {
  MeterValues v = ScreenDialValues();
  v.font = font;
  v.borderWidth = 550;
  v.loColor = kBlue;
  v.middleColor = middleColor;
  v.needleWidth = 240;
  SetReading(v, row.reading);
  v.scaleDivision = row.scaleDivision;
  v.auxScaleDivision = row.auxScaleDivision;
  return v;
}

forms::HostedControl Readout(std::string_view name, int16_t index, Placement at, const DigitValues& v) {
  // Read-outs and level bars store their readings as floats, while the meter stores doubles.
  forms::PropertyStreamWriter w(1, 1, ExtentOf(at), Stock(v.stock, kPanelMask));
  w.Short(v.frameType).Short(v.bevelWidth).Short(v.borderWidth).Short(v.frameMargin).Short(v.segmentMargin);
  w.Short(v.ledWidth).Short(v.figure).Short(v.floatFigure).Color(v.ledColor).Short(v.slant);
  w.Float(v.loLimit).Float(v.hiLimit).Float(v.value);
  return Hosted(name, index, kDyDigitClsid, at, w.bytes());
}

forms::HostedControl ScreenReadout(std::string_view name, const ReadoutRow& row) {
  DigitValues v = ScreenReadoutValues();
  v.figure = row.figure;
  v.floatFigure = row.floatFigure;
  v.value = row.value;
  // Only the height is fixed, at 375 twips; the position and width come from the row.
  return Readout(name, row.index, Placement{row.left, row.top, row.width, 375}, v);
}

forms::HostedControl LevelBar(std::string_view name, int16_t index, Placement at, const LevelValues& v) {
  // The level bar writes four shorts, then five floats, then four colours, with no font in its
  // mask.
  forms::PropertyStreamWriter w(1, 1, ExtentOf(at), Stock(v.stock, kPanelMask));
  w.Short(v.frameType).Short(v.bevelWidth).Short(v.borderWidth).Short(v.levelType);
  w.Float(v.value).Float(v.min).Float(v.max).Float(v.loLimit).Float(v.hiLimit);
  w.Color(v.loColor).Color(v.middleColor).Color(v.hiColor).Color(v.frameColor);
  return Hosted(name, index, kDyLevelClsid, at, w.bytes());
}

forms::HostedControl Meter(std::string_view name, int16_t index, Placement at, const MeterValues& v) {
  forms::StockValues stock = Stock(v.stock, kMeterMask);
  stock.font = v.font;
  forms::PropertyStreamWriter w(1, 0, ExtentOf(at), stock);
  w.Short(v.frameType).Short(v.bevelOuterWidth).Short(v.bevelInnerWidth).Short(v.borderWidth);
  // The first of the two empty pictures sits between the panel colour and the level. The second
  // comes just before the mouse pointer at the stream's end.
  w.Color(v.borderColor).Short(v.meterType).Color(v.panelColor).EmptyPicture();
  w.Double(v.level).Double(v.min).Double(v.max).Double(v.loLimit).Double(v.hiLimit);
  w.Short(v.needleLength).Short(v.minPosition).Short(v.maxPosition).Bool(v.showScaleValue);
  w.Short(v.integerFigure).Short(v.floatFigure);
  w.String(v.minLabel).String(v.maxLabel).String(v.middleLabel).String(v.loLimitLabel).String(v.hiLimitLabel);
  w.String(v.titleLabel).String(v.unitLabel);
  w.Short(v.jointSize).Short(v.jointBevelWidth).Color(v.jointColor);
  w.Short(v.scaleDivision).Short(v.auxScaleDivision);
  w.Color(v.loColor).Color(v.middleColor).Color(v.hiColor);
  w.Short(v.scaleLength).Short(v.beltSize).Short(v.scaleLineWidth);
  w.Color(v.scaleColor).Color(v.scaleValueColor).Color(v.labelColor);
  w.Short(v.needleWidth).Short(v.needleType).Color(v.needleColor);
  w.Bool(v.showLoBelt).Bool(v.showMiddleBelt).Bool(v.showHiBelt);
  w.Short(v.panelPictureMode).Bool(v.greaterThanHi).Bool(v.lessThanLo);
  w.EmptyPicture().Short(v.mousePointer);
  return Hosted(name, index, kTeskarClsid, at, w.bytes());
}

}  // namespace scandemo
