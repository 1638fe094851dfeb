#pragma once
// A control's about box: a modal dialog of 260 x 55 dialog units captioned
// "About <name> Control", the module icon at the top left, the line
// "<name> Control Version <version>", a second line, and a default OK button.
#include "ctl/control_class.h"
#include "user/dialog.h"

inline constexpr int32_t kAboutVersionLine = 1001;
inline constexpr int32_t kAboutNoteLine = 1002;

DialogTemplate AboutBoxTemplate(const ControlClass& cls);
// Runs the box until OK (or Escape) closes it; returns its result.
intptr_t ShowAboutBox(const ControlClass& cls, HWND parent = {});
