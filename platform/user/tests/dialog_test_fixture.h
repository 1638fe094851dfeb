#pragma once
// Dialog tests: a headless desktop and a dialog procedure that records the
// commands and help requests it gets.
#include <gtest/gtest.h>

#include <vector>

#include "user/controls.h"
#include "user/dialog.h"
#include "user/display.h"
#include "user/headless_display.h"
#include "user/window.h"

struct DialogRecord {
  std::vector<std::pair<int, int>> commands;  // (id, notification)
  std::vector<HELPINFO> helps;
  intptr_t endOnOk = 0;             // nonzero: IDOK ends the dialog with this result
  std::vector<UINT> notifications;  // WM_NOTIFY codes
  bool refuseTabChange = false;
};
extern DialogRecord* dialogRecord;

intptr_t RecordingDialogProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

class DialogTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  HeadlessDisplay& display() { return *display_; }
  DialogRecord record;

 private:
  HeadlessDisplay* display_ = nullptr;
};

// Types a string as key presses (letters, digits, space).
void TypeKeys(const std::string& keys);
void PressKey(WPARAM vk);
void ClickAt(HWND hwnd, POINT client);
