#pragma once
// The ten screens. Each lives in its own unit with its definition, its key
// handler and its show steps, one for each screen it leads to.
#include <cstdint>

#include "forms/application.h"
#include "forms/form.h"

namespace scandemo {

// Key codes of the function keys.
constexpr int16_t vbKeyF1 = 112, vbKeyF2 = 113, vbKeyF3 = 114, vbKeyF4 = 115, vbKeyF5 = 116;

// The screen's single instance, created on its first reference.
using forms::TheForm;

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

class Form2 final : public forms::Form {  // log data graph
 public:
  Form2();
  void Form_KeyDown(int16_t& KeyCode, int16_t Shift) override;

 private:
  void ShowForm6();
};

class Form13 final : public forms::Form {  // engine data monitor
 public:
  Form13();
  void Form_KeyDown(int16_t& KeyCode, int16_t Shift) override;

 private:
  void ShowForm3();
};

class Form7 final : public forms::Form {  // fuel map monitor
 public:
  Form7();
  void Form_KeyDown(int16_t& KeyCode, int16_t Shift) override;

 private:
  void ShowForm16();
  void ShowForm3();
};

class Form16 final : public forms::Form {  // models whose maps can be traced
 public:
  Form16();
  void Form_KeyDown(int16_t& KeyCode, int16_t Shift) override;

 private:
  void ShowForm7();
};

class Form15 final : public forms::Form {  // active test
 public:
  Form15();
  void Form_KeyDown(int16_t& KeyCode, int16_t Shift) override;

 private:
  void ShowForm3();
};

class Form9 final : public forms::Form {  // trouble codes
 public:
  Form9();
  void Form_KeyDown(int16_t& KeyCode, int16_t Shift) override;

 private:
  void ShowForm3();
};

class Form1 final : public forms::Form {  // all-wheel-drive system
 public:
  Form1();
  void Form_KeyDown(int16_t& KeyCode, int16_t Shift) override;

 private:
  void ShowForm6();
};

class Form10 final : public forms::Form {  // rear-wheel-steering system
 public:
  Form10();
  void Form_KeyDown(int16_t& KeyCode, int16_t Shift) override;

 private:
  void ShowForm6();
};

// The one navigation step: show the target, hide the current screen, show
// the target again (which only makes it the active window once more).
void ShowScreen(forms::Form& target, forms::Form& current);

}  // namespace scandemo
