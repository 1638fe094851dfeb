#pragma once
// Dialogs: templates described in code, laid out in dialog units through the
// dialog font, with keyboard navigation (Tab, arrows, Enter, Escape,
// mnemonics), modal and modeless forms.
#include <string>
#include <vector>

#include "gdi/types.h"
#include "user/messages.h"
#include "user/win_types.h"

constexpr DWORD DS_SETFONT = 0x0040;
constexpr DWORD DS_MODALFRAME = 0x0080;
constexpr DWORD DS_CONTROL = 0x0400;
constexpr DWORD DS_CENTER = 0x0800;

constexpr UINT DM_GETDEFID = WM_USER + 0;
constexpr UINT DM_SETDEFID = WM_USER + 1;
constexpr WORD DC_HASDEFID = 0x534B;

struct DialogItemTemplate {
  std::string className;  // WC_BUTTON, WC_EDIT, WC_COMBOBOX, WC_STATIC or a registered class
  std::string text;       // code page 932; '&' marks a mnemonic
  int32_t id = 0;
  DWORD style = 0;  // WS_CHILD | WS_VISIBLE are implied
  RECT dlu;         // x, y, x + cx, y + cy in dialog units
  DWORD exStyle = 0;
};

struct DialogTemplate {
  DWORD style = 0;  // WS_POPUP | WS_CAPTION | DS_MODALFRAME ... or WS_CHILD | DS_CONTROL
  DWORD exStyle = 0;
  RECT dlu;  // position and client size in dialog units
  std::string caption;
  std::string fontFace;  // code page 932; empty: "ＭＳ Ｐゴシック"
  int32_t pointSize = 9;
  std::vector<DialogItemTemplate> items;
};

// Returns TRUE (nonzero) for a message it handled. For WM_INITDIALOG, TRUE
// lets the dialog put the focus on its first tab stop.
using DLGPROC = intptr_t (*)(HWND, UINT, WPARAM, LPARAM);

// The dialog base units of a font: the average width of the letters and the
// character height, the pixels of 4 horizontal and 8 vertical dialog units.
SIZE DialogBaseUnits(const std::string& faceCp932, int32_t pointSize);
bool MapDialogRect(HWND dialog, RECT* rect);

// A modeless dialog (a page hosted in another window when WS_CHILD).
HWND CreateDialogIndirectParam(const DialogTemplate& dialogTemplate, HWND parent, DLGPROC proc, LPARAM initParam);
// A modal dialog: disables its owner and runs its own loop until EndDialog;
// returns EndDialog's result, or -1 when the dialog cannot be made or no
// input can ever arrive.
intptr_t DialogBoxIndirectParam(const DialogTemplate& dialogTemplate, HWND parent, DLGPROC proc, LPARAM initParam);
bool EndDialog(HWND dialog, intptr_t result);

// Does the dialog's keyboard handling for a message meant for the dialog or
// one of its controls; false when the message is not for it.
bool IsDialogMessage(HWND dialog, MSG* msg);
HWND GetNextDlgTabItem(HWND dialog, HWND control, bool previous);
HWND GetNextDlgGroupItem(HWND dialog, HWND control, bool previous);
// The outermost dialog the window lies in (or is); null when none.
HWND FindDialogOf(HWND hwnd);

bool SetDlgItemText(HWND dialog, int32_t id, std::string_view text);
std::string GetDlgItemText(HWND dialog, int32_t id);
bool CheckDlgButton(HWND dialog, int32_t id, UINT check);
UINT IsDlgButtonChecked(HWND dialog, int32_t id);
LRESULT SendDlgItemMessage(HWND dialog, int32_t id, UINT message, WPARAM wParam, LPARAM lParam);
