// Top menu: the start-up screen.
#include "screen_frame.h"
#include "screens.h"

namespace scandemo {

namespace {

// Label1: ideographic spaces and blanks place the two lines of the
// instruction inside the navy box.
std::string InstructionText() {
  // The padding places the text's line breaks inside the 5775-twip navy label. It is 34
  // ideographic spaces and 7 blanks, then the first sentence, then 13 ideographic spaces and a
  // blank, then 24 more before the second sentence. Changing any count moves where the label
  // wraps.
  std::string text;
  for (int i = 0; i < 34; ++i) text += "　";
  text += std::string(7, ' ') + "エンジンを始動し故障診断カプラーを接続してから";
  for (int i = 0; i < 13; ++i) text += "　";
  text += " ";
  for (int i = 0; i < 24; ++i) text += "　";
  text += " 実行する項目を「Ｆ １」～「Ｆ ３」キーで選択してください";
  return text;
}

forms::FormDefinition Definition() {
  // Static, so the instruction is built once, on the first call, and kept for the rest of the
  // program.
  static const std::string instruction = InstructionText();
  return forms::FormDefinition{
      "Form6",
      kCaption,
      kMakerIcon,
      "bg_form6",
      {
          MakeLabel("Label16", -1, "Product No. OVT KRM 3150 ｻﾝﾌﾟﾙ", 7080, 150, 4095, 255, Gothic(12), kGreen,
                    kTransparent, Alignment::Centre),
          MakeLabel("Label4", -1, "イモビライザー登録機能、アテーサ機能、ハイキャス機能はオプション設定になります。",
                    840, 7440, 10455, 255, Gothic(12), kYellow, kTransparent, Alignment::Centre),
          MakeLabel("Label1", -1, instruction, 3120, 6240, 5775, 1095, Gothic(12, kRegular), kWhite, kNavy,
                    Alignment::Left),
          MakeLabel("Label3", -1, "   ソフト ウェアは車両と接続する事なく 単独で動作します", 480, 4080, 10935, 375,
                    Gothic(14.25), kYellow, kTransparent, Alignment::Centre),
          MakeLabel("Label2", -1, "サンプル ソフト", 2760, 720, 6495, 975, Gothic(48), kYellow, kTransparent,
                    Alignment::Centre),
          Legend("Image1", 0, 1, "f1_engine"),
          Legend("Image1", 1, 2, "f2_attesa"),
          Legend("Image1", 2, 3, "f3_hicas"),
          Legend("Image1", 3, 4, "f4_log_data"),
          Legend("Image1", 4, 5, "f5_exit"),
      }};
}

}  // namespace

Form6::Form6() : Form(Definition()) {}

// F1 to F4 open Form3, Form1, Form10 and Form2 in that order of keys. None of them is unloaded
// first, unlike the engine menu's keys. Shift is ignored.
void Form6::Form_KeyDown(int16_t& KeyCode, int16_t Shift) {
  if (KeyCode == vbKeyF1) ShowForm3();
  if (KeyCode == vbKeyF2) ShowForm1();
  if (KeyCode == vbKeyF3) ShowForm10();
  if (KeyCode == vbKeyF4) ShowForm2();
  // F5 on the top menu ends the whole application rather than going back to a screen.
  if (KeyCode == vbKeyF5) forms::Application::Get().End();
}

// Each opener passes the target screen and this menu to ShowScreen.
void Form6::ShowForm3() { ShowScreen(TheForm<Form3>(), *this); }
void Form6::ShowForm1() { ShowScreen(TheForm<Form1>(), *this); }
void Form6::ShowForm10() { ShowScreen(TheForm<Form10>(), *this); }
void Form6::ShowForm2() { ShowScreen(TheForm<Form2>(), *this); }

}  // namespace scandemo
