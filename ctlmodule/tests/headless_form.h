#pragma once
// The form a test puts on a headless desktop before it hosts a control or
// opens a page: a visible window of a plain class at the desktop's origin.
#include <memory>

#include "user/display.h"
#include "user/headless_display.h"
#include "user/window.h"

struct HeadlessForm {
  HeadlessDisplay* desktop;  // owned by the display layer until ShutdownDisplay
  HWND window;
};

// Attaches a headless desktop of desktopSize and opens a form of formSize
// whose class is className and whose caption is title.
inline HeadlessForm OpenHeadlessForm(SIZE desktopSize, const char* className, const char* title, SIZE formSize) {
  auto display = std::make_unique<HeadlessDisplay>(desktopSize);
  HeadlessDisplay* desktop = display.get();
  AttachDisplay(std::move(display));
  WNDCLASS wc;
  wc.lpfnWndProc = DefWindowProc;
  wc.lpszClassName = className;
  RegisterClass(wc);
  const HWND window =
      CreateWindowEx(0, className, title, WS_VISIBLE, 0, 0, formSize.cx, formSize.cy, nullptr, 0, nullptr, nullptr);
  return {desktop, window};
}
