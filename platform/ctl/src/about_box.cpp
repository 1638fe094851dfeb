/*
 * Builds an in-memory dialog template for a control class's about box and runs it modally. The
 * template holds an icon, a version line, a note line and an OK button, with every text converted
 * to code page 932. AboutProc ends the dialog on OK or Cancel.
 */
#include "ctl/about_box.h"

#include "base/codepage.h"
#include "user/controls.h"
#include "user/window_styles.h"

namespace {
intptr_t AboutProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  if (message == WM_INITDIALOG) return 1;
  if (message == WM_COMMAND && (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL)) {
    // The button id becomes the dialog's result, so ShowAboutBox returns IDOK or IDCANCEL to its
    // caller.
    EndDialog(dialog, LOWORD(wParam));
    return 1;
  }
  return 0;
}
}  // namespace

DialogTemplate AboutBoxTemplate(const ControlClass& cls) {
  DialogTemplate t;
  t.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT;
  // Sizes and positions are in dialog units, which scale with the template's 9 point font.
  t.dlu = RECT{0, 0, 260, 55};
  t.caption = Utf8ToCp932("About " + cls.name + " Control");
  t.fontFace = Utf8ToCp932("ＭＳ Ｐゴシック");
  t.pointSize = 9;
  t.items = {
      DialogItemTemplate{WC_STATIC, "", -1, SS_ICON, RECT{11, 17, 31, 37}, 0},
      DialogItemTemplate{WC_STATIC, Utf8ToCp932(cls.name + " Control Version " + cls.aboutVersion), kAboutVersionLine,
                         SS_LEFT, RECT{40, 10, 170, 18}, 0},
      DialogItemTemplate{WC_STATIC, Utf8ToCp932(cls.aboutNote), kAboutNoteLine, SS_LEFT, RECT{40, 25, 170, 33}, 0},
      DialogItemTemplate{WC_BUTTON, "OK", IDOK, BS_DEFPUSHBUTTON | WS_TABSTOP | WS_GROUP, RECT{203, 7, 253, 21}, 0},
  };
  return t;
}

intptr_t ShowAboutBox(const ControlClass& cls, HWND parent) {
  return DialogBoxIndirectParam(AboutBoxTemplate(cls), parent, AboutProc, 0);
}
