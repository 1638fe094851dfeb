#pragma once
// The message box: a small modal dialog with a text, an optional icon and a
// row of buttons. Every box shown is also kept in a journal, so that a
// program without anyone at the screen (the headless display) can still be
// checked for what it told the user.
#include <string>
#include <string_view>
#include <vector>

#include "user/win_types.h"

constexpr UINT MB_OK = 0x00000000;
constexpr UINT MB_OKCANCEL = 0x00000001;
constexpr UINT MB_YESNOCANCEL = 0x00000003;
constexpr UINT MB_YESNO = 0x00000004;
constexpr UINT MB_ICONSTOP = 0x00000010;
constexpr UINT MB_ICONQUESTION = 0x00000020;
constexpr UINT MB_ICONEXCLAMATION = 0x00000030;
constexpr UINT MB_ICONINFORMATION = 0x00000040;

constexpr int IDYES = 6;
constexpr int IDNO = 7;

// Runs the box modally (its owner disabled meanwhile) and returns the button
// chosen (IDOK, IDCANCEL, IDYES, IDNO); Escape means Cancel, or OK when the
// box has no Cancel button. Returns 0 when no answer can ever come (no input).
int MessageBox(HWND owner, std::string_view text, std::string_view caption, UINT type);

struct ShownMessageBox {
  HWND owner;
  std::string text;  // code page 932
  std::string caption;
  UINT type = 0;
  int answer = 0;
};
const std::vector<ShownMessageBox>& RecordedMessageBoxes();
void ClearMessageBoxes();
