// The standard control classes, registered with the first dialog.
#include "dialog_state.h"
#include "standard_controls.h"
#include "user/controls.h"
#include "user/cursor.h"
#include "user/system_colors.h"
#include "user/window.h"

namespace user {

// Each class handles double clicks and has one LONG_PTR extra slot. The tab control keeps its
// state object in that slot and the static control keeps its icon handle there. The colours come
// from the system colours at the time of the call.
void RegisterStandardControls() {
  struct ControlClass {
    const char* name;
    WNDPROC proc;
    COLORREF background;
    int cursor;
  };
  const ControlClass classes[] = {
      {WC_BUTTON, ButtonWindowProc, GetSysColor(COLOR_BTNFACE), IDC_ARROW},
      {WC_STATIC, StaticProc, GetSysColor(COLOR_BTNFACE), IDC_ARROW},
      {WC_EDIT, EditProc, GetSysColor(COLOR_WINDOW), IDC_IBEAM},
      {WC_COMBOBOX, ComboBoxProc, GetSysColor(COLOR_WINDOW), IDC_ARROW},
      {kComboListClass, ComboListProc, GetSysColor(COLOR_WINDOW), IDC_ARROW},
      {WC_TABCONTROL, TabControlProc, GetSysColor(COLOR_BTNFACE), IDC_ARROW},
  };
  for (const ControlClass& c : classes) {
    WNDCLASS wc;
    wc.style = CS_DBLCLKS;
    wc.lpfnWndProc = c.proc;
    wc.cbWndExtra = sizeof(LONG_PTR);
    wc.background = c.background;
    wc.hCursor = LoadCursor(nullptr, c.cursor);
    wc.lpszClassName = c.name;
    RegisterClass(wc);  // already there after the first dialog
  }
}

}  // namespace user
