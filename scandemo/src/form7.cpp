// Fuel map monitor: the map table in a framed picture box over five meters.
#include "screen_frame.h"
#include "screens.h"

namespace scandemo {

namespace {

forms::Line Frame(std::string_view name, int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  return forms::Line{name, x1, y1, x2, y2, kSilver, 2};
}

forms::FormDefinition Definition() {
  return forms::FormDefinition{
      "Form7", kCaption, kTilesIcon, "bg_plain",
      {
          forms::PictureBox{"Picture1", 920, 1150, 10215, 4215, forms::SystemColor(5), "fuel_map"},
          // The read-outs (DyDigit9) and the meters (Teskar1) follow the picture box here.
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

void Form7::Form_KeyDown(int16_t& KeyCode, int16_t Shift) {
  if (KeyCode == vbKeyF4) ShowForm16();
  if (KeyCode == vbKeyF5) ShowForm3();
}

void Form7::ShowForm16() { ShowScreen(TheForm<Form16>(), *this); }
void Form7::ShowForm3() { ShowScreen(TheForm<Form3>(), *this); }

}  // namespace scandemo
