// Engine menu. Its keys unload the screens that must be loaded afresh.
#include "screen_frame.h"
#include "screens.h"

namespace scandemo {

namespace {

forms::FormDefinition Definition() {
  return forms::FormDefinition{"Form3",
                               kCaption,
                               kTilesIcon,
                               "bg_form3",
                               {
                                   MakeLabel("Label1", -1, "ｺﾝﾄﾛｰﾙ ﾕﾆｯﾄ No.  23710 - 05U62", 2400, 6960, 7185, 510,
                                             Gothic(21.75), kWhite, kTransparent, Alignment::Centre),
                                   Legend("Image1", 0, 1, "f1_data_monitor"),
                                   Legend("Image1", 1, 2, "f2_map_monitor"),
                                   Legend("Image1", 2, 3, "f3_activ_test"),
                                   Legend("Image1", 3, 4, "f4_trouble_code"),
                                   Legend("Image1", 4, 5, "f5_exit"),
                               }};
}

}  // namespace

// Each Form3 object is built from the fresh definition that Definition returns on each call.
Form3::Form3() : Form(Definition()) {}

// Each key is tested separately, but KeyCode holds one value, so at most one branch runs, and
// Shift is ignored. F1, F2 and F4 unload their target screens first, so each of those screens is
// loaded again before it shows. F2 also unloads Form10. F3 and F5 unload nothing.
void Form3::Form_KeyDown(int16_t& KeyCode, int16_t Shift) {
  if (KeyCode == vbKeyF1) {
    TheForm<Form2>().Unload();
    ShowForm13();
  }
  if (KeyCode == vbKeyF2) {
    TheForm<Form7>().Unload();
    TheForm<Form10>().Unload();
    ShowForm7();
  }
  if (KeyCode == vbKeyF3) ShowForm15();
  if (KeyCode == vbKeyF4) {
    TheForm<Form9>().Unload();
    ShowForm9();
  }
  if (KeyCode == vbKeyF5) ShowForm6();
}

// Each key's screen goes through ShowScreen, with this menu as the second argument.
void Form3::ShowForm13() { ShowScreen(TheForm<Form13>(), *this); }
void Form3::ShowForm7() { ShowScreen(TheForm<Form7>(), *this); }
void Form3::ShowForm15() { ShowScreen(TheForm<Form15>(), *this); }
void Form3::ShowForm9() { ShowScreen(TheForm<Form9>(), *this); }

// The one variant: the top menu is shown once, without the second show.
void Form3::ShowForm6() {
  // Form6 is shown before this menu hides, so one of the two screens is always visible.
  TheForm<Form6>().Show();
  Hide();
}

}  // namespace scandemo
