// Engine data monitor: fourteen meters with read-outs under a banner.
#include "instruments.h"
#include "screen_frame.h"
#include "screens.h"

namespace scandemo {

namespace {

// The defaults let most rows omit the last two fields. Only row 2 sets a white label, and only row
// 4 sets a 50 joint bevel.
struct MeterRow {
  int16_t index;
  int32_t left, top;
  MeterReading reading;
  int16_t scaleDivision, auxScaleDivision;
  COLORREF loColor, middleColor, labelColor = kRed;
  int16_t jointBevelWidth = 0;
};

// Left to right, top row first.
const MeterRow kMeters[] = {
    {0, 720, 960, {"BTDC", 28, 0, 70, 40, 50}, 7, 5, kBlue, kBlue},
    {2, 3360, 960, {"Km/h", 180, 0, 320, 110, 110}, 8, 4, kBlue, kRed, kWhite},
    {1, 6000, 960, {"RPM", 8.2, 0, 11, 8, 9}, 11, 5, kBlue, kYellow},
    {6, 8640, 960, {"msec", 26.1, 0, 40, 15, 25}, 8, 5, kBlue, kBlue},
    {5, 600, 3480, {"WATER", 78, 0, 120, 80, 110}, 6, 4, kBlue, kYellow},
    {9, 2760, 3480, {"THROTTLE", 4.16, 0, 6, 0.5, 5}, 6, 5, kBlue, kBlue},
    {7, 4920, 3480, {"AIR FLOW", 5.11, 0, 6, 4.5, 5}, 6, 5, kBlue, kBlue},
    {4, 7080, 3480, {"02 sensor", 0.72, 0, 5, 0.5, 1.5}, 5, 5, kYellow, kBlue, kRed, 50},
    {10, 9240, 3480, {"AF BASE", 94, 50, 150, 75, 125}, 4, 5, kYellow, kBlue},
    {8, 600, 5640, {"VOLTS", 13.8, 6, 16, 12, 15}, 10, 2, kYellow, kBlue},
    {3, 2760, 5640, {"AAC", 34, 0, 120, 50, 80}, 6, 4, kBlue, kYellow},
    {11, 4920, 5640, {"AIR FLOW(R)", 5.09, 0, 6, 4.5, 5}, 6, 5, kBlue, kBlue},
    {12, 7080, 5640, {"02 sensor(R)", 0.94, 0, 5, 0.5, 1.5}, 5, 5, kYellow, kBlue},
    {13, 9240, 5640, {"AF BASE(R)", 101, 50, 150, 75, 125}, 4, 5, kYellow, kBlue},
};
// Stacking order of the meters, top first.
constexpr int16_t kMeterOrder[] = {8, 3, 11, 12, 13, 4, 5, 7, 9, 10, 0, 1, 2, 6};

// A row counts as top row only when its top is exactly 960, which gives it the System font, scale
// 15, belt 27, needle 210 and a 2655 by 2415 box. Moving a top-row meter off 960 switches it to
// the lower-row Arial style and the 2175 by 2055 box.
forms::HostedControl MeterOf(const MeterRow& row) {
  const bool topRow = row.top == 960;
  MeterValues v = ScreenDialValues();
  v.font = topRow ? forms::ScreenFont{"System", 9.75, kBold, ANSI_CHARSET}
                  : forms::ScreenFont{"Arial", 9, kBold, ANSI_CHARSET};
  v.borderWidth = 600;
  v.scaleLength = topRow ? 15 : 20;
  v.beltSize = topRow ? 27 : 24;
  v.needleWidth = topRow ? 210 : 250;
  SetReading(v, row.reading);
  v.scaleDivision = row.scaleDivision;
  v.auxScaleDivision = row.auxScaleDivision;
  v.loColor = row.loColor;
  v.middleColor = row.middleColor;
  v.labelColor = row.labelColor;
  v.jointBevelWidth = row.jointBevelWidth;
  return Meter("Teskar1", row.index,
               topRow ? Placement{row.left, row.top, 2655, 2415} : Placement{row.left, row.top, 2175, 2055}, v);
}

// Rows are keyed by control name rather than index; ReadoutOf always passes index -1.
struct MeterReadoutRow {
  std::string_view name;
  int32_t left, top, width;
  int16_t figure, floatFigure;
  float value;
};

// Each centred in the lower part of one meter, in the meters' order.
constexpr MeterReadoutRow kReadouts[] = {
    {"DyDigit10", 1560, 2760, 735, 3, 0, 28},    {"DyDigit2", 4200, 2760, 735, 3, 0, 180},
    {"DyDigit1", 6720, 2760, 1215, 5, 0, 8200},  {"DyDigit9", 9600, 2760, 735, 3, 1, 26.1f},
    {"DyDigit4", 1320, 4995, 615, 3, 0, 78},     {"DyDigit5", 3600, 4995, 615, 3, 2, 4.16f},
    {"DyDigit3", 5760, 4995, 615, 3, 2, 5.11f},  {"DyDigit7", 7920, 4995, 615, 3, 2, 0.72f},
    {"DyDigit11", 10080, 4995, 615, 3, 0, 94},   {"DyDigit6", 1320, 7155, 615, 3, 1, 13.8f},
    {"DyDigit8", 3480, 7155, 615, 3, 0, 34},     {"DyDigit12", 5760, 7155, 615, 3, 2, 5.09f},
    {"DyDigit13", 7920, 7155, 615, 3, 2, 0.94f}, {"DyDigit14", 10080, 7155, 615, 3, 0, 101},
};
// Stacking order of the read-outs, top first.
constexpr std::string_view kReadoutOrder[] = {"DyDigit1",  "DyDigit3",  "DyDigit4",  "DyDigit6", "DyDigit7",
                                              "DyDigit9",  "DyDigit2",  "DyDigit10", "DyDigit8", "DyDigit5",
                                              "DyDigit12", "DyDigit13", "DyDigit11", "DyDigit14"};

// Every read-out is 375 high with both limits 0. The value matches the meter it sits in: DyDigit2
// shows 180 under the 180 Km/h meter, and DyDigit1 shows 8200 under the 8.2 RPM meter.
forms::HostedControl ReadoutOf(const MeterReadoutRow& row) {
  DigitValues v = ScreenReadoutValues();
  v.loLimit = 0;
  v.hiLimit = 0;
  v.figure = row.figure;
  v.floatFigure = row.floatFigure;
  v.value = row.value;
  return Readout(row.name, -1, Placement{row.left, row.top, row.width, 375}, v);
}

// For each name in kReadoutOrder, every row is scanned. A name missing from kReadouts adds
// nothing, and a name given twice adds its control twice. The meters are matched the same way, and
// all read-outs are appended before any meter.
forms::FormDefinition Definition() {
  forms::FormDefinition form{"Form13", kCaption, kTilesIcon, "bg_plain", {}};
  for (std::string_view name : kReadoutOrder)
    for (const MeterReadoutRow& row : kReadouts)
      if (row.name == name) form.items.push_back(ReadoutOf(row));
  for (int16_t index : kMeterOrder)
    for (const MeterRow& row : kMeters)
      if (row.index == index) form.items.push_back(MeterOf(row));
  // Image13 carries the bare key pictures and Image14 the function pictures.
  form.items.insert(form.items.end(),
                    {
                        TopLineF1ToF4Idle(),
                        MakeLabel("Label4", -1, "BRAM  QX4100 SERIES  DATA  LOGING  AND  ANALYSIS  SYSTEM", 840, 600,
                                  10335, 270, Gothic(12), kCyan, kBlack, Alignment::Centre),
                        Legend("Image13", 3, 4, "f4"),
                        Legend("Image14", 2, 3, "f3_loging"),
                        Legend("Image14", 0, 1, "f1_start"),
                        Legend("Image14", 4, 5, "f5_exit"),
                        Legend("Image14", 1, 2, "f2_stop"),
                        Legend("Image13", 0, 1, "f1"),
                        Legend("Image13", 1, 2, "f2"),
                        Legend("Image13", 2, 3, "f3"),
                        Legend("Image13", 4, 5, "f5"),
                        Legend("Image14", 3, 4, "f4_line_graph"),
                    });
  return form;
}

}  // namespace

Form13::Form13() : SubScreen(Definition()) {}

}  // namespace scandemo
