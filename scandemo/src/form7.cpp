// Fuel map monitor: the map table in a framed picture box over five meters.
#include "instruments.h"
#include "screen_frame.h"
#include "screens.h"

namespace scandemo {

namespace {

// Every frame line is silver and two units wide. The four Frame calls in Definition trace a box
// from 750 to 11200 across and 1035 to about 5510 down, round the picture box.
forms::Line Frame(std::string_view name, int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  return forms::Line{name, x1, y1, x2, y2, kSilver, 2};
}

// The five meters, all at top 5595, left to right.
constexpr ScaleRow kMeters[] = {
    {7, 600, {"AIR FLOW", 4.5, 0, 6, 4.5, 5}, 6, 5},  {9, 2760, {"THROTTLE", 3.89, 0, 6, 0.5, 5}, 6, 5},
    {0, 4950, {"BTDC", 23, 0, 70, 40, 50}, 7, 5},     {6, 7110, {"msec", 19.4, 0, 50, 15, 30}, 10, 5},
    {1, 9270, {"Km/h", 137, 0, 320, 110, 110}, 8, 4},
};

// The meter is looked up by its control index, not its position in kMeters, and that index must be
// in the table. For example, index 9 gives left 2760, the title THROTTLE, a level of 3.89 on a 0
// to 6 scale, limits 0.5 and 5, and divisions 6 and 5. Every meter is 2175 by 2055 twips at top
// 5595, drawn in Gothic 9 with a blue middle belt.
forms::HostedControl MeterAt(int16_t index) {
  const ScaleRow& row = RowOf(kMeters, index);
  return Meter("Teskar1", index, Placement{row.left, 5595, 2175, 2055}, ScaleRowValues(row, Gothic(9), kBlue));
}

// The five read-outs, all at top 7155, each in the lower part of one meter.
struct MeterReadoutRow {
  int16_t index;
  int32_t left;
  int16_t floatFigure;
  float value;
};
// Read-out indexes differ from the meters' indexes. Read-out 5 at 1395 sits under meter 7 at 600
// and shows 4.52 against that meter's level of 4.5. Each value is kept separately from its meter's
// level.
constexpr MeterReadoutRow kReadouts[] = {
    {5, 1395, 2, 4.52f}, {4, 3555, 2, 3.89f}, {3, 5670, 0, 23}, {0, 7905, 1, 19.4f}, {6, 10065, 0, 137},
};

forms::HostedControl ReadoutAt(int16_t index) {
  const MeterReadoutRow& row = RowOf(kReadouts, index);
  // The read-out starts from the screens' shared style, then clears both limits and uses a figure
  // of 3 instead of the defaults (0.3, 0.7 and 5).
  DigitValues v = ScreenReadoutValues();
  v.loLimit = 0;
  v.hiLimit = 0;
  v.figure = 3;
  v.floatFigure = row.floatFigure;
  v.value = row.value;
  return Readout("DyDigit9", index, Placement{row.left, 7155, 615, 375}, v);
}

// Image1 and Image2 legends take the same key positions from Legend. The second set is listed from
// F5 down to F1.
forms::FormDefinition Definition() {
  return forms::FormDefinition{
      "Form7",
      kCaption,
      kTilesIcon,
      "bg_plain",
      {
          forms::PictureBox{"Picture1", 920, 1150, 10215, 4215, forms::SystemColor(5), "fuel_map"},
          ReadoutAt(6),
          MeterAt(1),
          ReadoutAt(5),
          ReadoutAt(4),
          ReadoutAt(3),
          ReadoutAt(0),
          MeterAt(0),
          MeterAt(6),
          MeterAt(9),
          MeterAt(7),
          MakeLabel("Label9", -1, "BCNR33  RB26DETT      FUEL MAP 1", 1080, 675, 8775, 255, Gothic(14.25), kWhite,
                    kTransparent, Alignment::Left),
          Frame("Line1", 750, 1035, 11200, 1035),
          Frame("Line2", 11200, 1035, 11200, 5500),
          Frame("Line3", 750, 1035, 750, 5475),
          Frame("Line4", 750, 5510, 11200, 5510),
          TopLine("Label16", -1, "ファンクションキー　［　Ｆ－１　から　Ｆ－３　］　はキー操作無効です", 2520, 8655),
          Legend("Image1", 3, 4, "f4_traceable"),
          Legend("Image1", 2, 3, "f3_loging"),
          Legend("Image1", 1, 2, "f2_stop"),
          Legend("Image1", 0, 1, "f1_start"),
          Legend("Image1", 4, 5, "f5_exit"),
          Legend("Image2", 4, 5, "f5"),
          Legend("Image2", 3, 4, "f4"),
          Legend("Image2", 2, 3, "f3"),
          Legend("Image2", 1, 2, "f2"),
          Legend("Image2", 0, 1, "f1"),
      }};
}

}  // namespace

Form7::Form7() : Form(Definition()) {}

// Only F4 (to Form16) and F5 (back to the engine menu) do anything. F1 to F3 fall through, as the
// top line on this screen states.
void Form7::Form_KeyDown(int16_t& KeyCode, int16_t Shift) {
  if (KeyCode == vbKeyF4) ShowForm16();
  if (KeyCode == vbKeyF5) ShowForm3();
}

void Form7::ShowForm16() { ShowScreen(TheForm<Form16>(), *this); }
void Form7::ShowForm3() { ShowScreen(TheForm<Form3>(), *this); }

}  // namespace scandemo
