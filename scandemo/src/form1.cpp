// All-wheel-drive system: the diagram with label controls and read-outs on
// the left, meters and lamp-style status labels on the right.
#include "screen_frame.h"
#include "screens.h"

namespace scandemo {

namespace {

forms::Label Speed(int16_t index, int32_t left, int32_t top) {
  return MakeLabel("Label1", index, "km/h", left, top, 855, 255, Gothic(11.25), kRed, kBlack, Alignment::Centre);
}

// A status label styled as a lamp: red when lit, dark red when not.
forms::Label Lamp(std::string_view name, int16_t index, std::string_view text, int32_t left, int32_t top, bool lit,
                  double points = 11.25) {
  return MakeLabel(name, index, text, left, top, 1335, 465, Gothic(points), kWhite, lit ? kRed : kDarkRed,
                   Alignment::Centre);
}

forms::HostedControl Supply(int16_t index, std::string_view caption, int32_t left, int32_t top, int32_t width,
                            int32_t extentWidth) {
  return MorletLabel("Morlet2", index, caption, left, top, width, 255, SIZE{extentWidth, 450}, kRed, Gothic(9));
}

forms::FormDefinition Definition() {
  return forms::FormDefinition{
      "Form1", kCaption, kTilesIcon, "bg_form1",
      {
          // The read-outs (DyDigit1) and the meters (Teskar1) come first in the list.
          Supply(0, "Gｾﾝｻ1電源", 3480, 1440, 1095, 1931),
          Supply(2, "E-TS電流", 4680, 2640, 975, 1720),
          Supply(1, "Gｾﾝｻ2電源", 2040, 2760, 1095, 1931),
          Supply(3, "LSD電流", 3240, 6480, 975, 1720),
          TopLine("Label16", -1, "ファンクションキー　［　Ｆ－１　から　Ｆ－４　］　はキー操作無効です", 2640, 8415),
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
      }};
}

}  // namespace

Form1::Form1() : Form(Definition()) {}

void Form1::Form_KeyDown(int16_t& KeyCode, int16_t Shift) {
  if (KeyCode == vbKeyF5) ShowForm6();
}

void Form1::ShowForm6() { ShowScreen(TheForm<Form6>(), *this); }

}  // namespace scandemo
