/*
 * Builds and runs a modal message box from a dialog template sized to its text, and records every
 * box shown. MessageBox picks the button set matching the low four bits of the type, falling back
 * to OK alone. It measures each text line with the dialog font and lays out the static text above
 * a centered row of 50×14 DLU buttons. The type travels to MessageBoxProc as the dialog's init
 * parameter and is kept in GWLP_USERDATA. Each result, with owner, text, caption and type, is
 * appended to a journal that RecordedMessageBoxes reads and ClearMessageBoxes empties.
 */
#include "user/message_box.h"

#include <algorithm>

#include "base/codepage.h"
#include "base/numeric.h"
#include "dialog_state.h"
#include "gdi/font_engine.h"
#include "user/controls.h"
#include "user/dialog.h"
#include "user/window.h"

namespace {

std::vector<ShownMessageBox>& Journal() {
  static std::vector<ShownMessageBox> journal;
  return journal;
}

// Button labels in UTF-8 here, shown in code page 932.
struct ButtonSet {
  UINT type;
  std::vector<std::pair<int, const char*>> buttons;
};

const ButtonSet kButtonSets[] = {
    {MB_OK, {{IDOK, "OK"}}},
    {MB_OKCANCEL, {{IDOK, "OK"}, {IDCANCEL, "キャンセル"}}},
    {MB_YESNOCANCEL, {{IDYES, "はい(&Y)"}, {IDNO, "いいえ(&N)"}, {IDCANCEL, "キャンセル"}}},
    {MB_YESNO, {{IDYES, "はい(&Y)"}, {IDNO, "いいえ(&N)"}}},
};

bool HasCancel(UINT type) { return (type & 0xF) == MB_OKCANCEL || (type & 0xF) == MB_YESNOCANCEL; }

intptr_t MessageBoxProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_INITDIALOG) {
    SetWindowLongPtr(hwnd, GWLP_USERDATA, lParam);  // the box's type
    return 1;
  }
  if (message != WM_COMMAND || HIWORD(wParam) != BN_CLICKED) return 0;
  auto id = static_cast<int>(LOWORD(wParam));
  UINT type = static_cast<UINT>(GetWindowLongPtr(hwnd, GWLP_USERDATA));
  // Escape (Cancel) on a box without Cancel answers with its only way out.
  if (id == IDCANCEL && !HasCancel(type)) id = (type & 0xF) == MB_YESNO ? 0 : IDOK;
  if (id != 0) EndDialog(hwnd, id);
  return 1;
}

}  // namespace

int MessageBox(HWND owner, std::string_view text, std::string_view caption, UINT type) {
  const ButtonSet* set = &kButtonSets[0];
  for (const ButtonSet& s : kButtonSets)
    if (s.type == (type & 0xF)) set = &s;

  // Size the text in dialog units through the dialog font.
  SIZE units = DialogBaseUnits("", 9);
  auto realized = gdi::RealizedFont::Realize(user::DialogFont("", 9));
  int32_t widest = 0, lines = 0;
  // Running while start <= size counts empty text as one line and a trailing newline as one more
  // empty line. For example, "a\nb" gives 2 lines.
  for (size_t start = 0; start <= text.size();) {
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    widest = std::max(widest, realized->Measure(text.substr(start, end - start)).cx);
    ++lines;
    start = end + 1;
  }
  // Converts pixels to dialog units at 4 units per base width, plus 2. A widest line of 120 px
  // with units.cx 6 gives 82.
  int32_t textWidth = MulDiv(widest, 4, units.cx) + 2;
  int32_t textHeight = lines * 8;
  auto buttonCount = static_cast<int32_t>(set->buttons.size());
  // Three buttons need 3×50 + 2×6 = 162 units; 14 more gives a 7-unit margin on each side.
  int32_t rowWidth = buttonCount * 50 + (buttonCount - 1) * 6;
  int32_t width = std::max(textWidth, rowWidth) + 14;

  DialogTemplate t;
  t.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_CENTER;
  // The height is a 7-unit top margin, the text, a 14-unit gap, the 14-unit buttons and a 7-unit
  // bottom margin.
  t.dlu = RECT{0, 0, width, textHeight + 14 + 7 + 14 + 7};
  t.caption = std::string(caption);
  t.items.push_back({WC_STATIC, std::string(text), -1, SS_LEFT, RECT{7, 7, 7 + textWidth, 7 + textHeight}});
  int32_t x = (width - rowWidth) / 2, y = 7 + textHeight + 14;
  for (size_t i = 0; i < set->buttons.size(); ++i) {
    auto [id, label] = set->buttons[i];
    DWORD style = (i == 0 ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON) | WS_TABSTOP | (i == 0 ? WS_GROUP : 0);
    t.items.push_back({WC_BUTTON, Utf8ToCp932(label), id, style, RECT{x, y, x + 50, y + 14}});
    x += 56;
  }
  intptr_t answer = DialogBoxIndirectParam(t, owner, MessageBoxProc, static_cast<LPARAM>(type));
  // A non-positive answer from the dialog is reported and recorded as 0.
  int result = answer > 0 ? static_cast<int>(answer) : 0;
  Journal().push_back(ShownMessageBox{owner, std::string(text), std::string(caption), type, result});
  return result;
}

const std::vector<ShownMessageBox>& RecordedMessageBoxes() { return Journal(); }
void ClearMessageBoxes() { Journal().clear(); }
