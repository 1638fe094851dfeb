#pragma once
// What a dialog window keeps besides its window: its procedure, result,
// default button, the focus to restore and its font's base units.
#include "gdi/types.h"
#include "user/dialog.h"

namespace user {

constexpr const char* kDialogClass = "#32770";

struct DialogState {
  DLGPROC proc = nullptr;
  intptr_t result = 0;
  bool ended = false;
  int32_t defaultId = IDOK;
  HWND savedFocus;
  LOGFONT font;
  SIZE baseUnits{6, 12};
};

// Null for a window that is not a dialog.
DialogState* DialogStateOf(HWND hwnd);
void RegisterDialogClass();
// The font a control lays out its text with: its dialog's, or the default dialog font.
LOGFONT ControlFont(HWND control);
LOGFONT DialogFont(const std::string& faceCp932, int32_t pointSize);
void RegisterStandardControls();

}  // namespace user
