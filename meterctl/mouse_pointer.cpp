// The pointer side of the meter: which cursor MousePointer and MouseIcon
// choose, and showing it over the control.
#include "ole/picture.h"
#include "teskar_constants.h"
#include "teskar_ctrl.h"
#include "teskar_identity.h"
#include "user/cursor.h"

namespace teskar {

namespace {

// The system cursor of a standard pointer; 0 for mpDefault and for values
// that are no standard pointer. 6 and 8 show the diagonal opposite to their
// names, as the meter always has.
int SystemCursorId(int16_t pointer) {
  switch (pointer) {
    case mpArrow: return IDC_ARROW;
    case mpCrosshair: return IDC_CROSS;
    case mpIbeam: return IDC_IBEAM;
    case mpIconPointer: return IDC_ICON;
    case mpSizePointer: return IDC_SIZEALL;
    case mpSizeNESW: return IDC_SIZENWSE;
    case mpSizeNS: return IDC_SIZENS;
    case mpSizeNWSE: return IDC_SIZENESW;
    case mpSizeWE: return IDC_SIZEWE;
    case mpUpArrow: return IDC_UPARROW;
    case mpHourglass: return IDC_WAIT;
    case mpNoDrop: return IDC_NO;
    case mpArrowHourglass: return IDC_APPSTARTING;
    case mpArrowQuestion: return IDC_HELP;
    case mpSizeAll: return IDC_SIZE;
    default: return 0;
  }
}

bool IsPointerValue(int16_t v) { return (v >= mpDefault && v <= mpSizeAll) || v == mpCustom; }

// The list of the first page has the 17 pointers with 16 standing for mpCustom.
constexpr int16_t kCustomListIndex = 16;

}  // namespace

void CTeskarCtrl::ForgetIconCursor() {
  if (!m_cursorFromIcon) return;
  m_hCursor = {};
  m_cursorFromIcon = false;
}

void CTeskarCtrl::UpdateCursor() {
  if (!AmbientUserMode()) return;  // design mode: the framework's pointer
  if (m_mousePointer == mpDefault) {
    m_hCursor = {};
    m_cursorFromIcon = false;
  } else if (int id = SystemCursorId(m_mousePointer)) {
    m_hCursor = LoadCursor(nullptr, id);
    m_cursorFromIcon = false;
  } else if (m_mousePointer == mpCustom) {
    m_hCursor = {};
    m_cursorFromIcon = false;
    int16_t type = PICTYPE_NONE;
    OLE_HANDLE handle = 0;
    if (m_mouseIcon && SUCCEEDED(m_mouseIcon->get_Type(&type)) && type == PICTYPE_ICON &&
        SUCCEEDED(m_mouseIcon->get_Handle(&handle))) {
      // The icon's cursor belongs to the picture; it is dropped with it.
      m_hCursor = CursorFromIcon(HICON{handle});
      m_cursorFromIcon = static_cast<bool>(m_hCursor);
    }
  }
  // Any other value (only a stream brings one) keeps the cursor.
}

LRESULT CTeskarCtrl::OnSetCursor(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  if (m_mousePointer == mpDefault) return COleControl::WindowProc(hwnd, WM_SETCURSOR, wParam, lParam);
  if (m_hCursor) SetCursor(m_hCursor);
  return FALSE;
}

void CTeskarCtrl::SetMousePointer(int16_t v) {
  if (!IsPointerValue(v)) ThrowInvalidPropertyValue(kHelpMousePointer);
  if (v == m_mousePointer) return;
  m_mousePointer = v;
  SetModifiedFlag();
  UpdateCursor();  // shows at the next WM_SETCURSOR; nothing to repaint
}

int16_t CTeskarCtrl::GetMousePointer2() const { return m_mousePointer == mpCustom ? kCustomListIndex : m_mousePointer; }

void CTeskarCtrl::SetMousePointer2(int16_t v) { SetMousePointer(v == kCustomListIndex ? int16_t{mpCustom} : v); }

// None stays none here: a custom pointer without an icon shows no cursor of its own.
void CTeskarCtrl::SetMouseIcon(ComPtr<IPicture> picture) {
  ForgetIconCursor();
  m_mouseIcon = std::move(picture);
  SetModifiedFlag();
  if (m_mousePointer == mpCustom) UpdateCursor();
}

}  // namespace teskar
