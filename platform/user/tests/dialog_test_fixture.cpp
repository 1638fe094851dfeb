/*
 * Implements the dialog test fixture: a global pointer to the running test's record, a dialog
 * procedure that logs into it, and input helpers. SetUp attaches an 800x600 headless display and
 * points dialogRecord at the fixture's record. TearDown clears the pointer before shutting the
 * display down, so the procedure ignores any late messages. The helpers inject input and then
 * pump, so its effects have landed when they return.
 */
#include "dialog_test_fixture.h"

#include <cctype>

#include "injected_clicks.h"
#include "user/input.h"
#include "user/message_loop.h"
#include "user/virtual_keys.h"

DialogRecord* dialogRecord = nullptr;

intptr_t RecordingDialogProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  // With no record attached, every message goes unhandled and returns 0.
  if (!dialogRecord) return 0;
  switch (message) {
    case WM_INITDIALOG: return 1;
    case WM_COMMAND:
      dialogRecord->commands.emplace_back(LOWORD(wParam), HIWORD(wParam));
      if (LOWORD(wParam) == IDOK && dialogRecord->endOnOk) EndDialog(hwnd, dialogRecord->endOnOk);
      // IDCANCEL also ends the dialog only when endOnOk is nonzero, and it returns IDCANCEL as the
      // result.
      if (LOWORD(wParam) == IDCANCEL && dialogRecord->endOnOk) EndDialog(hwnd, IDCANCEL);
      return 1;
    case WM_NOTIFY: {
      UINT code = reinterpret_cast<const NMHDR*>(lParam)->code;
      dialogRecord->notifications.push_back(code);
      // Returning 1 to TCN_SELCHANGING refuses the tab switch.
      return code == TCN_SELCHANGING && dialogRecord->refuseTabChange ? 1 : 0;
    }
    case WM_HELP: dialogRecord->helps.push_back(*reinterpret_cast<const HELPINFO*>(lParam)); return 1;
    default: return 0;
  }
}

void DialogTest::SetUp() {
  auto display = std::make_unique<HeadlessDisplay>(SIZE{800, 600});
  display_ = display.get();
  AttachDisplay(std::move(display));
  dialogRecord = &record;
}

void DialogTest::TearDown() {
  dialogRecord = nullptr;
  ShutdownDisplay();
}

void PressKey(WPARAM vk) {
  InjectKeyDown(vk);
  InjectKeyUp(vk);
  PumpWaitingMessages();
}

void TypeKeys(const std::string& keys) {
  // Letter virtual-key codes are uppercase ASCII, so 'a' becomes 'A'. Digits and space pass
  // through unchanged.
  for (char c : keys) PressKey(static_cast<WPARAM>(std::toupper(static_cast<unsigned char>(c))));
}

void ClickAt(HWND hwnd, POINT client) {
  InjectClick(hwnd, client);
  PumpWaitingMessages();
}
