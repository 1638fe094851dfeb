#pragma once
// Running a control's about box on the headless display and reading it.
#include <string>

#include "com/dispatch.h"
#include "ctl/about_box.h"
#include "user/dialog.h"
#include "user/display.h"
#include "user/focus.h"
#include "user/headless_display.h"
#include "user/input.h"
#include "user/virtual_keys.h"
#include "user/window.h"

// What the about box showed while it ran, and what the AboutBox call answered.
struct AboutBoxSeen {
  HRESULT result = E_FAIL;
  std::string caption, version, note;
};

// Calls the stock AboutBox method, reads the box while it runs modally and
// closes it with Return.
inline AboutBoxSeen ShowAboutBox(IDispatch* control) {
  AboutBoxSeen seen;
  auto& headless = static_cast<HeadlessDisplay&>(*GetDisplay());
  headless.QueueInput([&] {
    HWND box = GetActiveWindow();
    seen.caption = GetWindowText(box);
    seen.version = GetDlgItemText(box, kAboutVersionLine);
    seen.note = GetDlgItemText(box, kAboutNoteLine);
    InjectKeyDown(VK_RETURN);
    InjectKeyUp(VK_RETURN);
  });
  seen.result = DispatchCall(control).Call(u"AboutBox", {});
  return seen;
}
