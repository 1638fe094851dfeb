#pragma once
// The ten screens. Each lives in its own unit with its definition; a menu
// screen has its own key handler and its show steps, one for each screen it
// leads to, and a sub-screen only goes back with F5 (SubScreen).
#include <cstdint>

#include "forms/application.h"
#include "forms/form.h"

namespace scandemo {

// Key codes of the function keys.
constexpr int16_t vbKeyF1 = 112, vbKeyF2 = 113, vbKeyF3 = 114, vbKeyF4 = 115, vbKeyF5 = 116;

// The pixel memory blocks kept ready for the next screen's first visit: as
// many as one takes fresh (its surface's, and one its controls' back buffers share).
constexpr int kReadyPixelBlocks = 2;

// The screen's single instance, created on its first reference.
using forms::TheForm;

// The one navigation step: show the target, hide the current screen, show
// the target again (which only makes it the active window once more).
void ShowScreen(forms::Form& target, forms::Form& current);

// A screen whose one key is F5, which goes back to the screen Back.
template <class Back>
class SubScreen : public forms::Form {
 public:
  using forms::Form::Form;
  void Form_KeyDown(int16_t& KeyCode, int16_t /*Shift*/) override {
    if (KeyCode == vbKeyF5) ShowScreen(TheForm<Back>(), *this);
  }
};

class Form6 final : public forms::Form {  // top menu, the start-up screen
 public:
  Form6();
  void Form_KeyDown(int16_t& KeyCode, int16_t Shift) override;

 private:
  void ShowForm3();
  void ShowForm1();
  void ShowForm10();
  void ShowForm2();
};

class Form3 final : public forms::Form {  // engine menu
 public:
  Form3();
  void Form_KeyDown(int16_t& KeyCode, int16_t Shift) override;

 private:
  void ShowForm13();
  void ShowForm7();
  void ShowForm15();
  void ShowForm9();
  void ShowForm6();
};

class Form2 final : public SubScreen<Form6> {  // log data graph
 public:
  Form2();
};

class Form13 final : public SubScreen<Form3> {  // engine data monitor
 public:
  Form13();
};

class Form7 final : public forms::Form {  // fuel map monitor
 public:
  Form7();
  void Form_KeyDown(int16_t& KeyCode, int16_t Shift) override;

 private:
  void ShowForm16();
  void ShowForm3();
};

class Form16 final : public SubScreen<Form7> {  // models whose maps can be traced
 public:
  Form16();
};

class Form15 final : public SubScreen<Form3> {  // active test
 public:
  Form15();
};

class Form9 final : public SubScreen<Form3> {  // trouble codes
 public:
  Form9();
};

class Form1 final : public SubScreen<Form6> {  // all-wheel-drive system
 public:
  Form1();
};

class Form10 final : public SubScreen<Form6> {  // rear-wheel-steering system
 public:
  Form10();
};

}  // namespace scandemo
