// All-wheel-drive system: the diagram with label controls and read-outs on
// the left, meters and lamp-style status labels on the right.
#include <algorithm>

#include "instruments.h"
#include "screen_frame.h"
#include "screens.h"

namespace scandemo {

namespace {

// Each speed unit label is 855 wide, the same width as the wheel read-outs, and Definition places
// it 240 above the read-out with the same index. For example, label 4 at (1560, 6000) sits over
// read-out 4 at (1560, 6240).
forms::Label Speed(int16_t index, int32_t left, int32_t top) {
  return MakeLabel("Label1", index, "km/h", left, top, 855, 255, Gothic(11.25), kRed, kBlack, Alignment::Centre);
}

// A status label styled as a lamp: red when lit, dark red when not.
forms::Label Lamp(std::string_view name, int16_t index, std::string_view text, int32_t left, int32_t top, bool lit,
                  double points = 11.25) {
  // Every lamp is 1335 by 465 with white text, and only the back colour depends on lit. The points
  // default means only the 24-point "R" lamp passes a size.
  return MakeLabel(name, index, text, left, top, 1335, 465, Gothic(points), kWhite, lit ? kRed : kDarkRed,
                   Alignment::Centre);
}

// The placed width and the extentWidth are passed separately. Each supply label sits 240 above the
// read-out of the same width and left edge. For example, Supply(0) at (3480, 1440, 1095) is over
// read-out 11 at (3480, 1680, 1095).
forms::HostedControl Supply(int16_t index, std::string_view caption, int32_t left, int32_t top, int32_t width,
                            int32_t extentWidth) {
  return MorletLabel("Morlet2", index, caption, left, top, width, 255, SIZE{extentWidth, 450}, kRed, Gothic(9));
}

// Holds what differs between this screen's meters; MeterAt finds a row by matching index through
// RowOf.
struct MeterRow {
  int16_t index;
  int32_t left, top;
  MeterReading reading;
  int16_t floatFigure, jointBevelWidth;
  COLORREF loColor;
};
// The second reading field equals the value of the read-out drawn inside that meter: 3.82 in
// read-out 15 inside meter 9, and 0.68 in read-out 13 inside meter 1. Change such pairs together.
constexpr MeterRow kMeters[] = {
    {9, 6480, 720, {"THROTTLE", 3.82, 0, 6, 0.5, 5}, 0, 0, kBlue},
    {1, 9000, 720, {"横Gｾﾝｻ", 0.68, -1.5, 1.5, 0, 1.5}, 1, 50, kRed},
    {0, 6480, 3000, {"前後Gｾﾝｻ1", 0.74, -1.5, 1.5, 0, 1.5}, 1, 50, kRed},
    {4, 9000, 3000, {"前後Gｾﾝｻ2", 0.75, -1.5, 1.5, 0, 1.5}, 1, 50, kRed},
};

// Starts from ScreenDialValues and overrides the settings shared by all four meters. It then
// applies the row's reading and per-row values last, so they win, and every meter is placed 2175
// square.
forms::HostedControl MeterAt(int16_t index) {
  const MeterRow& row = RowOf(kMeters, index);
  MeterValues v = ScreenDialValues();
  v.font = Gothic(9);
  v.borderWidth = 600;
  v.minPosition = 200;
  v.maxPosition = -20;
  v.scaleDivision = 6;
  v.auxScaleDivision = 5;
  v.middleColor = kBlue;
  v.needleWidth = 270;
  SetReading(v, row.reading);
  v.floatFigure = row.floatFigure;
  v.jointBevelWidth = row.jointBevelWidth;
  v.loColor = row.loColor;
  return Meter("Teskar1", index, Placement{row.left, row.top, 2175, 2175}, v);
}

// Definition's read-out list names each of these twelve indexes exactly once.
constexpr ReadoutRow kReadouts[] = {
    {2, 1440, 1560, 855, 3, 0, 55},      {1, 5160, 1560, 855, 3, 0, 52},       // front wheels
    {4, 1560, 6240, 855, 3, 0, 56},      {3, 5040, 6240, 855, 3, 0, 51},       // rear wheels
    {11, 3480, 1680, 1095, 4, 2, 8.13f}, {12, 2040, 3000, 1095, 4, 2, 8.12f},  // under the label controls
    {19, 4680, 2880, 975, 4, 2, 0.54f},  {18, 3240, 6720, 975, 4, 2, 1.05f},
    {15, 7200, 2340, 735, 3, 2, 3.82f},  {13, 9600, 2340, 975, 4, 2, 0.68f},  // in the meters
    {9, 7080, 4620, 975, 4, 2, 0.74f},   {10, 9600, 4620, 975, 4, 2, 0.75f},
};

forms::HostedControl ReadoutAt(int16_t index) { return ScreenReadout("DyDigit1", RowOf(kReadouts, index)); }

// Items keep the order they are appended in: read-outs, meters, supply labels, the top line, speed
// labels, lamps, then legends. Each Legend's third argument equals the key kLegendPictures gives
// its picture id, for example 4 for f4_trouble_code.
forms::FormDefinition Definition() {
  forms::FormDefinition form{"Form1", kCaption, kTilesIcon, "bg_form1", {}};
  for (int16_t index : {1, 2, 3, 4, 9, 10, 11, 12, 13, 15, 18, 19}) form.items.push_back(ReadoutAt(index));
  for (int16_t index : {9, 4, 0, 1}) form.items.push_back(MeterAt(index));
  form.items.insert(form.items.end(), {
                                          Supply(0, "Gｾﾝｻ1電源", 3480, 1440, 1095, 1931),
                                          Supply(2, "E-TS電流", 4680, 2640, 975, 1720),
                                          Supply(1, "Gｾﾝｻ2電源", 2040, 2760, 1095, 1931),
                                          Supply(3, "LSD電流", 3240, 6480, 975, 1720),
                                          TopLineF1ToF4Idle(),
                                          Speed(4, 1560, 6000),
                                          Speed(3, 5040, 6000),
                                          Speed(2, 1440, 1320),
                                          Speed(1, 5160, 1320),
                                          Lamp("Label4", 0, "ｲﾝABS S/V-FR", 8160, 5400, false),
                                          Lamp("Label4", 1, "ｱｳﾄABS S/V-FR", 8160, 6000, false),
                                          Lamp("Label4", 2, "ｲﾝABS S/V-FL", 6480, 5400, true),
                                          Lamp("Label4", 3, "ｱｳﾄABS S/V-FL", 6480, 6000, true),
                                          Lamp("Label4", 4, "ｲﾝABS S/V-R", 9840, 5400, false),
                                          Lamp("Label4", 5, "ｱｳﾄABS S/V-L", 9840, 6000, true),
                                          Lamp("Label5", 2, "ABS ﾓｰﾀﾓﾆﾀｰ", 9840, 7200, true),
                                          Lamp("Label5", 4, "ｽﾄｯﾌﾟﾗﾝﾌﾟ SW", 6480, 6600, false),
                                          Lamp("Label7", 1, " エアー抜き  SW", 8160, 6600, false),
                                          Lamp("Label7", 2, "ｵｲﾙﾚﾍﾞﾙ SW", 8160, 7200, false),
                                          Lamp("Label7", 4, "R", 6480, 7200, false, 24),
                                          Lamp("Label8", 0, "ETS/LSD ﾓｰﾀﾓﾆﾀｰ", 9840, 6600, true),
                                          Legend("Image3", 3, 4, "f4_trouble_code"),
                                          Legend("Image3", 2, 3, "f3"),
                                          Legend("Image3", 1, 2, "f2_stop"),
                                          Legend("Image2", 0, 1, "f1_start"),
                                          Legend("Image2", 4, 5, "f5_exit"),
                                      });
  return form;
}

}  // namespace

// The whole definition is built once, when the screen is constructed, and handed to SubScreen.
Form1::Form1() : SubScreen(Definition()) {}

}  // namespace scandemo
