// Engine data monitor: fourteen meters with read-outs under a banner.
#include "screen_frame.h"
#include "screens.h"

namespace scandemo {

namespace {

forms::FormDefinition Definition() {
  return forms::FormDefinition{
      "Form13", kCaption, kTilesIcon, "bg_plain",
      {
          // The read-outs (DyDigit1 to DyDigit14) and the meters (Teskar1) come first in the list.
          TopLine("Label16", -1, "ファンクションキー　［　Ｆ－１　から　Ｆ－４　］　はキー操作無効です", 2640, 8415),
          MakeLabel("Label4", -1, "BRAM  QX4100 SERIES  DATA  LOGING  AND  ANALYSIS  SYSTEM", 840, 600, 10335, 270,
                    Gothic(12), kCyan, kBlack, Alignment::Centre),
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
      }};
}

}  // namespace

Form13::Form13() : Form(Definition()) {}

void Form13::Form_KeyDown(int16_t& KeyCode, int16_t Shift) {
  if (KeyCode == vbKeyF5) ShowForm3();
}

void Form13::ShowForm3() { ShowScreen(TheForm<Form3>(), *this); }

}  // namespace scandemo
